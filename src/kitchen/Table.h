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
class UiMAnager;
class CustomerManager;
class CoolCandiesManager;

// The level's main target, as Table::currentTask holds it; the target icons of the HUD, the target screen
// and the result dialogs come in this order.
enum MainTask : int { kTaskCoins = 0, kTaskDishes = 1, kTaskThumbsUp = 2 };

class Table : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Table)
    Table() = default;
    Table(const Table&) = default;
    ~Table() override;

    // ---- scene ----
    engine::Ref<PlateManager> plateManager;
    engine::Ref<StoveManager> stoveManager;
    // Decides which waiting customer gets a tapped servable.
    engine::Ref<ServingTarget> customerManager;
    engine::Ref<ItemManager> itemManager;
    engine::Ref<ReadyToServeItemHolderManager> readyToServeItemHolderManager;
    // The level HUD and its dialogs.
    engine::Ref<UiMAnager> uiManager;
    engine::Ref<MakerManager> makerManager;
    engine::Ref<CoolCandiesManager> coolCandiesManager;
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
    int currentTask = kTaskCoins; // a MainTask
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
    virtual bool isAnyCustomerWaiting();
    virtual void giveCupCakeToCustomer(engine::GameObject* cupCakeClone, int waitingCustomerNumber);
    virtual void trashItem(engine::GameObject* item);
    // A customer has left the counter: counts it and sends the next one.
    virtual void sendNextCustomer();
    // The level-end decision; only the first call of a run decides.
    virtual void commonThingsOnGameComplete();
    // The run's count toward its main target and that target; false (both left as they are) for an unknown
    // target kind.
    bool mainTargetProgress(int& reached, int& target) const;
    virtual void glassFilled() {}
    virtual void LassiGlassFilled() {}
    // A station or customer reports something a side target forbids (1 angry customer, 2 burnt item,
    // 3 thrown-away item).
    virtual void setSideTargetStatus(int sideTargetNumber);
    // A leaving customer hands over what it paid, what it received and its mood.
    virtual void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
    virtual void sendIDForTutorial(const std::string& id);
    // Auto serve tries every plate and holder again.
    virtual void serveReadyItems();
    // The HUD's coin and gem counters.
    virtual void showCoins();
    virtual void showGems();
    // A served dish runs the combo; returns the combo count the customer shows.
    virtual int adComboCoins(int coins);
    // Boosts: 0 no angry customer, 1 no burn, 2 instant cook, 3 double coins, 4 auto serve.
    virtual void activePowerUp(int number);
    virtual void autoServePowerUpisActive();

    // ---- relays ----
    void clickedOnItemForServing(OrderServingScript* plateClicked);
    void placeItemsInPlate(Item* item);
    void placeCucumberInCucumberPlate(Item* cucumber);
    void placeCucumberInPlate(Item* cucumber);
    void placeItemInIceCream(Item* item);
    void placeItemInPie(Item* item);
    // The instant-cook boost reaches stoves, items and makers.
    void activeInstantCookBoost();

    // ---- HUD relays ----
    // The result dialogs leave the kitchen through the HUD's loading screen.
    void changeScene(const std::string& sceneName);
    void buyCandies();
    // The run's combo coins; also counted for the two achievements that reward combos.
    int getComboCoins();

    // Marks the level's unlocked objects for good (their unlock key becomes 1) and shows them.
    void markUnlockedItems(const std::vector<int>& numbers);

    // ---- the level run ----
    // Starts the run once the countdown intro is done: copies the level, sets the HUD, starts customers.
    void playGame();
    // The opening schedule again (a continuation bought on the end-of-level offer).
    void startSendCustomers();
    // The HUD's clock reached 0.
    void timeEndOfLevel();
    void levelCompleted();
    // The rate dialogue was liked or declined in this version; "not now" leaves it to be asked again.
    static bool rateAnsweredInThisVersion();
    void doLevelFailOrShowWarningdialogue();
    void giveFullTimeToAllCustomer();
    // Pause and resume patience, stoves and makers (for scene controls).
    void stopGame();
    void resumeGame();
    void clickOnAdButton();
    // Index of the waiting customer with the least patience left, CustomerManager::kNoCustomer for none.
    int whichCustomerIsWaiting();
    void giveCandyToCustomers(engine::GameObject* candy);
    void updateCandies();
    // Locks the tutorial's objects on the first play of a tutorial level.
    void doOffClicksOfObjectsForTutorial();
    // The customer side, when the scene wired one.
    CustomerManager* customers() const;

    // Steps of the run, started by the operations above.
    engine::Routine startTutorial();
    engine::Routine startSendingCustomer();
    void commonThingsOnCustomerSend();
    void sendCutomer();
    void prePareOrder();
    engine::Routine endCheck(int delaySeconds);
    engine::Routine clockRanOut();
    engine::Routine waitForCustomerGone();
    engine::Routine playAdAnimation();
    // Says over the kitchen what the run's certain outcome is while the result waits ("Well done!", or
    // "Time's up!" when the clock ended it short of its target).
    void announceOutcome();
    engine::RoutineId openingScheduleRoutine = 0;
    engine::RoutineId secondChanceRoutine = 0;
};
