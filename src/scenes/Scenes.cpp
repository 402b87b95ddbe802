/*
 * Registers the scenes with the engine and creates the service objects they share. One flag for
 * the whole program links the two: addGameServices reads it while a scene is being built, so
 * setAdvertsEnabled must be called earlier to have an effect on that scene.
 */
#include "scenes/Scenes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Components.h"
#include "platform/PreferenceStore.h"
#include "platform/SceneBuilding.h"
#include "platform/ads/AdFrequencyCap.h"
#include "platform/ads/DemoAdService.h"
#include "platform/ads/DemoVideoAdService.h"
#include "scenes/KitchenScenes.h"
#include "scenes/Layout.h"
#include "scenes/LevelMapScene.h"
#include "scenes/MainMenuScene.h"
#include "services/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VantorAds.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "state/ProductsGame.h"
#include "stations/Kitchens.h"

using engine::GameObject;

namespace {
// Off by default, so a program that never asks for adverts gets none.
bool advertsOn = false;
}

void setAdvertsEnabled(bool enabled) {
    advertsOn = enabled;
}

bool advertsEnabled() { return advertsOn; }

void addGameServices(GameObject& root) {
    if (advertsOn) {
        auto* ads = engine::createObject("Ads Manager", &root);
        ads->addComponent<VantorAds>();
        auto* manager = ads->addComponent<AdsManager>();
        // The levels done are the highest level with a sub-level completed, as the map counts them.
        auto cap = std::make_shared<engine::AdFrequencyCap>(engine::AdFrequencyCap::Rules{}, [] {
            // Read from the preferences whenever the cap asks, so it follows the player's
            // progress; 0 when nothing is stored.
            return engine::prefs().getInt(GameConstants::levelNumber, 0);
        });
        cap->noteOpened();
        auto full = std::make_unique<engine::DemoFullAdService>();
        // Both services hold the same cap, so full-screen and video adverts are counted against
        // one set of limits.
        full->setFrequencyCap(cap);
        auto video = std::make_unique<engine::DemoVideoAdService>();
        video->setFrequencyCap(cap);
        // The manager takes over ownership here; full and video are empty afterwards.
        manager->fullService = std::move(full);
        manager->videoService = std::move(video);
    }
    engine::createObject("GameEconomy", &root)->addComponent<GameEconomy>();
    engine::createObject("ProductsGame", &root)->addComponent<ProductsGame>();
    engine::createObject("SoundManager", &root)->addComponent<SoundManager>();
}

void registerScenes(engine::Engine& e) {
    // Build indices only follow the order here; the game loads every scene by name.
    int index = 0;
    e.registerScene({"Main Menu", index++, buildMainMenu});
    e.registerScene({"Levels Upgrades", index++, buildLevelMap});
    for (int gp = 0; gp < kitchenCount(); ++gp) {
        // The lambda keeps only this pointer and follows it when the scene is built, so the design
        // must still exist then. Kitchen gp gets build index gp + 2, after the menu and the map.
        const KitchenDesign* kitchen = kitchenDesign(gp);
        e.registerScene({kitchen->sceneName, index++,
                         [kitchen](GameObject& root) { buildKitchenScene(root, *kitchen); }});
    }
}
