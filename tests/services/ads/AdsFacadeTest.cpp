// The advert facade over controllable fake services. Service events are fired from other threads, as a
// real service may; the facade must only act on them on the main loop.
#include <gtest/gtest.h>

#include <thread>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/ads/DemoAdScreen.h"
#include "platform/ads/DemoAdService.h"
#include "platform/ads/DemoVideoAdService.h"
#include "services/ads/AdsManager.h"
#include "services/ads/RewardedVideoRequester.h"
#include "services/ads/VantorAds.h"
#include "services/ads/Vantor_Rewarded_Canvas.h"
#include "support/EngineFixture.h"
#include "support/FakeAdServices.h"

using namespace engine;

namespace {

using test_support::kFrame;

// Joining makes the order certain: the event has been fired in full when this returns, yet the
// main loop has not stepped. Checks placed between this call and the next step therefore see what
// the facade did on the foreign thread.
template <class F> void onOtherThread(F f) {
    std::thread(f).join();
}

// Being a component, it can be assigned to a video button's shop or gameComplete field; through
// the interface it receives the payment. It counts payments instead of setting a flag, so paying
// twice shows up.
struct CountingRequester : Behaviour, RewardedVideoRequester {
    ENGINE_CLONEABLE(CountingRequester)
    int paid = 0;
    void rewardOnRewardedVideo() override { ++paid; }
};

AdsSettings testSettings() {
    AdsSettings s;
    s.phoneIsIos = true;
    s.ios = {"app-ios", "banner-ios", "inter-ios", "rewarded-ios", "game-ios"};
    // The default is true, as the settings test at the end shows, so false here proves that the
    // value set on the component reaches the service.
    s.IsChildDirected = false;
    s.testDevices = {"device-1"};
    return s;
}

struct AdsFixture : ::testing::Test {
    Engine e;
    std::unique_ptr<PreferenceStore> store = makeMemoryStore();
    FakeFullAdService* full = nullptr;
    FakeVideoAdService* video = nullptr;
    AdsManager* manager = nullptr;

    void SetUp() override {
        setPrefs(store.get());
        GameObject* ads = createObject("Ads Manager");
        // The object stays inactive while it is put together. Start-up must not run before the
        // settings and both services are in place, so it is switched on last and given one frame.
        ads->setActive(false);
        ads->addComponent<VantorAds>()->settings = testSettings();
        manager = ads->addComponent<AdsManager>();
        auto f = std::make_unique<FakeFullAdService>();
        auto v = std::make_unique<FakeVideoAdService>();
        // The manager takes ownership of the fakes below; these plain pointers are kept to steer
        // them and are good as long as the manager lives.
        full = f.get();
        video = v.get();
        manager->fullService = std::move(f);
        manager->videoService = std::move(v);
        ads->setActive(true);
        e.step(kFrame);
    }
    void TearDown() override { setPrefs(nullptr); }

    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            e.step(kFrame);
    }
    // Reports start-up the way a real service may, from another thread, then gives the main loop
    // the frame in which it acts on the report.
    void startService() {
        onOtherThread([this] { full->finishStart(); });
        e.step(kFrame);
    }
    // A rewarded-video button in the scene, as the requester's dialog would carry it.
    Vantor_Rewarded_Canvas* videoButton(Vec2 at, Ref<Component> payee = nullptr) {
        GameObject* o = createObject("Video Button");
        o->localPosition = at;
        // The size gives the button an area for taps to hit.
        o->size = {240, 88};
        o->addComponent<Image>("button_green");
        o->addComponent<Button>();
        auto* canvas = o->addComponent<Vantor_Rewarded_Canvas>();
        canvas->shop = payee;
        return canvas;
    }
    CountingRequester* requester(const char* name = "Shop") {
        return createObject(name)->addComponent<CountingRequester>();
    }
    void tap(const Vantor_Rewarded_Canvas* canvas) {
        e.tap(canvas->gameObject()->worldPosition());
        e.step(kFrame);
    }
    float alpha(const Vantor_Rewarded_Canvas* c) { return c->gameObject()->getComponent<Image>()->alpha(); }
};

} // namespace

