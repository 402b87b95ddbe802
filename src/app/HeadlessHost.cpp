/*
 * Runs the game with no window, in one of several modes picked from the command line: an art
 * sheet, a validation of the level file, a bot campaign, a bot on one sub-level, or a plain run of
 * frames. The modes that own a GameApp start it first, step it at a fixed rate, and draw only at
 * the end when a screenshot is asked for. Results go to stdout and errors to stderr. The exit code
 * is 0 for success, 1 for a goal missed or a picture not written, and 2 for options or data that
 * cannot be used.
 */
#include "app/HeadlessHost.h"

#include <cstdio>

#include "app/ArtSheet.h"
#include "app/Bot.h"
#include "app/CampaignBot.h"
#include "app/GameApp.h"
#include "app/LevelValidator.h"
#include "platform/sdl/SdlRenderer.h"
#include "services/SoundClips.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"

namespace {

// Every mode steps by this same amount, the validator included, so a sub-level it reports can be
// replayed from its seed by a single bot run.
constexpr double kStep = 1.0 / 60.0;
// A headless run without --seconds still ends: it is for tools and tests, not for play.
constexpr double kDefaultSeconds = 5.0;
// A bot run ends with its level's result; this bounds a level that never decides.
constexpr double kBotLimitSeconds = 30 * 60;
// Bounds the wait for the first scene before a screenshot.
constexpr int kMaxLoadFrames = 600;
// A campaign waits for energy on the game's clock (a sub-level takes up to about 40 minutes of it once the
// bar is empty); this bounds one that never gets anywhere, by the levels it is to play.
constexpr double kCampaignSecondsPerLevel = 3 * 60 * 60;

// Builds its own offscreen renderer for this one picture, so callers need only a draw list. It
// prints the reason for a failure itself; callers just turn false into exit code 1.
bool writeScreenshot(const engine::DrawList& list, const std::string& path) {
    std::string error;
    auto renderer = host::SdlRenderer::createOffscreen(&error, /*useSpriteCache=*/true);
    if (!renderer) {
        std::fprintf(stderr, "spice-street: cannot render offscreen: %s\n", error.c_str());
        return false;
    }
    renderer->draw(list);
    std::string why;
    if (!renderer->savePng(path, &why)) {
        std::fprintf(stderr, "spice-street: cannot write %s: %s\n", path.c_str(), why.c_str());
        return false;
    }
    // Printed after the drawing, so that the counts include what this picture needed, and to
    // stderr, so that stdout keeps only results.
    if (startupReportWanted())
        std::fprintf(stderr, "spice-street: start-up report: %s; %d sound clips synthesized\n",
                     renderer->atlas().summary().c_str(), synthesizedClipCount());
    return true;
}

// Creates no GameApp here, because validateLevels starts a fresh one for each seed. With several
// seeds the report lines come only during the last pass, once a sub-level's runs are merged.
int runValidation(const CommandLine& options) {
    LevelValidation validation;
    validation.levelFile = options.levelFile;
    validation.seed = options.seed;
    validation.pace = options.casualPace ? BotPace::casual() : BotPace::fast();
    validation.seeds = options.validationSeeds;
    validation.upgrades = options.expectedUpgrades ? ValidationUpgrades::Expected : ValidationUpgrades::None;
    validation.relaxed = options.relaxed;
    validation.frameSeconds = kStep;
    validation.onReport = [](const SubLevelReport& r) {
        std::printf("%s\n", r.line().c_str());
        std::fflush(stdout);
    };
    const int code = validateLevels(validation);
    // On code 2 the reports may cover only part of the file, so no count is printed.
    if (code == 2) {
        std::fprintf(stderr, "spice-street: %s\n", validation.error.c_str());
        return 2;
    }
    int reachable = 0;
    for (const auto& r : validation.reports)
        reachable += r.reachable() ? 1 : 0;
    std::printf("%d/%zu sub-levels reachable\n", reachable, validation.reports.size());
    return code;
}

// Plays from the menu up to the level given by --until, or through the whole file when that is
// zero or less.
int runCampaign(const CommandLine& options) {
    GameApp app;
    GameSettings settings = gameSettingsFrom(options, /*headless=*/true);
    settings.firstScene = "Main Menu";
    if (!startForHost(app, settings)) return 2;
    // Without a level document the count is 0, so any positive --until is refused below.
    const int levels = app.levels() ? app.levels()->levelCount() : 0;
    if (options.until > levels) {
        std::fprintf(stderr, "spice-street: --until %d: the level file has %d levels\n", options.until,
                     levels);
        return 2;
    }
    CampaignBot campaign(options.until > 0 ? options.until : levels, options.seed,
                         options.casualPace ? BotPace::casual() : BotPace::fast());
    campaign.onSubLevel = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    campaign.onLevelDone = campaign.onSubLevel;
    campaign.onEconomy = campaign.onSubLevel;
    const int goal = options.until > 0 ? options.until : levels;
    // Negative seconds mean no limit was given. The bound then grows with the goal: 4 levels allow
    // 4 * 10800 = 43200 seconds, or 12 hours of game time.
    playCampaign(app, campaign, kStep,
                 options.seconds >= 0 ? options.seconds : kCampaignSecondsPerLevel * goal);
    if (campaign.mostTries() > 0) {
        std::string hard;
        // Each name brings its own leading space, so the list can follow the colon directly; when
        // it is empty, the line ends after the number.
        for (const std::string& s : campaign.hardSubLevels())
            hard += " " + s;
        std::printf("tries: every sub-level in at most %d%s%s\n", campaign.mostTries(),
                    hard.empty() ? "" : "; more than two:", hard.c_str());
    }
    std::printf("time: played %.1f min, waited %.1f min for energy\n", campaign.secondsPlaying() / 60,
                campaign.secondsWaitingForEnergy() / 60);
    std::printf("%s\n", campaign.summary().c_str());
    // A picture that cannot be written gives 1 even when the campaign reached its goal.
    if (!options.screenshot.empty() && !writeScreenshot(app.engine().draw(), options.screenshot)) return 1;
    return campaign.reachedGoal() ? 0 : 1;
}

} // namespace

