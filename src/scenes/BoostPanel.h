#pragma once
// Lays out a boost selection: the five icons in a row (stock badge, armed tick, recommended ribbon), the
// buy dialog and the locked-boost message, and the BoostsManager that runs them. The target screen and
// the kitchen's pause dialog each carry one.
//
//   BoostPanel panel = buildBoostPanel(targetScreen, {0, 120}, dialogs, ui);
//   ui->boostManager = panel.manager;
#include <vector>

#include "platform/Math.h"

class BoostsManager;
class Boosts;
class UI;
namespace engine {
class GameObject;
}

struct BoostPanel {
    BoostsManager* manager = nullptr;
    engine::GameObject* row = nullptr;
    std::vector<Boosts*> icons; // by power-up number
};

// The icons go under `parent` centred at `at`; the two dialogs under `dialogs` (over the whole canvas).
BoostPanel buildBoostPanel(engine::GameObject* parent, engine::Vec2 at, engine::GameObject* dialogs, UI* ui);

// The in-level icons of a kitchen and the slots they fly to, in a row under the top bar's clock.
void addInLevelBoostIcons(BoostsManager& manager, engine::GameObject* hud);

namespace boost_panel {
inline constexpr float iconSize = 96;
inline constexpr float iconGap = 14;
// In-level icons: their size and the row of slots (canvas units).
inline constexpr float inLevelIconSize = 60;
inline constexpr float inLevelRowLeft = 508;
inline constexpr float inLevelGap = 66;
inline constexpr float inLevelRowY = 106;
} // namespace boost_panel
