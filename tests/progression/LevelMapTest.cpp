// The level map: stones built from the stored progress, the tap rules, keys, the fly-in after a win and
// the replay path, all reached through taps on the canvas.
#include <cmath>

#include "MapFixture.h"
#include "platform/Random.h"
#include "progression/LevelAndUpgradeManager.h"
#include "state/GameEconomy.h"
#include "state/LevelMapFile.h"

using engine::PreferenceStore;

namespace {
struct LevelMap_ : MapFixture {};

// A player past the first-run gift with this many units of energy.
void energy(PreferenceStore& p, int units) {
    p.setInt(GameConstants::firstTimeGiveAssets, 1);
    // Stays at 5 whatever the units are, so only totalEnergy tells a player with energy from one
    // without.
    p.setInt(GameConstants::energyDownStatus, 5);
    p.setInt(GameConstants::totalEnergy, units);
}
} // namespace

TEST_F(LevelMap_, HasOneStoneForEveryLevelOfTheLevelFileInStripOrder) {
    startMap();
    ASSERT_EQ(int(map()->level.size()), engine::service<GameEconomy>().levelCount());
    // Stone numbers start at 1, so the first pair compared is 2 against 1. Positions must strictly
    // rise, while neighbouring stones may share a scroll value.
    for (int n = 2; n <= int(map()->level.size()); ++n) {
        EXPECT_GT(stone(n)->gameObject()->localPosition.x, stone(n - 1)->gameObject()->localPosition.x);
        EXPECT_GE(stone(n)->valueOfScroll, stone(n - 1)->valueOfScroll);
    }
}

TEST_F(LevelMap_, StonesFollowTheStoredProgress) {
    struct Case {
        const char* what;
        int levelNumber, subLevels, keys; // "LevelNumber", its sub-level count, keys owned
        int stone;
        bool next, tappable;
        // A tap plays the sub-level after the finished ones: two done gives two stars and plays 3.
        // With all three done the value is 4, one past the last real sub-level.
        int stars, plays; // stars shown and the sub-level a tap plays
    };
    const Case cases[] = {
        {"fresh store: stone 1 is next", 0, 0, 0, 1, true, true, 0, 1},
        {"fresh store: stone 2 is locked", 0, 0, 0, 2, false, false, 0, 1},
        {"4-2 done: two stars, 4-3 next", 4, 2, 4, 4, false, true, 2, 3},
        {"4-2 done: stone 5 is next", 4, 2, 4, 5, true, true, 0, 1},
        {"all of level 4 done", 4, 3, 4, 4, false, true, 3, 4},
        {"beyond the next stays locked", 4, 3, 4, 7, false, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        startMap([&](PreferenceStore& p) {
            p.setInt(GameConstants::levelNumber, c.levelNumber);
            p.setInt(GameConstants::keyValue, c.keys);
            // A zero leaves the entry unwritten, so the fresh rows test a store without any
            // sub-level key.
            if (c.subLevels) p.setInt(GameConstants::subLevelKey(c.levelNumber), c.subLevels);
        });
        Level* l = stone(c.stone);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->isNext(), c.next);
        EXPECT_EQ(l->button->interactable, c.tappable);
        EXPECT_EQ(l->stars(), c.stars);
        // Counts the star objects that are really active, so the picture is checked as well as the
        // number behind it.
        int lit = 0;
        for (int i = 0; i < 3; ++i)
            lit += l->starParent->child(i)->activeSelf() ? 1 : 0;
        EXPECT_EQ(lit, c.stars);
        // The plays column is compared only for tappable stones; the 1 in the locked rows is a
        // filler.
        if (c.tappable) {
            EXPECT_EQ(l->subLevelNumbers, c.plays);
        }
        // Being next takes precedence over stars, and a stone that is neither next nor starred
        // shows as locked.
        EXPECT_EQ(l->selfImage->sprite, c.next ? "map_node" : c.stars ? "map_node_done" : "map_node_locked");
    }
}

