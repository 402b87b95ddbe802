#pragma once
// The counter: sends the level's customers to free places, matches every served dish to the
// earliest-arrived waiting customer who ordered it, flies it there, and carries out the customer-side
// power-ups, cup-cakes and candies. Customers reach the level controller only through it.
#include <string>
#include <vector>

#include "kitchen/ServingTarget.h"
#include "platform/GameObject.h"

class Table;
class Customer;
class CustomerStayPosition;
class OrderServingScript;

class CustomerManager : public ServingTarget {
  public:
    ENGINE_CLONEABLE(CustomerManager)

    // ---- scene ----
    engine::Ref<Table> table;
    engine::Ref<engine::GameObject> candyParticles;
    std::vector<engine::Ref<CustomerStayPosition>> customerStayPosition;
    std::vector<engine::Ref<Customer>> customer;

    // ---- state ----
    std::vector<engine::Ref<Customer>> chooseCustomer;
    std::vector<engine::Ref<CustomerStayPosition>> chooseCustomerPosition;
    // At the counter, in order of arrival.
    std::vector<engine::Ref<Customer>> customerOnTableList;
    int comboCounter = 0;
    bool isCandyEffectRemaining = false;
    bool isGameStoped = false;

    // How long the candy effect keeps every customer patient.
    static constexpr double kCandyEffectSeconds = 30;
    // whichCustomerIsWaiting's answer when nobody qualifies.
    static constexpr int kNoCustomer = 10;

    // ---- from the level controller ----
    void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget);
    void clickedOnItem(OrderServingScript* clickedItem) override;
    void setTotalTimeOfCustomer(int seconds);
    void resetCustomer();
    bool isAnyCustomerWaiting() const;
    bool wouldTake(const std::string& id) const override;
    bool hasCustomerToServe() const override;
    int whichCustomerIsWaiting() const;
    void giveCupCakeToCustomer(engine::GameObject* cupCake, int waitingCustomerNumber);
    void giveCandyToCustomers(engine::GameObject* candy);
    void activeHappyCustomerPowerUp();
    void autoServePowerUpisActive();
    void giveFullTimeToAllCustomer();
    void stopGame();
    void resumeGame();

    // ---- relays for customers ----
    void removecustomerFromList(Customer* leaving);
    void sendNextCustomer();
    void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);
    void customerIsAngry(int sideTargetNumber);
    void serveReadyItems();
    void sendIDForTutorial(const std::string& id);
    // The kitchen number for catalogue look-ups, and whether this run teaches (customers then never anger).
    int kitchenNumber() const;
    bool isTutorialRun() const;
    // Whether a customer ordering `id` never angers: on a tutorial run, unless its sub-level was won before
    // and `id` has no step left to teach, so that a replay of a lesson already given plays as any level.
    bool customerWaitsForLesson(const std::string& id) const;
    // The orders of the customers at the counter a lesson keeps waiting (their patience stands still).
    std::vector<std::string> ordersWaitingForLesson() const;

  private:
    void serveItem(Customer* target, int slot, OrderServingScript* item);
    engine::Routine candyEffectRoutine();
    engine::RoutineId candyRoutine = 0;
};