TEST_F(AdsFixture, StartUpConfiguresTheServiceAndActsOnItsCallbackOnlyOnTheMainLoop) {
    // Setup has configured the service but not finished its start, so these checks cover what is
    // passed on before the service answers.
    EXPECT_EQ(full->configureCalls, 1);
    EXPECT_TRUE(full->options.pauseGameWhileShowing);
    EXPECT_FALSE(full->options.childDirected);
    EXPECT_EQ(full->options.testDevices, std::vector<std::string>{"device-1"});
    EXPECT_EQ(full->appId, "app-ios") << "the phone platform's ids are used";
    EXPECT_EQ(video->gameId, "game-ios");
    EXPECT_FALSE(video->testMode);

    onOtherThread([this] { full->finishStart(); });
    // No frame has run since the event. Any advert found here would have been created on the
    // service's own thread.
    EXPECT_TRUE(full->interstitials.empty()) << "the start-up callback must not act on the service thread";
    EXPECT_EQ(AdsManager::rewardBasedVideo, nullptr);

    e.step(kFrame);
    ASSERT_EQ(full->interstitials.size(), 1u);
    EXPECT_EQ(full->interstitials[0]->unitId, "inter-ios");
    EXPECT_EQ(full->interstitials[0]->loads, 1);
    EXPECT_EQ(AdsManager::rewardBasedVideo, &full->rewarded);
    ASSERT_EQ(full->banners.size(), 1u);
    EXPECT_EQ(full->banners[0]->place, BannerPlace::TopLeft);
    EXPECT_EQ(full->banners[0]->size, BannerSize::Standard);
    // The load is completed before looking for visible banners; otherwise the list could be empty
    // merely because nothing had arrived yet.
    full->completeBannerLoads();
    EXPECT_TRUE(full->onScreenBanners().empty()) << "the default banner is loaded hidden";
}

TEST_F(AdsFixture, ShowBannerPutsOneBannerAtEachPosition) {
    using P = VantorAds::BannerPosition;
    struct Case {
        P position;
        BannerSize size;
        BannerPlace place;
    };
    // The two smart positions ask for an adaptive banner across the top or bottom, the other six
    // for the standard size at their own spot.
    const Case cases[] = {
        {P::TopSmart, BannerSize::Adaptive, BannerPlace::Top},
        {P::BottomSmart, BannerSize::Adaptive, BannerPlace::Bottom},
        {P::TopLeft, BannerSize::Standard, BannerPlace::TopLeft},
        {P::TopCcenter, BannerSize::Standard, BannerPlace::TopCenter},
        {P::TopRight, BannerSize::Standard, BannerPlace::TopRight},
        {P::BottomLeft, BannerSize::Standard, BannerPlace::BottomLeft},
        {P::BottomRight, BannerSize::Standard, BannerPlace::BottomRight},
        {P::BottomCenter, BannerSize::Standard, BannerPlace::BottomCenter},
    };
    startService();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        VantorAds::ShowBanner(c.position);
        // The banner is checked after its load has completed, so the request and the later
        // appearance are both covered.
        full->completeBannerLoads();
        const auto shown = full->onScreenBanners();
        ASSERT_EQ(shown.size(), 1u) << "every show replaces the banner before it";
        EXPECT_EQ(shown[0], full->banners.back().get());
        EXPECT_EQ(shown[0]->size, c.size);
        EXPECT_EQ(shown[0]->place, c.place);
        EXPECT_EQ(shown[0]->unitId, "banner-ios");
    }
    // The fake keeps a record of banners already replaced. With the one from start-up and one for
    // each of the eight positions there would be nine records, eight of them no longer alive.
    int alive = 0;
    for (const auto& b : full->banners)
        alive += b->alive;
    EXPECT_EQ(alive, 1) << "replaced banners are released, not just hidden";

    VantorAds::Hide_Banner();
    EXPECT_TRUE(full->onScreenBanners().empty());
}

