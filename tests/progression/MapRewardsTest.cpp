// The reward corner on the real map: when the daily wheel may open by itself, and that the map's own
// first-time flows (the key spin, the target screen of a replay, the coin fly-in, a gift box opening)
// always come first; the gift boxes on the map's later key gates.
#include <functional>

#include "MapFixture.h"
#include "platform/ads/DemoAdScreen.h"
#include "progression/CupCakeHandler.h"
#include "progression/Gift.h"
#include "progression/SpinWheel.h"
#include "state/GameEconomy.h"
#include "state/LevelMapFile.h"

using engine::PreferenceStore;

namespace {

// Runs the whole game on an in-memory store and watches, frame by frame, whether the daily wheel
// comes up. A test writes the player's history into the store before the scene is built, lets the
// map start, then taps objects where they are drawn and reads the outcome from the scene's
// components, the store and the economy. Visibility is polled after each step, because a check at
// the end alone would miss a wheel that came up too early. Where one test needs several histories,
// it restarts the game between them, and pointers taken from the earlier scene have to be looked
// up again.
struct MapRewards_ : MapFixture {
    SpinWheel* wheel() const { return app().engine().findComponent<SpinWheel>(); }
    bool wheelShown() const { return wheel() && shown(wheel()->spinWheelDialogue); }
    // Runs the map for `seconds`; true when the wheel was up in any frame of it.
    bool runWatchingTheWheel(double seconds) {
        // Latched, so a wheel that was up for a single frame still counts at the end.
        bool seen = false;
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i) {
            app().step(kFrame);
            seen = seen || wheelShown();
        }
        return seen;
    }
};

// Three levels are done and their key spins used, so stone 4 is the next level and still has its
// key spin ahead. The wheel's timer keys are left unwritten, which leaves the free spin open.
void returning(PreferenceStore& p) {
    returningPlayer(p);
}

} // namespace

