// Our local advert services: adverts load on a background thread, the placeholder covers the game, and a
// rewarded video pays only when watched to the end.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"
#include "platform/ads/AdFrequencyCap.h"
#include "platform/ads/DemoAdScreen.h"
#include "platform/ads/DemoAdService.h"
#include "platform/ads/DemoVideoAdService.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using test_support::kFrame;
// Waiting times in this file lean on these values: run(0.5) takes an interstitial past its
// countdown, and run(1.1) outlasts the 1.0 of a video, which starts at "Reward in 1".
const DemoAdTiming kQuick{0.02, 0.5, 1.0};

// The preferences are a global pointer to a store this fixture owns, so TearDown clears it before
// the members are destroyed.
struct DemoAdsFixture : ::testing::Test {
    Engine e;
    std::unique_ptr<PreferenceStore> store = makeMemoryStore();
    void SetUp() override { setPrefs(store.get()); }
    void TearDown() override { setPrefs(nullptr); }

    void run(double seconds) {
        // Adding 0.5 before the cast rounds to the nearest whole frame; plain truncation could
        // drop the last frame of a wait and leave a countdown just short.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            e.step(kFrame);
    }
    // Steps frames (with a little wall time for the worker) until `done`, for at most two wall seconds.
    template <class F> bool stepUntil(F done) {
        // The limit is on the wall clock because loads finish on another thread, however many
        // frames are stepped. Each pass also moves the engine on by a frame, so countdowns keep
        // running during a wait.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        // The condition is tested before the first step, so one that already holds returns true
        // without advancing a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            e.step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    // Gives null when no advert is up or the path is missing. Callers that use the result directly
    // must first know the screen is there.
    GameObject* screenPart(const std::string& path) {
        GameObject* s = findDemoAdScreen();
        return s ? s->find(path) : nullptr;
    }
    void tapClose() {
        // The tap goes through the engine's pointer input at the button's position, so a close
        // button that is not yet accepting taps ignores it, as it would for a player. The ASSERT
        // leaves only this helper, and the calling test goes on.
        GameObject* close = screenPart(std::string("Panel/") + kDemoAdCloseName);
        ASSERT_NE(close, nullptr);
        e.tap(close->worldPosition());
        e.step(kFrame);
    }
};

// The fields are atomic because the load callback writes them from a background thread while the
// test reads them on the main one.
struct RewardedLog {
    std::atomic<int> loaded{0}, rewarded{0}, closed{0};
    std::atomic<bool> loadedOffMainThread{false};
};

} // namespace

TEST_F(DemoAdsFixture, RewardedVideoLoadsOffTheMainLoopAndRewardsOnlyAWatchedVideo) {
    struct Case {
        const char* name;
        bool watchToEnd;
        int rewards;
    };
    for (const Case& c : {Case{"watched", true, 1}, Case{"skipped", false, 0}}) {
        SCOPED_TRACE(c.name);
        DemoFullAdService service(kQuick);
        RewardedVideoAd& video = service.rewardedVideo();
        // The handlers hold the log by shared pointer, so a callback still pending at the end of a
        // round keeps it alive.
        auto log = std::make_shared<RewardedLog>();
        const auto mainThread = std::this_thread::get_id();
        RewardedVideoHandlers h;
        h.loaded = [log, mainThread] {
            // The flag is stored before the count goes up, so a test that has seen loaded == 1
            // reads a flag that is already written.
            log->loadedOffMainThread = std::this_thread::get_id() != mainThread;
            ++log->loaded;
        };
        h.rewarded = [log](const AdReward&) { ++log->rewarded; };
        h.closed = [log] { ++log->closed; };
        const auto id = video.subscribe(h);

        video.load("unit", true);
        EXPECT_FALSE(video.isLoaded());
        ASSERT_TRUE(stepUntil([&] { return video.isLoaded(); }));
        // Waited for separately, since isLoaded() may turn true before the callback has run.
        EXPECT_TRUE(stepUntil([&] { return log->loaded == 1; }));
        EXPECT_TRUE(log->loadedOffMainThread);

        // Set explicitly so that the later 0 and the return to 1 can be put down to the advert.
        e.timeScale = 1;
        video.show();
        ASSERT_NE(findDemoAdScreen(), nullptr);
        EXPECT_FALSE(video.isLoaded()) << "a show uses up the load";
        EXPECT_EQ(e.timeScale, 0.0f) << "the advert pauses the game";
        EXPECT_EQ(screenPart("Panel")->getComponent<Image>()->sprite, "panel_dialog");
        EXPECT_EQ(screenPart("Panel/Title")->getComponent<Text>()->text, "Spice Street Specials");
        EXPECT_EQ(screenPart(std::string("Panel/") + kDemoAdCountdownName)->getComponent<Text>()->text,
                  "Reward in 1");

        if (c.watchToEnd) {
            // Game time is stopped here, so the countdown has to run on the frames' unscaled time.
            run(1.1);
            EXPECT_EQ(screenPart(std::string("Panel/") + kDemoAdCountdownName)->getComponent<Text>()->text,
                      "Reward earned!");
            // The reward must arrive while the advert is still open; closing comes afterwards.
            ASSERT_TRUE(stepUntil([&] { return log->rewarded == 1; }));
        } else {
            // Half of the video: unlike an interstitial's, this close button already works, at the
            // price of the reward.
            run(0.5);
        }
        tapClose();
        EXPECT_EQ(findDemoAdScreen(), nullptr);
        EXPECT_EQ(e.timeScale, 1.0f);
        ASSERT_TRUE(stepUntil([&] { return log->closed == 1; }));
        // Extra frames give a late or repeated reward the chance to show up before the exact count
        // is checked.
        run(0.2);
        EXPECT_EQ(log->rewarded, c.rewards);
        video.unsubscribe(id);
    }
}

