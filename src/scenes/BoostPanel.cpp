/*
 * Builds the boost row with its buy and locked dialogs, and the icons a kitchen shows while a
 * level runs. buildBoostPanel makes the BoostsManager first, then hands it the widgets it has to
 * change through its fields. Taps travel the other way: the dialog buttons call back into the
 * manager through a checked reference. addInLevelBoostIcons needs a manager that already exists,
 * and adds matching entries to its lists of icons and slots.
 */
#include "scenes/BoostPanel.h"

#include "boosts/BoostTable.h"
#include "boosts/Boosts.h"
#include "boosts/BoostsManager.h"
#include "platform/Components.h"
#include "platform/SceneBuilding.h"
#include "scenes/Layout.h"
#include "services/DialogFactory.h"
#include "services/UI.h"

namespace {

using engine::GameObject;
using engine::Vec2;

engine::Text* label(GameObject* parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
                    float fontSize, engine::Color color = layout::cream) {
    auto* t = engine::makeNode(name, parent, at, size)->addComponent<engine::Text>(text, fontSize, color);
    t->outlineColor = layout::outline;
    t->outlineWidth = 3;
    return t;
}

// The listener keeps a Ref and looks the manager up on each tap, so a tap that comes after the
// manager is gone does nothing. The action gets a plain reference and needs no null test of its
// own.
template <class F>
void onTap(engine::Button* button, engine::Ref<BoostsManager> manager, F action) {
    button->addListener([manager, action] {
        if (BoostsManager* m = manager.get()) action(*m);
    });
}

// Buy, get gems and free stand on one spot, {0, 170}, and all three call clickOnOkButton, so it is
// the manager that tells the cases apart. The dialog starts with the buy button showing; the other
// two and the line about missing gems start hidden.
void buildBuyDialogue(BoostsManager& manager, GameObject* dialogs) {
    DialogParts d = DialogFactory::build(dialogs, "BoostDialogue", "BOOST", {600, 480});
    manager.bootsDialogue = d.panel;
    manager.nameOfBoost = d.title;
    engine::Ref<BoostsManager> m(&manager);
    onTap(d.closeButton, m, [](BoostsManager& b) { b.clickOnCrossButtonOfBoost(); });

    GameObject* part = engine::makeNode("InformationPart", d.panel, {0, 0}, {560, 340});
    manager.dialogueInformationPart = part;
    engine::makePicture("Glow", part, "particle_ring", {0, -118}, {150, 150});
    manager.boostImageOfDialogue = engine::makePicture("Boost", part, "boost_locked", {0, -118}, {110, 110});
    manager.textForStatment = label(part, "Statement", "", {0, -20}, {520, 80}, 26, layout::cocoa);
    manager.textForStatment->outlineWidth = 0;
    engine::makePicture("Gem", part, "icon_gem", {-40, 52}, {56, 56});
    manager.priceText = label(part, "Price", "", {30, 52}, {100, 56}, 34);
    GameObject* more = engine::makeNode("MoreGems", part, {0, 100}, {400, 40});
    manager.moreGemsRequiredObject = more;
    manager.textOfInformation = label(more, "Need", "", {0, 0}, {400, 40}, 26, layout::chili);
    manager.textOfInformation->outlineWidth = 0;
    more->setActive(false);

    auto* buy = DialogFactory::addButton(d, "BuyBoostButton", "BUY", {0, 170}, "green");
    auto* gems = DialogFactory::addButton(d, "BuyGemsButton", "GET GEMS", {0, 170}, "purple");
    auto* free = DialogFactory::addButton(d, "GetFreeButton", "FREE!", {0, 170}, "orange");
    for (engine::Button* b : {buy, gems, free})
        onTap(b, m, [](BoostsManager& bm) { bm.clickOnOkButton(); });
    manager.buyBoostButton = buy->gameObject();
    manager.buyGemsButton = gems->gameObject();
    manager.getFreeButton = free->gameObject();
    gems->gameObject()->setActive(false);
    free->gameObject()->setActive(false);
}

void buildLockedDialogue(BoostsManager& manager, GameObject* dialogs) {
    DialogParts d = DialogFactory::build(dialogs, "BoostLockedDialogue", "LOCKED", {520, 340});
    manager.dialogueInformation = d.panel;
    engine::Ref<BoostsManager> m(&manager);
    engine::Ref<GameObject> panel(d.panel);
    // The cross and OK do the same thing: they pass the panel to the manager. The panel is
    // captured as a Ref because the DialogParts it came from ends with this function.
    onTap(d.closeButton, m, [panel](BoostsManager& b) { b.clickOnCrossButtn(panel.get()); });
    DialogFactory::addIcon(d, "Lock", "icon_lock", {0, -50}, {90, 90});
    manager.informationOfunlockItem = DialogFactory::addText(d, "Text", "", {0, 30}, 440, 2);
    auto* ok = DialogFactory::addButton(d, "OkButton", "OK", {0, 112});
    onTap(ok, m, [panel](BoostsManager& b) { b.clickOnCrossButtn(panel.get()); });
}

} // namespace

