// The reward corner on the real map: when the daily wheel may open by itself, and that the map's own
// first-time flows (the key spin, the target screen of a replay, the coin fly-in) always come first.
#include <functional>

#include "MapFixture.h"
#include "progression/SpinWheel.h"
#include "state/GameEconomy.h"

using engine::PreferenceStore;

namespace {

struct MapRewards_ : MapFixture {
    SpinWheel* wheel() const { return app().engine().findComponent<SpinWheel>(); }
    bool wheelShown() const { return wheel() && shown(wheel()->spinWheelDialogue); }
    // Runs the map for `seconds`; true when the wheel was up in any frame of it.
    bool runWatchingTheWheel(double seconds) {
        bool seen = false;
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) {
            app().step(kFrame);
            seen = seen || wheelShown();
        }
        return seen;
    }
};

// A returning player: past the first-run gift, with energy and three levels done.
void returning(PreferenceStore& p) {
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    p.setInt(GameConstants::energyDownStatus, 5);
    p.setInt(GameConstants::totalEnergy, 5);
    p.setInt(GameConstants::levelNumber, 3);
    p.setInt(GameConstants::keyValue, 3);
    for (int n = 1; n <= 3; ++n) {
        p.setInt(GameConstants::subLevelKey(n), 3);
        p.setInt(GameConstants::spinKey(n), 1);
    }
}

} // namespace

TEST_F(MapRewards_, TheWheelOpensByItselfOnlyOnAMapAtRestAndNeverOverTheMapsOwnFlows) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> arrange;
        // What the player does in the first moment of the visit (may be nothing).
        std::function<void(MapRewards_&)> act;
        bool opens;
    };
    const Case cases[] = {
        {"a returning player with a free spin", returning, nullptr, true},
        {"a new player: the first level comes first",
         [](PreferenceStore& p) {
             returning(p);
             p.setInt(GameConstants::levelNumber, 0);
         },
         nullptr, false},
        {"the spin of the day is taken",
         [](PreferenceStore& p) {
             returning(p);
             p.setInt(GameConstants::isTimerRunningForSpinWheel, 1);
             p.setString(GameConstants::spinWheelTimeInMiliSecondsToStore,
                         engine::formatInstant(engine::wallClock().nowMilliseconds()));
             p.setInt(GameConstants::spinWheelTimeToStore, 3600);
         },
         nullptr, false},
        {"the first visit of a level: key spin, then the target screen", returning,
         [](MapRewards_& t) {
             t.tapOn(t.stone(4)->gameObject(), 0.2);
             ASSERT_TRUE(shown(t.map()->KeyWheelSpinner));
             SpinnerKey* spinner = t.map()->KeyWheelSpinner->getComponent<SpinnerKey>();
             t.tapOn(spinner->spin_btn->gameObject(), 6.5);
             t.tapOn(spinner->okBtn->gameObject(), 7.5);
             ASSERT_FALSE(shown(t.map()->Parent_SpinWheel));
             t.tapOn(t.stone(4)->gameObject());
             EXPECT_TRUE(shown(t.ui()->targetScreen)) << "the level's next tap still reaches it";
         },
         false},
        {"a replay reopens its target screen; closing it leaves the map to the player",
         [](PreferenceStore& p) {
             returning(p);
             p.setInt(GameConstants::selectedLevelNumber, 3);
             p.setInt(GameConstants::selectedSubLevelNumber, 2);
             p.setInt(GameConstants::shouldTargetScreenOn, 1);
         },
         [](MapRewards_& t) {
             ASSERT_TRUE(shown(t.ui()->targetScreen));
             t.tapOn(t.ui()->targetScreen->findDeep("targetScreenCross"));
         },
         false},
        {"a drag of the map at once", returning,
         [](MapRewards_& t) {
             engine::Engine& e = t.app().engine();
             e.pointerDown({700, 420});
             t.run(0.1);
             e.pointerMove({500, 420});
             t.run(0.1);
             e.pointerUp({500, 420});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        startMap(c.arrange);
        EXPECT_FALSE(wheelShown()) << "never at once";
        bool seen = false;
        if (c.act) {
            c.act(*this);
            seen = wheelShown();
        }
        seen = runWatchingTheWheel(SpinWheel::popUpRestSeconds + 3) || seen;
        EXPECT_EQ(seen, c.opens);
        // Opened or not, the free spin waits on the Daily Spin button.
        EXPECT_TRUE(shown(find("DailySpinButtonBadge")) || !wheel()->canSpin || seen);
    }
}

TEST_F(MapRewards_, AfterAWinTheCoinsFlyInFirstAndThenTheWheelOpens) {
    startMap([](PreferenceStore& p) {
        returning(p);
        p.setInt(GameConstants::selectedLevelNumber, 3);
        p.setInt(GameConstants::coinsAndGemsAnimationPlay, 1);
    });
    bool flewIn = false;
    for (int i = 0; i < int(10 / kFrame) && !wheelShown(); ++i) {
        app().step(kFrame);
        for (auto& coin : map()->coinsForAnimation)
            flewIn = flewIn || coin->activeSelf();
        if (wheelShown()) {
            EXPECT_FALSE(map()->isFlyInPlaying()) << "the wheel waits for the last coin";
        }
    }
    EXPECT_TRUE(flewIn);
    EXPECT_TRUE(wheelShown());
}
