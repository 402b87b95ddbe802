/*
 * Flies a thrown item to the bin and disposes of it on arrival, and tells whether a point lies on
 * the bin. OrderServingScript asks covers() where a drag ended.
 */
#include "kitchen/Dustbin.h"

#include <cmath>

#include "kitchen/OrderServingScript.h"
#include "kitchen/Table.h"
#include "platform/Engine.h"
#include "platform/Tween.h"
#include "state/AchievmentAndMissionHandler.h"

void Dustbin::trashItem(engine::GameObject* item) {
    if (!item) return;
    // Either object may be gone before the flight ends, so the callback holds Refs and gives up if
    // one is empty.
    engine::Ref<engine::GameObject> thrown(item);
    engine::Ref<Dustbin> bin(this);
    engine::tween::moveTo(item, gameObject()->worldPosition(), kFlightSeconds)
        .setEase(engine::Ease::Linear)
        .onComplete([thrown, bin] {
            engine::GameObject* arrived = thrown.get();
            if (!arrived || !bin) return;
            if (auto* servable = arrived->getComponent<OrderServingScript>())
                servable->onServingAction();
            else
                engine::destroy(arrived);
            Table* table = bin->table.get();
            if (table && table->currentCoins == 0) AchievmentAndMissionHandler::OUT_OF_COINS(1);
        });
}

bool Dustbin::covers(engine::Vec2 at) const {
    constexpr float kFingerMargin = 30;
    const engine::GameObject* bin = gameObject();
    const engine::WorldTransform w = bin->world();
    // fabs keeps the half-size positive under a mirrored scale. A bin 100 wide at scale 1 reaches
    // 50 + 30 = 80 from its centre, edge included.
    const float halfW = std::fabs(bin->size.x * w.scale.x) / 2 + kFingerMargin;
    const float halfH = std::fabs(bin->size.y * w.scale.y) / 2 + kFingerMargin;
    return std::fabs(at.x - w.position.x) <= halfW && std::fabs(at.y - w.position.y) <= halfH;
}
