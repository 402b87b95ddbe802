#include "services/SoundManager.h"

#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "services/SoundClips.h"
#include "support/EngineFixture.h"

#include <cctype>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>

namespace {

// Calls through a member pointer do not get default arguments, so the table loops pass a volume
// even though direct calls here leave it out.
struct Effect {
    const char* operation;
    void (SoundManager::*play)(float);
    const char* field; // the clip field it plays from
};

// loadOrderSound and popUpSound share the popUp field; they differ in that the first keeps to the
// list's first entry.
const Effect kEffects[] = {
    {"buttonSound", &SoundManager::buttonSound, "buttons"},
    {"popUpSound", &SoundManager::popUpSound, "popUp"},
    {"popDownSound", &SoundManager::popDownSound, "popDown"},
    {"loadOrderSound", &SoundManager::loadOrderSound, "popUp"},
    {"levelCompleteSound", &SoundManager::levelCompleteSound, "levelComplete"},
    {"levelFailSound", &SoundManager::levelFailSound, "levelFail"},
    {"coinsAddSound", &SoundManager::coinsAddSound, "coinsAdd"},
    {"coinsSubtractSound", &SoundManager::coinsSubtractSound, "coinsSubtract"},
    {"coinsCountSound", &SoundManager::coinsCountSound, "coinsCount"},
    {"coinsThroughSound", &SoundManager::coinsThroughSound, "coinsThrough"},
    {"CoinsRewardSound", &SoundManager::CoinsRewardSound, "coins_reward"},
    {"sparckleSound", &SoundManager::sparckleSound, "sparckles"},
    {"itemUnlockSound", &SoundManager::itemUnlockSound, "itemUnlock"},
    {"upgradeItemSound", &SoundManager::upgradeItemSound, "upgradeItem"},
    {"powerUpActiveSound", &SoundManager::powerUpActiveSound, "powerUpActive"},
    {"comboActiveSound", &SoundManager::comboActiveSound, "comboActive"},
    {"maleWaitingSound", &SoundManager::maleWaitingSound, "maleWaiting"},
    {"femaleWaitingSound", &SoundManager::femaleWaitingSound, "femaleWaiting"},
    {"maleHappySound", &SoundManager::maleHappySound, "maleHappy"},
    {"femaleHappySound", &SoundManager::femaleHappySound, "femaleHappy"},
    {"maleAngrySound", &SoundManager::maleAngrySound, "maleAngry"},
    {"femaleAngrySound", &SoundManager::femaleAngrySound, "femaleAngry"},
    {"wrongPickSound", &SoundManager::wrongPickSound, "wrongPick"},
    {"orderServeSound", &SoundManager::orderServeSound, "orderServe"},
    {"itemRecieveSound", &SoundManager::itemRecieveSound, "itemRecieve"},
    {"itemThrowSound", &SoundManager::itemThrowSound, "itemThrow"},
    {"itemTapSound", &SoundManager::itemTapSound, "itemTap"},
    {"itemCookSound", &SoundManager::itemCookSound, "itemCook"},
    {"boilingSound", &SoundManager::boilingSound, "boiling"},
    {"grillingSound", &SoundManager::grillingSound, "grilling"},
    {"placePlateSound", &SoundManager::placePlateSound, "placePlate"},
    {"trashSound", &SoundManager::trashSound, "trash"},
    {"pouringSound", &SoundManager::pouringSound, "pouring"},
    {"saladMixSound", &SoundManager::saladMixSound, "mixSalad"},
    {"machinePressSound", &SoundManager::machinePressSound, "machinePress"},
    {"juiceMakingSound", &SoundManager::juiceMakingSound, "juiceMaking"},
    {"steamerSound", &SoundManager::steamerSound, "steamer"},
    {"ovenSound", &SoundManager::ovenSound, "oven"},
    {"ovenDoorCloseSound", &SoundManager::ovenDoorCloseSound, "ovenDoorClose"},
    {"ovenDoorOpenSound", &SoundManager::ovenDoorOpenSound, "ovenDoorOpen"},
    {"fryingCompleteSound", &SoundManager::fryingCompleteSound, "fryingComplete"},
    {"spiningSound", &SoundManager::spiningSound, "spining"},
    {"spinStopedSound", &SoundManager::spinStopedSound, "spinStoped"},
    {"levelButtonAppearSound", &SoundManager::levelButtonAppearSound, "levelButtonAppear"},
    {"clockSound", &SoundManager::clockSound, "clock"},
    {"customerEnterSound", &SoundManager::customerEnterSound, "customerEnter"},
    {"customerLeaveSound", &SoundManager::customerLeaveSound, "customerLeave"},
    {"cakeOrPiePlaceSound", &SoundManager::cakeOrPiePlaceSound, "cakeOrPiePlace"},
    {"orderGoingSound", &SoundManager::orderGoingSound, "orderGoing"},
    {"itemBurntSound", &SoundManager::itemBurntSound, "itemBurnt"},
    {"itemPickSound", &SoundManager::itemPickSound, "itemPick"},
    {"saucePouringSound", &SoundManager::saucePouringSound, "saucePouring"},
    {"itemPlacedSound", &SoundManager::itemPlacedSound, "itemPlaced"},
    {"fryingSound", &SoundManager::fryingSound, "frying"},
};

// A clip of `field` is named after it: "itemCook", or "buttons_2" for an entry of a list.
bool clipBelongsTo(const std::string& clip, const std::string& field) {
    // The digit after the underscore keeps similar names apart: "buttons_2" belongs to "buttons",
    // but "coins_reward" would not belong to a field called "coins". The size test refuses a bare
    // "buttons_". Only the first character after the underscore is checked.
    return clip == field || (clip.rfind(field + "_", 0) == 0 && clip.size() > field.size() + 1 &&
                             std::isdigit(static_cast<unsigned char>(clip[field.size() + 1])));
}

class SoundManagerTest : public ::testing::Test {
  protected:
    // The game's bank makes clips when first wanted; these tests listen to made ones.
    static void SetUpTestSuite() { makeEveryClipNow(); }
    // The hooks are raw pointers to fixture members. GoogleTest builds a new fixture for each
    // test, so clip fields changed by one test are back to their defaults in the next.
    void SetUp() override {
        engine::setPrefs(store.get());
        engine::setAudioOut(&out);
        engine::setRandom(&dice);
        sound.assignDefaultClips();
        ASSERT_TRUE(sound.registerInstance());
    }
    // Runs before the members are destroyed, so the globals do not keep pointers to dead objects.
    void TearDown() override {
        engine::setRandom(nullptr);
        engine::setAudioOut(nullptr);
        engine::setPrefs(nullptr);
    }

