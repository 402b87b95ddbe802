// The texts that only show while the game is played fit their boxes in every language at both text sizes:
// whatever a level shows while the bot plays it to its result (combo popups, coins flying up, the HUD, the
// warnings, the complete and failed dialogs), and, one by one, the texts the game picks from a list or
// builds for one case: every tutorial prompt of every kitchen, the tips, the second-chance and warning
// dialogs, the target screen of every sub-level, the wheel's prizes and the key spinner's words. Reminders
// have no box of ours; they must stay short enough for a phone's notification line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/GameApp.h"
#include "kitchen/Table.h"
#include "kitchen/ThrowAwayHint.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/tutorial/Tutorial.h"
#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/Catalog.h"
#include "platform/ReminderService.h"
#include "platform/Service.h"
#include "progression/SpinWheel.h"
#include "progression/SpinnerKey.h"
#include "progression/UpgradesAndLevelUI.h"
#include "services/NotificationsHandler.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "support/EveryLanguageFit.h"
#include "support/EveryScene.h"

namespace {

constexpr double kFrame = 1.0 / 30;

void run(GameApp& app, double seconds) {
    for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
        app.step(kFrame);
}

std::unique_ptr<host::SdlRenderer> offscreen() {
    std::string error;
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    EXPECT_NE(renderer, nullptr) << error;
    return renderer;
}

// Shows `o` whatever hides it now: it and every parent active and opaque.
void bringUp(engine::GameObject* o) {
    for (engine::GameObject* p = o; p && p->parent(); p = p->parent()) {
        p->setActive(true);
        p->opacity = 1;
    }
}

void showEach(GameApp& app, test_support::EveryLanguageFit& fit, const engine::Ref<engine::Text>& label,
              const std::vector<std::string>& texts, const std::string& where) {
    ASSERT_TRUE(label) << where;
    for (const std::string& text : texts) {
        label->text = text;
        bringUp(label->gameObject());
        run(app, 0.6);
        fit.check(app.engine(), where);
    }
}

struct PlayedLevel {
    int level, subLevel;
    const char* what;
};

} // namespace

// The bot plays each level to its result and a while on the result dialog; every text of every frame on
// the way is fitted in every language.
TEST(MidPlayTextFit, EveryTextOfAPlayedLevelFitsInEveryLanguage) {
    const PlayedLevel levels[] = {
        {1, 1, "the first kitchen's tutorial"},
        {4, 2, "a thumbs-up level"},
        {10, 3, "a busy coins level"},
        {20, 3, "a timed level the bot fails without upgrades"},
        {21, 1, "the second kitchen's tutorial"},
        {41, 1, "the third kitchen's tutorial"},
        {62, 2, "a busy level of the third kitchen"},
    };
    auto renderer = offscreen();
    ASSERT_NE(renderer, nullptr);
    test_support::EveryLanguageFit fit(*renderer);
    for (const PlayedLevel& l : levels) {
        SCOPED_TRACE(l.what);
        GameApp app;
        GameSettings s;
        s.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        s.memoryStore = true;
        s.seedGiven = true;
        s.level = l.level;
        s.subLevel = l.subLevel;
        std::string error;
        ASSERT_TRUE(app.start(s, error)) << error;
        engine::prefs().setInt(GameConstants::hasAgreedWithPrivacy, 1);
        const std::string where = std::to_string(l.level) + "-" + std::to_string(l.subLevel);
        Bot bot(1);
        int frame = 0;
        for (; frame < int(15 * 60 / kFrame) && !bot.finished(); ++frame) {
            app.step(kFrame);
            bot.update(app.engine());
            if (frame % 3 == 0) fit.check(app.engine(), where);
        }
        EXPECT_TRUE(bot.finished()) << where;
        for (int i = 0; i < int(6 / kFrame); ++i) {
            app.step(kFrame);
            if (i % 3 == 0) fit.check(app.engine(), where + " result");
        }
    }
    EXPECT_GT(fit.checked(), 1000);
    EXPECT_TRUE(fit.spills().empty()) << fit.report();
    EXPECT_TRUE(fit.untranslated().empty()) << fit.untranslatedReport();
}

// Every step each kitchen teaches (and the hints every kitchen shares), said in the chef's bar.
TEST(MidPlayTextFit, EveryTutorialPromptOfEveryKitchenFits) {
    auto renderer = offscreen();
    ASSERT_NE(renderer, nullptr);
    test_support::EveryLanguageFit fit(*renderer);
    const test_support::SceneCase tutorialLevels[] = {{"Kitchen 1", 1}, {"Kitchen 2", 21}, {"Kitchen 3", 41}};
    for (const test_support::SceneCase& scene : tutorialLevels) {
        GameApp app;
        test_support::startScene(app, scene, kFrame, 0.5);
        Tutorial* tutorial = engine::Service<Tutorial>::installed();
        ASSERT_NE(tutorial, nullptr);
        ASSERT_NE(tutorial->kitchenSteps, nullptr);
        int prompts = 0;
        for (const TutorialStepTable* table : {tutorial->kitchenSteps, &sharedTutorialSteps()})
            for (const auto& [id, steps] : *table)
                for (const TutorialStep& step : steps) {
                    // Checked at once: a step whose food is not cooked yet is put away on the next frame.
                    tutorial->typeWordOnDialogueOfCharacter(tutorial->shownPrompt(step), step.objectNumber);
                    ASSERT_TRUE(tutorial->dialogueBar->activeInHierarchy()) << id;
                    fit.check(app.engine(), std::string(scene.scene) + " " + id);
                    ++prompts;
                }
        EXPECT_GT(prompts, 10) << scene.scene;
        tutorial->hintAt(tutorial->objectsForTutorial.front().get(), ThrowAwayHint::kText);
        fit.check(app.engine(), std::string(scene.scene) + " throw-away hint");
    }
    EXPECT_TRUE(fit.spills().empty()) << fit.report();
    EXPECT_TRUE(fit.untranslated().empty()) << fit.untranslatedReport();
}

