/*
 * Cuts the shelf cucumber into pieces and keeps them on the tray until they are plated. A tap
 * starts a timed cutting routine, which clones the cucumber and hands each clone to the item
 * manager for the tray. The tray marks a place as taken and writes that place and itself into the
 * piece, so the piece can later give the place back. One class serves as both shelf cucumber and
 * piece, and isInPlate tells them apart.
 */
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/UnlockCheck.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Routine.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/UpgradeSteps.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_ItemManager.h"
#include "stations/table2/Table2_Plate.h"

// ---- the cucumber and its pieces ----

void Table2_Salad_Cucumber::onTap() {
    if (!isClickable) return;
    dismissTutorialPrompt();
    // isInPlate is set by the tray, so this branch is for a cut piece: its tap asks for a plate
    // and never starts another cut.
    if (isInPlate) {
        if (auto* manager = itemManager.get()) manager->placeCucumberInPlate(this);
        return;
    }
    if (isWorking) return;
    // Stays set until the pieces are sent, so taps during a cut are dropped and one cut yields one
    // batch.
    isWorking = true;
    if (auto* clip = gameObject()->getComponent<engine::Animation>()) clip->play("Click Item");
    setPrice();
    if (cuttingRoutine) stopRoutine(cuttingRoutine);
    cuttingRoutine = startRoutine(cuttCucumber());
}

engine::Routine Table2_Salad_Cucumber::cuttCucumber() {
    if (auto* knife = stickAnimation.get()) knife->play();
    for (const std::string& frame : animationOfCutting) {
        if (auto* image = imageOf(gameObject())) image->sprite = frame;
        // The step length is chosen anew for each frame, so instant cooking switched on during a
        // cut speeds up the frames that remain. With no frames there is no wait, and the pieces go
        // out at once.
        co_await engine::wait(isInstantCookActive ? kInstantCuttingStepSeconds : kCuttingStepSeconds);
    }
    if (auto* knife = stickAnimation.get()) knife->stop();
    // The whole cucumber's look comes back before the cloning, at the current upgrade step.
    if (auto* image = imageOf(gameObject())) image->sprite = lookAtLevel(itemUpgradeRaw, upgradeNumber);
    sendPiecesToTray();
    isWorking = false;
    cuttingRoutine = 0;
}

void Table2_Salad_Cucumber::sendPiecesToTray() {
    Table2_ItemManager* manager = itemManager.get();
    if (!manager) return;
    engine::GameObject* self = gameObject();
    for (int i = 0; i < kPiecesPerCut; ++i) {
        // Cloning happens while the cut is still marked as running, so each piece gets its own
        // cleared isWorking and cuttingRoutine before it is handed over.
        engine::GameObject* copy = engine::instantiate(*self, self->parent());
        copy->setWorldPosition(self->worldPosition());
        auto* piece = copy->getComponent<Table2_Salad_Cucumber>();
        piece->isWorking = false;
        piece->cuttingRoutine = 0;
        if (auto* sparkle = piece->unlockParticles.get()) sparkle->setActive(false);
        if (copy->childCount() > 0) copy->child(0)->setActive(false);
        setSpriteNative(copy, inTraySprite);
        manager->placeCucumberInCucumberPlate(piece);
    }
}

void Table2_Salad_Cucumber::doFreePLate() {
    // Only marks the place as free; the piece itself is not moved. placeNumber is the value the
    // tray stored when it took the piece.
    if (auto* tray = cucumberPlate.get()) tray->freeTray(placeNumber);
}

void Table2_Salad_Cucumber::upgradeItems() {
    applyUpgrade(GameConstants::upgradeTable2SaladCucumber,
                 engine::service<GameEconomy>().PRICE_OF_TABLE_2_SALAD_CUCUMBER(),
                 GameConstants::table2Cucumber);
    // Picked after applyUpgrade so that it follows the refreshed step. Pieces cut later wear this
    // look, while those already on the tray are not touched.
    inTraySprite = lookAtLevel(inTray, upgradeNumber);
}

void Table2_Salad_Cucumber::setPrice() {
    priceOfItem = engine::service<GameEconomy>().PRICE_OF_TABLE_2_SALAD_CUCUMBER();
}

engine::GameObject* Table2_Salad_Cucumber::tutorialTapTarget() {
    // Mirrors the conditions in onTap, so the tutorial points here only when a tap would be acted
    // on: a shelf cucumber being cut gives null, a piece on the tray gives itself.
    if (!isClickable || !gameObject()->activeInHierarchy()) return nullptr;
    if (isInPlate) return gameObject();
    return isWorking ? nullptr : gameObject();
}

// ---- the tray ----

void Table2_Cucumber_Plate::DoActiveItems() {
    applyUnlockCheck(*gameObject(), false, nullptr);
}

void Table2_Cucumber_Plate::upgradeItems() {
    DoActiveItems();
    // The lock is read from the active state that DoActiveItems has just settled, so these two
    // lines must stay in this order.
    isLocked = !gameObject()->activeSelf();
    if (auto* image = imageOf(gameObject())) image->tapTarget = false;
}

void Table2_Cucumber_Plate::placeCucumberInPlate(Table2_Salad_Cucumber* cucumber, int placeNumber) {
    // isfree decides how many places exist. A bad number is refused before anything changes.
    if (!cucumber || placeNumber < 0 || placeNumber >= int(isfree.size())) return;
    playKitchenSound(&SoundManager::itemTapSound);
    const int level = engine::service<GameEconomy>().levelNumber;
    // One prompt at most while isCalled stays set: on level 23 the first piece sends T2_A2 and the
    // second sends nothing.
    if (!isCalled && (level == 23 || level == 25)) {
        isCalled = true;
        sendTutorialPrompt(level == 23 ? "T2_A2" : "T2_A3");
    }
    // The taken mark and the piece's back reference belong together: doFreePLate needs both the
    // tray and the number to release this same place.
    isfree[size_t(placeNumber)] = false;
    cucumber->placeNumber = placeNumber;
    cucumber->isInPlate = true;
    cucumber->cucumberPlate = this;
    engine::GameObject* piece = cucumber->gameObject();
    // positions may be shorter than isfree; the piece then stays where it was but still occupies
    // its place.
    if (placeNumber < int(positions.size()))
        if (engine::GameObject* place = positions[size_t(placeNumber)].get())
            piece->setWorldPosition(place->worldPosition());
    if (engine::GameObject* contents = parentOfItems.get()) piece->setParent(contents, true);
    // Set after the change of parent, since a local scale counts relative to the parent.
    piece->localScale = engine::Vec3::one(1);
}

void Table2_Cucumber_Plate::freeTray(int placeNumber) {
    if (placeNumber >= 0 && placeNumber < int(isfree.size())) isfree[size_t(placeNumber)] = true;
}

engine::GameObject* Table2_Cucumber_Plate::tutorialTapTarget() {
    engine::GameObject* contents = parentOfItems.get();
    if (!contents || !gameObject()->activeInHierarchy()) return nullptr;
    // The first active piece in child order is offered; hidden pieces and other children are
    // passed over.
    for (const auto& child : contents->children())
        if (child->activeSelf() && child->getComponent<Table2_Salad_Cucumber>()) return child.get();
    return nullptr;
}