    std::unique_ptr<engine::PreferenceStore> store = engine::makeMemoryStore();
    engine::RecordingAudioOut out;
    // The fixed seed makes the random picks the same on every run.
    engine::SeededRandom dice{7};
    SoundManager sound;
};

TEST_F(SoundManagerTest, NewPlayerHearsMusicAndEveryEffectFromItsOwnField) {
    sound.changeTrack(sound.mainMenuMusic);
    EXPECT_EQ(out.music, "music_mainMenu");
    EXPECT_EQ(out.musicStarts, 1);

    for (const Effect& e : kEffects) {
        // Clearing before each call makes entry 0 the effect under test, and a count of 1 shows
        // that it played once.
        out.oneShots.clear();
        (sound.*e.play)(0.5f);
        ASSERT_EQ(out.oneShots.size(), 1u) << e.operation;
        EXPECT_TRUE(clipBelongsTo(out.oneShots[0].clip, e.field))
            << e.operation << " played " << out.oneShots[0].clip;
        EXPECT_FLOAT_EQ(out.oneShots[0].volume, 0.5f) << e.operation;
    }
    // Music and one-shots are recorded separately, so the track set at the top must still be there
    // after the whole table has played.
    EXPECT_EQ(out.music, "music_mainMenu") << "effects never interrupt the music";
}

TEST_F(SoundManagerTest, OnlyTheValueOneMeansSoundIsOn) {
    struct Case {
        const char* label;
        int written; // -1: never written
        bool on;
    };
    // An unwritten switch counts as on, yet 2 counts as off, so the setting is not a plain zero or
    // non-zero test.
    const Case cases[] = {{"never written", -1, true}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}};
    for (const Case& c : cases) {
        // This store lives for one round only, so the global must be pointed at a new one before
        // preferences are read again.
        auto fresh = engine::makeMemoryStore();
        engine::setPrefs(fresh.get());
        if (c.written >= 0) fresh->setInt("SoundStatus", c.written);
        out.oneShots.clear();
        sound.itemCookSound();
        EXPECT_EQ(sound.isSoundOn(), c.on) << c.label;
        EXPECT_EQ(out.oneShots.size(), c.on ? 1u : 0u) << c.label;
    }
    // The last round's store is already gone here, so the fixture's store goes back in.
    engine::setPrefs(store.get());
}

