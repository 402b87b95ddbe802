/*
 * Runs the counter from pick to payment: a free customer and a free place are drawn at random, and
 * the customer joins customerOnTableList, which the serving, waiting and power-up code then reads.
 * A tapped dish claims a matching order slot at once, but reward and combo are booked only when
 * its flight ends. Each delayed step holds Refs and checks them again, because customer, dish or
 * manager may be gone by then. Calls from customers to the level go through the Table, and do
 * nothing or return a default without one.
 */
#include "kitchen/customers/CustomerManager.h"

#include <algorithm>

#include "kitchen/KitchenSound.h"
#include "kitchen/OrderServingScript.h"
#include "kitchen/Table.h"
#include "kitchen/TutorialPrompts.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerStayPosition.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameConstants.h"
#include "state/Progress.h"

namespace {

// The "Trail" child is optional, so an item without one flies plain. The object is activated
// before its effect is played.
void setTrail(engine::GameObject* item, bool on) {
    engine::GameObject* trail = item ? item->find("Trail") : nullptr;
    if (!trail) return;
    trail->setActive(on);
    if (auto* effect = trail->getComponent<engine::ParticleEffect>()) {
        if (on)
            effect->play();
        else
            effect->stop();
    }
}

} // namespace

// ---------- sending ----------

void CustomerManager::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int isThumbsUpTarget) {
    // Both candidate lists are rebuilt on every call, since customers and places are freed between
    // calls.
    chooseCustomer.clear();
    for (const auto& c : customer)
        if (c && !c->isSent) chooseCustomer.push_back(c);
    chooseCustomerPosition.clear();
    for (const auto& p : customerStayPosition)
        if (p && !p->isOccupied) chooseCustomerPosition.push_back(p);
    // Nobody to send, or nowhere to stand: the attempt is taken back so the level still counts right.
    if (chooseCustomer.empty() || chooseCustomerPosition.empty()) {
        if (auto* t = table.get()) t->customerCounter -= 1;
        return;
    }
    // Relies on range leaving out its upper bound: with three candidates the index must be 0, 1 or
    // 2. The check above rules out an empty list.
    Customer* picked = chooseCustomer[engine::random().range(0, int(chooseCustomer.size()))].get();
    // Marked before anything else happens, so the next call cannot pick the same character while
    // this one is out.
    picked->isSent = true;
    CustomerStayPosition* place =
        chooseCustomerPosition[engine::random().range(0, int(chooseCustomerPosition.size()))].get();
    place->take(picked);
    picked->customerStayPosition = place;
    // Appending keeps the list in order of sending, which decides who gets a dish first. Being
    // listed is not enough to be served, as canBeServed also asks for isWaiting.
    customerOnTableList.push_back(picked);
    picked->sendCustomerWithOrder(orderIDs, isThumbsUpTarget);
}

void CustomerManager::setTotalTimeOfCustomer(int seconds) {
    for (const auto& c : customer)
        if (c) c->setTimeOfCustomer(seconds);
}

// Resets the whole pool, including characters not at the counter. The loop walks the pool rather
// than customerOnTableList, so removals from that list cannot disturb it.
void CustomerManager::resetCustomer() {
    for (const auto& c : customer)
        if (c) c->resetCustomer();
    customerOnTableList.clear();
}

// ---------- serving ----------

