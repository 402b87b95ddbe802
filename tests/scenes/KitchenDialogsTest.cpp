// The first kitchen's dialogs as a phone player sees them: every button and text inside its panel's rim,
// buttons large enough for a finger and clear of each other, texts large enough to read, and each dialog
// at rest inside the canvas. Pictures of each for a look by eye: tools/pictures.sh DIR.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "kitchen/Table.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/results/GameComplete.h"
#include "platform/Components.h"
#include "platform/Tween.h"
#include "platform/sdl/SdlRenderer.h"
#include "services/DialogFactory.h"
#include "support/CanvasBox.h"
#include "support/EngineFixture.h"
#include "support/Pictures.h"

namespace {

using test_support::boxOf;
using test_support::CanvasBox;

using test_support::kFrame;
// The dialog panel's art: a brown rim and a lighter edge that end this far inside its box.
const float kPanelRim = dialogLook().panelRim;
// Both limits are in canvas units, on a canvas of 1280 by 720, and are compared with sizes after
// scaling.
constexpr float kSmallestTapTarget = 64;
constexpr float kSmallestText = 20;

struct KitchenDialogs : ::testing::Test {
    std::unique_ptr<GameApp> app;

    void SetUp() override { openKitchen(); }
    // A fresh kitchen run on a fresh save.
    void openKitchen() {
        app.reset();
        app = std::make_unique<GameApp>();
        GameSettings s;
        s.levelFile = std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json";
        s.memoryStore = true;
        s.seedGiven = true;
        s.level = 5;
        s.subLevel = 1;
        std::string error;
        ASSERT_TRUE(app->start(s, error)) << error;
        for (int i = 0; i < 300 && !ui(); ++i)
            app->step(kFrame);
        ASSERT_NE(ui(), nullptr) << "the kitchen never opened";
        run(6); // ready, steady, go, and the first customers
    }
    engine::Engine& e() { return app->engine(); }
    UiMAnager* ui() { return e().findComponent<UiMAnager>(); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kFrame + 0.5); ++i)
            app->step(kFrame);
    }
    // Every dialog of the kitchen's dialog layer, opened the way a run opens it, then `look` at it at rest.
    struct Opened {
        std::string name;
        engine::GameObject* panel;
    };
    // A run ends once: `won` picks the result dialog it shows.
    std::vector<std::string> openEach(const std::function<void(const Opened&)>& look, bool won) {
        UiMAnager& u = *ui();
        std::vector<std::string> seen;
        auto show = [&](engine::GameObject* panel, const std::function<void()>& open, double settle = 1.0) {
            open();
            run(settle);
            look({panel->name, panel});
            seen.push_back(panel->name);
            engine::tween::kill(panel);
            UI::setDialogueShown(panel, false);
            e().timeScale = 1;
            run(0.2);
        };
        show(u.warningDialogue.get(), [&] { u.showWarningDialogue(); });
        show(u.secondChanceDialogue.get(), [&] { u.showSecondChanceDialogue(0); });
        if (won)
            show(
                u.gameComplete->levelCompleteDialogue.get(), [&] { u.completeLevel(); }, 5.0);
        else
            show(u.gameComplete->levelFailDialogue.get(), [&] {
                // The fullest target card: a three-digit target beside a side target's icon.
                if (Table* t = e().findComponent<Table>()) {
                    t->targetLCoins = t->targetLDishes = t->targetLThumbsUp = 476;
                    t->sideTarget = 1;
                }
                u.failLevel();
            });
        engine::GameObject* layer = u.gameObject()->findDeep("Dialogs");
        for (auto* image : layer->getComponentsInChildren<engine::Image>(true)) {
            engine::GameObject* panel = image->gameObject();
            if (image->sprite != "panel_dialog" || std::count(seen.begin(), seen.end(), panel->name))
                continue;
            show(panel, [&] { u.showDialogue(panel); });
        }
        return seen;
    }
};

// Matches only a direct child named after its panel, such as PauseDialogueCross in PauseDialogue.
bool isTheCross(const engine::GameObject* o, const engine::GameObject* panel) {
    return o->parent() == panel && o->name == panel->name + "Cross";
}

// The walk starts at the parent, so a button does not count as being on itself, and it ends at the
// panel.
bool onAButton(const engine::GameObject* o, const engine::GameObject* panel) {
    for (const engine::GameObject* p = o->parent(); p && p != panel; p = p->parent())
        if (p->getComponent<engine::Button>()) return true;
    return false;
}