TEST_F(DemoAdsFixture, InterstitialClosesOnlyAfterItsCountdownAndCoversLaterObjects) {
    DemoFullAdService service(kQuick);
    auto ad = service.createInterstitial("unit");
    std::atomic<int> closed{0};
    AdEventHandlers h;
    h.closed = [&closed] { ++closed; };
    ad->setHandlers(h);
    ad->load();
    ASSERT_TRUE(stepUntil([&] { return ad->isLoaded(); }));
    ad->show();
    ASSERT_NE(findDemoAdScreen(), nullptr);

    // Something the game adds later must still draw below the advert.
    createObject("Late Toast", &e.persistentRoot());
    // The advert gets this one frame to move back to the last place among the root's children,
    // where it draws on top.
    e.step(kFrame);
    EXPECT_EQ(e.persistentRoot().children().back()->name, kDemoAdScreenName);

    // A kitchen that finishes loading under the advert starts its clock: the game stays paused until the
    // advert closes, then runs at the pace it asked for.
    e.timeScale = 1;
    // The first frame lets the advert put the pause back after the game set its scale; only the
    // second frame is measured.
    e.step(kFrame);
    const double gameTime = e.time();
    e.step(kFrame);
    EXPECT_EQ(e.time(), gameTime) << "game time ran under the advert";

    tapClose();
    EXPECT_NE(findDemoAdScreen(), nullptr) << "the close button sleeps during the countdown";
    // Together with the frames already stepped, this passes the 0.5 countdown.
    run(0.5);
    tapClose();
    EXPECT_EQ(findDemoAdScreen(), nullptr);
    EXPECT_EQ(e.timeScale, 1.0f);
    EXPECT_TRUE(stepUntil([&] { return closed == 1; }));
}