void CustomerManager::clickedOnItem(OrderServingScript* clickedItem) {
    if (!clickedItem) return;
    // Already on its way to a customer: a further tap neither serves it twice nor counts as a miss.
    if (clickedItem->isSentToCustomer) return;
    const std::string id = clickedItem->idOfProduct;
    // Customers are tried in list order and slots from the first up. If the first customer wants A
    // and B and the second wants B, a tapped B goes to slot 1 of the first customer.
    for (const auto& ref : customerOnTableList) {
        Customer* c = ref.get();
        if (!c || !c->canBeServed()) continue;
        for (size_t slot = 0; slot < c->orderID.size(); ++slot) {
            // A dish with an empty id matches no order and ends up counted as a miss below.
            if (id.empty() || c->orderID[slot] != id) continue;
            playKitchenSound(&SoundManager::itemThrowSound);
            clickedItem->isSentToCustomer = true;
            // The slot is claimed before the dish flies, so a second dish with the same id, tapped
            // during the flight, goes on to the next matching slot or customer.
            c->orderID[slot] = Customer::kOrderServed;
            clickedItem->resetProductID();
            serveItem(c, int(slot), clickedItem);
            return;
        }
    }
    clickedItem->increaseDoubleTapCounter();
}

// Applies the same match as clickedOnItem but claims nothing, so the answer holds only until a
// slot is claimed or a customer stops being servable.
bool CustomerManager::wouldTake(const std::string& id) const {
    if (id.empty()) return false;
    for (const auto& ref : customerOnTableList) {
        const Customer* c = ref.get();
        if (!c || !c->canBeServed()) continue;
        for (const std::string& wanted : c->orderID)
            if (wanted == id) return true;
    }
    return false;
}

bool CustomerManager::hasCustomerToServe() const {
    for (const auto& ref : customerOnTableList)
        if (ref && ref->canBeServed()) return true;
    return false;
}

void CustomerManager::serveItem(Customer* target, int slot, OrderServingScript* item) {
    engine::GameObject* flying = item->gameObject();
    engine::Ref<CustomerManager> self(this);
    engine::Ref<Customer> customerRef(target);
    engine::Ref<OrderServingScript> itemRef(item);
    // The dish shrinks for 0.2 s and then flies for 0.4 s, so payment comes about 0.6 s after the
    // tap. Refs are captured instead of the raw pointers because either object may be destroyed in
    // that time.
    engine::tween::scaleTo(flying, 0.3f, 0.2f).onComplete([self, customerRef, itemRef, slot] {
        OrderServingScript* served = itemRef.get();
        Customer* c = customerRef.get();
        if (!served || served->gameObject()->isDestroyed()) return;
        engine::GameObject* slotObject = c && slot < int(c->orders.size()) ? c->orders[slot].get() : nullptr;
        // Read after the shrink, so the flight aims at where the slot is then. With no customer or
        // slot left, the dish's own position is used and the rest of the sequence still runs.
        const engine::Vec2 to =
            slotObject ? slotObject->worldPosition() : served->gameObject()->worldPosition();
        setTrail(served->gameObject(), true);
        engine::tween::moveTo(served->gameObject(), to, 0.4f).onComplete([self, customerRef, itemRef, slot] {
            OrderServingScript* arrived = itemRef.get();
            if (!arrived) return;
            Customer* receiver = customerRef.get();
            const int price = arrived->PRICE_OF_SERVING_ITEM();
            // Stays 0 when nobody receives the dish, which also keeps the combo text from showing.
            int combo = 0;
            // A customer who left while the dish flew has already reported; the dish is not paid twice.
            if (receiver && receiver->canBeServed()) {
                playKitchenSound(&SoundManager::orderServeSound);
                if (slot < int(receiver->orders.size()))
                    if (auto* s = receiver->orders[slot].get())
                        for (const auto& child : s->children())
                            child->setActive(false);
                playKitchenSound(&SoundManager::itemRecieveSound);
                // Reward and dish count go up before gotFood, so that call already sees this dish
                // included.
                receiver->rewardOfItems += price;
                receiver->dishesServed += 1;
                receiver->gotFood(slot);
                if (auto* manager = self.get()) {
                    if (auto* t = manager->table.get()) manager->comboCounter = t->adComboCoins(price);
                    combo = manager->comboCounter;
                }
            }
            // From here on the steps run even if the customer has left, so the dish still finishes
            // its own serving.
            setTrail(arrived->gameObject(), false);
            arrived->isServed = true;
            // Read before onServingAction, so the drink check does not depend on what that call
            // does to the item.
            const bool drink = arrived->isDrink;
            arrived->onServingAction();
            if (drink) AchievmentAndMissionHandler::HOT_SUMMER_COLD_WINTER(1);
            // Only combos 1 to 5 get a text; a combo of 6 is still stored in comboCounter but
            // shows nothing.
            if (receiver && combo >= 1 && combo <= 5) receiver->showComboText(combo, slot);
        });
    });
}

