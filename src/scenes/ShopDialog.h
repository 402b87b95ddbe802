#pragma once
// Attaches the shop to a scene: its panel under a dimmed backdrop in `dialogParent` (draw it above the
// rest), the gem page with its rewarded video, the pack page, and the pack information dialog. The Shop
// sits on `host`, an object that stays shown while the scene runs. The screen's shopDialogue is set, so
// ui->openShopDialogue(...) and ui->clickOnShopButton() open it.
//
//   ShopParts shop = buildShop(screen, dialogs, ui);
//   hud.ui->enableShopMode = shop.enableMode;
#include <functional>

#include "platform/GameObject.h"

class Shop;
class UI;

struct ShopParts {
    Shop* shop = nullptr;
    engine::GameObject* panel = nullptr;
    std::function<void(int mode)> enableMode;
};

ShopParts buildShop(engine::GameObject* host, engine::GameObject* dialogParent, UI* ui);