TEST_F(AdsFixture, MediationInterstitialPrefersTheFullServiceAndFallsBackToTheVideo) {
    struct Case {
        const char* name;
        bool interstitialLoaded, videoReady;
        int interstitialShows;
        size_t videosShown;
    };
    // The order matters, since the cases share one service. The first uses up its loaded
    // interstitial, and the replacement is left unloaded, which is the state the other two need.
    const Case cases[] = {
        {"both ready: the full service only", true, true, 1, 0},
        {"only the video", false, true, 0, 1},
        {"nothing ready: nothing happens", false, false, 0, 0},
    };
    startService();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        video->shown.clear();
        if (c.interstitialLoaded) full->completeInterstitialLoad();
        video->setReady("video", c.videoReady);
        const auto before = full->interstitials.size();
        // The record is taken before the show. A replacement is added at the end of the list
        // later, and back() would then mean the new one.
        auto record = full->interstitials.back();

        VantorAds::Show_Mediation_Interstatial();
        EXPECT_EQ(record->shows, c.interstitialShows);
        // Must be an ASSERT, because the next lines index the first entry.
        ASSERT_EQ(video->shown.size(), c.videosShown);
        if (c.videosShown) {
            EXPECT_EQ(video->shown[0], "video");
        }

        // Leaves time for the replacement to be requested. The count goes from 1 to 2 in the first
        // case and stays there in the others.
        run(1.1);
        EXPECT_EQ(full->interstitials.size(), before + c.interstitialShows)
            << "a shown interstitial is replaced";
    }
}

TEST_F(AdsFixture, FailedInterstitialLoadRetriesOnlyWithNetwork) {
    startService();
    onOtherThread([this] { full->failInterstitialLoad(); });
    // The retry is caught between 4.8 s and 5.2 s after the failure, which pins the delay without
    // relying on an exact frame.
    run(4.8);
    EXPECT_EQ(full->interstitials.size(), 1u);
    run(0.4);
    ASSERT_EQ(full->interstitials.size(), 2u) << "retried 5 seconds later";

    full->network = false;
    onOtherThread([this] { full->failInterstitialLoad(); });
    // Twelve seconds would hold two waits of 5 s, so a retry that was only delayed would also be
    // seen.
    run(12);
    EXPECT_EQ(full->interstitials.size(), 2u) << "no retry loop offline";
    // The network is still off here. A show by the player asks for a new advert anyway; only the
    // retry on a timer depends on the network.
    VantorAds::Show_Mediation_Interstatial();
    EXPECT_EQ(full->interstitials.size(), 3u) << "the next show asks again";
}

TEST_F(AdsFixture, RewardedButtonIsDimAndDeadWhileNoVideoIsReady) {
    auto* shop = requester();
    auto* canvas = videoButton({640, 500}, shop);
    startService();
    // Both services have started, but neither has a video loaded. The button must look dim and
    // also refuse taps, as the tap below confirms.
    EXPECT_NEAR(alpha(canvas), 0.6f, 0.01f);
    EXPECT_FALSE(canvas->gameObject()->getComponent<Button>()->interactable);
    tap(canvas);
    run(0.5);
    EXPECT_EQ(full->rewarded.shows(), 0);
    EXPECT_TRUE(video->shown.empty());
    EXPECT_EQ(shop->paid, 0);

    // Only the video service becomes ready and the rewarded advert of the full service still is
    // not, so one of the two is enough.
    video->setReady("rewardedVideo", true);
    e.step(kFrame);
    EXPECT_NEAR(alpha(canvas), 1.0f, 0.01f) << "either service being ready lights the button";
}

TEST_F(AdsFixture, RewardIsPaidOnTheFrameAfterTheServiceReportsItAndOnlyOnce) {
    auto* shop = requester();
    auto* canvas = videoButton({640, 500}, shop);
    startService();
    EXPECT_EQ(full->rewarded.loads(), 1);
    EXPECT_EQ(full->rewarded.lastUnitId(), "rewarded-ios");
    // The settings of this fixture say false, so this value cannot have come from them.
    EXPECT_TRUE(full->rewarded.lastChildDirected()) << "rewarded requests are always child-directed";

    onOtherThread([this] { full->rewarded.completeLoad(); });
    e.step(kFrame);
    EXPECT_NEAR(alpha(canvas), 1.0f, 0.01f);
    tap(canvas);
    EXPECT_EQ(full->rewarded.shows(), 1);

    // The event may only leave a note on the button. Payment follows in the next frame on the main
    // loop, where game objects may be changed.
    onOtherThread([this] { full->rewarded.reward(); });
    EXPECT_EQ(shop->paid, 0) << "never paid from the service's event";
    EXPECT_TRUE(canvas->hasPendingReward());
    e.step(kFrame);
    EXPECT_EQ(shop->paid, 1);
    // The repeated reward and the close arrive together before the next frame, and neither may
    // raise the count.
    onOtherThread([this] {
        full->rewarded.reward(); // a service that repeats itself must not pay twice
        full->rewarded.close();
    });
    // The two runs add up to 2.2 s and close in on the 2 second wait: still one load after 1.5 s,
    // two at the end.
    run(1.5);
    EXPECT_EQ(shop->paid, 1);
    EXPECT_EQ(full->rewarded.loads(), 1);
    run(0.7);
    EXPECT_EQ(full->rewarded.loads(), 2) << "the next video is requested 2 seconds after the reward";
}

