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
        if (auto* image = imageOf(copy)) image->setNativeSize();
        copy->setActive(true);
        manager->sendReadyToServeItemOnPosition(copy);
    }
}