// ---------- waiting customers ----------

bool CustomerManager::isAnyCustomerWaiting() const {
    // While the preference is set or a candy effect runs, nobody counts as waiting, however many
    // stand at the counter.
    if (engine::prefs().getInt(GameConstants::noAngryCustomer, 0) != 0 || isCandyEffectRemaining)
        return false;
    for (const auto& c : customerOnTableList)
        if (c && c->isWaiting && !c->noAngryMode) return true;
    return false;
}

int CustomerManager::whichCustomerIsWaiting() const {
    if (engine::prefs().getInt(GameConstants::noAngryCustomer, 0) != 0 || isCandyEffectRemaining ||
        customerOnTableList.empty())
        return kNoCustomer;
    const Table* t = table.get();
    // The table's targetLCustomerTime is the upper limit for qualifying, and each match lowers it.
    // With a limit of 10 and times of 12, 7 and 7, the first is skipped and the result is index 2,
    // because <= lets the later of two equals win.
    float least = t ? float(t->targetLCustomerTime) : 0;
    int found = kNoCustomer;
    for (int i = 0; i < int(customerOnTableList.size()); ++i) {
        const Customer* c = customerOnTableList[i].get();
        if (!c || !c->isWaiting || c->noAngryMode) continue;
        if (c->timeOfCustomer <= least) {
            least = c->timeOfCustomer;
            found = i;
        }
    }
    // This is an index into customerOnTableList, so it goes stale as soon as a customer is removed
    // from the list.
    return found;
}

void CustomerManager::giveCupCakeToCustomer(engine::GameObject* cupCake, int waitingCustomerNumber) {
    // The range check also drops kNoCustomer, as long as the list holds no more than ten
    // customers.
    if (waitingCustomerNumber < 0 || waitingCustomerNumber >= int(customerOnTableList.size())) return;
    if (auto* c = customerOnTableList[waitingCustomerNumber].get()) c->giveCupCakeToCustomer(cupCake);
}

void CustomerManager::giveCandyToCustomers(engine::GameObject* candy) {
    if (!candy) return;
    engine::GameObject* target = nullptr;
    // The target only decides where the candy lands: the first occupied place, else the second
    // place, else where the candy already is. The effect itself reaches every waiting customer.
    for (const auto& p : customerStayPosition)
        if (p && p->isOccupied) {
            target = p->gameObject();
            break;
        }
    if (!target && customerStayPosition.size() > 1 && customerStayPosition[1])
        target = customerStayPosition[1]->gameObject();
    const engine::Vec2 to = target ? target->worldPosition() : candy->worldPosition();
    engine::Ref<CustomerManager> self(this);
    engine::Ref<engine::GameObject> candyRef(candy);
    engine::tween::moveTo(candy, to, 1.0f).onComplete([self, candyRef] {
        if (auto* c = candyRef.get()) engine::destroy(c);
        CustomerManager* m = self.get();
        if (!m) return;
        if (auto* sparkle = m->candyParticles.get()) {
            sparkle->setActive(true);
            if (auto* effect = sparkle->getComponent<engine::ParticleEffect>()) effect->play();
        }
        m->isCandyEffectRemaining = true;
        for (const auto& c : m->customerOnTableList)
            if (c && c->isWaiting) c->candiesEffect();
        // A second candy replaces the running countdown instead of adding to it. If one lands at 0
        // s and another at 20 s, the effect ends at 50 s; without the stop, the first countdown
        // would end it at 30 s.
        if (m->candyRoutine) m->stopRoutine(m->candyRoutine);
        m->candyRoutine = m->startRoutine(m->candyEffectRoutine());
    });
}

