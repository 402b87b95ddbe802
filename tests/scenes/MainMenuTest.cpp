// The main menu as a player meets it: the real scene, taps on the canvas and time passing.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "screens/MainMenu.h"
#include "screens/MainMenuUI.h"
#include "services/SoundManager.h"
#include "state/GameConstants.h"
#include "support/EngineFixture.h"

namespace {

using test_support::kFrame;

// Each test gets a new fixture and so its own unstarted app. A test first calls open(), then
// alternates taps with run(): no time passes between the calls, so every check sees the menu
// exactly as the last stepped frame left it. An ASSERT that fails inside a helper ends only that
// helper, and the test goes on after it.
struct MenuFlow : ::testing::Test {
    GameApp app;
    engine::Engine& e() { return app.engine(); }

    // Opens the menu on a fresh memory save, after `arrange` wrote to it.
    void open(const std::function<void(engine::PreferenceStore&)>& arrange = {}) {
        GameSettings settings;
        settings.memoryStore = true;
        settings.seedGiven = true;
        std::string error;
        ASSERT_TRUE(app.start(settings, error)) << error;
        // The writes go in after start(), once the memory store is set up, and before the frames
        // that lead to the menu, so the menu already finds them when it starts.
        if (arrange) arrange(engine::prefs());
        while (e().activeSceneName() != "Main Menu")
            app.step(kFrame);
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame; plain truncation would lose a frame
        // whenever the division lands just under a whole number.
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            app.step(kFrame);
    }
    engine::GameObject* find(const std::string& name) { return e().find(name); }
    bool shown(const std::string& name) {
        engine::GameObject* o = find(name);
        return o && o->activeInHierarchy();
    }
    // A tap where the object is drawn; it must reach the object.
    void tap(const std::string& name) {
        engine::GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        engine::GameObject* hit = e().hitTest(o->worldPosition());
        // The topmost object at that point may be the target or something inside it, such as a
        // button's label. A dialog or screen lying over the target fails here instead of silently
        // taking the tap.
        ASSERT_TRUE(hit && (hit == o || hit->isDescendantOf(o)))
            << "a tap on " << name << " reaches " << (hit ? hit->name : "nothing");
        e().tap(o->worldPosition());
        run(0.05);
    }
    MainMenuUI* ui() { return e().findComponent<MainMenuUI>(); }
    std::string spriteOf(engine::Image* image) { return image ? image->sprite : ""; }
    bool musicOn() { return SoundManager::_instance && SoundManager::_instance->musicAudioSource.enabled(); }
};

// Passed to open() by the tests that are not about consent, so the dialog stays away and play's
// delay counts from the start of the menu.
void agreed(engine::PreferenceStore& p) {
    p.setInt(GameConstants::hasAgreedWithPrivacy, 1);
}

} // namespace

TEST_F(MenuFlow, AFreshInstallAsksForConsentWithPlayHiddenUntilItIsAccepted) {
    open();
    run(0.1);
    EXPECT_TRUE(shown("consentDialogue"));
    // Well past the 2.5 s after which play would otherwise appear, so it is the open question that
    // hides it and not the clock.
    run(4);
    EXPECT_FALSE(shown("playButton"));

    tap("AcceptButton");
    tap("AcceptButton"); // a second tap during the closing pop answers nothing more
    EXPECT_EQ(engine::prefs().getInt(GameConstants::hasAgreedWithPrivacy, 0), 1);
    run(0.7);
    EXPECT_FALSE(shown("consentDialogue"));
    // The start-up runs again after the pop: play appears 2.5 s later.
    run(2.2);
    // About 3.0 s after the first tap on accept (0.05 + 0.05 + 0.7 + 2.2) play is still hidden,
    // and at about 3.5 s it must show. A delay of 2.5 s fits only if it starts again between 0.5
    // and 1.0 s after that tap.
    EXPECT_FALSE(shown("playButton"));
    run(0.5);
    EXPECT_TRUE(shown("playButton"));
}

