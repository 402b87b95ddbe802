// Customers at the counter, driven through the engine: patience by dish count, anger at half, which
// customer a tapped dish goes to, and what a leaving customer hands to the level.
#include <cstdlib>
#include <string>
#include <vector>

#include "kitchen/LevelRunKitchen.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/Pictures.h"

using namespace level_run_test;

namespace {

// Runs short customer-limited levels in a test kitchen and follows the customers from their first
// order to their departure. firstWaiting starts a level and returns once the first customer shows
// its orders, serve hands over a dish with a price, and runUntil steps the game until a condition
// holds. A customer leaves the atCounter list when it starts collecting its result, but the
// table's coins, thumbs and departure count change later, when that result arrives. Tests that
// read the totals therefore wait for both moments.
struct Customers : LevelRunKitchen {
    // Plays a customer-limited level of the given customers and waits until the first one shows its orders.
    Customer* firstWaiting(Level level) {
        play(level);
        Customer* first = nullptr;
        // The list is read afresh on each check, because it is empty until somebody arrives. If
        // ten seconds pass without success, the expectation fails and the caller may get null,
        // which is why the callers assert on the result.
        EXPECT_TRUE(runUntil(
            [&] {
                auto list = atCounter();
                first = list.empty() ? nullptr : list.front();
                return first && first->isWaiting;
            },
            10));
        return first;
    }
    // Anger has to show in three places at once: the flag, the angry face on the body's second
    // child, and the second bar sprite. Checking all three catches a flag that changes without its
    // pictures.
    static bool looksAngry(const Customer* c) {
        const auto* face = c->body->child(1)->getComponent<engine::Image>();
        return c->isAngery && face->sprite == c->bodySprites[2] &&
               c->patienceBar->sprite == c->patienceBars[1];
    }
};

} // namespace

TEST_F(Customers, PatienceDependsOnTheDishCountAndAngerComesAtHalf) {
    struct Case {
        std::vector<std::string> orders;
        float patience;
        double calmUntil; // still calm this long after the orders showed; angry a second later
    };
    // The level gives 30 s. One dish gets a third of it, two dishes half and three dishes all of
    // it. Anger comes at half of that patience: with one dish at 5 s, so the customer is calm at
    // 4.5 s and angry by 5.5 s.
    const Case cases[] = {
        {{"T1_A1"}, 10, 4.5},
        {{"T1_A1", "T1_C1"}, 15, 7.5},
        {{"T1_A1", "T1_C1", "T1_D1"}, 30, 14.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.orders.size()) + " dishes");
        // Each case needs its own kitchen, or customers and totals of the previous level would
        // carry over.
        fresh();
        Customer* customer = firstWaiting({.coins = 100, .customerTime = 30, .customers = {c.orders}});
        ASSERT_NE(customer, nullptr);
        EXPECT_FLOAT_EQ(customer->timeOfCustomer, c.patience);
        EXPECT_FLOAT_EQ(customer->patienceBar->fillAmount, 1);
        run(c.calmUntil);
        EXPECT_FALSE(customer->isAngery);
        EXPECT_EQ(customer->patienceBar->sprite, customer->patienceBars[0]);
        run(1);
        EXPECT_TRUE(looksAngry(customer));
        EXPECT_LE(customer->patienceBar->fillAmount, 0.5f);
    }
}

TEST_F(Customers, ATappedDishGoesToTheEarliestWaitingCustomerWhoOrderedItFirstSlotFirst) {
    play({.coins = 100, .customerTime = 60, .customers = {{"T1_A1", "T1_A1"}, {"T1_A1"}}});
    // The size is tested first, so index 1 is not read before a second customer exists. Both must
    // be present before serving, or the choice between them would not be tested.
    ASSERT_TRUE(runUntil([&] { return atCounter().size() == 2 && atCounter()[1]->isWaiting; }, 20));
    Customer* first = atCounter()[0];
    Customer* second = atCounter()[1];

    // A dish that nobody ordered must leave both customers' orders alone, which the exact order
    // lists below confirm.
    TestDish* unwanted = serve("T1_C1", 5);
    EXPECT_EQ(unwanted->misses, 1) << "nobody ordered it: it counts toward the double-tap throw-away";
    EXPECT_EQ(unwanted->servingActions, 0);

    struct Serving {
        std::vector<std::string> first, second;
    };
    // Expected orders after each of three equal dishes. The first two fill the first customer's
    // slots from left to right, although the second customer wants the same dish. The third goes
    // to the second customer, and by then the first one's list has been emptied.
    const Serving after[] = {
        {{Customer::kOrderServed, "T1_A1"}, {"T1_A1"}},
        {{Customer::kOrderServed, Customer::kOrderServed}, {"T1_A1"}},
        {{}, {Customer::kOrderServed}},
    };
    for (const Serving& s : after) {
        TestDish* d = serve("T1_A1", 12);
        EXPECT_EQ(d->servingActions, 1);
        EXPECT_EQ(first->orderID, s.first);
        EXPECT_EQ(second->orderID, s.second);
    }
    // Two dishes at 12 make 24. The third dish is not in the sum, because the second customer has
    // not handed in its payment yet.
    EXPECT_EQ(table->currentCoins, 24) << "it paid for its two dishes";
}

