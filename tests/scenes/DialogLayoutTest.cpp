// Every dialog of every scene at rest, as a player sees it: no text or button crosses its panel's rim, and no
// two texts lie over each other. The cross on the corner and the title ribbon on the top edge sit on the rim
// by design; they only have to stay on the canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Modal.h"
#include "platform/ScrollView.h"
#include "platform/Tween.h"
#include "services/DialogFactory.h"
#include "state/GameConstants.h"
#include "support/CanvasBox.h"
#include "support/EveryScene.h"

namespace {

using test_support::boxOf;
using test_support::CanvasBox;

constexpr double kFrame = 1.0 / 30.0;
const CanvasBox kCanvas{0, 0, 1280, 720};

using test_support::SceneCase;

struct DialogLayout : ::testing::TestWithParam<SceneCase> {
    std::unique_ptr<GameApp> app;
    void SetUp() override {
        app = std::make_unique<GameApp>();
        test_support::startScene(*app, GetParam(), kFrame, 6);
    }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            app->step(kFrame);
    }
};

// The ribbon on the panel's top edge: a child of the panel drawn with the title art.
bool onTheTitle(const engine::GameObject* o, const engine::GameObject* panel) {
    for (const engine::GameObject* p = o; p && p != panel; p = p->parent()) {
        const auto* art = p->getComponent<engine::Image>();
        if (p->parent() == panel && art && art->sprite == "panel_title") return true;
    }
    return false;
}
// The close button on the panel's corner.
bool isTheCross(const engine::GameObject* o, const engine::GameObject* panel) {
    const std::string& n = o->name;
    return o->parent() == panel && n.size() >= 5 && n.compare(n.size() - 5, 5, "Cross") == 0;
}
bool inAScrollList(const engine::GameObject* o, const engine::GameObject* top) {
    for (const engine::GameObject* p = o; p && p != top; p = p->parent())
        if (p->getComponent<engine::ScrollView>()) return true;
    return false;
}
bool onAButton(const engine::GameObject* o, const engine::GameObject* panel) {
    for (const engine::GameObject* p = o->parent(); p && p != panel; p = p->parent())
        if (p->getComponent<engine::Button>()) return true;
    return false;
}
// Labels laid around a wheel are turned; their upright boxes say nothing about where they are drawn.
bool turned(const engine::GameObject* o) {
    return std::fmod(std::fabs(o->world().rotation), 360.0f) > 0.5f;
}
bool shownText(const engine::Text* t) {
    return !t->text.empty() && t->gameObject()->activeInHierarchy() && t->gameObject()->opacity > 0;
}

} // namespace

TEST_P(DialogLayout, NoTextOrButtonCrossesItsPanelsRimOrLiesOverAnotherText) {
    const float rim = dialogLook().panelRim;
    for (engine::Modal* m : engine::modalsBelow(app->engine().sceneRoot())) {
        engine::GameObject* backdrop = m->gameObject();
        for (engine::Modal* other : engine::modalsBelow(app->engine().sceneRoot())) {
            engine::tween::kill(other->gameObject());
            other->gameObject()->setActive(false);
        }
        for (engine::GameObject* up = backdrop; up; up = up->parent())
            up->setActive(true);
        for (int i = 0; i < backdrop->childCount(); ++i)
            backdrop->child(i)->setActive(true);
        run(1);
        for (int i = 0; i < backdrop->childCount(); ++i) {
            engine::GameObject* panel = backdrop->child(i);
            const auto* art = panel->getComponent<engine::Image>();
            if (!art || art->sprite != "panel_dialog" || !panel->activeInHierarchy()) continue;
            SCOPED_TRACE(panel->name);
            const CanvasBox box = boxOf(panel);
            EXPECT_TRUE(box.inside(kCanvas, 1)) << box;
            const CanvasBox inner = box.inset(rim * box.width() / panel->size.x);
            for (auto* button : panel->getComponentsInChildren<engine::Button>()) {
                const engine::GameObject* b = button->gameObject();
                if (inAScrollList(b, panel)) continue;
                const CanvasBox at = boxOf(b);
                if (isTheCross(b, panel)) {
                    EXPECT_TRUE(at.inside(kCanvas)) << b->name;
                    continue;
                }
                EXPECT_TRUE(at.inside(inner, 1)) << b->name << " " << at << " crosses the rim " << inner;
            }
            std::vector<const engine::Text*> texts;
            for (auto* t : panel->getComponentsInChildren<engine::Text>())
                if (shownText(t) && !inAScrollList(t->gameObject(), panel) && !turned(t->gameObject()))
                    texts.push_back(t);
            for (size_t a = 0; a < texts.size(); ++a) {
                const engine::GameObject* t = texts[a]->gameObject();
                const std::string what = t->name + " \"" + texts[a]->text + "\"";
                const CanvasBox at = boxOf(t);
                if (onTheTitle(t, panel)) {
                    EXPECT_TRUE(at.inside(kCanvas, 1)) << what;
                } else if (!onAButton(t, panel)) { // a button's label goes where its button goes
                    EXPECT_TRUE(at.inside(inner, 1)) << what << " " << at << " crosses the rim " << inner;
                }
                for (size_t b = a + 1; b < texts.size(); ++b)
                    EXPECT_LE(at.overlapArea(boxOf(texts[b]->gameObject())), 1.0f)
                        << what << " " << at << " lies over " << texts[b]->gameObject()->name << " \""
                        << texts[b]->text << "\" " << boxOf(texts[b]->gameObject());
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllScenes, DialogLayout, ::testing::ValuesIn(test_support::kEveryScene),
                         test_support::sceneCaseName);
