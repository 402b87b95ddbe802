#pragma once
// Lays out one upgrade tile the way the upgrade windows show it: a card with the item's name, its
// picture (the tile itself, which catches taps), the price button, the lock box, the finished tick,
// the recommendation badge and the purchase sparkle. Built hidden parts are switched by the tile.
#include "platform/Math.h"

struct UpgradeRow;
class UpgradeItems;
class UpgradeItemsManager;
namespace engine {
class GameObject;
}

namespace upgrade_tiles {

inline constexpr engine::Vec2 cardSize{200, 250};

// The card under `parent` at `at`; the tile wakes (and draws its state) once the card is shown.
UpgradeItems* build(engine::GameObject* parent, const UpgradeRow& row, engine::Vec2 at,
                    UpgradeItemsManager* manager);

} // namespace upgrade_tiles
