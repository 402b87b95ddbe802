// The back key in every scene, over every dialog the scene has: the dialog on top answers, as its close
// button would (a dialog without one, a loading card, swallows the key), and the screen itself goes back
// only with nothing open: the menu asks to quit, the map goes home, a kitchen offers to leave.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/Tween.h"
#include "state/GameConstants.h"
#include "support/CanvasBox.h"
#include "support/EveryScene.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;

using test_support::SceneCase;

struct BackKey : ::testing::TestWithParam<SceneCase> {
    std::unique_ptr<GameApp> app;

    void SetUp() override {
        app = std::make_unique<GameApp>();
        test_support::startScene(*app, GetParam(), kFrame, 6);
        closeEveryModal();
    }
    engine::Engine& e() { return app->engine(); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            app->step(kFrame);
    }
    void pressBack() {
        e().setKeyHeld(engine::Key::Back, true);
        run(0.3);
        e().setKeyHeld(engine::Key::Back, false);
        run(0.2);
    }
    std::vector<engine::Modal*> modals() { return engine::modalsBelow(e().sceneRoot()); }
    void closeEveryModal() {
        for (engine::Modal* m : modals()) {
            engine::tween::kill(m->gameObject());
            m->gameObject()->setActive(false);
        }
        e().timeScale = 1;
    }
    // Shows a modal as its screen would: it and the panels on it.
    static void show(engine::Modal* m) {
        engine::GameObject* o = m->gameObject();
        for (engine::GameObject* up = o; up; up = up->parent())
            up->setActive(true);
        for (int i = 0; i < o->childCount(); ++i)
            o->child(i)->setActive(true);
    }
};

// Whatever covers the screen with the dialogs' dim is a modal the back key knows.
bool dims(const engine::GameObject& o) {
    const auto* image = o.getComponent<engine::Image>();
    return image && image->sprite == "dim" && o.size.x >= 1280 && o.size.y >= 720;
}
void collectDims(engine::GameObject& node, std::vector<engine::GameObject*>& out) {
    if (dims(node)) out.push_back(&node);
    for (int i = 0; i < node.childCount(); ++i)
        collectDims(*node.child(i), out);
}

} // namespace

TEST_P(BackKey, EveryDialogAnswersTheBackKeyAsItsCloseButtonAndNothingUnderItActs) {
    std::vector<engine::GameObject*> covers;
    collectDims(e().sceneRoot(), covers);
    ASSERT_FALSE(covers.empty());
    for (engine::GameObject* o : covers)
        EXPECT_NE(o->getComponent<engine::Modal>(), nullptr)
            << o->name << " covers the screen unknown to back";

    const std::vector<engine::Modal*> all = modals();
    for (engine::Modal* m : all) {
        SCOPED_TRACE(m->gameObject()->name);
        closeEveryModal();
        show(m);
        run(0.5);
        ASSERT_EQ(engine::topModal(), m);
        engine::Button* back = m->back.get();
        int pressed = 0;
        std::vector<std::function<void()>> kept;
        if (back) {
            // The button's own work is tested where it lives; here only that back is that button.
            kept = back->onClick;
            back->onClick = {[&pressed] { ++pressed; }};
        }
        const std::string scene = e().activeSceneName();
        pressBack();
        if (back && back->interactable && back->gameObject()->activeInHierarchy()) {
            EXPECT_EQ(pressed, 1) << "back presses " << back->gameObject()->name;
        } else {
            EXPECT_EQ(pressed, 0);
            EXPECT_EQ(engine::topModal(), m) << "a modal without a way back swallows the key";
        }
        EXPECT_EQ(e().activeSceneName(), scene);
        for (engine::Modal* other : all) {
            if (other != m) {
                EXPECT_FALSE(other->gameObject()->activeInHierarchy()) << other->gameObject()->name;
            }
        }
        if (back) back->onClick = kept;
    }
}

TEST_P(BackKey, WithNothingOpenTheScreenGoesBackItsOwnWay) {
    ASSERT_EQ(engine::topModal(), nullptr);
    const std::string scene = GetParam().scene;
    if (scene == "Levels Upgrades") {
        e().setKeyHeld(engine::Key::Back, true);
        app->step(kFrame);
        app->step(kFrame);
        e().setKeyHeld(engine::Key::Back, false);
        engine::Modal* top = engine::topModal();
        ASSERT_NE(top, nullptr) << "the loading card";
        EXPECT_EQ(top->gameObject()->name, "Loading");
        const engine::GameObject* caption = top->gameObject()->findDeep("Caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getComponent<engine::Text>()->text, "Back to the main menu...");
        for (int i = 0; i < 300 && e().activeSceneName() == scene; ++i)
            app->step(kFrame);
        EXPECT_EQ(e().activeSceneName(), "Main Menu");
        return;
    }
    pressBack();
    engine::Modal* top = engine::topModal();
    ASSERT_NE(top, nullptr);
    const std::string expected = scene == "Main Menu" ? "exitDialogue" : "ExitDialogue";
    EXPECT_NE(top->gameObject()->findDeep(expected), nullptr) << top->gameObject()->name;
    pressBack();
    EXPECT_EQ(engine::topModal(), nullptr) << "a second press closes it again";
    EXPECT_EQ(e().activeSceneName(), scene);
}

INSTANTIATE_TEST_SUITE_P(AllScenes, BackKey, ::testing::ValuesIn(test_support::kEveryScene),
                         test_support::sceneCaseName);
