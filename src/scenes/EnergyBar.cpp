/*
 * Builds the energy pill, the energy dialog and the low-energy message, and ties them to one
 * EnergyHandler. buildEnergy creates the handler first, because the other builders store texts,
 * pictures and buttons in its fields while they work. After that the handler changes what is shown
 * through those fields, and the buttons send their taps back to it. The low-energy message leads
 * on to the energy dialog's side through the same handler.
 */
#include "scenes/EnergyBar.h"

#include <string>

#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/SceneBuilding.h"
#include "progression/EnergyHandler.h"
#include "scenes/Layout.h"
#include "services/DialogFactory.h"
#include "services/UI.h"
#include "services/ads/Vantor_Rewarded_Canvas.h"

using engine::GameObject;
using engine::Vec2;

namespace {

engine::Text* label(GameObject* parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                    float fontSize, engine::Color color = layout::cream) {
    auto* t = engine::makeNode(name, parent, at, size)->addComponent<engine::Text>(text, fontSize, color);
    t->outlineColor = layout::outline;
    t->outlineWidth = 3;
    return t;
}

// The handler is wrapped in a Ref when the listener is made and tested on each tap, so a tap after
// the handler is gone does nothing.
template <class Action> void onTap(engine::Button* button, EnergyHandler* handler, Action action) {
    button->addListener([ref = engine::Ref<EnergyHandler>(handler), action] {
        if (ref) action(*ref);
    });
}

GameObject* buildPill(GameObject* parent, Vec2 at, EnergyHandler* energy) {
    GameObject* pill =
        engine::makePicture("EnergyBar", parent, "panel_hud", at, {250, 68}, true)->gameObject();
    auto* icon = engine::makePicture("EnergyIcon", pill, "icon_energy", {-100, -2}, {64, 64});
    icon->gameObject()->addComponent<engine::Animation>()->addClip(
        {"bounce", engine::ClipShape::Bounce, 0.45f, 0.18f});
    energy->energyForShowOnBar = icon;
    GameObject* counts = engine::makeNode("EnergyCounts", pill, {0, 0}, {250, 68});
    energy->textForEnergy = label(counts, "EnergyCount", "5", {-44, -2}, {60, 50}, 32);
    energy->textForBarTimer = label(counts, "EnergyTimer", "FULL", {34, -2}, {96, 40}, 24, layout::saffron);
    engine::makePicture("EnergyPlus", pill, "icon_plus", {102, -2}, {44, 44});
    // The tap area is 20 units taller than the 68 unit picture, which makes the thin pill easier
    // to hit without changing how it looks.
    engine::padTapArea(pill, {250, 88});
    onTap(pill->addComponent<engine::Button>(), energy,
          [](EnergyHandler& e) { e.clickOnBuyEnergyDialogue(); });
    return pill;
}

GameObject* buildDialogue(GameObject* parent, EnergyHandler* energy) {
    DialogParts d = DialogFactory::build(parent, "EnergyDialogue", "ENERGY", {600, 460});
    onTap(d.closeButton, energy, [panel = engine::Ref<GameObject>(d.panel)](EnergyHandler& e) {
        e.clickOnCrossOfDialogues(panel.get());
    });
    DialogFactory::addIcon(d, "EnergyGlow", "particle_ring", {0, -104}, {150, 150});
    GameObject* bolt =
        DialogFactory::addIcon(d, "EnergyBig", "icon_energy", {0, -104}, {110, 110})->gameObject();
    bolt->addComponent<engine::Animation>()->addClip({"pulse", engine::ClipShape::Pulse, 1.2f, 0.06f, true});
    // The name must match the clip added just above, since that is how the animation finds what to
    // start.
    bolt->getComponent<engine::Animation>()->playOnStart = "pulse";
    energy->textForEnergyRefillTimer =
        DialogFactory::addText(d, "RefillTimer", "Time to Refill: ---", {0, -22});
    energy->textForEnergyRefillTimer->fontSize = 30;
    energy->fullEnergyText = DialogFactory::addText(d, "FullEnergyText", "You have full Energy", {0, 28});

    engine::Button* buy = DialogFactory::addButton(d, "BuyEnergyButton", "", {-130, 136}, "green");
    GameObject* face = buy->gameObject();
    engine::makePicture("BuyEnergyGem", face, "icon_gem", {-62, -2}, {48, 48});
    // The label is child 0 of a button from DialogFactory, and the gem was added after it, so the
    // index still finds the label. It starts empty, is handed to the handler as energyBuyInfo, and
    // moves 20 to the right to leave room for the gem.
    energy->energyBuyInfo = face->child(0)->getComponent<engine::Text>();
    face->child(0)->localPosition.x = 20;
    onTap(buy, energy, [](EnergyHandler& e) { e.clickOnBuyEnergyButton(); });
    energy->buyButtonOfBuyEnergy = face;

    engine::Button* video = DialogFactory::addButton(d, "EnergyVideoButton", "+1", {130, 136}, "purple");
    GameObject* videoFace = video->gameObject();
    videoFace->child(0)->localPosition.x = 26;
    engine::makePicture("EnergyVideoIcon", videoFace, "icon_video", {-52, -2}, {52, 52});
    engine::makePicture("EnergyVideoBolt", videoFace, "icon_energy", {66, -2}, {40, 40});
    // No listener is added to this button here. The component on its face gets the handler
    // instead, so it must be set before the video can be tied to the energy.
    videoFace->addComponent<Vantor_Rewarded_Canvas>()->energyHandler = energy;
    energy->watchVideoButton = videoFace;
    return d.panel;
}

GameObject* buildLowEnergy(GameObject* parent, EnergyHandler* energy, UI* ui) {
    DialogParts d = DialogFactory::build(parent, "LowEnergyDialogue", "OUT OF ENERGY", {560, 420});
    // The cross of this message is wired to the UI, while the cross of the energy dialog goes to
    // the handler; only the GET ENERGY button below needs the handler.
    DialogFactory::closeWith(d, ui);
    DialogFactory::addIcon(d, "LowEnergyIcon", "icon_energy", {0, -80}, {100, 100});
    DialogFactory::addText(d, "LowEnergyText",
                           "You don't have enough energy to play this level, Get some energy!!!", {0, 10},
                           460, 2);
    onTap(DialogFactory::addButton(d, "GetEnergyButton", "GET ENERGY", {0, 118}), energy,
          [](EnergyHandler& e) { e.clickOnGetEnergy(); });
    return d.panel;
}

} // namespace

EnergyParts buildEnergy(GameObject* host, GameObject* barParent, Vec2 barAt, GameObject* dialogParent,
                        UI* ui) {
    EnergyParts parts;
    // This has to come before the three builders, which write into the handler. The two dialog
    // fields are set here and not in the builders, as the panels are known only once those return.
    parts.handler = host->addComponent<EnergyHandler>();
    parts.handler->ui = ui;
    parts.bar = buildPill(barParent, barAt, parts.handler);
    parts.dialogue = buildDialogue(dialogParent, parts.handler);
    parts.handler->energyBuyDialogue = parts.dialogue;
    parts.lowEnergyDialogue = buildLowEnergy(dialogParent, parts.handler, ui);
    parts.handler->lowEnergyDialogue = parts.lowEnergyDialogue;
    return parts;
}
