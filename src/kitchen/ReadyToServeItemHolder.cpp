/*
 * Takes one ready item into a holder and flies it there in two legs. isFree drops when the flight
 * starts, but itemInHolder is set only on landing, so in between the place is taken while the
 * arriving item is not yet recorded.
 */
#include "kitchen/ReadyToServeItemHolder.h"

#include "kitchen/KitchenVisuals.h"
#include "kitchen/ReadyToServeItems.h"
#include "platform/Tween.h"

bool ReadyToServeItemHolder::takeReadyItem(engine::GameObject* readyToServeItem) {
    auto* item = readyToServeItem->getComponent<ReadyToServeItems>();
    if (!item || !isFree || !holds(*item)) return false;
    placeItemOnPosition(item);
    return true;
}

void ReadyToServeItemHolder::placeItemOnPosition(ReadyToServeItems* item) {
    // Claimed before the flight, so a second item arriving meanwhile is refused by takeReadyItem.
    isFree = false;
    engine::GameObject* object = item->gameObject();
    engine::GameObject* holder = gameObject();
    if (holder->parent()) object->setParent(holder->parent(), true);
    // Growth lasts one leg, so the item reaches full size at the waypoint.
    engine::tween::scaleTo(object, 1, reachingTime);

    engine::Ref<ReadyToServeItemHolder> self(this);
    engine::Ref<ReadyToServeItems> arriving(item);
    auto settle = [self, arriving] {
        // Holder and item can each disappear during the flight, so both are checked before they
        // are joined.
        if (!self || !arriving) return;
        engine::GameObject* o = arriving->gameObject();
        o->setParent(self->gameObject(), true);
        o->setAsFirstSibling();
        o->localScale = engine::Vec3::one(1);
        self->itemInHolder = arriving.get();
        // A boost switched on during the flight reaches only the recorded item, so the arriving
        // one is served from here.
        if (self->isAutoServeOn) arriving->serveOrderAuto();
    };
    auto place = [this](int i) { return i < int(positionOfItem.size()) ? positionOfItem[i].get() : nullptr; };
    engine::GameObject* waypoint = place(0);
    engine::GameObject* rest = place(1);
    const engine::Vec2 restAt = rest ? rest->worldPosition() : holder->worldPosition();
    // Without a resting place the holder's own position is used, and without a waypoint the first
    // leg already ends at rest. The second leg still runs, so with 0.2 seconds per leg the item
    // settles after 0.4 either way.
    const engine::Vec2 viaAt = waypoint ? waypoint->worldPosition() : restAt;
    const float leg = reachingTime;
    engine::tween::moveTo(object, viaAt, leg).onComplete([arriving, restAt, leg, settle] {
        if (!arriving) return;
        engine::tween::moveTo(arriving->gameObject(), restAt, leg).onComplete(settle);
    });
}

void ReadyToServeItemHolder::autoServePowerUpisActive() {
    isAutoServeOn = true;
    if (auto* item = itemInHolder.get()) item->autoServePowerUpisActive();
}

void ReadyToServeItemHolder::serveItemInHolders() {
    if (!isAutoServeOn) return;
    if (auto* item = itemInHolder.get()) item->serveOrderAuto();
}

void ReadyToServeItemHolder::upgradeHolders() {
    gameObject()->setActive(true);
    isFree = true;
    isLocked = false;
}
