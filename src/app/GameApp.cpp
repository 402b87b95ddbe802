#include "app/GameApp.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/LevelValidator.h"
#include "art/SpriteRecipes.h"
#include "platform/Catalog.h"
#include "scenes/Scenes.h"
#include "services/SaveNotice.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/LevelMapFile.h"
#include "stations/Kitchens.h"
#include "stations/LevelProgress.h"

namespace fs = std::filesystem;

namespace {

// Installed (bin/ beside share/spice-street/), next to the binary, the source tree of a build inside it
// (build/<kind>/spice-street), then the working directory, in that order. No build machine's path is compiled
// in, so a packaged binary only ever reads its own data.
std::vector<fs::path> assetRoots() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    std::vector<fs::path> roots;
    if (!ec) {
        const fs::path bin = exe.parent_path();
        roots.push_back(bin.parent_path() / "share" / "spice-street");
        roots.push_back(bin);
        roots.push_back(bin.parent_path());
        roots.push_back(bin.parent_path().parent_path());
    }
    const fs::path cwd = fs::current_path(ec);
    if (!ec) roots.push_back(cwd);
    return roots;
}

} // namespace

std::string findAssetPath(const std::string& relative) {
    std::error_code ec;
    for (const auto& root : assetRoots()) {
        const fs::path candidate = (root / relative).lexically_normal();
        if (fs::exists(candidate, ec)) return candidate.string();
    }
    return "";
}

std::string assetSearchReport(const std::string& relative) {
    std::string places;
    for (const auto& root : assetRoots()) {
        if (!places.empty()) places += ", ";
        places += root.lexically_normal().string();
    }
    return "cannot find the game's " + relative + " (looked in " + places + ")";
}

std::string levelFilePath(const std::string& given, std::string& error) {
    if (!given.empty()) return given;
    const std::string path = findAssetPath("assets/GameData.json");
    if (path.empty()) error = assetSearchReport("assets/GameData.json");
    return path;
}

bool startupReportWanted() {
    const char* v = std::getenv("SPICE_STARTUP_REPORT");
    return v && std::string(v) == "1";
}

GameApp::GameApp() = default;

GameApp::~GameApp() {
    // The engine first: its objects may still read the services below while they are torn down.
    engine_.reset();
    engine::setAudioOut(nullptr);
    engine::setReminders(nullptr);
    engine::setRandom(nullptr);
    if (clock_) engine::setWallClock(nullptr);
    engine::setPrefs(nullptr);
    // The map goes with the game that loaded it.
    LevelMapFile::loaded.reset();
}

void GameApp::setAudio(engine::AudioOut* out) {
    engine::setAudioOut(out);
}

bool GameApp::start(const GameSettings& settings, std::string& error) {
    // The level file decides whether the game can start at all, so it goes first.
    const std::string levelPath = levelFilePath(settings.levelFile, error);
    if (levelPath.empty() || !loadLevelFiles(levelPath, settings.levelFile.empty(), error)) return false;
    if (!openStore(settings, error)) return false;
    applyPlayerSettings(settings);
    installDiceAndClock(settings);

    art::registerSpriteSizes();

    engine_ = std::make_unique<engine::Engine>();
    // The economy plays the level file checked above; the scenes' own copies give way to it.
    engine::createObject("GameEconomy")->addComponent<GameEconomy>(levels_);
    SaveNotice* notice = buildSaveNotice(*engine_);
    if (!storeNotice_.empty()) notice->show(storeNotice_, SaveNotice::kStartUpSeconds);
    setAdvertsEnabled(settings.adverts);
    registerScenes(*engine_);
    firstScene_ = settings.firstScene;
    std::shared_ptr<engine::SceneLoad> load;
    if (settings.level > 0) {
        load = loadLevelScene(settings, levelPath, error);
        if (!load) return false;
        firstScene_ = load->sceneName;
    } else {
        load = engine_->loadSceneAsync(settings.firstScene);
    }
    if (!load) {
        error = "no scene named '" + settings.firstScene + "'";
        return false;
    }
    firstLoad_ = load;
    return true;
}

bool GameApp::loadLevelFiles(const std::string& levelPath, bool shippedLevels, std::string& error) {
    LevelFileCheck check = checkLevelFile(levelPath, kitchenLevelRules());
    if (!check.ok()) {
        error = check.error;
        return false;
    }
    levels_ = check.document;
    // The map ships beside the shipped level file and covers all its levels; another level file takes the
    // stones the map has for its first levels.
    LevelMapCheck map =
        checkLevelMapFile(findAssetPath("assets/LevelMap.json"), check.document->levelCount(),
                          shippedLevels ? MapCoverage::EveryLevel : MapCoverage::AsFarAsItGoes);
    if (!map.ok()) {
        error = map.error;
        return false;
    }
    LevelMapFile::loaded = map.map;
    return true;
}

