/*
 * Runs one customer's visit from walking in to walking out. sendCustomerWithOrder starts the walk,
 * at whose end the order bubble opens, loadOrders fills it and the patience routine begins. The
 * visit ends through collectReward, called by gotFood once no slot is left or by the routine when
 * time runs out; it flies the reward, reports the result and lets quitCustomer give the place
 * back. isLeaving keeps a visit from ending twice. Tween callbacks hold engine::Ref handles and
 * test them, because the objects may be gone when they run.
 */
#include "kitchen/customers/Customer.h"

#include <algorithm>

#include "kitchen/KitchenSound.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/customers/CustomerManager.h"
#include "kitchen/customers/CustomerStayPosition.h"
#include "platform/Animation.h"
#include "platform/Comfort.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "state/AchievmentAndMissionHandler.h"
#include "state/GameEconomy.h"
#include "state/ProductsGame.h"

namespace {

// Values of targetedNumber that change what is shown: with 2 the target icon is up from the start
// of the visit, with 0 the coin effect plays at the reward.
constexpr int kThumbsUpTarget = 2;
constexpr int kCoinsTarget = 0;
const std::string kWalkingClip = "walking";

void show(engine::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

template <class C> engine::GameObject* objectOf(const engine::Ref<C>& component) {
    C* c = component.get();
    return c ? c->gameObject() : nullptr;
}

// A missing or null place gives a default Vec2 instead of reading past the list.
engine::Vec2 placeOf(const std::vector<engine::Ref<engine::GameObject>>& places, size_t i) {
    if (i < places.size())
        if (auto* p = places[i].get()) return p->worldPosition();
    return {};
}

} // namespace

// ---------- arrival ----------

void Customer::resetThing() {
    // A negative x scale mirrors the body for the walk in; the end of that walk sets the plain
    // scale again.
    if (auto* character = body.get()) {
        const float mirror = isOnRight ? -scale : scale;
        character->localScale = {mirror, scale, scale};
    }
    // gotFood may have slid a slot to another place during the last visit, so the slots return to
    // their rest places here.
    for (size_t i = 0; i < orders.size() && i < ordersPositions.size(); ++i)
        if (auto* slot = orders[i].get())
            if (auto* rest = ordersPositions[i].get()) slot->localPosition = rest->localPosition;
    rewardOfItems = 0;
    timeOfCustomer = float(totalTime);
    orderID.clear();
    if (auto* bar = patienceBar.get(); bar && !patienceBars.empty()) bar->sprite = patienceBars[0];
    isAngery = false;
    isTimeOut = false;
    dishesServed = 0;
}

void Customer::fitOrderBox(size_t orderCount) {
    engine::GameObject* box = orderBox.get();
    if (orderSlotPitch <= 0 || !box || ordersPositions.empty()) return;
    // At least one slot is assumed, so an empty order still gets a bubble of normal width, and
    // orders beyond the number of places do not widen it.
    const int shown = std::clamp(int(orderCount), 1, int(ordersPositions.size()));
    const float width = orderSlotPitch * float(shown) + orderBoxPadding;
    box->size.x = width;
    box->localPosition.x = orderBoxCentreX;
    // Centres the shown places on the bubble: with a pitch of 100, two dishes rest at -50 and 50,
    // three at -100, 0 and 100. Places past the shown count continue to the right and stay unused
    // by this order.
    for (int i = 0; i < int(ordersPositions.size()); ++i)
        if (auto* rest = ordersPositions[i].get())
            rest->localPosition.x = (float(i) - float(shown - 1) * 0.5f) * orderSlotPitch;
    // The bar spans the row of dishes.
    engine::GameObject* firstSlot = orders.empty() ? nullptr : orders[0].get();
    const float slotSide = firstSlot ? firstSlot->size.x : orderSlotPitch;
    if (engine::GameObject* frame = barFrame(); frame && frame->isDescendantOf(box)) {
        // From the left edge of the first dish to the right edge of the last: three dishes of side
        // 80 at a pitch of 100 give 2 * 100 + 80 = 280.
        frame->size.x = orderSlotPitch * float(shown - 1) + slotSide;
        if (auto* bar = patienceBar.get()) bar->gameObject()->size.x = frame->size.x;
    }
}

void Customer::sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber) {
    // Must run before resetThing, which copies the rest places computed here to the slots.
    fitOrderBox(orderIDs.size());
    resetThing();
    isLeaving = false;
    setFace(0);
    gameObject()->setActive(true);

    targetedNumber = targetedObjectNumber;
    if (auto* icon = targetedImage.get()) {
        if (targetedNumber >= 0 && targetedNumber < int(imagesOfTarget.size())) {
            icon->sprite = imagesOfTarget[targetedNumber];
            icon->setNativeSize();
        }
        icon->gameObject()->setActive(targetedNumber == kThumbsUpTarget);
    }

    // Patience by how much was ordered: a single dish is quick to make, three or more need the full time.
    const size_t n = orderIDs.size();
    // Replaces the full time that resetThing has just set. With a totalTime of 60, one dish gets
    // 20, two get 30 and three get 60.
    if (n == 1)
        timeOfCustomer = float(totalTime / 3);
    else if (n == 2)
        timeOfCustomer = float(totalTime) * 0.5f;
    else
        timeOfCustomer = float(totalTime);
    orderID = orderIDs;

    // Without a stay position the customer is moved to where it already stands, so the callback
    // that opens the bubble still runs.
    float walk = 1;
    engine::Vec2 place = gameObject()->worldPosition();
    if (auto* stay = customerStayPosition.get()) {
        walk = stay->timeToReachPosition;
        place = stay->gameObject()->worldPosition();
    }
    playClip(body.get(), kWalkingClip);
    playKitchenSound(&SoundManager::customerEnterSound, 0.6f);
    walkBehindTheCounterLine();
    engine::Ref<Customer> self(this);
    // Patience does not run during the walk; it starts at the end of the chain that begins here,
    // through openOrderBox and loadOrders.
    engine::tween::moveTo(gameObject(), place, walk).onComplete([self] {
        Customer* c = self.get();
        if (!c) return;
        c->stepUpToTheCounter();
        if (auto* character = c->body.get()) character->localScale = {c->scale, c->scale, c->scale};
        stopAnimation(c->body.get());
        c->openOrderBox();
    });
}

