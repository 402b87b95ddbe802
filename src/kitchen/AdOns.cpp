/*
 * Answers a tap on a shelf add-on by cloning it, giving the clone its plated look and offering it
 * to the plates, while the original stays on the shelf for the next tap.
 */
#include "kitchen/AdOns.h"

#include "kitchen/ItemManager.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/TutorialPrompts.h"
#include "platform/Components.h"
#include "platform/Engine.h"

void AdOns::followAdOnTapContract(ItemManager& itemManager) {
    if (!isClickable) return;
    engine::GameObject* self = gameObject();
    dismissTutorialPrompt();
    playClip(self, kClickItemClip);
    engine::GameObject* copyObject = engine::instantiate(*self, self->parent());
    copyObject->localPosition = self->localPosition;
    copyObject->localRotation = 0;
    auto* copy = copyObject->getComponent<AdOns>();
    if (auto* sparkle = copy->unlockParticles.get()) sparkle->setActive(false);
    setSpriteNative(copyObject, itemInPlateImage);
    if (auto* image = imageOf(copyObject)) image->tapTarget = false;
    setPrice();
    // A plate that accepts the copy must reparent it: an unchanged parent is what the check below
    // reads as a refusal.
    itemManager.placeItemInPlate(copy);
    // No plate took it (no dish for it to go on, or its slot is full everywhere).
    if (copyObject->parent() == self->parent()) refuseTap(self);
}