TEST_F(Customers, ALeavingCustomerPaysForWhatItReceivedAndOnlyAHappyOneBringsAThumb) {
    struct Case {
        const char* name;
        Level level;
        bool doubleCoins;
        int served; // of the two ordered dishes, before patience runs out
        int coins, thumbs, dishes;
        bool coinsTextShown;
    };
    // Both dishes are ordered by a single customer, so serving one leaves it waiting until its
    // patience ends and serving two completes it.
    const std::vector<std::vector<std::string>> one = {{"T1_A1", "T1_C1"}};
    // Each dish pays 12 even if the customer leaves unhappy. A thumb needs a thumbs-up level and
    // both dishes in time, and received dishes are counted only in the dishes level. Double coins
    // turns 2 * 12 = 24 into 48.
    const Case cases[] = {
        {"coins level, one dish then out of patience",
         {.coins = 100, .customerTime = 20, .customers = one},
         false,
         1,
         12,
         0,
         0,
         true},
        {"thumbs-up level, angry after one dish",
         {.thumbsUp = 3, .customerTime = 20, .customers = one},
         false,
         1,
         12,
         0,
         0,
         false},
        {"thumbs-up level, both dishes in time",
         {.thumbsUp = 3, .customerTime = 20, .customers = one},
         false,
         2,
         24,
         1,
         0,
         true},
        {"dishes level counts what it received",
         {.dishes = 5, .customerTime = 20, .customers = one},
         false,
         1,
         12,
         0,
         1,
         true},
        {"double coins", {.coins = 100, .customerTime = 20, .customers = one}, true, 2, 48, 0, 0, true},
    };
    const char* ids[] = {"T1_A1", "T1_C1"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        Customer* customer = firstWaiting(c.level);
        ASSERT_NE(customer, nullptr);
        // The boost starts before any dish is served, so the whole payment is doubled.
        if (c.doubleCoins) table->activePowerUp(3);
        for (int i = 0; i < c.served; ++i)
            serve(ids[i], 12);
        // The list empties when the customer stops waiting, while it is still collecting. The coin
        // text has to be checked in that short time, before the customer is gone.
        ASSERT_TRUE(runUntil([&] { return atCounter().empty(); }, 30));
        EXPECT_EQ(customer->coinsCollectText->gameObject()->activeSelf(), c.coinsTextShown);
        // The departure count shows that the result has been handed over. Reading the totals
        // earlier would find them unchanged.
        ASSERT_TRUE(runUntil([&] { return table->customersInOut == 1; }, 3));
        EXPECT_EQ(table->currentCoins, c.coins);
        EXPECT_EQ(table->thumbsUp, c.thumbs);
        EXPECT_EQ(table->serveDishes, c.dishes);
    }
}

TEST_F(Customers, ACustomerSentAwayWhileItsResultFliesReportsNothing) {
    Customer* customer = firstWaiting({.thumbsUp = 3, .customerTime = 60, .customers = {{"T1_A1"}}});
    ASSERT_NE(customer, nullptr);
    serve("T1_A1", 12);
    ASSERT_TRUE(runUntil([&] { return atCounter().empty(); }, 2)) << "served in full, it is collecting";
    // The reset comes after the order is complete but before the payment arrives, so the customer
    // already has a result on its way.
    manager->resetCustomer();
    // Two seconds are enough for a result that was not cancelled to land and show up in the
    // totals.
    run(2);
    EXPECT_EQ(table->currentCoins, 0);
    EXPECT_EQ(table->thumbsUp, 0) << "no thumb for a visit that was cut short";
    EXPECT_EQ(table->customersInOut, 1) << "its departure still counts once";
}

TEST_F(Customers, AServedCustomersEmptyBubbleGoesWhileItsRewardIsStillShown) {
    Customer* customer = firstWaiting({.thumbsUp = 3, .customerTime = 60, .customers = {{"T1_A1"}}});
    ASSERT_NE(customer, nullptr);
    serve("T1_A1", 12);
    ASSERT_TRUE(runUntil([&] { return atCounter().empty(); }, 2)) << "served in full, it is collecting";
    // Waits until the bubble has had time to close but the customer has not yet left, since the
    // reward text must still be visible.
    run(0.5);
    EXPECT_FALSE(customer->orderBox->activeSelf()) << "nothing is left to order";
    EXPECT_TRUE(customer->coinsCollectText->gameObject()->activeSelf()) << "the reward still shows";
    EXPECT_TRUE(customer->isSent) << "still at the counter";
}