// Pops the bubble from 0.3 up to 1.0 and back to 0.9, and loads the orders once that is over.
// Without a bubble they are loaded at once, so the patience starts in both cases.
void Customer::openOrderBox() {
    engine::GameObject* box = orderBox.get();
    if (!box) {
        loadOrders();
        return;
    }
    box->setActive(true);
    box->localScale = {0.3f, 0.3f, 1};
    engine::Ref<Customer> self(this);
    engine::tween::sequence(box)
        .append(engine::tween::scaleTo(box, 1.0f, 0.2f))
        .append(engine::tween::scaleTo(box, 0.9f, 0.2f))
        .appendCallback([self] {
            if (auto* c = self.get()) c->loadOrders();
        });
}

// Icon 0 is the base of the dish and sits in the middle; the others take place and size from the
// layout for their number. `parts` leaves out the base: three icons mean parts = 2, so layout 1 is
// used, and icons 1 and 2 take partPlaces[1][0] and partPlaces[1][1]. An icon without an entry
// keeps the place it has.
void Customer::placeIcon(engine::GameObject* icon, int index, int parts) const {
    float fit = baseIconFit;
    if (index > 0) {
        const size_t layout = size_t(parts - 1);
        fit = layout < partFits.size() ? partFits[layout] : 0;
        if (layout < partPlaces.size() && size_t(index - 1) < partPlaces[layout].size())
            icon->localPosition = partPlaces[layout][size_t(index - 1)];
    } else {
        icon->localPosition = {};
    }
    const float side = std::max(icon->size.x, icon->size.y);
    // Brings the longer side to `fit` and keeps the proportions: 200 by 100 with a fit of 80 is
    // scaled by 0.4 to 80 by 40. A fit of 0 leaves the scale alone.
    if (fit > 0 && side > 0) icon->localScale = {fit / side, fit / side, 1};
}