TEST_F(AdsFixture, VideoClosedBeforeItsRewardPaysNothing) {
    auto* shop = requester();
    auto* canvas = videoButton({640, 500}, shop);
    startService();
    full->rewarded.completeLoad();
    e.step(kFrame);
    tap(canvas);
    // The close comes with no reward before it, which is how the service reports a video broken
    // off early.
    onOtherThread([this] { full->rewarded.close(); });
    // Three seconds go past the 2 second wait for the next video, so a payment tied to the reload
    // would be noticed too.
    run(3);
    EXPECT_EQ(shop->paid, 0);
    EXPECT_FALSE(canvas->hasPendingReward());
}

TEST_F(AdsFixture, VideoServicePaysOnlyAFinishedVideoAndOnTheNextFrame) {
    struct Case {
        VideoShowResult result;
        int paid;
    };
    // Each result gets its own requester and button, so a payment from one case cannot be counted
    // in the next.
    for (const Case& c : {Case{VideoShowResult::Finished, 1}, Case{VideoShowResult::Skipped, 0},
                          Case{VideoShowResult::Failed, 0}}) {
        SCOPED_TRACE(int(c.result));
        auto* shop = requester();
        auto* canvas = videoButton({640, 500}, shop);
        startService();
        video->shown.clear();
        // The full service's rewarded video is never loaded in this test, so the tap has to go to
        // the video service.
        video->setReady("rewardedVideo", true);
        e.step(kFrame);
        tap(canvas);
        // The list must still hold a single entry after the second tap; a queued video would make
        // it two.
        tap(canvas); // a second tap while the first video plays queues nothing
        ASSERT_EQ(video->shown, std::vector<std::string>{"rewardedVideo"});
        onOtherThread([&] { video->finish(c.result); });
        EXPECT_EQ(shop->paid, 0);
        run(0.1);
        EXPECT_EQ(shop->paid, c.paid);
        // The next case places its button at the same spot. The old one is removed, with a frame
        // for that to take effect, so that taps reach the new one.
        destroy(canvas->gameObject());
        destroy(shop->gameObject());
        e.step(kFrame);
    }
}

TEST_F(AdsFixture, RewardForAHiddenButtonIsPaidWhenItShowsAgain) {
    auto* shop = requester();
    auto* canvas = videoButton({640, 500}, shop);
    startService();
    full->rewarded.completeLoad();
    e.step(kFrame);
    tap(canvas);
    // The reward arrives while the button is switched off. It is held on the button and not paid
    // in the meantime, so a player who left the dialog does not lose it.
    canvas->gameObject()->setActive(false);
    onOtherThread([this] { full->rewarded.reward(); });
    run(1);
    EXPECT_EQ(shop->paid, 0);
    canvas->gameObject()->setActive(true);
    // One frame after the button is shown again is enough, with no new tap and no new event.
    e.step(kFrame);
    EXPECT_EQ(shop->paid, 1);
}

TEST_F(AdsFixture, OnlyTheButtonThatStartedTheVideoPaysItsFirstRequester) {
    auto* shopA = requester("Shop A");
    auto* dialog = requester("Level Complete");
    auto* shopB = requester("Shop B");
    // Two buttons share one rewarded service, so its event alone does not say who is to be paid;
    // the button that started the video has to remember that it did.
    auto* a = videoButton({300, 500}, shopA);
    auto* b = videoButton({900, 500}, shopB);
    // The second button has two possible payees. One reward must give exactly one payment, to
    // gameComplete, and leave its shop at zero.
    b->gameComplete = dialog; // set before shop, so it wins
    startService();
    full->rewarded.completeLoad();
    e.step(kFrame);
    tap(b);
    onOtherThread([this] { full->rewarded.reward(); });
    e.step(kFrame);
    EXPECT_EQ(dialog->paid, 1);
    EXPECT_EQ(shopB->paid, 0);
    EXPECT_EQ(shopA->paid, 0);
    EXPECT_FALSE(a->hasPendingReward());
}

