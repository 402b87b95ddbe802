/*
 * Builds both buttons with one template, so they differ just in class, place, colour and icon. The
 * manager has to exist first: each button keeps a reference to it and joins its list, and that
 * list is then used to hide them. Manager and table are linked both ways when there is a table.
 */
#include "kitchen/candies/CoolCandiesBuilder.h"

#include <string>

#include "kitchen/Table.h"
#include "kitchen/candies/Candy.h"
#include "kitchen/candies/CoolCandiesManager.h"
#include "kitchen/candies/CupCakes.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/SceneBuilding.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A column at the right edge, beside the last customer and clear of every station and order bubble.
constexpr Vec2 kCupCakeButton{1208, 196};
// The centres lie 306 - 196 = 110 apart, which leaves a gap of 14 between two buttons of 96.
constexpr Vec2 kCandyButton{1208, 306};
constexpr float kButtonSize = 96;

// Kind must derive from CoolCandies, whose shared fields are filled here and whose list in the
// manager it joins.
template <class Kind>
Kind* candyButton(GameObject* hud, const std::string& name, Vec2 at, const std::string& colour,
                  const std::string& icon, CoolCandiesManager* manager, GameObject& flyingParent) {
    GameObject* o = engine::makeNode(name, hud, at, {kButtonSize, kButtonSize});
    o->addComponent<engine::Image>("button_round_" + colour);
    engine::makePicture(name + " Icon", o, icon, {0, -2}, {62, 62});
    GameObject* badge = engine::makeNode(name + " Stock", o, {34, -34}, {48, 48});
    // The badge lies over a corner of the button; not being a tap target, it leaves taps there to
    // the button.
    badge->addComponent<engine::Image>("badge_count")->tapTarget = false;
    GameObject* count = engine::makeNode(name + " Count", badge, {}, {48, 48});
    auto* text = count->addComponent<engine::Text>("0", 24, engine::Color::rgba(255, 255, 255));
    text->outlineColor = engine::Color::rgba(60, 30, 12, 230);
    text->outlineWidth = 3;
    o->addComponent<engine::Animation>()->addClip(
        {"Click Item", engine::ClipShape::Pulse, 0.25f, 0.15f, false});

    auto* button = o->addComponent<Kind>();
    button->coolCandiesManager = manager;
    button->parent = &flyingParent;
    button->numberText = text;
    button->imageToSend = icon;
    button->nameOfItem = name;
    manager->coolCandies.push_back(button);
    return button;
}

} // namespace

CoolCandiesManager* buildCoolCandies(GameObject& hud, GameObject& flyingParent, Table* table) {
    // The offset lets places be given in canvas coordinates: 1208, 196 ends up at 568, -164 from
    // the origin of the HUD.
    GameObject* group = engine::makeNode("CoolCandies", &hud, {-640, -360});
    auto* manager = group->addComponent<CoolCandiesManager>();
    manager->table = table;
    if (table) table->coolCandiesManager = manager;
    candyButton<CupCakes>(group, "CupCake Button", kCupCakeButton, "blue", "icon_cupcake", manager,
                          flyingParent);
    candyButton<Candy>(group, "Candy Button", kCandyButton, "purple", "icon_candy", manager, flyingParent);
    // Hidden until the run prepares the kitchen and each button decides for itself.
    for (auto& c : manager->coolCandies)
        if (c) c->gameObject()->setActive(false);
    return manager;
}
