#include "scenes/Scenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Components.h"
#include "platform/SceneBuilding.h"
#include "platform/ads/DemoAdService.h"
#include "platform/ads/DemoVideoAdService.h"
#include "scenes/KitchenScenes.h"
#include "scenes/Layout.h"
#include "scenes/LevelMapScene.h"
#include "scenes/MainMenuScene.h"
#include "services/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VantorAds.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/ProductsGame.h"

using engine::GameObject;

namespace {
bool advertsEnabled = false;
}

void setAdvertsEnabled(bool enabled) {
    advertsEnabled = enabled;
}

void addGameServices(GameObject& root) {
    if (advertsEnabled) {
        auto* ads = engine::createObject("Ads Manager", &root);
        ads->addComponent<VantorAds>();
        auto* manager = ads->addComponent<AdsManager>();
        manager->fullService = std::make_unique<engine::DemoFullAdService>();
        manager->videoService = std::make_unique<engine::DemoVideoAdService>();
    }
    engine::createObject("GameEconomy", &root)->addComponent<GameEconomy>();
    engine::createObject("ProductsGame", &root)->addComponent<ProductsGame>();
    engine::createObject("SoundManager", &root)->addComponent<SoundManager>();
}

void registerScenes(engine::Engine& e) {
    e.registerScene({"Main Menu", 0, buildMainMenu});
    e.registerScene({"Levels Upgrades", 1, buildLevelMap});
    e.registerScene({"Kitchen 1", 2, buildKitchen1});
    e.registerScene({"Kitchen 2", 3, buildKitchen2});
    e.registerScene({"Kitchen 3", 4, buildKitchen3});
}
