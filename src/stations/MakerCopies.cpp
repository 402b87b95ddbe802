#include "stations/MakerCopies.h"

#include "kitchen/KitchenVisuals.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "platform/Components.h"
#include "platform/Engine.h"

void handOutMakerCopies(Maker& maker, int copies) {
    ReadyToServeItems* original = maker.readyToServeItem.get();
    MakerManager* manager = maker.makerManager.get();
    if (!original || !manager) return;
    engine::GameObject* from = original->gameObject();
    for (int i = 0; i < copies; ++i) {
        engine::GameObject* copy = engine::instantiate(*from, maker.gameObject());
        copy->setWorldPosition(from->worldPosition());
        copy->localScale = engine::Vec3::one(0.5f);
        // A copy is a servable of its own and takes taps, even when its template is held still (a tutorial
        // step locks the numbered objects, the template among them, while it points elsewhere).
        if (auto* image = imageOf(copy)) {
            image->setNativeSize();
            image->tapTarget = true;
        }
        copy->setActive(true);
        manager->sendReadyToServeItemOnPosition(copy);
    }
}
