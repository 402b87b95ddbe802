#pragma once
// Holds every upgrade tile of the scene (all kitchens) and answers questions about them for the upgrade
// screen and the map: which price buttons glow, whether anything is left to buy or worth buying.
//
//   manager->upgradeAllITemStatus();          // before Play: tiles refreshed, order pictures reloaded
//   if (manager->isAnyRecomendationAvailabe()) exclamation->show();
#include <functional>
#include <vector>

#include "platform/Behaviour.h"

class UpgradeItems;

class UpgradeItemsManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(UpgradeItemsManager)

    std::vector<engine::Ref<UpgradeItems>> upgradeItems;
    int totalCoins = 0; // the player's coins at the last recolouring
    // Opens the upgrade dialog for a tapped tile; the screen installs it.
    std::function<void(UpgradeItems*)> openUpgradeDialogue;

    void clickOnItemForUpgrade(UpgradeItems* tile);
    // Recolours every tile's price button (the argument is not needed).
    void recommendOption(UpgradeItems* tile);
    bool checkIsAllItemsUpgraded();
    bool isAnyRecomendationAvailabe();
    void upgradeAllITemStatus();
    bool shouldUpgradeButtonShow();
    void updateAllUpgrades();

  private:
    // The kitchen of the level being played (the economy's gpNumber).
    static int currentKitchen();
};
