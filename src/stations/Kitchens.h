#pragma once
// The kitchens the game has, by the level file's kitchen number (gpNumber 0, 1, 2). Each kitchen is a module
// in its own folder (stations/tableN/, its TableNModule.cpp fills its entry); Kitchens.cpp is the one list
// of them. The generic layers ask this list and never name a kitchen.
//
//   const KitchenDesign* k = kitchenDesign(sub.gpNo);   // null for a kitchen the game does not have
//   engine.loadSceneAsync(k->sceneName);
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "kitchen/tutorial/TutorialSteps.h"
#include "platform/GameObject.h"
#include "state/LevelFile.h"

class BotStrategy;
class CustomerManager;
class Table;

// What a kitchen's stations builder hands the scene around it.
struct KitchenStations {
    // The objects the tutorial steps point at, by their object number (TutorialSteps.h).
    std::vector<engine::Ref<engine::GameObject>> tutorialObjects;
    // What the prompt pointing at each of them calls it ("Octopus", "cooked Octopus"), by the same number.
    std::vector<std::string> tutorialNames;
};

struct KitchenDesign {
    // The scene object names the unlock numbers stand for; the names live on in the unlock keys.
    std::span<const char* const> unlockNames;
    // The level whose customers walk through the first dishes' prompts.
    int tutorialLevel = 0;
    // The levels whose first customers bring in a newly unlocked object with its prompt.
    std::span<const int> unlockItemTutorialLevels;

    // The kitchen's scene (what the game loads for its levels) and the sprite behind it.
    const char* sceneName = "";
    const char* backdrop = "";
    // The restaurant's name: the map's way into the kitchen and the loading card say it.
    const char* restaurantName = "";
    // The kitchen's level controller on the kitchen object, and its customer manager on `hub`.
    Table* (*addTable)(engine::GameObject& kitchen) = nullptr;
    CustomerManager* (*addCustomers)(engine::GameObject& hub) = nullptr;
    // Builds the kitchen's stations under `kitchen`, after its customers and before the HUD.
    KitchenStations (*buildStations)(engine::GameObject& kitchen) = nullptr;
    // The kitchen's tutorial steps by tutorial id; their object numbers index buildStations' objects.
    const TutorialStepTable& (*tutorialSteps)() = nullptr;
    // How the level bot plays this kitchen.
    std::unique_ptr<BotStrategy> (*makeBotStrategy)() = nullptr;
    // Whether its customers may order `id`; null: the catalogue decides (ProductsGame::isKnownOrderId).
    bool (*servesOrder)(const std::string& id) = nullptr;
};

// A design's add hooks: `.addTable = addAs<Table, Table1>` adds a Table1 and hands it over as a Table.
template <class Base, class Kind> Base* addAs(engine::GameObject& object) {
    return object.addComponent<Kind>();
}

// Null for a kitchen number the game does not have.
const KitchenDesign* kitchenDesign(int gpNumber);
// How many kitchens the list has; their numbers are 0 to kitchenCount() - 1.
int kitchenCount();

// What the level file may name with these kitchens: their numbers and the orders each serves.
LevelRules kitchenLevelRules();

// A kitchen added after the game's own for as long as this object lives (a test brings its own kitchen;
// register it before the scenes are). Its number is the list's count when it was added.
class AddedKitchen {
  public:
    explicit AddedKitchen(const KitchenDesign& design);
    ~AddedKitchen();
    AddedKitchen(const AddedKitchen&) = delete;
    AddedKitchen& operator=(const AddedKitchen&) = delete;

    int gpNumber() const { return gpNumber_; }

  private:
    const KitchenDesign* design_;
    int gpNumber_;
};