TEST_F(DemoAdsFixture, BannersAppearOnceLoadedAtTheirPlace) {
    struct Case {
        BannerSize size;
        BannerPlace place;
        Vec2 centre, extent;
    };
    // Centres on the 1280 x 720 canvas. Adaptive strips touch the edge: 80 / 2 = 40, and 720 - 40
    // = 680. Standard ones keep a margin of 8: top left is 480 / 2 + 8 = 248 and 76 / 2 + 8 = 46,
    // bottom right 1280 - 248 = 1032 and 720 - 46 = 674.
    const Case cases[] = {
        {BannerSize::Adaptive, BannerPlace::Top, {640, 40}, {1280, 80}},
        {BannerSize::Adaptive, BannerPlace::Bottom, {640, 680}, {1280, 80}},
        {BannerSize::Standard, BannerPlace::TopLeft, {248, 46}, {480, 76}},
        {BannerSize::Standard, BannerPlace::TopCenter, {640, 46}, {480, 76}},
        {BannerSize::Standard, BannerPlace::BottomRight, {1032, 674}, {480, 76}},
    };
    DemoFullAdService service(kQuick);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.place));
        auto banner = service.createBanner("unit", c.size, c.place);
        // The root exists and has its place from creation; only the strip below it is switched on
        // and off, so the layout can be checked before the load.
        GameObject* root = e.persistentRoot().find("Advert Banner");
        ASSERT_NE(root, nullptr);
        GameObject* strip = root->find("Strip");
        EXPECT_EQ(root->worldPosition(), c.centre);
        EXPECT_EQ(root->size, c.extent);
        EXPECT_EQ(strip->getComponent<Image>()->sprite, "panel_hud");

        banner->load();
        e.step(kFrame);
        EXPECT_FALSE(strip->activeSelf()) << "nothing shows before the load lands";
        ASSERT_TRUE(stepUntil([&] { return strip->activeSelf(); }));
        EXPECT_TRUE(banner->isShowing());
        banner->hide();
        e.step(kFrame);
        EXPECT_FALSE(strip->activeSelf());

        // Each case looks its banner up by the same name, so one left behind could be mistaken for
        // the next.
        banner.reset();
        e.step(kFrame);
        EXPECT_EQ(e.persistentRoot().find("Advert Banner"), nullptr) << "a dropped banner leaves the screen";
    }
}

TEST_F(DemoAdsFixture, ABannerNeverCoversAControlOfTheScreen) {
    auto button = [&](const std::string& name, Vec2 at) {
        GameObject* o = createObject(name);
        o->localPosition = at;
        o->size = {96, 96};
        o->addComponent<Image>("button_round_orange");
        o->addComponent<Button>();
        return o;
    };
    DemoFullAdService service(kQuick);
    auto banner = service.createBanner("unit", BannerSize::Adaptive, BannerPlace::Top);
    GameObject* root = e.persistentRoot().find("Advert Banner");
    GameObject* strip = root->find("Strip");
    // Decoration that takes no taps may be covered.
    createObject("Cloud")->addComponent<Image>("panel_hud")->tapTarget = false;
    banner->load();
    ASSERT_TRUE(stepUntil([&] { return strip->activeSelf(); }));
    EXPECT_FLOAT_EQ(root->worldPosition().y, 40) << "nothing under the top strip";

    // Spans y 12 to 108, so it meets the top strip (0 to 80) but not the bottom one (640 to 720).
    GameObject* home = button("Home", {1200, 60});
    // The banner is already showing, so it has to notice new controls while frames run; half a
    // second leaves it time to look again.
    run(0.5);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_FLOAT_EQ(root->worldPosition().y, 680) << "a button on the top bar sends the banner to the bottom";

    // Spans y 612 to 708, which blocks the bottom strip as well.
    GameObject* play = button("Play", {640, 660});
    run(0.5);
    EXPECT_FALSE(strip->activeSelf()) << "a screen with controls at both edges gets no banner";

    // Inactive buttons do not count as controls, and the banner goes back to the edge it was
    // created for instead of staying at the bottom.
    home->setActive(false);
    play->setActive(false);
    run(0.5);
    EXPECT_TRUE(strip->activeSelf());
    EXPECT_FLOAT_EQ(root->worldPosition().y, 40);
}

TEST_F(DemoAdsFixture, VideoServiceReportsFinishedOnlyForAVideoWatchedToTheEnd) {
    DemoVideoAdService service(kQuick);
    // Starts at a value the test does not expect, so a callback that never runs fails the check.
    // The check follows at once, so a failure must be reported from within show().
    VideoShowResult early = VideoShowResult::Finished;
    service.show("rewardedVideo", [&](VideoShowResult r) { early = r; });
    EXPECT_EQ(early, VideoShowResult::Failed) << "nothing is ready before initialisation";
    EXPECT_EQ(findDemoAdScreen(), nullptr);

    service.initialize("game", false);
    // The second round calls no load, so the service must fetch the next video by itself after the
    // first is shown.
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "skipped");
        ASSERT_TRUE(stepUntil([&] { return service.isReady("rewardedVideo"); }));
        int calls = 0;
        VideoShowResult result = VideoShowResult::Failed;
        service.show("rewardedVideo", [&](VideoShowResult r) {
            ++calls;
            result = r;
        });
        EXPECT_FALSE(service.isReady("rewardedVideo"));
        run(watch ? 1.1 : 0.3);
        tapClose();
        EXPECT_EQ(calls, 1) << "delivered on the main loop, from the close button";
        EXPECT_EQ(result, watch ? VideoShowResult::Finished : VideoShowResult::Skipped);
    }
}

