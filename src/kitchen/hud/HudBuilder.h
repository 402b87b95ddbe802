#pragma once
// Lays out the kitchen HUD, its in-level dialogs, the loading screen and the level result dialogs under
// `root`, and wires them to one UiMAnager and one GameComplete. The kitchen scene builder calls it once,
// after the Table exists; it sets the Table's uiManager and AnimationButton (whose tap asks the Table for
// an interstitial). Draw order: call it after the kitchen's own objects, so the HUD is on top.
//
//   KitchenHud hud = buildKitchenHud(root, table, {.shopDialogue = shop, .enableShopMode = pages});
#include <functional>

#include "platform/Components.h"
#include "platform/GameObject.h"

class Table;
class UiMAnager;
class GameComplete;
class Vantor_Rewarded_Canvas;

struct KitchenHudOptions {
    // 0, 1, 2 for Tables 1 to 3: each kitchen has its own combo window and lamps.
    int kitchenNumber = 0;
    // The shop dialog of the scene (its panel, under its own backdrop); none: no shop detour.
    engine::GameObject* shopDialogue = nullptr;
    // Switches the shop to a page; see UiMAnager::enableShopMode.
    std::function<void(int mode)> enableShopMode;
};

struct KitchenHud {
    engine::GameObject* hudRoot = nullptr;
    UiMAnager* ui = nullptr;
    GameComplete* gameComplete = nullptr;
    engine::GameObject* gamePlayUI = nullptr;
    engine::Button* pauseButton = nullptr;
    // The level's advert button (hidden until the run starts), with its "bounce" animation.
    engine::Button* adButton = nullptr;
    Vantor_Rewarded_Canvas* videoButton = nullptr;
};

KitchenHud buildKitchenHud(engine::GameObject& root, Table* table, const KitchenHudOptions& options = {});
