/*
 * Carries a raw item's taps through its life: the shelf template clones itself onto a stove, and
 * that clone later goes to a plate or the bin. The flags isClickable, isCooked and isBurnt choose
 * the step, while occupiesStove links a clone to its stove and also shows whether a stove took it.
 */
#include "kitchen/CookingItem.h"

#include "kitchen/ItemManager.h"
#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/Stove.h"
#include "kitchen/StoveManager.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "state/GameEconomy.h"

engine::GameObject* CookingItem::cookedLayer() const {
    return gameObject()->childCount() > 0 ? gameObject()->child(0) : nullptr;
}

void CookingItem::doFreeStove() {
    Stove* stove = occupiesStove.get();
    if (!stove) return;
    stove->doFreeStoves();
    stopAnimation(gameObject());
    // Clearing the link makes a second call do nothing, so a stove since given to another item is
    // not freed by mistake.
    occupiesStove = nullptr;
}

void CookingItem::followRawItemTapContract(ItemManager& itemManager) {
    engine::GameObject* self = gameObject();
    if (isClickable && !isCooked && !isBurnt) {
        if (!HastutorialRun) {
            HastutorialRun = true;
            dismissTutorialPrompt();
        }
        stopAnimation(self);
        engine::GameObject* copyObject = engine::instantiate(*self, self->parent());
        copyObject->localPosition = self->localPosition;
        copyObject->localRotation = 0;
        auto* copy = copyObject->getComponent<CookingItem>();
        itemClone = copyObject;
        // This is what tells the copy from the template: its own taps then skip the cloning
        // branch.
        copy->isClickable = false;
        copy->HastutorialRun = false;
        setSpriteNative(copyObject, imagesTransforamtion[0]);
        setSpriteNative(copy->cookedLayer(), imagesTransforamtion[1]);
        setFlames(copyObject, true);
        setPrice();
        itemManager.assignMeatToStove(copy);
        if (!copy->occupiesStove) {
            refuseTap(self); // every stove for it is busy
            return;
        }
    } else if (isCooked) {
        if (!HastutorialRun) dismissTutorialPrompt();
        itemManager.placeMeatInPlate(this);
        if (occupiesStove && occupiesStove->itemOnStove.get() == self) {
            refuseTap(self); // no plate free for it: it stays on the grill
            return;
        }
    } else if (!isClickable && !isBurnt) {
        refuseTap(self); // still cooking
        return;
    } else if (isBurnt) {
        // Reached only with isCooked false, since that flag is tested first. The stove is freed
        // before the item is handed over to be trashed, so the stove does not wait for that.
        playKitchenSound(&SoundManager::trashSound);
        doFreeStove();
        itemManager.itemIsInBin(GameEconomy::binStatusNumber);
        itemManager.trashItem(self);
    }
    playClip(self, kClickItemClip);
}

engine::GameObject* CookingItem::followRawItemTapContract(ItemManager& itemManager, float copyScale) {
    // Decided before the tap is handled. On any other tap itemClone may still hold the copy of an
    // earlier one, so null is returned without reading it.
    const bool makesCopy = isClickable && !isCooked && !isBurnt;
    if (makesCopy) gameObject()->localScale = engine::Vec3::one(1);
    followRawItemTapContract(itemManager);
    if (!makesCopy) return nullptr;
    engine::GameObject* copy = itemClone.get();
    if (!copy || copy->isDestroyed()) return nullptr;
    // The stove's grow tween starts on the next step, so the scale set now is where it starts from.
    copy->localScale = engine::Vec3::one(copyScale);
    return copy;
}

engine::GameObject* CookingItem::tutorialTapTarget() {
    engine::GameObject* self = TappingItems::tutorialTapTarget();
    auto* stoves = engine::Engine::get().findComponent<StoveManager>();
    // A scene without a StoveManager does not hold the item back as a target.
    return self && (!stoves || stoves->freeStoveFor(*this)) ? self : nullptr;
}