TEST_F(LevelMap_, AnEarnedKeyIsCountedOnceAndFliesToTheCounter) {
    startMap([](PreferenceStore& p) {
        p.setInt(GameConstants::levelNumber, 2);
        p.setInt(GameConstants::keyValue, 0);
        p.setInt(GameConstants::keyGotKey(2), 1);
    });
    // The count is read straight after the start, before the flight has had time to run: the
    // stored number does not wait for the animation.
    EXPECT_EQ(engine::prefs().getInt(GameConstants::keyValue, 0), 1);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::keyAddedKey(2), 0), 1);
    EXPECT_EQ(ui()->newEateryText[0]->text, "1");
    engine::GameObject* key = stone(2)->keyObject.get();
    // The resting place is kept because the key must be back there, hidden, once the flight is
    // over.
    const engine::Vec2 rest = key->worldPosition();
    run(3.0);
    // After 3 s the key is still more than one unit short of the distance to its first move
    // target.
    EXPECT_LT((key->worldPosition() - rest).length() + 1,
              (map()->stone(2)->keyMovePosition[0]->worldPosition() - rest).length());
    run(4.0);
    EXPECT_FALSE(key->activeSelf());
    EXPECT_LT((key->worldPosition() - rest).length(), 1.0f);
    // Later visits add nothing, even when the level end writes the key flag again.
    map()->playAnimationsOfLevel();
    // Only the got flag is raised again. The added flag is still 1 from the first count, and that
    // keeps the total at 1.
    engine::prefs().setInt(GameConstants::keyGotKey(2), 1);
    map()->playAnimationsOfLevel();
    EXPECT_EQ(engine::prefs().getInt(GameConstants::keyValue, 0), 1);
}

TEST_F(LevelMap_, TheKeyCounterOfAGateShowsOwnedKeysUpToItsSlots) {
    startMap();
    Level* gate = nullptr;
    // Stones without a key counter have a null keyStatus. The loop keeps the last gate it meets,
    // as one gate is enough.
    for (auto& l : map()->level)
        if (l->keyStatus) gate = l.get();
    ASSERT_NE(gate, nullptr);
    // Fixing the slots at 5 frees the expected texts from the level file: 3 owned keys read 3/5,
    // and 9 are capped to 5/5.
    gate->slotKeys = 5;
    for (auto [owned, shows] : {std::pair{3, "3/5"}, std::pair{9, "5/5"}}) {
        engine::prefs().setInt(GameConstants::keyValue, owned);
        // The counter text is refreshed by this call, so it has to follow each change to the
        // store.
        map()->playAnimationsOfLevel();
        EXPECT_EQ(gate->keyStatus->text, shows);
    }
}

TEST_F(LevelMap_, AFirstVisitSpinsForTheKeyThenTheNextTapOpensTheTargetScreen) {
    startMap([](PreferenceStore& p) { energy(p, 5); });
    tapOn(stone(1)->gameObject());
    SpinnerKey* spinner = map()->KeyWheelSpinner->getComponent<SpinnerKey>();
    ASSERT_TRUE(shown(map()->KeyWheelSpinner));
    EXPECT_FALSE(shown(ui()->targetScreen));
    // The tap already records the chosen level, both in the economy and in the store, before the
    // wheel has been spun.
    EXPECT_EQ(engine::service<GameEconomy>().levelNumber, 1);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::selectedLevelNumber, 0), 1);

    engine::GameObject* spin = spinner->spin_btn->gameObject();
    tapOn(spin, 0.2);
    const float angleAfterFirstTap = spinner->SpinnerWheel->localRotation;
    // The button goes dead with the first tap, which is what makes the second one harmless.
    EXPECT_FALSE(spinner->spin_btn->interactable);
    tapOn(spin, 0.2); // a second tap must not draw again
    EXPECT_TRUE(spinner->isSpinning());
    run(6.5); // the wheel turns for 5 s, the OK button comes a second later
    EXPECT_TRUE(shown(spinner->okBtn->gameObject()));
    const float finalAngle = spinner->SpinnerWheel->localRotation;
    EXPECT_GT(finalAngle, angleAfterFirstTap);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::spinKey(1), 0), 1);
    // The default of -1 cannot be mistaken for a result, since stored key numbers start at 0.
    const int keyAt = engine::prefs().getInt(GameConstants::keyNumberKey(1), -1);
    // The probe at the pointer read the segment the wheel's angle puts there.
    EXPECT_EQ(keyAt, SpinnerKey::resultAt(finalAngle) - 1);
    // The segment objects are named from 1, hence the one added back to the stored number.
    EXPECT_EQ(spinner->lastCollidedKey->name, std::to_string(keyAt + 1));

    tapOn(spinner->okBtn->gameObject(), 7.5);
    EXPECT_FALSE(shown(map()->Parent_SpinWheel));
    tapOn(stone(1)->gameObject());
    ASSERT_TRUE(shown(ui()->targetScreen));
    EXPECT_EQ(ui()->textForLevelNumber->text, "LEVEL 1 - 1");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ui()->keysOnLevelTarget[size_t(i)]->activeSelf(), i == keyAt) << i;
    // The open target is the first sub-level, index 0, so it asks for a key only when the spin put
    // the key there.
    EXPECT_EQ(engine::service<GameEconomy>().targetKeys, keyAt == 0 ? 1 : 0);

    LevelAndUpgradeManager* hub = app().engine().findComponent<LevelAndUpgradeManager>();
    // The short wait keeps the load in progress, so that the second tap lands while the loading
    // screen is still up.
    tapOn(ui()->playButton.get(), 0.02);
    EXPECT_TRUE(shown(hub->loadingScreen));
    tapOn(ui()->playButton.get(), 0.02); // a second tap loads nothing more
    EXPECT_TRUE(hub->isLoading());
    runUntilScene("Kitchen 1");
    EXPECT_EQ(engine::service<GameEconomy>().levelNumber, 1);
    // The economy counts sub-levels from 0: the one titled LEVEL 1 - 1 is number 0 here.
    EXPECT_EQ(engine::service<GameEconomy>().subLevelNumber, 0);
}