TEST_F(Customers, TheCandyKeepsEveryoneCalmForThirtySecondsThenBarsStartFull) {
    Customer* customer = firstWaiting({.coins = 100, .customerTime = 24, .customers = {{"T1_A1"}}});
    ASSERT_NE(customer, nullptr);
    // One dish gives 24 / 3 = 8 s of patience, so anger comes after 4 s and is certain after 5 s.
    run(5);
    ASSERT_TRUE(customer->isAngery) << "8 s of patience, 5 gone";
    engine::GameObject* candy = engine::createObject("Candy", root);
    candy->localPosition = {640, 600};
    table->giveCandyToCustomers(candy);
    // Leaves time for the candy to take effect. The patience is then 24 and not the 8 s that one
    // dish would give.
    run(1.5);
    EXPECT_FLOAT_EQ(customer->timeOfCustomer, 24) << "the full level patience, whatever was ordered";
    EXPECT_EQ(table->whichCustomerIsWaiting(), CustomerManager::kNoCustomer) << "nobody needs a cup-cake now";
    // Together with the 1.5 s above this is 30.5 s after the candy was given. The patience is
    // still untouched, because the thirty seconds start a little after the call.
    run(29);
    EXPECT_FLOAT_EQ(customer->timeOfCustomer, 24) << "no patience runs during the candy";
    run(2);
    EXPECT_LT(customer->timeOfCustomer, 24) << "then patience runs again, from a full bar";
    EXPECT_TRUE(customer->isWaiting);
}

// Not a check: renders the counter of a small kitchen with four customers waiting and writes
// counter.png, then counter_served.png just after one of them is served in full (tools/pictures.sh).
TEST_F(Customers, DISABLED_ScreenshotOfTheCounter) {
    engine::GameObject* back = engine::createObject("Background");
    back->localPosition = {640, 360};
    back->size = {1280, 720};
    back->addComponent<engine::Image>("bg_kitchen_1")->tapTarget = false;
    // Being first among its siblings puts the background behind what is drawn later. It is no tap
    // target, so it cannot take a tap meant for something in front.
    back->setSiblingIndex(0);
    struct Prop {
        const char* sprite;
        engine::Vec2 at;
        float scale;
    };
    const Prop props[] = {{"stove_steak", {200, 520}, 1},     {"stove_steak", {360, 520}, 1},
                          {"plate_steak", {560, 540}, 1},     {"plate_steak", {720, 540}, 1},
                          {"steak_plated", {560, 530}, 0.8f}, {"cake_maker", {930, 510}, 1},
                          {"cake_holder", {1080, 560}, 1},    {"steak", {200, 640}, 0.8f},
                          {"salad_tomato", {330, 650}, 0.8f}, {"sauce_brown", {450, 650}, 0.8f},
                          {"roti", {570, 650}, 0.8f},         {"dustbin", {1200, 650}, 0.9f}};
    engine::GameObject* kitchen = engine::createObject("Stations", root);
    // The stations go to the front of the sibling order, so the customers and their bubbles are
    // drawn over them.
    kitchen->setSiblingIndex(0);
    for (const Prop& p : props) {
        engine::GameObject* o = engine::createObject(p.sprite, kitchen);
        o->localPosition = p.at;
        auto* image = o->addComponent<engine::Image>(p.sprite);
        // The image takes its sprite's own size first, and the scale below then shrinks it where
        // needed.
        image->setNativeSize();
        image->tapTarget = false;
        o->localScale = {p.scale, p.scale, 1};
    }
    // With 90 s per customer a single-dish order has 90 / 3 = 30 s of patience, so even the first
    // customer is still waiting after the 26 s run.
    play({.time = 120,
          .coins = 120,
          .customerTime = 90,
          .customers = {{"T1_A1"}, {"T1_A2", "T1_C1"}, {"T1_B3"}, {"T1_A3", "T1_D1"}, {"T1_A1"}}});
    run(26);
    // Only the second customer ordered this dish, and it wants another one too, so the first
    // picture shows a half-served order with its owner still waiting.
    serve("T1_C1", 8);
    run(1.2);

    std::string error;
    auto renderer = host::SdlRenderer::createOffscreen(&error);
    ASSERT_NE(renderer, nullptr) << error;
    renderer->draw(e().draw());
    EXPECT_TRUE(renderer->savePng(test_support::picturePath("counter")));
    serve("T1_B3", 8); // its only order: the customer leaves with its reward
    // A short run catches the customer while its reward is showing, before it walks off.
    run(0.8);
    renderer->draw(e().draw());
    EXPECT_TRUE(renderer->savePng(test_support::picturePath("counter_served")));
}