void Customer::loadOrders() {
    playKitchenSound(&SoundManager::loadOrderSound);
    CustomerManager* manager = customerManager.get();
    const int kitchen = manager ? manager->kitchenNumber() : 0;
    const bool teaching = manager && manager->isTutorialRun();
    for (size_t i = 0; i < orderID.size() && i < orders.size(); ++i) {
        engine::GameObject* slot = orders[i].get();
        if (!slot) continue;
        slot->setActive(true);
        // Slots are reused from visit to visit, so old icons and the served mark are hidden before
        // the new ones appear.
        for (const auto& child : slot->children())
            child->setActive(false);
        const std::vector<std::string> products = engine::service<ProductsGame>()
                                                      .getIngridientsList(orderID[i], kitchen)
                                                      .value_or(std::vector<std::string>{});
        // The last child is the served mark; ingredient icons use the ones before it.
        const int iconSlots = slot->childCount() - 1;
        // Products beyond the icon places are not shown: five products in a slot of four children
        // give three icons. For a slot without children this is -1, and the loop does not run.
        const int shownIcons = std::min(int(products.size()), iconSlots);
        for (int j = 0; j < shownIcons; ++j) {
            engine::GameObject* icon = slot->child(j);
            icon->setActive(true);
            auto* name = icon->getComponent<IngridientName>();
            if (!name) name = icon->addComponent<IngridientName>();
            name->ingridientName = products[j];
            if (auto* image = icon->getComponent<engine::Image>()) {
                image->sprite =
                    engine::service<ProductsGame>().getSprite(products[j], kitchen).value_or(image->sprite);
                // placeIcon computes its scale from the size, so the size of the new sprite has to
                // be set before it is called.
                image->setNativeSize();
            }
            placeIcon(icon, j, shownIcons - 1);
        }
        if (teaching) {
            // Has to be set before the patience starts below, because the routine reads
            // noAngryMode once, at its beginning.
            if (manager->customerWaitsForLesson(orderID[i])) noAngryMode = waitsForLesson = true;
            manager->sendIDForTutorial(orderID[i]);
        }
    }
    isWaiting = true;
    startTimerCountingOfCustomer();
}

// ---------- patience ----------

engine::GameObject* Customer::barFrame() const {
    engine::GameObject* bar = objectOf(patienceBar);
    return bar ? bar->parent() : nullptr;
}

// The id alone does not tell: when the routine ends early because patience is held, the id stays
// set, so the engine is asked as well.
bool Customer::isPatienceRunning() const {
    return patienceRoutineId != 0 && isRoutineRunning(patienceRoutineId);
}

void Customer::stopPatience() {
    if (patienceRoutineId) stopRoutine(patienceRoutineId);
    patienceRoutineId = 0;
}

void Customer::startTimerCountingOfCustomer() {
    // Stops the old routine first, since two of them would each take time off the same patience.
    stopPatience();
    if (gameObject()->activeInHierarchy()) patienceRoutineId = startRoutine(patienceRoutine());
    // Comes after the start of the routine, so ready items are offered to a customer whose orders
    // are loaded and whose patience has been set going.
    if (isAutoServeOn)
        if (auto* manager = customerManager.get()) manager->serveReadyItems();
}