TEST_F(SoundManagerTest, SoundOffSilencesEveryEffectButTheSpinWheelPrizeAndLeavesMusicAlone) {
    store->setInt("SoundStatus", 0);
    sound.changeTrack(sound.gamePlayMusic[1]);
    for (const Effect& e : kEffects)
        (sound.*e.play)(1.0f);
    // The whole table was played with sound off, and the one entry left comes from
    // CoinsRewardSound, which does not heed the switch.
    ASSERT_EQ(out.oneShots.size(), 1u);
    EXPECT_EQ(out.oneShots[0].clip, "coins_reward");
    // The list counts from 0 and the clip names from 1, so entry 1 is "music_kitchen2".
    EXPECT_EQ(out.music, "music_kitchen2");

    // The switch is read on every call: turning it back on is heard at once.
    store->setInt("SoundStatus", 1);
    sound.buttonSound();
    // The prize sound from above is still recorded, so the button makes two.
    EXPECT_EQ(out.oneShots.size(), 2u);
}

TEST_F(SoundManagerTest, MusicOffRemembersTheLastTrackAndPlayMusicStartsItOnceTurnedOn) {
    store->setInt("MusicStatus", 0);
    sound.changeTrack(sound.levelSelectionMusic);
    sound.changeTrack(sound.gamePlayMusic[2]);
    // With music off, neither changeTrack nor playMusic may start anything, but the requested
    // track is still remembered.
    sound.playMusic();
    EXPECT_EQ(out.musicStarts, 0);
    EXPECT_EQ(out.music, "");

    store->setInt("MusicStatus", 1);
    sound.playMusic();
    // Two tracks were asked for while music was off, and only the later one, entry 2 of the list,
    // starts.
    EXPECT_EQ(out.music, "music_kitchen3");
    EXPECT_EQ(out.musicStarts, 1);
}

TEST_F(SoundManagerTest, StoppedMusicStaysSilentUntilTheNextTrackOrPlay) {
    sound.changeTrack(sound.gamePlayMusic[0]);
    sound.stopMusic();
    // Stopping the music must leave the effects working.
    sound.levelCompleteSound();
    EXPECT_EQ(out.music, "");
    ASSERT_EQ(out.oneShots.size(), 1u);
    EXPECT_EQ(out.oneShots[0].clip, "levelComplete");

    sound.playMusic();
    EXPECT_EQ(out.music, "music_kitchen1");
    sound.stopMusic();
    // After a stop, changeTrack alone is enough to bring music back; no playMusic call is needed.
    sound.changeTrack(sound.mainMenuMusic);
    EXPECT_EQ(out.music, "music_mainMenu");
}

