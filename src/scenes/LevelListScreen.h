#pragma once
// "Levels Upgrades" until the full map exists: every level of the level file as a tile with its stars.
// A tap plays the level's next sub-level in its kitchen.
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "progression/EnergyHandler.h"

class LevelListScreen : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(LevelListScreen)
    struct Tile {
        engine::Ref<engine::Image> stone;
        engine::Ref<engine::Text> number;
        std::vector<engine::Ref<engine::Image>> stars;
        engine::Ref<engine::Button> button;
    };
    std::vector<Tile> tiles; // tile i is level i + 1
    engine::Ref<engine::GameObject> loadingScreen;
    engine::Ref<engine::Image> loadingFill;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> gemsText;
    // A level starts only with a unit of energy; without one the low-energy message shows instead.
    engine::Ref<EnergyHandler> energy;

    void start() override;
    void update() override;
    void selectLevel(int levelNumber);
    // Loads the kitchen of `levelNumber` with sub-level `sub` (1 to 3) as the current level.
    void playLevel(int levelNumber, int sub);
    void goHome();

    // Stars earned on a level: the last completed sub-level once the level counts as completed.
    static int starsOf(int levelNumber);
    // The sub-level a tap on the level plays: the one after the last completed, the last one when all are
    // done.
    static int nextSubLevelOf(int levelNumber);
    static bool isOpen(int levelNumber);

  private:
    void refresh();
    void loadScene(int buildIndex);
    std::shared_ptr<engine::SceneLoad> loading_;
};