// The walk starts at the object itself, so both the title and anything inside it count. The title
// has to be a direct child of the panel.
bool onTheTitle(const engine::GameObject* o, const engine::GameObject* panel) {
    for (const engine::GameObject* p = o; p && p != panel; p = p->parent())
        if (p->parent() == panel && p->name == panel->name + "Title") return true;
    return false;
}

} // namespace

TEST_F(KitchenDialogs, AtRestButtonsAndTextsSitInsideThePanelsRimLargeEnoughForAPhone) {
    const CanvasBox canvas{0, 0, 1280, 720};
    auto check = [&](const Opened& o) {
        engine::GameObject* panel = o.panel;
        ASSERT_TRUE(panel->activeInHierarchy()) << o.name;
        const CanvasBox box = boxOf(panel);
        EXPECT_TRUE(box.inside(canvas)) << o.name << " " << box;
        const float scale = box.width() / panel->size.x;
        const CanvasBox inner = box.inset(kPanelRim * scale);
        std::vector<std::pair<std::string, CanvasBox>> buttons;
        for (auto* button : panel->getComponentsInChildren<engine::Button>()) {
            engine::GameObject* b = button->gameObject();
            const CanvasBox at = boxOf(b);
            const std::string where = o.name + "/" + b->name;
            EXPECT_GE(std::min(at.width(), at.height()), kSmallestTapTarget) << where;
            if (isTheCross(b, panel)) {
                EXPECT_TRUE(at.inside(canvas)) << where;
                continue; // it sits on the corner by design
            }
            EXPECT_TRUE(at.inside(inner)) << where << " " << at << " hangs over the rim " << inner;
            for (const auto& [other, ob] : buttons)
                EXPECT_FALSE(at.overlaps(ob)) << where << " covers " << other;
            buttons.push_back({where, at});
        }
        for (auto* text : panel->getComponentsInChildren<engine::Text>()) {
            engine::GameObject* t = text->gameObject();
            const std::string where = o.name + "/" + t->name + " \"" + text->text + "\"";
            if (!text->text.empty()) {
                EXPECT_GE(text->fontSize * t->world().scale.y, kSmallestText) << where;
            }
            if (onTheTitle(t, panel)) {
                EXPECT_TRUE(boxOf(t).inside(canvas)) << where;
                continue;
            }
            if (!onAButton(t, panel)) {
                EXPECT_TRUE(boxOf(t).inside(inner))
                    << where << " " << boxOf(t) << " leaves the panel " << inner;
            }
        }
    };
    // The failed run's target card, at its fullest ("476" of "/476" and a side target): figures clear of
    // both icons.
    auto figuresClearOfIcons = [&](const Opened& o) {
        if (o.name != "LevelFailDialogue") return;
        for (const char* figure : {"FailReached", "FailRequired"})
            for (const char* icon : {"FailTargetIcon", "FailSideTarget"}) {
                engine::GameObject* f = o.panel->findDeep(figure);
                engine::GameObject* i = o.panel->findDeep(icon);
                ASSERT_TRUE(f && i);
                EXPECT_TRUE(i->activeInHierarchy()) << icon;
                EXPECT_FALSE(boxOf(f).overlaps(boxOf(i))) << figure << " runs into " << icon;
            }
    };
    auto seen = openEach(
        [&](const Opened& o) {
            check(o);
            figuresClearOfIcons(o);
        },
        false);
    openKitchen();
    const auto afterAWin = openEach(check, true);
    seen.insert(seen.end(), afterAWin.begin(), afterAWin.end());
    for (const char* name :
         {"PauseDialogue", "ExitDialogue", "WarningDialogue", "SecondChanceDialogue", "RateDialogue",
          "BuyDazllerDialogue", "LevelFailDialogue", "LevelCompleteDialogue"})
        EXPECT_GE(std::count(seen.begin(), seen.end(), name), 1) << name;
}

TEST_F(KitchenDialogs, DISABLED_Pictures) {
    auto picture = [&](const Opened& o) {
        std::string error;
        auto renderer = host::SdlRenderer::createOffscreen(&error);
        ASSERT_NE(renderer, nullptr) << error;
        renderer->draw(e().draw());
        EXPECT_TRUE(renderer->savePng(test_support::picturePath("kitchen_" + o.name)));
    };
    openEach(picture, false);
    openKitchen();
    openEach(picture, true);
}
