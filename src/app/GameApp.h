#pragma once
// Everything a run of the game needs besides a window: the services (store, clock, dice, sprites, sound),
// the engine with its scenes, and the first scene. Hosts own one GameApp and drive its engine.
#include <memory>
#include <string>

#include "platform/AudioOut.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "platform/ReminderService.h"
#include "platform/WallClock.h"
#include "state/PlayerComfort.h"

struct LevelDocument;

struct GameSettings {
    std::string dataDir;   // empty: the user's data directory
    std::string levelFile; // empty: the shipped level file
    uint64_t seed = 1;
    bool seedGiven = false;
    bool memoryStore = false; // tools that must not touch the player's save
    std::string firstScene = "Main Menu";
    // Start straight in this level and sub-level (0: the menu), in the kitchen the level file names.
    int level = 0, subLevel = 0;
    // The wall clock advances with the frames the host steps instead of the machine's time (headless runs).
    bool simulatedClock = false;
    // Our local demo adverts (banners, interstitials, rewarded videos): on in the windowed game.
    bool adverts = false;
    // Reminders shown by the desktop while the game is closed: on in the windowed game.
    bool desktopReminders = false;
    // The language shown without storing it (empty: the stored choice, else the system's).
    std::string language;
    // What the system asks for where the player has not chosen: its locales and less motion. Headless
    // runs leave it empty and show English.
    SystemPreferences system;
    // Relaxed mode is switched on in the store at start (the bots' --relaxed).
    bool relaxed = false;
};

// The save a host keeps, opened by that host: the desktop's SQLite file under the data directory
// (DesktopSave.cpp), the browser's store (src/platform/web).
struct OpenedSave {
    std::unique_ptr<engine::PreferenceStore> store;     // null: the game cannot start, `notice` says why
    std::string notice;                                 // a line for the player, or empty
    std::unique_ptr<engine::ReminderService> reminders; // null: none beyond the engine's default
};
OpenedSave openSave(const GameSettings& settings);

class GameApp {
  public:
    GameApp();
    ~GameApp();

    // Sets up the services and loads the first scene. On failure returns false with one line in `error`
    // (a broken level file, say); the caller exits with code 2.
    bool start(const GameSettings& settings, std::string& error);

    engine::Engine& engine() { return *engine_; }
    // The level file the game plays, as checked at start; null before a successful start.
    const LevelDocument* levels() const { return levels_.get(); }
    // One frame of the game; hosts call this rather than the engine's step.
    void step(double seconds);
    // The player leaves the game in the background for `seconds` of the simulated clock and comes back:
    // every behaviour is paused, the clock moves on, and they resume. False (nothing happens) when the
    // run is on the machine's clock.
    bool passTime(double seconds);
    // A line for the player when the save had to be started afresh; empty otherwise.
    const std::string& storeNotice() const { return storeNotice_; }
    void setAudio(engine::AudioOut* out);
    // True once the scene the run started with is live (a load takes a few frames).
    bool firstSceneLoaded() const { return !firstLoad_ || firstLoad_->isDone; }
    // Fresh dice from `seed`. A seeded run rolls them again when its level starts, so a sub-level plays
    // the same whether it was started directly or reached after others (the validator does the same).
    void rollDice(uint64_t seed);

  private:
    // The steps of start, in order; each that can fail says why in `error`.
    bool loadLevelFiles(const std::string& levelPath, bool shippedLevels, std::string& error);
    bool openStore(const GameSettings& settings, std::string& error);
    void applyPlayerSettings(const GameSettings& settings);
    void installDiceAndClock(const GameSettings& settings);
    std::shared_ptr<engine::SceneLoad> loadLevelScene(const GameSettings& settings,
                                                      const std::string& levelPath, std::string& error);

    std::unique_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::Random> random_;
    std::unique_ptr<engine::SimulatedClock> clock_;
    std::unique_ptr<engine::ReminderService> reminders_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<const LevelDocument> levels_;
    std::string storeNotice_;
    std::string firstScene_;
    std::shared_ptr<engine::SceneLoad> firstLoad_;
    int pendingLevel_ = 0, pendingSubLevel_ = 0;
    uint64_t seed_ = 1;
    bool seedGiven_ = false;
};

struct CommandLine;
// The settings a host starts the game with, from the command line; `headless` runs always use the seed.
GameSettings gameSettingsFrom(const CommandLine& options, bool headless);

// Starts `app` for a host; on failure prints the one line and returns false (exit code 2).
bool startForHost(GameApp& app, const GameSettings& settings);

// SPICE_STARTUP_REPORT=1 (for the start-up benchmark): a headless screenshot run prints what it made;
// the windowed game prints when its first scene was first drawn, and closes (with --bot: what the level
// made, at its end).
bool startupReportWanted();

// Where the shipped data lives: installed in ../share/spice-street beside the binary's folder, next to the
// binary, or in the source tree it was built from. Empty when no place has it.
std::string findAssetPath(const std::string& relative);
// One line naming every place findAssetPath looks for `relative`, for when it found nothing.
std::string assetSearchReport(const std::string& relative);
// `given` when set, else the shipped level file; empty (and `error` set) when there is none.
std::string levelFilePath(const std::string& given, std::string& error);