// A new player sees no interstitial for ten minutes and three levels, then at most one every three minutes,
// whichever service would show it; rewarded videos stay ready throughout. Minutes on a manual clock.
TEST_F(DemoAdsFixture, InterstitialsFillOnlyAfterTheQuietStartAndThenOncePerGap) {
    ManualClock clock;
    setWallClock(&clock);
    int levels = 0;
    // Every cap notes an opening, yet the first instant in the store must stand: otherwise the
    // caps made at the end would begin a new quiet start and refuse at minute 29.
    auto makeCap = [&] {
        auto cap = std::make_shared<AdFrequencyCap>(AdFrequencyCap::Rules{}, [&levels] { return levels; });
        cap->noteOpened();
        return cap;
    };
    DemoFullAdService full(kQuick);
    DemoVideoAdService video(kQuick);
    full.setFrequencyCap(makeCap());
    video.setFrequencyCap(makeCap()); // a second cap on the same store: the instants are shared
    video.initialize("game", false);
    auto ad = full.createInterstitial("unit");
    ad->load();
    ASSERT_TRUE(stepUntil([&] { return video.isReady("rewardedVideo"); }));
    // The manual clock has not been moved since the caps were made, so this equals the opening
    // instant they noted.
    const int64_t opened = clock.nowMilliseconds();

    enum class Show { None, Interstitial, Video };
    struct Step {
        double minute; // since the game was first opened
        int levelsDone;
        bool fills;
        Show show;
    };
    // Time and levels must both be reached: 5 levels at 9.9 is too early, 2 levels at 10 too few.
    // The interstitial at 10 holds everything until 13, the video at 13 until 16. At -60 the clock
    // stands before the first opening, and nothing fills.
    const Step steps[] = {
        {0, 0, false, Show::None},         {9.9, 5, false, Show::None},       {10, 2, false, Show::None},
        {10, 3, true, Show::Interstitial}, {12.9, 3, false, Show::None},      {13, 3, true, Show::Video},
        {15.9, 4, false, Show::None},      {16, 4, true, Show::Interstitial}, {-60, 4, false, Show::None},
        {25, 4, true, Show::None},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.minute);
        clock.set(opened + int64_t(s.minute * 60'000));
        levels = s.levelsDone;
        // Steps that should not fill pass straight through, as there is nothing to wait for.
        ASSERT_TRUE(stepUntil([&] { return !s.fills || (ad->isLoaded() && video.isReady("video")); }));
        EXPECT_EQ(ad->isLoaded(), s.fills);
        EXPECT_EQ(video.isReady("video"), s.fills);
        EXPECT_TRUE(video.isReady("rewardedVideo")) << "a video the player asks for is never capped";
        // A step without a show keeps the same interstitial and its single load() call, so it must
        // become ready by itself once the cap allows, as from 9.9 to 10.
        if (s.show == Show::None) continue;
        if (s.show == Show::Interstitial) {
            ad->show();
        } else {
            video.show("video", {});
        }
        ASSERT_NE(findDemoAdScreen(), nullptr);
        // Long enough for either kind, so the close button works and the video counts as watched.
        run(1.1);
        tapClose();
        ASSERT_EQ(findDemoAdScreen(), nullptr);
        // The show used up the load, so the next steps need a fresh interstitial.
        ad = full.createInterstitial("unit");
        ad->load();
    }
    // The gap outlives a restart: a new cap on the same save still waits from the last advert.
    clock.set(opened + 26 * 60'000);
    // Shown at minute 26, so 28 is still inside the three-minute gap and 29 is exactly at its end,
    // which is allowed.
    video.show("video", {});
    run(1.1);
    tapClose();
    clock.set(opened + 28 * 60'000);
    EXPECT_FALSE(makeCap()->allows());
    clock.set(opened + 29 * 60'000);
    EXPECT_TRUE(makeCap()->allows());
    // The clock is a local of this test, so the global pointer is cleared before it goes out of
    // scope.
    setWallClock(nullptr);
}
