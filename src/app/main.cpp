/*
 * Turns the command line into one kind of run and the process exit code. The modes are tried in a
 * fixed order and the first match returns, so when several are given the earlier test wins:
 * reminder waiter, help, sounds, sound report, texts, icons, web art, then the game itself. A
 * command line that does not parse ends with 2, a failed export with 1.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopHost.h"
#include "app/GameApp.h"
#include "app/HeadlessHost.h"
#include "app/IconExport.h"
#include "app/SoundReport.h"
#include "app/TextInventory.h"
#include "app/WebArtExport.h"
#include "platform/sdl/DesktopReminderService.h"
#include "services/SoundClips.h"
#include "state/LevelFile.h"
#include "stations/Kitchens.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // A reminder the game scheduled earlier: this process only waits for it and shows it.
    if (!args.empty() && args[0] == host::kReminderWaiterFlag)
        return host::runReminderWaiter(std::vector<std::string>(args.begin() + 1, args.end()));
    // Parsed after the waiter check, so the waiter's own arguments do not reach this parser.
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.options) {
        std::fprintf(stderr, "spice-street: %s\n", parsed.error.c_str());
        return 2;
    }
    const CommandLine& options = *parsed.options;
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        std::string error;
        const std::string path = levelFilePath(options.levelFile, error);
        // With no path there is nothing to check; the usage text has been printed by then, and
        // help still returns 0.
        const LevelFileCheck levels = path.empty() ? LevelFileCheck{} : checkLevelFile(path, kitchenLevelRules());
        // Entry 0 of the tree's row is not counted as a level: a row of 21 entries prints "1-20".
        if (levels.ok())
            std::printf("Levels in %s: 1-%d, three sub-levels each.\n", path.c_str(),
                        int(levels.document->tree[0].size()) - 1);
        return 0;
    }
    // The target string doubles as the switch: empty means the export was not asked for.
    if (!options.exportSounds.empty()) {
        if (!exportAllClipsAsWav(options.exportSounds)) {
            std::fprintf(stderr, "spice-street: cannot write the sounds into %s\n",
                         options.exportSounds.c_str());
            return 1;
        }
        return 0;
    }
    if (options.soundReport) return app::printSoundReport(options.soundReportDir);
    if (options.listTexts) return listTexts();
    if (!options.exportIcons.empty()) {
        std::string error;
        if (!app::exportIcons(options.exportIcons, &error)) {
            std::fprintf(stderr, "spice-street: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (!options.exportWebArt.empty()) {
        std::string error;
        if (!app::exportWebArt(options.exportWebArt, &error)) {
            std::fprintf(stderr, "spice-street: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    return options.headless ? runHeadless(options) : runDesktop(options);
}