TEST_F(MenuFlow, PlayShowsAfterTwoAndAHalfSecondsAndLoadsTheMapBehindTheLoadingScreen) {
    open(agreed);
    EXPECT_FALSE(shown("consentDialogue"));
    // The checks at 2.3 s and 2.7 s bracket the delay; changing it in the menu means moving both.
    run(2.3);
    EXPECT_FALSE(shown("playButton"));
    run(0.4);
    ASSERT_TRUE(shown("playButton"));
    run(0.5); // its pop-in done
    tap("playButton");
    EXPECT_TRUE(shown("loadingScreen"));
    EXPECT_FALSE(ui()->tipsText->text.empty());
    tap("loadingScreen"); // the loading screen covers the menu: nothing else can be tapped
    run(2.5);
    EXPECT_EQ(e().activeSceneName(), "Main Menu");
    // Waits at most 12 s (120 × 0.1) and stops at the scene change; the check below reports a map
    // that never came.
    for (int i = 0; i < 120 && e().activeSceneName() != "Levels Upgrades"; ++i)
        run(0.1);
    EXPECT_EQ(e().activeSceneName(), "Levels Upgrades");
}

TEST_F(MenuFlow, TheSettingsButtonFansItsSubButtonsOutAndBack) {
    open(agreed);
    run(3);
    tap("SettingsButton");
    run(0.35);
    MainMenuUI* menu = ui();
    ASSERT_TRUE(menu->toggleSettings);
    for (int i = 0; i < menu->settingsButtons->childCount(); ++i) {
        engine::GameObject* b = menu->settingsButtons->child(i);
        EXPECT_TRUE(b->activeSelf());
        // Child i belongs to entry i of buttonsPosition, so the two must keep the same order and
        // length.
        EXPECT_NEAR(b->localPosition.x, menu->buttonsPosition[size_t(i)].x, 0.5f);
    }
    tap("SettingsButton");
    // The flag flips with the tap, but the buttons stay active until they are home: still there
    // after about 0.25 s, gone after about 0.4 s.
    EXPECT_FALSE(menu->toggleSettings);
    run(0.2);
    EXPECT_TRUE(shown("SoundButton")); // still travelling home
    run(0.15);
    for (int i = 0; i < menu->settingsButtons->childCount(); ++i)
        EXPECT_FALSE(menu->settingsButtons->child(i)->activeSelf());
}

TEST_F(MenuFlow, SoundAndMusicSwitchesShowAndStoreTheChoice) {
    struct Case {
        int soundStatus, musicStatus; // -1: never written
    };
    for (const Case c : {Case{-1, -1}, Case{0, 0}, Case{1, 0}, Case{0, 1}}) {
        SCOPED_TRACE(std::to_string(c.soundStatus) + "/" + std::to_string(c.musicStatus));
        // Every case needs its own save, so it starts an app of its own and leaves the fixture's
        // unused.
        GameApp fresh;
        GameSettings settings;
        settings.memoryStore = true;
        std::string error;
        ASSERT_TRUE(fresh.start(settings, error));
        auto& p = engine::prefs();
        agreed(p);
        if (c.soundStatus >= 0) p.setInt(GameConstants::soundStatus, c.soundStatus);
        if (c.musicStatus >= 0) p.setInt(GameConstants::musicStatus, c.musicStatus);
        for (int i = 0; i < 200; ++i)
            fresh.step(kFrame);
        auto* menu = fresh.engine().findComponent<MainMenuUI>();
        ASSERT_NE(menu, nullptr);
        // A setting never written counts as on: -1 is not 0, so the first case expects both "on"
        // icons and, after the toggles, a stored 0 for each.
        const bool soundOn = c.soundStatus != 0, musicWasOn = c.musicStatus != 0;
        EXPECT_EQ(menu->sound->sprite, soundOn ? "icon_sound_on" : "icon_sound_off");
        EXPECT_EQ(menu->music->sprite, musicWasOn ? "icon_music_on" : "icon_music_off");
        EXPECT_EQ(SoundManager::_instance->musicAudioSource.enabled(), musicWasOn);

        // The handlers are called directly, so the fan need not be open, and no frame runs before
        // the checks: icon, stored value and music source must all change within the call.
        menu->clickOnToggleSound();
        menu->clickOnToggleMusic();
        EXPECT_EQ(p.getInt(GameConstants::soundStatus, -1), soundOn ? 0 : 1);
        EXPECT_EQ(p.getInt(GameConstants::musicStatus, -1), musicWasOn ? 0 : 1);
        EXPECT_EQ(menu->sound->sprite, soundOn ? "icon_sound_off" : "icon_sound_on");
        EXPECT_EQ(menu->music->sprite, musicWasOn ? "icon_music_off" : "icon_music_on");
        EXPECT_EQ(SoundManager::_instance->musicAudioSource.enabled(), !musicWasOn);
    }
}

