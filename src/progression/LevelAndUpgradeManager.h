#pragma once
// The hub of the "Levels Upgrades" scene: wires the map to the target screen and its dialogs, and
// loads the kitchen with a loading screen that shows the progress and a tip every two seconds.
#include <memory>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Engine.h"

class EnergyHandler;
class GiftManager;
class LevelManager;
class UpgradesAndLevelUI;

class LevelAndUpgradeManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(LevelAndUpgradeManager)

    engine::Ref<UpgradesAndLevelUI> upgradesAndLevelUI;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<EnergyHandler> energyHandler;
    engine::Ref<GiftManager> giftManager;
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Image> fillLoadingImage;
    engine::Ref<engine::Text> LoadingText;
    // The loading card says where it goes: "Heading to " + the kitchen's name (by table, 0 first) + "...".
    engine::Ref<engine::Text> LoadingCaption;
    std::vector<std::string> kitchenNames;
    // The name the loading card gives a kitchen scene.
    std::string kitchenNameOf(const std::string& sceneName) const;
    int worldNumber = 0;

    void start() override;
    // Refreshes every stone, then the gift boxes (which may open and reveal theirs).
    void enableLevels();
    // Loads the kitchen scene of that build index behind the loading screen; once per scene.
    void loadScene(const std::string& sceneName);
    bool isLoading() const { return loading_ != nullptr; }

    // Whether the player has the energy to start a level (the map asks before it loads one).
    bool canPlay() const;
    // The energy dialog: refill for gems or by a video.
    void openEnergyDialogue();

    // ---- forwarders ----
    void showTargetScreen();
    void hideTargetScreen();
    void ShowWhyLevelCantOpen(int requiredKeys, int isLevel);
    void showNoJobAvailableDialogue();
    void showEnergyLowMsg();
    void updateKeys();
    void showCoins();
    void showGems();
    void openShopDialogue();

    static constexpr double kTipSeconds = 2.0;

  private:
    engine::Routine loadSceneThroughAsync(std::string sceneName);
    engine::Routine tips();
    std::shared_ptr<engine::SceneLoad> loading_;
};