BoostPanel buildBoostPanel(GameObject* parent, Vec2 at, GameObject* dialogs, UI* ui) {
    using namespace boost_panel;
    BoostPanel panel;
    const auto& kinds = boostKinds();
    // Five kinds give 5 * 96 + 4 * 14 = 536 units. Number 0 then sits at -268 + 48 = -220 and each
    // next one 110 further, so number 4 ends at 220 and the row is centred.
    const float width = kinds.size() * iconSize + (kinds.size() - 1) * iconGap;
    GameObject* row = engine::makeNode("Boosts", parent, at, {width, iconSize + 30});
    // Hidden until its components, fields and dialogs are in place, so the row is not shown half
    // wired; the last step before the return shows it.
    row->setActive(false);
    panel.row = row;
    auto* manager = row->addComponent<BoostsManager>();
    manager->ui = ui;
    panel.manager = manager;

    for (const BoostKind& kind : kinds) {
        const float x = -width * 0.5f + iconSize * 0.5f + kind.powerUpNumber * (iconSize + iconGap);
        GameObject* slot = engine::makeNode(kind.name, row, {x, 0}, {iconSize, iconSize});
        slot->addComponent<engine::Image>("boost_locked");
        slot->addComponent<engine::Button>();
        // Child 0: the armed tick; child 1: the stock badge.
        engine::makePicture("Armed", slot, "icon_check", {30, -30}, {50, 50})->gameObject()->setActive(false);
        GameObject* badge = engine::makeNode("Stock", slot, {34, 34}, {46, 46});
        badge->addComponent<engine::Image>("badge_count")->tapTarget = false;
        engine::Text* stock = label(badge, "Count", "0", {0, 0}, {46, 46}, 24);
        GameObject* ribbon = engine::makeNode("Recommended", slot, {0, 56}, {96, 26});
        ribbon->addComponent<engine::Image>("badge_recommended")->tapTarget = false;
        label(ribbon, "Text", "BEST", {0, 0}, {96, 26}, 18, layout::saffron);
        ribbon->setActive(false);

        Boosts* icon = addBoostIcon(slot, kind.powerUpNumber);
        icon->boostsManager = manager;
        icon->textForNumberOfBoosts = stock;
        icon->Recomended = ribbon;
        icon->recomendedLevels = recommendedLevelsOf(kind.powerUpNumber);
        // Both lists grow in table order, while the place on the row comes from powerUpNumber.
        // Finding an icon by its number therefore needs the table sorted by that number from 0.
        manager->boosts.push_back(icon);
        panel.icons.push_back(icon);
    }
    buildBuyDialogue(*manager, dialogs);
    buildLockedDialogue(*manager, dialogs);
    row->setActive(true);
    return panel;
}

void addInLevelBoostIcons(BoostsManager& manager, GameObject* hud) {
    using namespace boost_panel;
    // Hidden at the middle of the screen; a boost switched on flies its icon to the next free slot, in a
    // row under the clock, over the wall's shelves where nothing takes taps.
    for (const BoostKind& kind : boostKinds()) {
        GameObject* icon = engine::makeNode(std::string("InLevel ") + kind.name, hud, {640, 360},
                                            {inLevelIconSize, inLevelIconSize});
        icon->addComponent<engine::Image>(kind.iconSprite)->tapTarget = false;
        icon->setActive(false);
        // Under the dialogs: a pause or result dialog covers them like the rest of the kitchen.
        if (GameObject* dialogs = hud->find("Dialogs")) icon->setSiblingIndex(dialogs->siblingIndex());
        manager.powerUpImages.push_back(icon);
        // For five kinds the slot centres are 508, 574, 640, 706 and 772, so the middle one is on
        // the centre line, with 6 units between icons 60 wide.
        manager.positions.push_back({inLevelRowLeft + inLevelGap * float(kind.powerUpNumber), inLevelRowY});
    }
    // One flag per slot, sized from the list of positions so that an index is valid in both.
    manager.positionStatus.assign(manager.positions.size(), false);
}