TEST_F(SoundManagerTest, StoppedEffectsSourceIsSilentUntilPlaySoundWithSoundOn) {
    sound.stopSound();
    sound.buttonSound();
    // This effect plays even with SoundStatus at 0, so its silence shows that stopSound works on
    // the source itself and not through the switch.
    sound.CoinsRewardSound();
    EXPECT_TRUE(out.oneShots.empty());

    store->setInt("SoundStatus", 0);
    // playSound reads the switch at the moment it is called. Turning the switch on afterwards does
    // not enable the source; playSound has to be called again.
    sound.playSound();
    store->setInt("SoundStatus", 1);
    sound.buttonSound();
    EXPECT_TRUE(out.oneShots.empty()) << "playSound with sound off leaves the source disabled";

    sound.playSound();
    sound.buttonSound();
    EXPECT_EQ(out.oneShots.size(), 1u);
}

TEST_F(SoundManagerTest, NewOrdersAlwaysSoundTheFirstPopUp) {
    // With a single entry the test would prove nothing. With two, an even random pick would give
    // the first one 20 times running about once in a million.
    ASSERT_GE(sound.popUp.size(), 2u);
    for (int i = 0; i < 20; ++i)
        sound.loadOrderSound();
    ASSERT_EQ(out.oneShots.size(), 20u);
    for (const auto& shot : out.oneShots)
        EXPECT_EQ(shot.clip, sound.popUp[0]->name);
}

TEST_F(SoundManagerTest, TwoEffectsInOneFrameBothSound) {
    sound.changeTrack(sound.gamePlayMusic[0]);
    sound.orderServeSound();
    sound.itemRecieveSound();
    ASSERT_EQ(out.oneShots.size(), 2u);
    EXPECT_EQ(out.oneShots[0].clip, "orderServe");
    EXPECT_EQ(out.oneShots[1].clip, "itemRecieve");
    EXPECT_EQ(out.musicStarts, 1);
}

TEST_F(SoundManagerTest, ListEffectsPickAnyEntryOfTheirList) {
    engine::ScriptedRandom scripted;
    engine::setRandom(&scripted);
    // The picks are queued in the order they are used, so the three button calls must play entries
    // 2, 0 and 1.
    for (int pick : {2, 0, 1})
        scripted.pushInt(pick);
    for (int i = 0; i < 3; ++i)
        sound.buttonSound();
    ASSERT_EQ(out.oneShots.size(), 3u);
    EXPECT_EQ(out.oneShots[0].clip, sound.buttons[2]->name);
    EXPECT_EQ(out.oneShots[1].clip, sound.buttons[0]->name);
    EXPECT_EQ(out.oneShots[2].clip, sound.buttons[1]->name);
    // The scripted source is a local with no picks left, so the dice return before the random loop
    // below.
    engine::setRandom(&dice);

    // With fair dice every entry of every list comes up.
    for (const Effect& e : kEffects) {
        const auto& clips = soundBank().list(e.field);
        // One-entry lists have nothing to choose from, and loadOrderSound would never get past the
        // first entry of its list.
        if (clips.size() < 2 || std::string(e.operation) == "loadOrderSound") continue;
        std::set<std::string> heard;
        // Sixty draws make a miss very unlikely: with three evenly drawn entries, the chance that
        // one stays unheard is about 3 * (2/3)^60, below one in a billion.
        for (int i = 0; i < 60; ++i) {
            out.oneShots.clear();
            (sound.*e.play)(1.0f);
            // at() throws if nothing was played, where [] would read past the end.
            heard.insert(out.oneShots.at(0).clip);
        }
        EXPECT_EQ(heard.size(), clips.size()) << e.operation;
    }
}

TEST_F(SoundManagerTest, EmptyClipFieldsPlayNothing) {
    // Covers both shapes of a missing clip, an empty list and a null handle. Neither may be
    // indexed or followed.
    sound.buttons.clear();
    sound.itemCook = nullptr;
    sound.popUp.clear();
    sound.buttonSound();
    sound.itemCookSound();
    sound.loadOrderSound();
    EXPECT_TRUE(out.oneShots.empty());
    sound.changeTrack(nullptr);
    EXPECT_EQ(out.music, "");
}