bool GameApp::openStore(const GameSettings& settings, std::string& error) {
    if (settings.memoryStore) {
        store_ = engine::makeMemoryStore();
    } else {
        OpenedSave save = openSave(settings);
        if (!save.store) {
            error = save.notice;
            return false;
        }
        store_ = std::move(save.store);
        storeNotice_ = save.notice;
        reminders_ = std::move(save.reminders);
        if (reminders_) engine::setReminders(reminders_.get());
    }
    engine::setPrefs(store_.get());
    return true;
}

void GameApp::applyPlayerSettings(const GameSettings& settings) {
    engine::setLanguageFolder(findAssetPath("assets/lang"));
    if (settings.relaxed) PlayerComfort::setRelaxed(true);
    std::string languageError;
    if (!PlayerComfort::applyAtStart(settings.system, settings.language, &languageError))
        std::fprintf(stderr, "spice-street: %s (English is shown)\n", languageError.c_str());
}

void GameApp::installDiceAndClock(const GameSettings& settings) {
    const uint64_t seed = settings.seedGiven ? settings.seed : uint64_t(time(nullptr)) ^ uint64_t(getpid());
    seed_ = seed;
    seedGiven_ = settings.seedGiven;
    rollDice(seed);
    if (settings.simulatedClock) {
        // Starts at the machine's time, so a save played yesterday sees a day gone by.
        clock_ = std::make_unique<engine::SimulatedClock>(engine::SystemClock().nowMilliseconds());
        engine::setWallClock(clock_.get());
    }
}

// The kitchen of the level, by the level file's kitchen number, loading with the earlier levels recorded.
std::shared_ptr<engine::SceneLoad> GameApp::loadLevelScene(const GameSettings& settings,
                                                           const std::string& levelPath, std::string& error) {
    const LevelDocument& levels = *levels_;
    const std::string level = std::to_string(settings.level) + "-" + std::to_string(settings.subLevel);
    if (!levels.hasSubLevel(settings.level, settings.subLevel)) {
        error = levelPath + ": has no level " + level;
        return nullptr;
    }
    const int gp = levels.subLevel(settings.level, settings.subLevel).gpNo;
    const KitchenDesign* kitchen = kitchenDesign(gp);
    if (!kitchen) {
        error = levelPath + ": level " + level + " is in kitchen " + std::to_string(gp + 1) +
                ", which this game does not have";
        return nullptr;
    }
    std::shared_ptr<engine::SceneLoad> load = engine_->loadSceneAsync(kitchen->sceneName);
    pendingLevel_ = settings.level;
    pendingSubLevel_ = settings.subLevel;
    // As if the earlier levels had been played: their unlocks, tutorials and progress are in the store.
    {
        engine::StoreTransaction progress;
        recordEarlierLevelsAsPlayed(levels, settings.level, settings.subLevel);
    }
    if (!load) error = "the kitchen of level " + std::to_string(settings.level) + " is not built yet";
    return load;
}

void GameApp::step(double seconds) {
    if (clock_) clock_->advanceSeconds(seconds);
    engine_->step(seconds);
    // A run started at a level: the economy wakes with the first scene, then takes the level before play.
    if (pendingLevel_ > 0 && engine_->activeSceneName() == firstScene_) {
        engine::StoreTransaction selection;
        engine::service<GameEconomy>().initializeData(pendingLevel_, pendingSubLevel_);
        engine::prefs().setInt(GameConstants::selectedLevelNumber, pendingLevel_);
        engine::prefs().setInt(GameConstants::selectedSubLevelNumber, pendingSubLevel_);
        pendingLevel_ = 0;
        if (seedGiven_) rollDice(seed_);
    }
}

bool GameApp::passTime(double seconds) {
    if (!clock_ || seconds <= 0) return false;
    engine_->setApplicationPaused(true);
    clock_->advanceSeconds(seconds);
    engine_->setApplicationPaused(false);
    return true;
}

void GameApp::rollDice(uint64_t seed) {
    random_ = std::make_unique<engine::SeededRandom>(seed);
    engine::setRandom(random_.get());
}

GameSettings gameSettingsFrom(const CommandLine& options, bool headless) {
    GameSettings settings;
    settings.dataDir = options.dataDir;
    settings.levelFile = options.levelFile;
    if (!options.scene.empty()) settings.firstScene = options.scene;
    settings.level = options.level;
    settings.subLevel = options.subLevel;
    settings.seed = options.seed;
    // Headless runs are always deterministic (the default seed is 1); the windowed game rolls fresh dice.
    settings.seedGiven = headless || options.seedGiven;
    settings.adverts = !headless && !options.bot;
    settings.simulatedClock = headless;
    settings.desktopReminders = !headless && !options.bot;
    settings.language = options.language;
    if (!headless) settings.system.locales = engine::systemLocales();
    settings.relaxed = options.relaxed;
    return settings;
}

bool startForHost(GameApp& app, const GameSettings& settings) {
    std::string error;
    if (!app.start(settings, error)) {
        std::fprintf(stderr, "spice-street: %s\n", error.c_str());
        return false;
    }
    if (!app.storeNotice().empty()) std::fprintf(stderr, "spice-street: %s\n", app.storeNotice().c_str());
    return true;
}