TEST_F(AdsFixture, FailedRewardedLoadRetriesAfterTwoSecondsOnlyWithNetwork) {
    for (bool network : {true, false}) {
        SCOPED_TRACE(network ? "online" : "offline");
        auto* canvas = videoButton({640, 500});
        startService();
        full->network = network;
        // Counted after start-up, because starting may itself request a video. The checks below
        // then look only at the retry, whichever pass this is.
        const int before = full->rewarded.loads();
        onOtherThread([this] { full->rewarded.failLoad(); });
        // The runs end at 1.8 s and 2.2 s after the failure, on either side of the 2 second wait.
        // Offline, the count must not have moved by then.
        run(1.8);
        EXPECT_EQ(full->rewarded.loads(), before);
        run(0.4);
        EXPECT_EQ(full->rewarded.loads(), before + (network ? 1 : 0));
        destroy(canvas->gameObject());
        e.step(kFrame);
        onOtherThread([this] { full->rewarded.failLoad(); }); // reset the fake's loading state
    }
}

TEST_F(AdsFixture, ASecondAdvertObjectIsDestroyedAndChangesNothing) {
    GameObject* second = createObject("Ads Manager");
    second->setActive(false);
    AdsSettings other;
    // A different banner id makes an overwrite visible: the ids are held statically in VantorAds,
    // so a second start-up could replace them for the whole game.
    other.ios.banner_id = "other";
    other.phoneIsIos = true;
    second->addComponent<VantorAds>()->settings = other;
    auto* secondManager = second->addComponent<AdsManager>();
    auto fake = std::make_unique<FakeFullAdService>();
    FakeFullAdService* secondFull = fake.get();
    secondManager->fullService = std::move(fake);
    // A Ref turns false once its object is destroyed, so it can still be tested afterwards, unlike
    // a plain pointer.
    Ref<GameObject> ref = second;
    second->setActive(true);
    e.step(kFrame);
    EXPECT_FALSE(ref) << "the newcomer is destroyed";
    EXPECT_EQ(engine::Service<AdsManager>::installed(), manager);
    EXPECT_EQ(VantorAds::banner_id, "banner-ios");
    // Still one from the fixture's own start: the newcomer did not configure the first service
    // again.
    EXPECT_EQ(full->configureCalls, 1);
    (void)secondFull; // freed with its object; it was never started
}

// Uses no fixture, so no manager is installed. Passing means that none of the static calls needs
// one; the button must behave as it does when no video is ready.
TEST(AdsWithoutServices, EveryOperationIsHarmlessWithNoAdvertObject) {
    Engine e;
    VantorAds::ShowBanner(VantorAds::BannerPosition::TopSmart);
    VantorAds::Hide_Banner();
    VantorAds::Show_Mediation_Interstatial();
    VantorAds::Show_Interstatial();
    VantorAds::Show_Rewarded_Video();
    VantorAds::Show_Video();
    GameObject* o = createObject("Video Button");
    o->size = {240, 88};
    o->addComponent<Image>("button_green");
    o->addComponent<Button>();
    auto* canvas = o->addComponent<Vantor_Rewarded_Canvas>();
    e.step(kFrame);
    e.tap(o->worldPosition());
    e.step(kFrame);
    EXPECT_NEAR(o->getComponent<Image>()->alpha(), 0.6f, 0.01f);
    EXPECT_FALSE(canvas->hasPendingReward());
}