TEST_F(SoundManagerTest, TheFirstInstanceStaysTheOnlyOne) {
    EXPECT_EQ(SoundManager::_instance, &sound);
    {
        SoundManager duplicate;
        // A refused registration leaves _instance alone, and so must the destructor of the refused
        // object, which runs at the end of this scope.
        EXPECT_FALSE(duplicate.registerInstance());
        EXPECT_EQ(SoundManager::_instance, &sound);
    }
    EXPECT_EQ(SoundManager::_instance, &sound) << "a duplicate going away keeps the instance";
    // Registering again from the current holder counts as success, so repeated calls are harmless.
    EXPECT_TRUE(sound.registerInstance());
}

// A clip handed out before its samples are synthesized, made when the test says.
struct UnmadeClip {
    // The flag is shared with the clip, so setting it in finish() is seen by whoever holds the
    // clip.
    std::shared_ptr<std::atomic<bool>> made = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<engine::AudioClip> clip = std::make_shared<engine::AudioClip>();
    explicit UnmadeClip(const char* name) {
        clip->name = name;
        clip->made = made;
    }
    // The samples are filled in before the flag is raised, because a reader may use them as soon
    // as the clip reports ready.
    void finish() {
        clip->samples.assign(4410, 1000);
        made->store(true);
    }
};

TEST_F(SoundManagerTest, ASoundAskedForBeforeItsClipIsMadePlaysWhenMadeUnlessItsMomentPassed) {
    engine::Engine e;
    constexpr double kFrame = test_support::kFrame;
    struct Case {
        const char* label;
        double madeAfter;
        bool heard;
    };
    // The two cases near the limit stay 0.05 s inside and 0.1 s beyond it, so rounding to whole
    // frames cannot push them across.
    const Case cases[] = {
        {"made a few frames later", 0.1, true},
        {"made just in time", SoundManager::kLateSoundSeconds - 0.05, true},
        {"made after its moment", SoundManager::kLateSoundSeconds + 0.1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        UnmadeClip tap("itemTap");
        sound.itemTap = tap.clip;
        out.oneShots.clear();
        sound.itemTapSound(0.7f);
        EXPECT_TRUE(out.oneShots.empty()) << "nothing plays before it is made";
        for (double t = 0; t < 1.0; t += kFrame) {
            e.step(kFrame);
            // Finishing comes before update(), so the sound can start in the same frame. The
            // ready() test keeps finish() from running twice.
            if (t >= c.madeAfter && !tap.clip->ready()) tap.finish();
            // The manager is a fixture member and not an object in this engine, so the test calls
            // its update() by hand after each step.
            sound.update();
        }
        // The loop runs a full second, well after the clip is made, so this also shows that a
        // delayed sound plays once and is not repeated by later updates.
        ASSERT_EQ(out.oneShots.size(), c.heard ? 1u : 0u);
        if (c.heard) {
            EXPECT_FLOAT_EQ(out.oneShots[0].volume, 0.7f);
        }
    }

    // Music is never too late: the old track plays on until the new one is made, however long that takes.
    sound.changeTrack(sound.mainMenuMusic);
    UnmadeClip track("music_slow");
    sound.changeTrack(track.clip);
    // The new track stays unmade for 120 frames, during which the old one must keep playing with
    // no gap.
    for (int i = 0; i < 120; ++i) {
        e.step(kFrame);
        sound.update();
    }
    EXPECT_EQ(out.music, "music_mainMenu");
    track.finish();
    e.step(kFrame);
    sound.update();
    EXPECT_EQ(out.music, "music_slow");
}

// A plain TEST without the fixture, because the fixture's own manager would already hold the
// instance. The holder's destructor must clear _instance, or the next manager could not register.
TEST(SoundManagerLifetimeTest, InstanceIsForgottenWhenItGoes) {
    {
        SoundManager only;
        ASSERT_TRUE(only.registerInstance());
    }
    EXPECT_EQ(SoundManager::_instance, nullptr);
    SoundManager next;
    EXPECT_TRUE(next.registerInstance());
}

} // namespace