// Takes 1 off timeOfCustomer after each wait. Starting from 20, the bar is full at 20 and half
// full at 10, where the customer turns angry, and at 0 the visit ends.
engine::Routine Customer::patienceRoutine() {
    // Measured from the patience left now, so a restarted routine starts with a full bar.
    const float halfTime = timeOfCustomer * 0.5f;
    const float fullTime = timeOfCustomer;
    engine::Image* bar = patienceBar.get();
    if (bar && !patienceBars.empty()) bar->sprite = patienceBars[0];
    show(barFrame(), true);
    CustomerManager* manager = customerManager.get();
    // While patience is held the routine ends at once with a full bar. It does not watch for the
    // hold to end, so the countdown goes on only after a new start.
    if (noAngryMode || (manager && (manager->isCandyEffectRemaining || manager->isGameStoped))) {
        if (bar) bar->fillAmount = 1;
        co_return;
    }
    for (;;) {
        // The bar is looked up again on each pass, as it may have gone during the wait.
        if (auto* b = patienceBar.get()) b->fillAmount = fullTime > 0 ? timeOfCustomer / fullTime : 0;
        if (timeOfCustomer <= halfTime) {
            // Sound, vibration and bar sprite change once per anger. The face is set on each pass,
            // which brings the angry one back after gotFood has shown the happy one.
            if (!isAngery) {
                angrySound();
                engine::vibrate(40);
                if (auto* b = patienceBar.get(); b && patienceBars.size() > 1) b->sprite = patienceBars[1];
                playKitchenSound(&SoundManager::wrongPickSound);
            }
            setFace(2);
            isAngery = true;
            show(objectOf(targetedImage), false);
        }
        if (timeOfCustomer <= 0) {
            if (auto* m = customerManager.get()) m->customerIsAngry(GameEconomy::customerAngryStatusNumber);
            AchievmentAndMissionHandler::BEING_LAZY(1);
            angrySound();
            isTimeOut = true;
            // This routine is ending on its own; collectReward must not stop it from inside.
            patienceRoutineId = 0;
            collectReward();
            co_return;
        }
        co_await engine::wait(1);
        timeOfCustomer -= 1;
    }
}

void Customer::stopTimer() {
    stopPatience();
    // A refill from refreshCustomer may still be running on the bar, and its end would start the
    // patience again.
    if (auto* bar = objectOf(patienceBar)) engine::tween::kill(bar);
}

// ---------- served ----------

void Customer::gotFood(int orderNumber) {
    happySound();
    setFace(1);
    if (orderNumber < 0 || orderNumber >= int(orders.size())) return;
    engine::GameObject* slot = orders[orderNumber].get();
    if (!slot || slot->childCount() == 0) return;
    // The icons give way to the served mark, which is the last child.
    for (const auto& child : slot->children())
        child->setActive(false);
    engine::GameObject* mark = slot->child(slot->childCount() - 1);
    mark->setActive(true);
    mark->localScale = {1, 1, 1};
    engine::Ref<Customer> self(this);
    engine::Ref<engine::GameObject> markRef(mark), slotRef(slot);
    // The slot stays active while the mark pops, 0.3 in all. The order counts as complete only
    // when a callback finds no active slot, so of two dishes served close together the later
    // callback ends the visit.
    engine::tween::sequence(mark)
        .append(engine::tween::scaleTo(mark, 1.2f, 0.2f))
        .append(engine::tween::scaleTo(mark, 1.0f, 0.1f))
        .appendCallback([self, markRef, slotRef, orderNumber] {
            show(markRef.get(), false);
            show(slotRef.get(), false);
            Customer* c = self.get();
            // Time may have run out during the pop; collectReward has then already begun, and the
            // visit must not count as a completed order.
            if (!c || c->isLeaving) return;
            engine::GameObject* stillShown = nullptr;
            for (const auto& s : c->orders)
                if (s && s->activeSelf()) {
                    stillShown = s.get();
                    break;
                }
            if (!stillShown) {
                // Open until the end of this branch, so it spans the four counters and the
                // collectReward call.
                engine::StoreTransaction served;
                AchievmentAndMissionHandler::GOOD_DAY(1);
                AchievmentAndMissionHandler::CUSTOMER_BONUS(1);
                AchievmentAndMissionHandler::FAMOUS_RESTAURANT_IN_TOWN(1);
                AchievmentAndMissionHandler::POPULAR_RESTAURANT(1);
                c->collectReward();
            } else if (orderNumber != int(c->orders.size()) - 1 && c->ordersPositions.size() > 1) {
                // The first slot still shown slides to the place with index 1: of three dishes,
                // serving slot 1 moves slot 0 there. After the last slot is served nothing moves.
                if (auto* centre = c->ordersPositions[1].get())
                    engine::tween::moveLocalTo(stillShown, centre->localPosition, 0.3f);
            }
        });
}