// The first mode that matches wins, so validation goes ahead of the bot when both are asked for.
// The campaign is tested before the check for a level because it needs none.
int runHeadless(const CommandLine& options) {
    if (options.artSheet) {
        if (options.screenshot.empty()) return 0;
        std::string error;
        if (!app::writeArtSheetPng(options.screenshot, options.artSheetPage, &error)) {
            std::fprintf(stderr, "spice-street: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }

    if (options.validateLevels) return runValidation(options);
    if (options.bot && options.campaign) return runCampaign(options);
    if (options.bot && options.level <= 0) {
        std::fprintf(stderr, "spice-street: --bot needs --level N-S\n");
        return 2;
    }

    GameApp app;
    if (!startForHost(app, gameSettingsFrom(options, /*headless=*/true))) return 2;

    engine::Engine& e = app.engine();
    if (options.bot) {
        Bot bot(options.seed, options.casualPace ? BotPace::casual() : BotPace::fast());
        playLevelWithBot(app, bot, kStep, options.seconds >= 0 ? options.seconds : kBotLimitSeconds);
        std::printf("%s\n", bot.result().line().c_str());
        if (!options.screenshot.empty()) {
            // Let the result dialog finish its entrance and counting before the picture is taken.
            for (int i = 0; i < int(3.0 / kStep); ++i)
                app.step(kStep);
            if (!writeScreenshot(e.draw(), options.screenshot)) return 1;
        }
        // A bot stopped by the time limit has no decided result, and that counts as a failure too.
        return bot.result().decided && bot.result().complete ? 0 : 1;
    }
    const double seconds = options.seconds >= 0 ? options.seconds : kDefaultSeconds;
    // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number loses none:
    // 5 seconds give 300 frames.
    const long frames = long(seconds / kStep + 0.5);
    for (long i = 0; i < frames && !e.quitRequested(); ++i)
        app.step(kStep);
    // A picture always shows the first scene, however short the run.
    for (int i = 0; i < kMaxLoadFrames && !app.firstSceneLoaded() && !e.quitRequested(); ++i)
        app.step(kStep);

    if (!options.screenshot.empty() && !writeScreenshot(e.draw(), options.screenshot)) return 1;
    return 0;
}