engine::Routine CustomerManager::candyEffectRoutine() {
    co_await engine::wait(kCandyEffectSeconds);
    // Cleared once the wait is over, so a later candy does not try to stop a routine that has
    // already run out.
    candyRoutine = 0;
    isCandyEffectRemaining = false;
    if (auto* sparkle = candyParticles.get()) sparkle->setActive(false);
    for (const auto& c : customerOnTableList)
        if (c && c->isWaiting) c->startTimerCountingOfCustomer();
}

// ---------- power-ups and pausing ----------

void CustomerManager::activeHappyCustomerPowerUp() {
    // The mode is set on the whole pool so that characters not yet sent are covered too, while the
    // refill that follows reaches only those waiting at the counter.
    for (const auto& c : customer)
        if (c) c->noAngryMode = true;
    giveFullTimeToAllCustomer();
}

void CustomerManager::autoServePowerUpisActive() {
    for (const auto& c : customer)
        if (c) c->autoServePowerUpisActive();
}

void CustomerManager::giveFullTimeToAllCustomer() {
    for (const auto& c : customerOnTableList)
        if (c && c->isWaiting) c->refreshCustomer();
}

void CustomerManager::stopGame() {
    isGameStoped = true;
    for (const auto& c : customerOnTableList)
        if (c && c->isWaiting) c->stopGame();
}

void CustomerManager::resumeGame() {
    isGameStoped = false;
    for (const auto& c : customerOnTableList)
        if (c && c->isWaiting) c->startTimerCountingOfCustomer();
}

// ---------- relays ----------

void CustomerManager::removecustomerFromList(Customer* leaving) {
    // Erasing shifts later customers down and invalidates iterators, so this must not be called
    // from inside a loop over customerOnTableList.
    customerOnTableList.erase(
        std::remove_if(customerOnTableList.begin(), customerOnTableList.end(),
                       [leaving](const engine::Ref<Customer>& c) { return c == leaving; }),
        customerOnTableList.end());
}

void CustomerManager::sendNextCustomer() {
    if (auto* t = table.get()) t->sendNextCustomer();
}

void CustomerManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
    if (auto* t = table.get()) t->getAndSetTargetesThing(rewardOfItems, dishesServed, isAngery);
}

void CustomerManager::customerIsAngry(int sideTargetNumber) {
    if (auto* t = table.get()) t->setSideTargetStatus(sideTargetNumber);
}

void CustomerManager::serveReadyItems() {
    if (auto* t = table.get()) t->serveReadyItems();
}

void CustomerManager::sendIDForTutorial(const std::string& id) {
    if (auto* t = table.get()) t->sendIDForTutorial(id);
}

int CustomerManager::kitchenNumber() const {
    const Table* t = table.get();
    return t ? t->gpNumber : 0;
}

bool CustomerManager::customerWaitsForLesson(const std::string& id) const {
    if (!isTutorialRun()) return false;
    if (tutorialHasStepFor(id)) return true;
    const Table* t = table.get();
    // A sub-level counts as won when the stored number is above it: with 3 stored, sub-level 2
    // gives false and sub-level 3 still gives true.
    return !(t && progress::subLevels(t->levelNumber, 0) > t->subLevelNumber);
}

std::vector<std::string> CustomerManager::ordersWaitingForLesson() const {
    std::vector<std::string> out;
    for (const auto& c : customerOnTableList)
        if (c && c->isWaiting && c->waitsForLesson)
            out.insert(out.end(), c->orderID.begin(), c->orderID.end());
    return out;
}

bool CustomerManager::isTutorialRun() const {
    const Table* t = table.get();
    return t && (t->levelNumber == t->tutorialLevel || t->isUnlockItemTutorial);
}