TEST_F(MenuFlow, HelpLeadsToTheSupportPanelAndTheLinksOpenHttpsPagesOnly) {
    open(agreed);
    run(3);
    tap("SettingsButton");
    run(0.4);
    tap("HelpButton");
    run(0.5);
    EXPECT_TRUE(shown("settingDialogue"));
    EXPECT_FALSE(ui()->toggleSettings);
    tap("SupportButton");
    run(1.3);
    EXPECT_FALSE(shown("settingDialogue"));
    EXPECT_TRUE(shown("contactSupport"));
    tap("OpenSupportButton");
    tap("contactSupportCross");
    run(0.5);
    EXPECT_FALSE(shown("contactSupport"));
    tap("SettingsButton");
    run(0.4);
    tap("MoreGamesButton");
    // Must stop the test on a wrong count, since the next lines index both entries. They are in
    // tap order: support first, then more games.
    ASSERT_EQ(e().openedUrls.size(), 2u);
    EXPECT_EQ(e().openedUrls[0], MainMenuUI::supportLink);
    EXPECT_EQ(e().openedUrls[1], MainMenuUI::moreGamesLink);
    for (const auto& url : e().openedUrls)
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    EXPECT_FALSE(ui()->toggleSettings);
}

TEST_F(MenuFlow, WhereNoBrowserOpensALinkItsAddressIsShownToCopy) {
    open(agreed);
    // The opener's return value tells the menu whether a browser took the link; false selects the
    // "no browser" wording.
    e().urlOpener = [](const std::string&) { return false; };
    run(3);
    tap("SettingsButton");
    run(0.4);
    tap("HelpButton");
    run(0.5);
    tap("PrivacyButton");
    run(0.2);
    ASSERT_TRUE(shown("SaveNoticePanel"));
    EXPECT_EQ(find("SaveNoticeText")->getComponent<engine::Text>()->text,
              UI::kNoBrowserText + MainMenuUI::privacyLink);
    // The notice has to leave by itself first, so that the second half sees a newly shown one.
    run(UI::kAddressShownSeconds + 1);
    EXPECT_FALSE(shown("SaveNoticePanel"));

    // A browser that may fail on its own: the address is shown all the same.
    e().urlOpener = [](const std::string&) { return true; };
    tap("PrivacyButton");
    run(0.2);
    EXPECT_EQ(find("SaveNoticeText")->getComponent<engine::Text>()->text,
              UI::kOpeningText + MainMenuUI::privacyLink);
}

TEST_F(MenuFlow, TheBackKeyAsksBeforeQuitting) {
    open(agreed);
    run(3);
    e().setKeyHeld(engine::Key::Back, true);
    run(0.1);
    e().setKeyHeld(engine::Key::Back, false);
    run(0.5);
    ASSERT_TRUE(shown("exitDialogue"));
    tap("StayButton");
    run(0.5);
    EXPECT_FALSE(shown("exitDialogue"));
    EXPECT_FALSE(e().quitRequested());

    // A second round shows that staying left nothing behind: Back opens the dialog again, and the
    // tap on QuitButton fails if it did not.
    e().setKeyHeld(engine::Key::Back, true);
    run(0.1);
    e().setKeyHeld(engine::Key::Back, false);
    run(0.5);
    tap("QuitButton");
    EXPECT_TRUE(e().quitRequested());
}