void Customer::showComboText(int comboNumber, int orderNumber) {
    engine::Text* text = coinsText.get();
    if (!text) return;
    engine::GameObject* label = text->gameObject();
    text->text = "+" + std::to_string(comboNumber) + "DISH \n COMBO";
    // An earlier combo may still be running on this label, and its end would hide the new text.
    engine::tween::kill(label);
    if (orderNumber >= 0 && orderNumber < int(orders.size()))
        if (auto* slot = orders[orderNumber].get()) label->setWorldPosition(slot->worldPosition());
    // A killed tween can leave the label at a scale in between, so the pop starts again from 1.
    label->localScale = {1, 1, 1};
    label->setActive(true);
    engine::Ref<engine::GameObject> labelRef(label);
    engine::tween::sequence(label)
        .append(engine::tween::scaleTo(label, 1.7f, 0.4f))
        .append(engine::tween::scaleTo(label, 1.2f, 1.0f))
        .appendCallback([labelRef] { show(labelRef.get(), false); });
}

// ---------- leaving ----------

void Customer::collectReward() {
    // The last dish and the end of patience can both lead here; the first to arrive decides, so
    // one visit gives one report.
    if (isLeaving) return;
    isLeaving = true;
    stopPatience();
    CustomerManager* manager = customerManager.get();
    if (manager) manager->removecustomerFromList(this);
    show(coinsParticles.get(), false);
    playKitchenSound(&SoundManager::coinsAddSound);
    // Every slot is empty now; a bubble left up while the reward flies would cover the next customer's.
    closeOrderBox();
    engine::Text* collect = coinsCollectText.get();
    if (collect) collect->text = "+" + std::to_string(rewardOfItems);

    // An angry customer of a thumbs-up level brings no thumb, so it shows nothing flying to the bar.
    const int shownAmount = (targetedNumber == kThumbsUpTarget && isAngery) ? 0 : rewardOfItems;
    if (targetedNumber == kCoinsTarget && rewardOfItems > 0) {
        show(coinsParticles.get(), true);
        if (auto* sparkle = coinsParticles ? coinsParticles->getComponent<engine::ParticleEffect>() : nullptr)
            sparkle->play();
    }
    // A customer who got no dish shows neither icon nor amount.
    const bool showResult = shownAmount > 0 && dishesServed > 0;
    show(objectOf(targetedImage), showResult);
    show(objectOf(coinsCollectText), showResult);

    // The label flies to place 0 and is put back, hidden, at place 1, ready for the next visit.
    if (engine::GameObject* label = objectOf(coinsCollectText)) {
        engine::tween::kill(label);
        engine::Ref<engine::GameObject> labelRef(label);
        const engine::Vec2 rest = placeOf(textPositions, 1);
        engine::tween::moveTo(label, placeOf(textPositions, 0), 1.0f).onComplete([labelRef, rest] {
            if (auto* l = labelRef.get()) {
                l->setActive(false);
                l->setWorldPosition(rest);
            }
        });
    }

    engine::Ref<Customer> self(this);
    // Runs when the icon has arrived, so the result is reported at the end of the flight and not
    // at its start. Reward, dishes and anger are read at that moment, so they must keep their
    // values until then. The icon goes back to place 0 before the customer leaves.
    auto report = [self] {
        Customer* c = self.get();
        if (!c) return;
        if (auto* m = c->customerManager.get())
            m->getAndSetTargetesThing(c->rewardOfItems, c->dishesServed, c->isAngery);
        if (auto* icon = objectOf(c->targetedImage)) {
            icon->setActive(false);
            icon->setWorldPosition(placeOf(c->positionsOfMoveTargetImages, 0));
        }
        c->quitCustomer();
    };
    engine::GameObject* icon = objectOf(targetedImage);
    if (!icon) {
        // The delay equals the icon's flight of 0.2 + 0.4, so the report comes at the same time
        // with or without an icon.
        engine::tween::delayedCall(gameObject(), 0.6f, report);
        return;
    }
    engine::tween::kill(icon);
    engine::tween::sequence(icon)
        .append(engine::tween::moveTo(icon, placeOf(positionsOfMoveTargetImages, 2), 0.2f))
        .append(engine::tween::moveTo(icon, placeOf(positionsOfMoveTargetImages, 1), 0.4f))
        .appendCallback(report);
}