TEST_F(LevelMap_, TheSpinNeverLandsOnACompletedSubLevel) {
    // An earlier build completed 3-1 and 3-2 without a spin; dice that would pick 1 and then 2 are redrawn.
    engine::ScriptedRandom dice;
    // Finds the roll between 0 and 1 that leads to a given sub-level. It steps degree by degree to
    // the first angle with that result, goes 5 degrees further to stay off the segment's edge, and
    // turns the angle into a fraction of the wheel's range.
    auto angleFor = [](int sub) {
        for (float a = SpinnerKey::kMinAngle; a <= SpinnerKey::kMaxAngle; a += 1)
            if (SpinnerKey::resultAt(a) == sub)
                return (a + 5 - SpinnerKey::kMinAngle) / (SpinnerKey::kMaxAngle - SpinnerKey::kMinAngle);
        return 0.0f;
    };
    // The rolls are used in this order. Sub-levels 1 and 2 are already done, so the first two must
    // be rejected and the third accepted.
    dice.pushFloat(angleFor(1));
    dice.pushFloat(angleFor(2));
    dice.pushFloat(angleFor(3));
    startMap([](PreferenceStore& p) {
        energy(p, 5);
        p.setInt(GameConstants::levelNumber, 3);
        p.setInt(GameConstants::keyValue, 3);
        p.setInt(GameConstants::subLevelKey(3), 2);
    });
    // Installed after the map has started, so that no draw made during the start uses up a
    // scripted roll.
    engine::setRandom(&dice);
    tapOn(stone(3)->gameObject());
    tapOn(map()->KeyWheelSpinner->getComponent<SpinnerKey>()->spin_btn->gameObject(), 6.0);
    // The dice live on this test's stack, so they must be taken out before the function ends.
    engine::setRandom(nullptr);
    // Stored from 0, so 2 stands for the third sub-level.
    EXPECT_EQ(engine::prefs().getInt(GameConstants::keyNumberKey(3), -1), 2);
}

TEST_F(LevelMap_, ResultsReadFromTheWheelAngle) {
    // Whole turns drop out: 300 and -60 are the same place and both give 2, and 1500 is four turns
    // plus 60, which gives 3. The pair 29 and 31 brackets a segment edge.
    const std::pair<float, int> cases[] = {
        {0, 1}, {29, 1}, {31, 3}, {-60, 2}, {300, 2}, {120, 2}, {180, 1}, {360 * 5 + 240, 3}, {1500, 3}};
    for (auto [angle, sub] : cases)
        EXPECT_EQ(SpinnerKey::resultAt(angle), sub) << angle;
}