TEST_F(MapRewards_, TheWheelOpensByItselfOnlyOnAMapAtRestAndNeverOverTheMapsOwnFlows) {
    struct Case {
        const char* what;
        std::function<void(PreferenceStore&)> arrange;
        // What the player does in the first moment of the visit (may be nothing).
        std::function<void(MapRewards_&)> act;
        // Whether the wheel is expected at the end of the act or in the watch that follows it.
        bool opens;
    };
    const Case cases[] = {
        {"a returning player with a free spin", returning, nullptr, true},
        {"a new player: the first level comes first",
         [](PreferenceStore& p) {
             returning(p);
             // Has to come after returning(), which writes 3 under the same key; the later write
             // wins.
             p.setInt(GameConstants::levelNumber, 0);
         },
         nullptr, false},
        {"the spin of the day is taken",
         [](PreferenceStore& p) {
             returning(p);
             // A running wait is three values together: the flag, the instant it was saved and the
             // seconds left then. Saved now with 3600 seconds left, it cannot run out within the
             // few seconds of a case.
             p.setInt(GameConstants::isTimerRunningForSpinWheel, 1);
             p.setString(GameConstants::spinWheelTimeInMiliSecondsToStore,
                         engine::formatInstant(engine::wallClock().nowMilliseconds()));
             p.setInt(GameConstants::spinWheelTimeToStore, 3600);
         },
         nullptr, false},
        {"the first visit of a level: key spin, then the target screen", returning,
         [](MapRewards_& t) {
             // Stone 4 has no used key spin in the store, so its first tap brings up the key
             // spinner instead of the target screen.
             t.tapOn(t.stone(4)->gameObject(), 0.2);
             ASSERT_TRUE(shown(t.map()->KeyWheelSpinner));
             SpinnerKey* spinner = t.map()->KeyWheelSpinner->getComponent<SpinnerKey>();
             // The long settle times let the key spin end before OK is tapped, and the key's own
             // show end before the map is tapped again.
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
             // With this flag stored, the map opens the target screen of the selected level while
             // it starts, so the act finds it already up.
             p.setInt(GameConstants::shouldTargetScreenOn, 1);
         },
         [](MapRewards_& t) {
             ASSERT_TRUE(shown(t.ui()->targetScreen));
             t.tapOn(t.ui()->targetScreen->findDeep("targetScreenCross"));
         },
         false},
        {"an advert over the map: the wheel waits for it to close", returning,
         [](MapRewards_& t) {
             engine::GameObject* advert = engine::openDemoAdScreen({});
             // Two seconds more than the rest the wheel asks for, so its absence here is owed to
             // the advert and not to a short wait.
             t.run(SpinWheel::popUpRestSeconds + 2);
             EXPECT_FALSE(t.wheelShown()) << "not over the advert";
             // Settles only briefly: the opening is left for the watch after the act, which
             // outlasts the rest period.
             t.tapOn(advert->findDeep(engine::kDemoAdCloseName), 0.1);
             ASSERT_EQ(engine::findDemoAdScreen(), nullptr);
         },
         true},
        {"a drag of the map at once", returning,
         [](MapRewards_& t) {
             engine::Engine& e = t.app().engine();
             // Press, move and release fall in separate frames, 200 units apart, so the map sees a
             // drag and not a tap.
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
        // startMap() has already run the scene for 0.2 seconds, so this looks at the first moments
        // of the visit.
        EXPECT_FALSE(wheelShown()) << "never at once";
        bool seen = false;
        if (c.act) {
            c.act(*this);
            seen = wheelShown();
        }
        // The call stands left of the || on purpose: on the right it would be skipped once seen is
        // true, and the frames would not run.
        seen = runWatchingTheWheel(SpinWheel::popUpRestSeconds + 3) || seen;
        EXPECT_EQ(seen, c.opens);
        // Opened or not, the free spin waits on the Daily Spin button.
        EXPECT_TRUE(shown(find("DailySpinButtonBadge")) || !wheel()->canSpin || seen);
    }
}

TEST_F(MapRewards_, TheDailySpinBadgeGoesOnceTheFreeSpinIsUsed) {
    startMap(returning);
    ASSERT_TRUE(runWatchingTheWheel(SpinWheel::popUpRestSeconds + 1));
    // Opening the wheel does not use up the spin, so the badge has to stay until the spin itself.
    EXPECT_TRUE(shown(find("DailySpinButtonBadge")));
    // Eight seconds cover the turn and the pause after it, so the collect button is up for the
    // next tap.
    tapOn(wheel()->spinButton->gameObject(), 8);
    tapOn(wheel()->collectButton->gameObject(), SpinWheel::closeDelaySeconds + 1);
    if (wheelShown()) tapOn(wheel()->spinWheelDialogue->findDeep("SpinWheelDialogueCross"));
    EXPECT_FALSE(wheelShown());
    EXPECT_FALSE(wheel()->canSpin);
    EXPECT_FALSE(shown(find("DailySpinButtonBadge")));
}

TEST_F(MapRewards_, AfterAWinTheCoinsFlyInFirstAndThenTheWheelOpens) {
    startMap([](PreferenceStore& p) {
        returning(p);
        p.setInt(GameConstants::selectedLevelNumber, 3);
        // Asks the map to play the fly-in of the won coins when it starts.
        p.setInt(GameConstants::coinsAndGemsAnimationPlay, 1);
    });
    bool flewIn = false;
    for (int i = 0; i < int(10 / kFrame) && !wheelShown(); ++i) {
        app().step(kFrame);
        // A coin is active only for part of the show, so one sighting in any frame is remembered.
        for (auto& coin : map()->coinsForAnimation)
            flewIn = flewIn || coin->activeSelf();
        // The loop ends once the wheel is up, so this looks at exactly the first frame of the
        // wheel, the one where an overlap with the coins would show.
        if (wheelShown()) {
            EXPECT_FALSE(map()->isFlyInPlaying()) << "the wheel waits for the last coin";
        }
    }
    // Without this the order check above would also pass on a map where no coin ever flew.
    EXPECT_TRUE(flewIn);
    EXPECT_TRUE(wheelShown());
}

TEST_F(MapRewards_, GiftBoxesHoldTheStonesOfTheLaterGatesAndOpenOnceWithTheGatesKeys) {
    // Nothing is arranged, so the player starts with no keys; the "0/" label and the message about
    // missing keys below depend on it.
    startMap();
    GiftManager* gifts = app().engine().findComponent<GiftManager>();
    ASSERT_NE(gifts, nullptr);
    ASSERT_GE(gifts->gift.size(), 1u);
    // The first gate stays a plain gate; the boxes stand on the later ones and hold their stones.
    int firstGate = 0;
    // Takes the first stone in list order that asks for keys; once firstGate is set, later gates
    // no longer change it.
    for (const auto& l : map()->level)
        if (!firstGate && l->slotKeys > 0) firstGate = l->levelNumber;
    EXPECT_TRUE(shown(stone(firstGate)->gameObject()));
    Gift* box = gifts->gift[0].get();
    // The first stone a box holds is the gate itself, and the box asks for the same number of
    // keys.
    Level* gate = box->levels.front()->getComponent<Level>();
    ASSERT_NE(gate, nullptr);
    // Copied as plain numbers because the restarts below destroy the scene that gate and box point
    // into.
    const int keys = gate->requiredKeys, gateLevel = gate->levelNumber;
    EXPECT_EQ(box->keysRequired, keys);
    EXPECT_GT(gate->levelNumber, firstGate);
    for (const auto& s : box->levels)
        EXPECT_FALSE(shown(s)) << s->name;
    EXPECT_EQ(box->keysText->text, "0/" + std::to_string(keys));

    // A tap on the closed box tells how many keys are missing.
    map()->changeScrollValue(gate->levelNumber);
    run(0.1);
    tapOn(box->gameObject());
    ASSERT_TRUE(shown(ui()->infoDialogue));
    // With no keys owned, the number required and the number missing are the same, so keys appears
    // twice.
    EXPECT_EQ(ui()->infoDialogueText->text, "This gift opens with " + std::to_string(keys) +
                                                " keys. You've 0 keys: find " + std::to_string(keys) +
                                                " more in the levels before it!");

    // With the gate's keys the box opens once, its stones jump to their places, and keys are kept.
    for (bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime ? "the visit it opens" : "a later visit");
        restart();
        startMap([&](PreferenceStore& p) {
            returning(p);
            // The stored number counts finished levels, so the next level is the one just before
            // the gate: for a gate at stone 10, eight are done and stone 9 is next. The box has to
            // open by its keys alone.
            p.setInt(GameConstants::levelNumber, gateLevel - 2);
            // Exactly the number required, the smallest that may open the box.
            p.setInt(GameConstants::keyValue, keys);
            // Boxes are numbered from 1 in the store and from 0 in the list, so this is the flag
            // of gift[0].
            if (!firstTime) p.setInt(GameConstants::giftOpenKey(1), 1); // opened on an earlier visit
        });
        gifts = app().engine().findComponent<GiftManager>();
        box = gifts->gift[0].get();
        // The show is already running when startMap() returns; on a later visit the stored flag
        // skips it, and the loop below makes no pass.
        EXPECT_EQ(box->isOpening(), firstTime);
        bool wheelDuringTheShow = false;
        for (int i = 0; i < int(4 / kFrame) && box->isOpening(); ++i) {
            app().step(kFrame);
            wheelDuringTheShow = wheelDuringTheShow || wheelShown();
        }
        EXPECT_FALSE(wheelDuringTheShow) << "the wheel waits for the show";
        EXPECT_FALSE(box->gameObject()->activeSelf());
        for (const auto& s : box->levels) {
            Level* l = s->getComponent<Level>();
            EXPECT_TRUE(s->activeSelf()) << s->name;
            EXPECT_TRUE(l->isGiftOpened);
            // Level numbers start at 1 and the list of stones at 0.
            const MapStone& place = LevelMapFile::loaded->stones[size_t(l->levelNumber - 1)];
            // The map file measures x from the left edge and the scene from the middle, so half
            // the width is taken off: on a map 2000 wide, x 300 becomes -700.
            EXPECT_NEAR(s->localPosition.x, place.x - LevelMapFile::loaded->mapWidth / 2, 0.01) << s->name;
        }
        EXPECT_EQ(engine::prefs().getInt(GameConstants::giftOpenKey(1), 0), 1);
        EXPECT_EQ(engine::prefs().getInt(GameConstants::keyValue, 0), keys) << "keys are never spent";
        if (gifts->gift.size() > 1) {
            EXPECT_TRUE(gifts->gift[1]->gameObject()->activeSelf()) << "the next box waits for more keys";
        }
    }
}

TEST_F(MapRewards_, TheTargetScreensCupCakeChipOpensTheOvenOverItAndFinishesTheBatchForGems) {
    startMap([](PreferenceStore& p) {
        returning(p);
        // Marks the key spin of stone 4 as used, so one tap leads straight to the target screen.
        p.setInt(GameConstants::spinKey(4), 1);
        p.setInt(GameConstants::isTimerRunningForSpinWheel, 1); // the day's spin is taken
        p.setString(GameConstants::spinWheelTimeInMiliSecondsToStore,
                    engine::formatInstant(engine::wallClock().nowMilliseconds()));
        p.setInt(GameConstants::spinWheelTimeToStore, 3600);
    });
    // A known sum, so the gems left after the purchase can be checked exactly as 50 less the
    // price.
    engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME(50);
    tapOn(stone(4)->gameObject());
    ASSERT_TRUE(shown(ui()->targetScreen));
    engine::GameObject* chip = ui()->targetScreen->findDeep("CupCakeChip");
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->findDeep("CupCakeChipCount")->getComponent<engine::Text>()->text,
              std::to_string(engine::service<GameEconomy>().SET_GET_TOTAL_CUPCAKE_OF_GAME()));
    tapOn(chip);
    engine::GameObject* bake = find("BakeNow");
    ASSERT_TRUE(shown(bake)) << "the oven's panel, with its instant delivery while a batch bakes";
    // Drawn over the target screen: a tap there reaches the panel's button, not the target screen.
    engine::GameObject* hit = app().engine().hitTest(bake->worldPosition());
    // The hit may be a child of the button, such as its label, so the search climbs the parents
    // until it meets the button or runs out.
    while (hit && hit != bake)
        hit = hit->parent();
    EXPECT_EQ(hit, bake);
    CupCakeHandler* oven = app().engine().findComponent<CupCakeHandler>();
    // A batch has to be in the oven, or the purchase below would have nothing to finish.
    ASSERT_TRUE(oven->isBaking());
    tapOn(bake);
    EXPECT_FALSE(oven->isBaking());
    EXPECT_TRUE(oven->isBatchReady());
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_GEMS_OF_GAME(), 50 - oven->priceOfInstantDelivery);
    EXPECT_FALSE(shown(bake)) << "the panel closes";
    EXPECT_TRUE(shown(ui()->targetScreen)) << "back on the target screen";
}