// Both collectReward and quitCustomer call this. Closing takes 0.4 and the report comes after 0.6,
// so on the usual way the second call finds the bubble already hidden.
void Customer::closeOrderBox() {
    engine::GameObject* box = orderBox.get();
    if (!box || !box->activeSelf()) return;
    // Also drops an opening still under way, whose end would load the orders and start the
    // patience of a customer who is leaving.
    engine::tween::kill(box);
    engine::Ref<engine::GameObject> boxRef(box);
    engine::tween::sequence(box)
        .append(engine::tween::scaleTo(box, 1.0f, 0.2f))
        .append(engine::tween::scaleTo(box, 0.3f, 0.2f))
        .appendCallback([boxRef] { show(boxRef.get(), false); });
}

void Customer::quitCustomer() {
    isWaiting = false;
    for (const auto& slot : orders) {
        if (!slot) continue;
        for (const auto& child : slot->children())
            child->setActive(false);
        slot->setActive(false);
    }
    show(objectOf(coinsText), false);
    show(barFrame(), false);
    // The bar is left full for the next visit, and a fill still running is stopped so that it
    // cannot act on it.
    if (auto* bar = patienceBar.get()) {
        engine::tween::kill(bar->gameObject());
        bar->fillAmount = 1;
    }
    closeOrderBox();
    CustomerStayPosition* stay = customerStayPosition.get();
    // A customer without a stay position does not walk out and calls nobody in. As the reference
    // is cleared below, a second call for the same visit also ends here.
    if (!stay) return;
    const float walk = stay->timeToOutPosition;
    // The walking time is read before the place is let go, and the place is released before
    // sendNextCustomer, so it is already given back when the manager is asked for the next
    // customer.
    stay->release();
    customerStayPosition = nullptr;
    orderID.clear();
    stopPatience();
    if (auto* manager = customerManager.get()) manager->sendNextCustomer();
    walkOut();
    walkBehindTheCounterLine();
    // A reset can come during the walk in; that walk must stop, or its end would open the bubble.
    engine::tween::kill(gameObject());
    engine::Ref<Customer> self(this);
    engine::tween::moveTo(gameObject(), placeOf(positionsOfCustomer, 0), walk).onComplete([self] {
        Customer* c = self.get();
        if (!c) return;
        stopAnimation(c->body.get());
        // isSent stays set until the walk out is over, and only then does the customer return to
        // its starting place, hidden.
        c->isSent = false;
        c->gameObject()->setActive(false);
        show(c->coinsParticles.get(), false);
        c->gameObject()->setWorldPosition(placeOf(c->positionsOfCustomer, 1));
    });
}

// Walkers pass behind the customers standing at the counter (and their bubbles), never over them.
void Customer::walkBehindTheCounterLine() {
    gameObject()->setAsFirstSibling();
}

void Customer::stepUpToTheCounter() {
    gameObject()->setAsLastSibling();
    // The customer has just become the last sibling, so a candy effect under the same parent is
    // moved after it again.
    if (CustomerManager* manager = customerManager.get())
        if (engine::GameObject* sparkle = manager->candyParticles.get();
            sparkle && sparkle->parent() == gameObject()->parent())
            sparkle->setAsLastSibling();
}

void Customer::walkOut() {
    playKitchenSound(&SoundManager::customerLeaveSound, 0.6f);
    playClip(body.get(), kWalkingClip);
    // The plain scale was set on arrival, so a customer with isOnRight is mirrored again for the
    // walk out.
    if (auto* character = body.get(); character && isOnRight) character->localScale = {-scale, scale, scale};
}

void Customer::resetCustomer() {
    stopPatience();
    // Flights still under way would report this visit after all; it ends here without a result.
    if (auto* icon = objectOf(targetedImage)) engine::tween::kill(icon);
    if (auto* label = objectOf(coinsCollectText)) {
        engine::tween::kill(label);
        label->setActive(false);
    }
    resetThing();
    // For a customer on a visit this makes a late gotFood callback or collectReward return early;
    // one that was not sent is simply left ready.
    isLeaving = isSent;
    if (isSent) quitCustomer();
}