// The whole road with our local services and their background thread: tap, watch, get paid once.
TEST(AdsWithDemoServices, WatchingTheDemoRewardedVideoPaysTheRequesterOnce) {
    Engine e;
    auto store = makeMemoryStore();
    setPrefs(store.get());
    // Short timings keep this test quick, as the demo services wait in real time on a thread of
    // their own.
    const DemoAdTiming quick{0.02, 0.5, 0.5};
    GameObject* ads = createObject("Ads Manager");
    ads->setActive(false);
    // The settings are left at their defaults, since this test is about the flow and not about the
    // ids.
    ads->addComponent<VantorAds>();
    auto* manager = ads->addComponent<AdsManager>();
    manager->fullService = std::make_unique<DemoFullAdService>(quick);
    manager->videoService = std::make_unique<DemoVideoAdService>(quick);
    ads->setActive(true);

    auto* shop = createObject("Shop")->addComponent<CountingRequester>();
    GameObject* button = createObject("Video Button");
    button->localPosition = {640, 600};
    button->size = {240, 88};
    button->addComponent<Image>("button_green");
    button->addComponent<Button>();
    button->addComponent<Vantor_Rewarded_Canvas>()->shop = shop;

    // Two clocks have to move: the frames drive the engine, and the 2 ms sleep gives the services'
    // thread time to work. A condition that is never met ends after 1000 rounds, at least 2 s, and
    // the false result fails the ASSERT instead of hanging.
    auto stepUntil = [&](auto done) {
        for (int i = 0; i < 1000 && !done(); ++i) {
            e.step(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    };
    // The button cannot start a video before one is loaded, so the tap has to wait for this.
    ASSERT_TRUE(stepUntil([] { return engine::service<AdsManager>().is_reward_loaded(); }));
    e.tap(button->worldPosition());
    e.step(kFrame);
    ASSERT_NE(findDemoAdScreen(), nullptr);
    e.tap(button->worldPosition()); // the advert covers the game: this tap must not reach the button
    // The reward is waited for before the advert is closed, because closing earlier would pay
    // nothing.
    ASSERT_TRUE(stepUntil([&] { return shop->paid > 0; }));
    GameObject* close = findDemoAdScreen()->find(std::string("Panel/") + kDemoAdCloseName);
    e.tap(close->worldPosition());
    // Thirty frames let the close take effect and give a second payment the chance to appear
    // before the count is checked.
    for (int i = 0; i < 30; ++i)
        e.step(kFrame);
    EXPECT_EQ(findDemoAdScreen(), nullptr);
    EXPECT_EQ(shop->paid, 1);
    // There is no TearDown here. The global pointer must be cleared before the local store goes
    // out of scope.
    setPrefs(nullptr);
}

TEST(AdsSettingsFile, ReadsKnownMembersAndRejectsBrokenOnes) {
    struct Case {
        const char* json;
        bool ok;
        const char* bannerId;
        bool childDirected;
    };
    // The rejected rows cover a wrong type for an id, an unknown platform, a wrong type inside a
    // list and broken JSON. In each the defaults are expected to stand. The second row shows that
    // choosing a platform also changes which ids phone() returns.
    const Case cases[] = {
        {R"({})", true, "spice-street-demo-banner-android", true},
        {R"({"platform": "ios", "ios": {"banner_id": "b"}, "childDirected": false})", true, "b", false},
        {R"({"android": {"banner_id": 5}})", false, "spice-street-demo-banner-android", true},
        {R"({"platform": "desktop"})", false, "spice-street-demo-banner-android", true},
        {R"({"testDevices": ["a", 1]})", false, "spice-street-demo-banner-android", true},
        {R"({"android": )", false, "spice-street-demo-banner-android", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Fresh settings for each row; otherwise the values accepted in the second row would still
        // be there when the defaults are checked in the later ones.
        AdsSettings s;
        std::string error;
        EXPECT_EQ(parseAdsSettings(c.json, s, &error), c.ok);
        // The message and the result must agree: text when parsing fails, none when it succeeds.
        EXPECT_EQ(error.empty(), c.ok);
        EXPECT_EQ(s.phone().banner_id, c.bannerId);
        EXPECT_EQ(s.IsChildDirected, c.childDirected);
    }
    AdsSettings s;
    std::string error;
    EXPECT_FALSE(loadAdsSettingsFile("/nonexistent/ads.json", s, &error));
    // The message has to name the path, so that whoever reads it knows which file could not be
    // loaded.
    EXPECT_NE(error.find("/nonexistent/ads.json"), std::string::npos);
}
