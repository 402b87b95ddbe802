// The save notice as the player sees it: a line on screen the first time saving fails during play and
// again when it works, with the failed writes retried meanwhile; and what start-up found about the save.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdlib.h>

#include "app/GameApp.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "services/SaveNotice.h"
#include "support/EngineFixture.h"
#include "support/FaultyFileSystem.h"

namespace fs = std::filesystem;

namespace {

using test_support::kFrame;

struct TemporaryFolder {
    std::string path;
    TemporaryFolder() {
        char pattern[] = "/tmp/spice-notice-XXXXXX";
        path = mkdtemp(pattern) ? pattern : "";
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

struct NoticeOnScreen : ::testing::Test {
    TemporaryFolder folder;
    faulty_files::Faults faults;
    std::unique_ptr<engine::PreferenceStore> store;
    std::unique_ptr<engine::Engine> engine;
    SaveNotice* notice = nullptr;

    void SetUp() override {
        store = engine::openSqliteStore(folder.path + "/preferences.sqlite", faulty_files::name).store;
        engine::setPrefs(store.get());
        engine = std::make_unique<engine::Engine>();
        notice = buildSaveNotice(*engine);
    }
    void TearDown() override {
        engine.reset();
        store.reset();
        engine::setPrefs(nullptr);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            engine->step(kFrame);
    }
    bool shown() { return notice->panel->activeInHierarchy(); }
    std::string text() { return notice->line->text; }
};

TEST_F(NoticeOnScreen, SaysOnceWhenSavingFailsAndAgainWhenItWorks) {
    run(0.5);
    EXPECT_FALSE(shown());

    faults.diskFull = true;
    testing::internal::CaptureStderr();
    engine::prefs().setInt("TotalCoins", 120);
    run(0.1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), SaveNotice::diskFullText) << "a full disk is named as the cause";
    run(SaveNotice::kShowSeconds);
    EXPECT_FALSE(shown()) << "the notice goes after a few seconds";
    engine::prefs().setInt("TotalGemsOfTheGame", 9);
    run(1);
    EXPECT_FALSE(shown()) << "a second failure while still failing says nothing new";
    EXPECT_EQ(engine::prefs().getInt("TotalCoins"), 120) << "the game plays on with the value";

    // The disk has room again; the player writes nothing, the retries save it all.
    faults.diskFull = false;
    run(SaveNotice::kRetrySeconds + 0.5);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), SaveNotice::recoveredText);
    EXPECT_TRUE(engine::prefs().allWritesSaved());

    TearDown();
    engine::StoreOpenResult reopened = engine::openSqliteStore(folder.path + "/preferences.sqlite");
    EXPECT_EQ(reopened.store->getInt("TotalCoins"), 120);
    EXPECT_EQ(reopened.store->getInt("TotalGemsOfTheGame"), 9);
}

// A tap's write waits in the frame's transaction while the notice looks; that is no failure to report.
TEST_F(NoticeOnScreen, SaysNothingOfWritesAFrameHoldsUntilItEnds) {
    auto* buy = engine::createObject("buy");
    buy->localPosition = {640, 360};
    buy->size = {200, 80};
    buy->addComponent<engine::Image>("button_green");
    int coins = 0;
    buy->addComponent<engine::Button>()->addListener([&] { engine::prefs().setInt("TotalCoins", ++coins); });
    run(0.5);
    for (int i = 0; i < 3; ++i) {
        engine->tap({640, 360});
        run(0.1);
    }
    EXPECT_EQ(coins, 3);
    EXPECT_FALSE(shown()) << text();
    EXPECT_TRUE(engine::prefs().allWritesSaved());
}

// What start-up found is on screen, not only in the log: a folder where the save should be.
TEST(SaveNoticeAtStartUp, ShowsWhatStartUpFoundAboutTheSave) {
    TemporaryFolder folder;
    fs::create_directory(folder.path + "/preferences.sqlite");
    GameApp app;
    GameSettings settings;
    settings.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
    settings.dataDir = folder.path;
    std::string error;
    testing::internal::CaptureStderr();
    ASSERT_TRUE(app.start(settings, error)) << error;
    testing::internal::GetCapturedStderr();
    app.step(kFrame);
    auto* notice = app.engine().findComponent<SaveNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->panel->activeInHierarchy());
    EXPECT_EQ(notice->line->text, app.storeNotice());
    EXPECT_NE(app.storeNotice().find(folder.path + "/preferences.sqlite is a folder"), std::string::npos)
        << app.storeNotice();
}

} // namespace
