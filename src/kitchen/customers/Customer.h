#pragma once
// One character of the kitchen's customer pool: walks to a counter place, shows its orders as ingredient
// icons in a bubble, waits while its patience bar empties one step a second (angry at half), and leaves
// when fully served or out of patience, paying for what it received.
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/GameObject.h"

class CustomerManager;
class CustomerStayPosition;

class Customer : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(Customer)

    // What an order slot reads once its dish was served.
    static inline const std::string kOrderServed = "Order Served";

    // ---- scene ----
    engine::Ref<CustomerManager> customerManager;
    engine::Ref<CustomerStayPosition> customerStayPosition;
    engine::Ref<engine::GameObject> orderBox;
    // Each slot: one child per ingredient icon, then the served mark as its last child.
    std::vector<engine::Ref<engine::GameObject>> orders;
    engine::Ref<engine::GameObject> coinsParticles;
    // The character; child 1 is the face image; it carries the "walking" clip.
    engine::Ref<engine::GameObject> body;
    // 0 the exit point, 1 the entry point.
    std::vector<engine::Ref<engine::GameObject>> positionsOfCustomer;
    // 0 rest place of the target icon, 1 the HUD's target bar, 2 its first hop.
    std::vector<engine::Ref<engine::GameObject>> positionsOfMoveTargetImages;
    // 0 where the coins text flies to, 1 its rest place (also where a cup-cake is brought).
    std::vector<engine::Ref<engine::GameObject>> textPositions;
    std::vector<engine::Ref<engine::GameObject>> ordersPositions;
    // The bar's parent is its frame.
    engine::Ref<engine::Image> patienceBar;
    engine::Ref<engine::Image> targetedImage;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::Text> coinsCollectText;
    // 0 calm, 1 angry.
    std::vector<std::string> patienceBars;
    // By main target kind: 0 coins, 1 dishes, 2 thumbs up.
    std::vector<std::string> imagesOfTarget;
    // Faces: 0 waiting, 1 happy, 2 angry.
    std::vector<std::string> bodySprites;

    // ---- state ----
    bool isAutoServeOn = false;
    bool isOnRight = false;
    std::vector<std::string> orderID;
    float timeOfCustomer = 0;
    bool isTimeOut = false;
    bool isWaiting = false;
    bool isSent = false;
    bool isAngery = false;
    bool isMan = false;
    int rewardOfItems = 0;
    int targetedNumber = 0;
    int dishesServed = 0;
    int totalTime = 0;
    float scale = 1;
    bool noAngryMode = false;
    // Set with noAngryMode when it is a lesson (not a boost) that keeps this customer waiting.
    bool waitsForLesson = false;
    // Scene layout: when the pitch is above 0 the bubble widens with the number of orders (one pitch each,
    // plus the padding), centred on orderBoxCentreX, and the slots sit centred in it.
    float orderSlotPitch = 0;
    float orderBoxPadding = 0;
    float orderBoxCentreX = 0;
    // Ingredient icons take their picture's native size and are then scaled to fit: the first icon of a dish
    // (its plate or base) to baseIconFit, the parts laid on it to partFits[n - 1] at partPlaces[n - 1] when
    // there are n of them. 0 or no entry leaves them at native size where the scene put them.
    float baseIconFit = 0;
    std::vector<float> partFits;
    std::vector<std::vector<engine::Vec2>> partPlaces;

    // ---- the visit ----
    void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber);
    void loadOrders();
    void gotFood(int orderNumber);
    void collectReward();
    void quitCustomer();
    void resetCustomer();
    void refreshCustomer();
    void candiesEffect();
    void giveCupCakeToCustomer(engine::GameObject* cupCake);
    void showComboText(int comboNumber, int orderNumber);
    void startTimerCountingOfCustomer();

    void happySound();
    void angrySound();
    void waitSound();

    // Small operations kept for scene events.
    void setTimeOfCustomer(int seconds) { totalTime = seconds; }
    void removeIdFromList(const std::string& id);
    void getDishesAndSet() { dishesServed += 1; }
    void stopTimer();
    void stopGame() { stopPatience(); }
    void resumeGame() { startTimerCountingOfCustomer(); }
    void autoServePowerUpisActive() { isAutoServeOn = true; }

    // Can take a dish now: showing its orders and not on its way out.
    bool canBeServed() const { return isWaiting && !isLeaving; }
    bool isPatienceRunning() const;

  private:
    void resetThing();
    void fitOrderBox(size_t orderCount);
    // Icon `index` of a dish with `parts` parts on its base: its place and size in the slot.
    void placeIcon(engine::GameObject* icon, int index, int parts) const;
    void openOrderBox();
    // Pops the bubble away; nothing when it is already gone.
    void closeOrderBox();
    void setFace(int faceNumber);
    void stopPatience();
    engine::Routine patienceRoutine();
    engine::GameObject* barFrame() const;
    void walkOut();
    void walkBehindTheCounterLine();
    void stepUpToTheCounter();

    engine::RoutineId patienceRoutineId = 0;
    // Set from the moment the customer collects its reward until it is sent again: it takes no more dishes
    // and reports its result only once.
    bool isLeaving = false;
};
