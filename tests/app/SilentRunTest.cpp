// Runs without an audio device (tools, the bot, screenshots) hear nothing, so they make no sound at all:
// synthesizing the bank there is start-up time and memory spent on silence.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/HeadlessHost.h"
#include "app/LevelValidator.h"
#include "services/SoundClips.h"

namespace fs = std::filesystem;

namespace {

// Gives -1 when the arguments don't parse, so a mistyped flag fails the caller's check for a code
// of at least 0 instead of passing as a silent run.
int runWith(const std::vector<std::string>& args) {
    ParseResult parsed = parseCommandLine(args);
    if (!parsed.options) return -1;
    return runHeadless(*parsed.options);
}

TEST(SilentRun, HeadlessRunsSynthesizeNoSound) {
    // The process id keeps test processes running at the same time out of each other's saves and
    // screenshots.
    const fs::path dir = fs::temp_directory_path() / ("spice-silent-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string shot = (dir / "menu.png").string();
    struct Case {
        const char* label;
        std::function<int()> run;
    };
    const Case cases[] = {
        {"screenshot of the menu",
         [&] { return runWith({"--headless", "--seconds", "2", "--screenshot", shot, "--data-dir", dir.string()}); }},
        {"the bot in a kitchen",
         [&] {
             return runWith({"--headless", "--bot", "--level", "1-1", "--seconds", "30", "--data-dir", dir.string()});
         }},
        {"the level validator",
         [&] {
             LevelValidation v;
             v.firstLevel = v.lastLevel = 1;
             v.frameSeconds = 1.0 / 30.0;
             v.limitSeconds = 60;
             validateLevels(v);
             // Level 1 alone must yield three reports, one per sub-level; whether the bot won them
             // doesn't matter here.
             return int(v.reports.size()) == 3 ? 0 : -1;
         }},
    };
    // Taken once, before the first case: clips made earlier in the process don't count, but one
    // made by any case also fails those after it.
    const int before = synthesizedClipCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int code = c.run();
        EXPECT_GE(code, 0);
        EXPECT_EQ(synthesizedClipCount(), before);
    }
    // Must come before the folder is removed; it shows that the first case really wrote its
    // picture.
    EXPECT_TRUE(fs::exists(shot));
    fs::remove_all(dir);
}

} // namespace
