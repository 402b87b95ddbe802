#pragma once
// The level controller of a kitchen scene and its hub: stations, items and customers never call each other
// across kinds; they call the Table, which forwards to the manager that owns the job.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

class PlateManager;
class StoveManager;
class ServingTarget;
class ItemManager;
class ReadyToServeItemHolderManager;
class MakerManager;
class Dustbin;
class Item;
class CookingItem;
class OrderServingScript;
class Table2_Salad_Cucumber;

class Table : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Table)

    // ---- scene ----
    engine::Ref<PlateManager> plateManager;
    engine::Ref<StoveManager> stoveManager;
    // Decides which waiting customer gets a tapped servable.
    engine::Ref<ServingTarget> customerManager;
    engine::Ref<ItemManager> itemManager;
    engine::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
    engine::Ref<MakerManager> makerManager;
    engine::Ref<Dustbin> dustbin;
    engine::Ref<engine::GameObject> AnimationButton;
    // The kitchen objects that levels unlock, by unlock item number; their names form the unlock keys.
    std::vector<engine::Ref<engine::GameObject>> unlockItemsbyLevel;

    // ---- the run ----
    std::vector<std::string> idsOfOrders;
    int serveDishes = 0;
    int thumbsUp = 0;
    int currentCoins = 0;
    int totalCustomersOfLevel = 0;
    int customerCounter = 0;
    int customersInOut = 0;
    int levelNumber = 0;
    int tutorialLevel = 0;
    std::vector<int> unlockItemTutorialLevels;
    int subLevelNumber = 0;
    int targetLTime = 0;
    int targetLDishes = 0;
    int targetLThumbsUp = 0;
    int targetLCoins = 0;
    int targetLKeys = 0;
    int targetLCustomerTime = 0;
    int sideTarget = 0;
    int warningNumber = 0;
    int gpNumber = 0;
    std::vector<int> unlockItemNumber;
    int unlockItemCounter = 0;
    int currentTask = 0;
    bool isTimeOut = false;
    bool isGameCompleted = false;
    bool isUnlockItemTutorial = false;
    bool isFirstLevelTutorial = false;
    bool isFourCustomersSent = false;
    bool isSucceeded = false;
    bool doubleCoinsOn = false;
    bool sideTargetStatus = false;
    bool isSecondChanceAvail = false;

    // ---- virtual operations the kitchens override ----
    // Applies the stored upgrade levels to every station of the kitchen.
    virtual void UpgradeAllItems();
    virtual void sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem);
    virtual void assignMeatToStove(CookingItem* item);
    virtual void placeMeatInPLate(CookingItem* item);
    virtual void trashItem(engine::GameObject* item);
    virtual void glassFilled() {}
    virtual void LassiGlassFilled() {}
    // A station or customer reports something a side target forbids (1 angry customer, 2 burnt item,
    // 3 thrown-away item).
    virtual void setSideTargetStatus(int sideTargetNumber);
    virtual void sendIDForTutorial(const std::string& id);
    // Auto serve tries every plate and holder again.
    virtual void serveReadyItems();

    // ---- relays ----
    void clickedOnItemForServing(OrderServingScript* plateClicked);
    void placeItemsInPlate(Item* item);
    void placeCucumberInCucumberPlate(Table2_Salad_Cucumber* cucumber);
    void placeCucumberInPlate(Item* cucumber);
    void placeItemInIceCream(Item* item);
    void placeItemInPie(Item* item);
    // The instant-cook boost reaches stoves, items and makers.
    void activeInstantCookBoost();

    // Marks the level's unlocked objects for good (their unlock key becomes 1) and shows them.
    void markUnlockedItems(const std::vector<int>& numbers);
};