// The kitchen's dialogs with the words they pick for the case at hand, and the tips of every loading card.
TEST(MidPlayTextFit, EveryCaseOfTheKitchensDialogsAndEveryTipFits) {
    auto renderer = offscreen();
    ASSERT_NE(renderer, nullptr);
    test_support::EveryLanguageFit fit(*renderer);
    for (const test_support::SceneCase& scene : test_support::kEveryScene) {
        GameApp app;
        test_support::startScene(app, scene, kFrame, 0.5);
        UI* ui = app.engine().findComponent<UI>(true);
        ASSERT_NE(ui, nullptr) << scene.scene;
        showEach(app, fit, ui->tipsText, ui->Tips, std::string(scene.scene) + " tip");
        if (auto* kitchen = dynamic_cast<UiMAnager*>(ui)) {
            for (int i = 0; i < int(GameConstants::secondChanceString.size()); ++i) {
                kitchen->showSecondChanceDialogue(i);
                run(app, 0.8);
                fit.check(app.engine(), std::string(scene.scene) + " second chance");
                bringUp(kitchen->secondChanceDialogue.get());
                kitchen->secondChanceDialogue->setActive(false);
            }
            Table* table = app.engine().findComponent<Table>();
            ASSERT_NE(table, nullptr);
            for (int warning : {0, 1}) {
                table->warningNumber = warning;
                kitchen->warningDialogueCounter = 0;
                kitchen->showWarningDialogue();
                run(app, 0.8);
                fit.check(app.engine(), std::string(scene.scene) + " warning");
                kitchen->warningDialogue->setActive(false);
            }
        }
    }
    EXPECT_TRUE(fit.spills().empty()) << fit.report();
    EXPECT_TRUE(fit.untranslated().empty()) << fit.untranslatedReport();
}

// The map: the target screen of every sub-level of the level file, every prize of the wheel, and the key
// spinner's words for each key.
TEST(MidPlayTextFit, EveryTargetScreenPrizeAndKeyFits) {
    auto renderer = offscreen();
    ASSERT_NE(renderer, nullptr);
    test_support::EveryLanguageFit fit(*renderer);
    GameApp app;
    test_support::startScene(app, test_support::kEveryScene[1], kFrame, 1);
    auto* ui = app.engine().findComponent<UpgradesAndLevelUI>(true);
    GameEconomy* econ = engine::Service<GameEconomy>::installed();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(econ, nullptr);
    const int levels = app.levels() ? app.levels()->levelCount() : 0;
    ASSERT_GT(levels, 0);
    for (int level = 1; level <= levels; ++level)
        for (int sub = 1; sub <= 3; ++sub) {
            ASSERT_TRUE(econ->initializeData(level, sub));
            ui->showTargetScreen();
            run(app, 0.3);
            fit.check(app.engine(), "target screen " + std::to_string(level) + "-" + std::to_string(sub));
        }

    auto* wheel = app.engine().findComponent<SpinWheel>(true);
    ASSERT_NE(wheel, nullptr);
    for (size_t i = 0; i < wheel->prizeNames.size(); ++i) {
        wheel->prizeNameText->text = wheel->prizeNames[i];
        wheel->numberOfRewards->text = "x" + std::to_string(SpinWheel::prizeAmounts[i]);
        bringUp(wheel->ClaimingPanel.get());
        run(app, 0.6);
        fit.check(app.engine(), "wheel prize");
    }
    wheel->ClaimingPanel->setActive(false);

    auto* spinner = app.engine().findComponent<SpinnerKey>(true);
    ASSERT_NE(spinner, nullptr);
    for (int key = 1; key <= 3; ++key) {
        const auto& words = key == 1   ? spinner->first_key_text
                            : key == 2 ? spinner->second_key_text
                                       : spinner->third_key_text;
        spinner->statement_txt->text = "The key waits in sub-level " + std::to_string(key) + "!";
        showEach(app, fit, spinner->appreciation_txt, words, "key spinner " + std::to_string(key));
    }
    EXPECT_TRUE(fit.spills().empty()) << fit.report();
    EXPECT_TRUE(fit.untranslated().empty()) << fit.untranslatedReport();
}

// A reminder's title and line, in every language, stay within what a phone shows of a notification
// without opening it.
TEST(MidPlayTextFit, EveryReminderIsShortEnoughForANotificationLine) {
    constexpr size_t kTitleLetters = 30, kLineLetters = 60;
    auto letters = [](const std::string& s) {
        size_t n = 0;
        for (unsigned char c : s)
            n += (c & 0xC0) != 0x80;
        return n;
    };
    engine::setLanguageFolder(std::string(SPICE_SOURCE_DIR) + "/assets/lang");
    engine::RecordingReminderService service;
    engine::setReminders(&service);
    for (const engine::Language& language : engine::shippedLanguages()) {
        ASSERT_TRUE(engine::useLanguage(language.code));
        service.cancelAll();
        NotificationsHandler::DefaultNotification();
        NotificationsHandler::BellDailyRewNotification();
        NotificationsHandler::MessageDailyRewNotification();
        ASSERT_EQ(service.pending().size(), 3u);
        for (const auto& p : service.pending()) {
            EXPECT_LE(letters(p.reminder.title), kTitleLetters) << language.code << ": " << p.reminder.title;
            EXPECT_LE(letters(p.reminder.message), kLineLetters)
                << language.code << ": " << p.reminder.message;
        }
    }
    engine::useLanguage("en");
    engine::setReminders(nullptr);
}