void Customer::refreshCustomer() {
    // The countdown rests while the bar fills and is started anew by `refill`, so the two do not
    // change the bar at the same time.
    stopPatience();
    engine::Image* bar = patienceBar.get();
    engine::Ref<Customer> self(this);
    auto refill = [self] {
        Customer* c = self.get();
        if (!c) return;
        c->isAngery = false;
        if (c->targetedNumber == kThumbsUpTarget) show(objectOf(c->targetedImage), true);
        // The full time is given whatever was ordered: with a totalTime of 60, a customer with one
        // dish who began with 20 now has 60. The new routine takes this as its full bar.
        c->timeOfCustomer = float(c->totalTime);
        // The customer may have stopped being servable during the fill, and then no countdown must
        // start.
        if (!c->canBeServed()) return;
        c->setFace(0);
        if (c->gameObject()->activeInHierarchy())
            c->patienceRoutineId = c->startRoutine(c->patienceRoutine());
    };
    if (!bar) {
        refill();
        return;
    }
    engine::tween::kill(bar->gameObject());
    engine::tween::fillTo(bar, 1, 0.2f).onComplete(refill);
}

// Gives the full time back but leaves the countdown stopped. It goes on when the routine is
// started again, and a start while the manager's isCandyEffectRemaining is set ends at once.
void Customer::candiesEffect() {
    stopPatience();
    timeOfCustomer = float(totalTime);
    setFace(1);
    if (auto* bar = patienceBar.get()) {
        engine::tween::kill(bar->gameObject());
        engine::tween::fillTo(bar, 1, 0.2f);
        if (!patienceBars.empty()) bar->sprite = patienceBars[0];
    }
}

// Takes over the flying picture and destroys it after its last tween, even if the customer has
// gone by then. Patience is refreshed when the cup-cake arrives, not at the tap.
void Customer::giveCupCakeToCustomer(engine::GameObject* cupCake) {
    if (!cupCake) return;
    playKitchenSound(&SoundManager::sparckleSound);
    engine::Ref<Customer> self(this);
    engine::Ref<engine::GameObject> cake(cupCake);
    engine::tween::moveTo(cupCake, placeOf(textPositions, 1), 1.0f).onComplete([self, cake] {
        engine::GameObject* c = cake.get();
        if (!c) return;
        if (auto* customer = self.get()) customer->refreshCustomer();
        // Without the customer there is no place to fly to, so the picture shrinks where it is.
        const engine::Vec2 away = self ? placeOf(self->textPositions, 0) : c->worldPosition();
        engine::tween::sequence(c)
            .append(engine::tween::scaleTo(c, 0.7f, 0.7f))
            .append(engine::tween::moveTo(c, away, 0.4f))
            .append(engine::tween::scaleTo(c, 0.6f, 0.2f))
            .appendCallback([cake] {
                if (auto* gone = cake.get()) engine::destroy(gone);
            });
    });
}

void Customer::removeIdFromList(const std::string& id) {
    // Removes one match and no more: taking a from a, a, b leaves a, b, so the second a is still
    // due. The return must follow the erase, which invalidates the iterator.
    for (auto it = orderID.begin(); it != orderID.end(); ++it)
        if (*it == id) {
            orderID.erase(it);
            return;
        }
}

// ---------- looks and voice ----------

void Customer::setFace(int faceNumber) {
    // Face 0 is set on arrival and after a refresh, 1 when food or candy is given, 2 when half the
    // patience is gone. A number without a sprite changes nothing.
    if (faceNumber < 0 || faceNumber >= int(bodySprites.size())) return;
    engine::GameObject* character = body.get();
    // The face is the second child of the body, so a body with fewer children keeps its look.
    if (!character || character->childCount() < 2) return;
    if (auto* face = character->child(1)->getComponent<engine::Image>())
        face->sprite = bodySprites[faceNumber];
}

void Customer::happySound() {
    playKitchenSound(isMan ? &SoundManager::maleHappySound : &SoundManager::femaleHappySound);
}

void Customer::angrySound() {
    playKitchenSound(isMan ? &SoundManager::maleAngrySound : &SoundManager::femaleAngrySound);
}

void Customer::waitSound() {
    playKitchenSound(isMan ? &SoundManager::maleWaitingSound : &SoundManager::femaleWaitingSound);
}