TEST_F(LevelMap_, LevelsPlayedThroughWithoutASpinHaveTheirKey) {
    startMap([](PreferenceStore& p) {
        p.setInt(GameConstants::levelNumber, 2);
        p.setInt(GameConstants::keyValue, 0);
        // Level 1 has all three sub-levels done and gets its key and its spin mark. Level 2 has
        // just one done, so it is left for a real spin.
        p.setInt(GameConstants::subLevelKey(1), 3);
        p.setInt(GameConstants::subLevelKey(2), 1);
    });
    EXPECT_EQ(engine::prefs().getInt(GameConstants::keyValue, 0), 1);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::spinKey(1), 0), 1);
    EXPECT_EQ(engine::prefs().getInt(GameConstants::spinKey(2), 0), 0);
}

TEST_F(LevelMap_, TapsThatCannotPlayExplainWhy) {
    struct Case {
        const char* what;
        int keys, energyUnits, subLevels;
        // Looked up by object name, so the spelling must match the scene's exactly.
        const char* dialog; // the dialog shown
        const char* text;   // its message, when it has one
        bool energyButton;
    };
    const Case cases[] = {
        {"too few keys", 1, 5, 0, "infoDialogue",
         "You need 3 keys to play this level, You've 1 keys, Play the previous levels to find the remaining "
         "keys!!!",
         false},
        {"no energy", 9, 0, 0, "LowEnergyDialogue", nullptr, false},
        {"all three done", 9, 5, 3, "noJobAvaiableDialogue", nullptr, false},
    };
    // This first start serves only to read the stones; the gate's number comes from the level file
    // and is not written into the test.
    startMap();
    int gate = 0; // the first stone that asks for 3 keys
    for (const auto& l : map()->level)
        if (!gate && l->requiredKeys == 3) gate = l->levelNumber;
    // Fails when no gate was found, as gate is then still 0, and also when the gate is the very
    // first stone.
    ASSERT_GT(gate, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        startMap([&](PreferenceStore& p) {
            p.setInt(GameConstants::levelNumber, gate);
            p.setInt(GameConstants::keyValue, c.keys);
            energy(p, c.energyUnits);
            // A case with 0 still stores one finished sub-level, so the level counts as begun but
            // not as done.
            p.setInt(GameConstants::subLevelKey(gate), c.subLevels ? c.subLevels : 1);
            // With the spin already made, the tap is not diverted to the key wheel and reaches the
            // check under test.
            p.setInt(GameConstants::spinKey(gate), 1);
        });
        tapOn(stone(gate)->gameObject());
        EXPECT_TRUE(shown(find(c.dialog)));
        EXPECT_FALSE(shown(ui()->targetScreen));
        if (c.text) {
            EXPECT_EQ(ui()->infoDialogueText->text, c.text);
        }
        EXPECT_EQ(shown(ui()->getEnergyButton), c.energyButton);
        EXPECT_FALSE(app().engine().findComponent<LevelAndUpgradeManager>()->isLoading());
    }
}

TEST_F(LevelMap_, AReplayWithNoEnergyShowsTheLowEnergyMessageAndClearsTheFlag) {
    startMap([](PreferenceStore& p) {
        energy(p, 0);
        p.setInt(GameConstants::levelNumber, 3);
        p.setInt(GameConstants::subLevelKey(3), 1);
        p.setInt(GameConstants::selectedLevelNumber, 3);
        p.setInt(GameConstants::selectedSubLevelNumber, 2);
        p.setInt(GameConstants::shouldTargetScreenOn, 1);
    });
    // The default is 1, so the test passes only if the map really wrote a 0.
    EXPECT_EQ(engine::prefs().getInt(GameConstants::shouldTargetScreenOn, 1), 0);
    EXPECT_TRUE(shown(find("LowEnergyDialogue")));
    EXPECT_FALSE(shown(ui()->targetScreen));
    // The economy holds the replayed sub-level, not whatever was loaded last.
    EXPECT_EQ(engine::service<GameEconomy>().levelNumber, 3);
    // The selected sub-level is stored from 1 and held in the economy from 0, so the stored 2
    // becomes 1.
    EXPECT_EQ(engine::service<GameEconomy>().subLevelNumber, 1);
}

