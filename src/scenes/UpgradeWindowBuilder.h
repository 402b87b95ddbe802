#pragma once
// Builds the upgrade windows of the level map (one per kitchen, its tiles in pages of ten), the buy
// dialog, the out-of-currency dialog and the "Unlocks at Level" message, all hidden, and returns the
// controller that runs them.
//
//   UpgradeWindows* upgrades = buildUpgradeWindows(canvas, ui, targetScreen);
//   upgrades->clickOnUpgradeButton(0);   // the first kitchen's window
class UI;
class UpgradeWindows;
namespace engine {
class GameObject;
}

UpgradeWindows* buildUpgradeWindows(engine::GameObject* parent, UI* ui, engine::GameObject* targetScreen);