TEST_F(LevelMap_, AReplayWithEnergyReopensThatSubLevelsTargetScreen) {
    startMap([](PreferenceStore& p) {
        energy(p, 2);
        p.setInt(GameConstants::levelNumber, 3);
        p.setInt(GameConstants::subLevelKey(3), 1);
        // The spin is marked as made, so the replay has no need of the key wheel before its target
        // screen.
        p.setInt(GameConstants::spinKey(3), 1);
        p.setInt(GameConstants::selectedLevelNumber, 3);
        p.setInt(GameConstants::selectedSubLevelNumber, 1);
        p.setInt(GameConstants::shouldTargetScreenOn, 1);
    });
    EXPECT_TRUE(shown(ui()->targetScreen));
    EXPECT_EQ(ui()->textForLevelNumber->text, "LEVEL 3 - 1");
}

TEST_F(LevelMap_, CoinsAndGemsFlyInAfterAWinAlsoAfterTheLastLevel) {
    startMap(); // to learn the last level of the file the game loads
    ASSERT_NE(LevelMapFile::loaded, nullptr);
    const int last = int(LevelMapFile::loaded->stones.size());
    // The 0 stands for the last level, whose number is filled in below; the trace still prints 0
    // for that round.
    for (int played : {3, 0}) {
        SCOPED_TRACE(played);
        restart();
        if (played == 0) played = last;
        startMap([&](PreferenceStore& p) {
            p.setInt(GameConstants::levelNumber, played);
            p.setInt(GameConstants::selectedLevelNumber, played);
            p.setInt(GameConstants::coinsAndGemsAnimationPlay, 1);
        });
        // The flag is cleared as the map starts, not when the flight ends, so it is already 0
        // while the coins are still to be seen.
        EXPECT_EQ(engine::prefs().getInt(GameConstants::coinsAndGemsAnimationPlay, 1), 0);
        run(1.0);
        for (auto& coin : map()->coinsForAnimation)
            EXPECT_TRUE(coin->activeSelf());
        run(6.0);
        for (auto& coin : map()->coinsForAnimation)
            EXPECT_FALSE(coin->activeSelf());
        for (auto& gem : map()->gemsForAnimation)
            EXPECT_FALSE(gem->activeSelf());
        // The map scrolls to the level after the one played: 3 leads to stone 4. After the last
        // level there is no next stone, so min keeps it on the last.
        const float want = stone(std::min(played + 1, last))->valueOfScroll;
        EXPECT_NEAR(map()->currentScroll()->value(), want, 1e-4);
    }
}

// The end of the street: once the last level is done the map greets the player with the coming-soon dialog,
// once ever; before that, and on later visits, it stays closed.
TEST_F(LevelMap_, TheComingSoonDialogOpensByItselfOnlyOnceTheLastLevelIsDone) {
    struct Case {
        int progress;
        int shownBefore;
        bool opens;
    };
    // The rows cover one level short of the end, the end reached for the first time, and the end
    // with the dialog already seen.
    for (const Case c : {Case{79, 0, false}, Case{80, 0, true}, Case{80, 1, false}}) {
        SCOPED_TRACE(std::to_string(c.progress) + (c.shownBefore ? ", seen before" : ""));
        restart();
        startMap([&](PreferenceStore& p) {
            p.setInt(GameConstants::levelNumber, c.progress);
            p.setInt(GameConstants::isComingDialogueShown_80, c.shownBefore);
        });
        // Nothing is tapped here: the dialog has half a second to open by itself.
        run(0.5);
        EXPECT_EQ(shown(ui()->comingSoonDialogue), c.opens);
        // Read before OK is tapped, so the flag must be set by the opening and not by the closing.
        // At 79 it stays 0.
        EXPECT_EQ(engine::prefs().getInt(GameConstants::isComingDialogueShown_80, 0),
                  c.progress == 80 ? 1 : 0);
        if (!c.opens) continue;
        tapOn(ui()->comingSoonDialogue->findDeep("OkButton"), 1.0);
        EXPECT_FALSE(shown(ui()->comingSoonDialogue));
    }
}
