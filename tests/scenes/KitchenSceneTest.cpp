// The first kitchen as a player meets it: the real scene, a customer at the counter, and only taps on the
// canvas to cook, assemble and serve the dish the customer asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Bot.h"
#include "art/SpriteRecipes.h"
#include "kitchen/Dustbin.h"
#include "kitchen/Table.h"
#include "kitchen/ThrowAwayHint.h"
#include "kitchen/candies/Candy.h"
#include "kitchen/candies/CoolCandiesManager.h"
#include "kitchen/customers/Customer.h"
#include "kitchen/customers/CustomerManager.h"
#include "kitchen/customers/CustomerStayPosition.h"
#include "kitchen/hud/UiMAnager.h"
#include "kitchen/tutorial/Tutorial.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/Random.h"
#include "scenes/Scenes.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "state/LevelFile.h"
#include "stations/shared/Table1_Chatti.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_Jug.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_Stove.h"
#include "support/CanvasBox.h"
#include "support/KitchenSceneFixture.h"
#include "support/LevelText.h"

namespace {

// `levels` levels (level 11 on carries no tutorial); every sub-level sends one customer per entry of
// `customers`, asking for that entry's orders. A `seconds` above 0 makes them clock levels.
std::string levelFileWithCustomers(const std::vector<std::vector<std::string>>& customers, int levels = 11,
                                   int seconds = 0) {
    // A `seconds` of 0 is handed on as it is, so callers that leave the default get levels without
    // a clock.
    return test_support::levelText({.levels = levels, .seconds = seconds, .customers = customers});
}

// `customers` customers asking for `order` each.
std::string levelFileWith(const std::string& order, int levels = 11, int customers = 1) {
    // The count constructor repeats one inner list: order "T1_A1" with `customers` 2 gives
    // {{"T1_A1"}, {"T1_A1"}}, two customers with one dish each. Several dishes for one customer
    // need levelFileWithCustomers instead.
    return levelFileWithCustomers(std::vector<std::vector<std::string>>(size_t(customers), {order}), levels);
}

// Shared base of the scene tests below. Anything a test writes to `store` for the kitchen to find
// at loading goes in before open() or openLevels().
struct KitchenScene : test_support::KitchenSceneFixture {
    // `level` serves twice, as the number of levels written to the file and as the one played, so
    // the level opened is the last in its file.
    void open(const std::string& order, int level = 11, int customers = 1) {
        openLevels(levelFileWith(order, level, customers), level);
    }
    void openLevels(const std::string& levelFile, int level) { loadKitchen("Kitchen 1", levelFile, level); }
    // Null while nobody waits, which lets the tests use it as the condition of their waiting
    // loops.
    Customer* waitingCustomer() const {
        auto waiting = waitingCustomers();
        return waiting.empty() ? nullptr : waiting.front();
    }
};

} // namespace

// Walks one dish from raw steak to payment. Each tap relies on the state the one before it left:
// an occupied stove, cooked meat on it, a plate holding the steak, and last the plate with all its
// add-ons.
TEST_F(KitchenScene, AFullSteakPlateIsCookedAssembledAndServedThroughTapsOnly) {
    // The bowls of the full dish were unlocked by earlier levels.
    for (const char* name : {"Roti Basket", "Lettuce Bowl", "Brown Sauce Bottle"})
        store->setInt(GameConstants::unlockItemKey(name), 1);
    open("T1_A5");

    // Ready, steady, go, then the first customer walks up.
    for (int i = 0; i < 400 && !waitingCustomer(); ++i)
        run(0.1);
    // The loop above gives up after 400 steps of 0.1 s, 40 seconds of play, so a customer who
    // never comes fails the assertion below instead of hanging the test.
    Customer* customer = waitingCustomer();
    ASSERT_NE(customer, nullptr);
    ASSERT_EQ(customer->orderID, std::vector<std::string>{"T1_A5"});
    Table* table = find<Table1>();
    ASSERT_NE(table, nullptr);

    tapOn(find<Table1_Steak>()->gameObject());
    // The tap does not say which stove took the steak, so the search looks for one that is no
    // longer free. No other steak has been started, so there is only one candidate.
    Table1_SteakStove* stove = nullptr;
    for (auto* s : e->sceneRoot().getComponentsInChildren<Table1_SteakStove>())
        if (!s->isFree) stove = s;
    ASSERT_NE(stove, nullptr) << "the raw steak went to a stove";
    // The cooking time is read from the economy, so the test follows a change of balance; the
    // extra half second carries it past the moment the steak is done.
    run(engine::service<GameEconomy>().TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() + 0.5);
    ASSERT_TRUE(stove->itemOnStove);
    tapOn(stove->itemOnStove.get()); // the cooked steak goes to a plate

    for (auto* addOn : std::initializer_list<engine::GameObject*>{find<Table1_Roti>()->gameObject(),
                                                                  find<Table1_Salad_Lettuce>()->gameObject(),
                                                                  find<Table1_Sauce_Brown>()->gameObject()})
        tapOn(addOn);

    // The plate is found by the product id it has after the add-ons. A missed or wrong add-on
    // leaves no plate with this id, and the assertion below reports it.
    Table1_SteakPlate* plate = nullptr;
    for (auto* p : e->sceneRoot().getComponentsInChildren<Table1_SteakPlate>())
        if (p->idOfProduct == "T1_A5") plate = p;
    ASSERT_NE(plate, nullptr) << "steak, roti, lettuce and brown sauce make the catalogue's full steak plate";
    // Taken while the dish is still on the plate, because the coins are compared with it after
    // serving.
    const int price = plate->PRICE_OF_SERVING_ITEM();
    auto* economy = engine::Service<GameEconomy>::installed();
    EXPECT_EQ(price, economy->PRICE_OF_TABLE_1_STEAK() + economy->PRICE_OF_TABLE_1_ROTI() +
                         economy->PRICE_OF_TABLE_1_SALAD_LETTUCE() + economy->PRICE_OF_TABLE_1_SAUCE_BROWN());

    // Tapping the finished plate serves it; the four seconds that follow leave time for the
    // customer to take the dish, pay and stop waiting.
    tapOn(plate->gameObject());
    run(4);
    // A lower bound, so anything paid on top of the dish's price does not fail the test.
    EXPECT_GE(table->currentCoins, price) << "the customer left and paid for the dish";
    EXPECT_FALSE(customer->isWaiting);
}

// ---------- the cup-cake and candy buttons ----------

namespace {

struct CandyKitchen : KitchenScene {
    // Level 15, so both buttons are there; two customers who arrive a few seconds apart.
    void openWithTwoCustomers() {
        // The saved progress is set apart from the level being played: open() picks the level,
        // while this key is what the button cases further down vary to show or hide the buttons.
        // It is written first so that it is in place when the kitchen loads.
        store->setInt(GameConstants::levelNumber, 15);
        open("T1_A1", 15, 2);
        for (int i = 0; i < 400 && waitingCustomers().size() < 2; ++i)
            run(0.1);
        ASSERT_EQ(waitingCustomers().size(), 2u);
        // Both customers lose patience at this point, so the gap made by their separate arrivals
        // remains and neither is at its full time when a test taps a button.
        run(5); // patience runs down; the first to arrive has the least left
    }
    engine::GameObject* button(const std::string& name) const { return e->sceneRoot().findDeep(name); }
};

} // namespace

// Checks both sides of the tap: one cup-cake is spent and the least patient customer refilled,
// while the other customer's patience has gone on falling.
TEST_F(CandyKitchen, ACupCakeTapFeedsTheLeastPatientWaitingCustomerOnly) {
    store->setInt(GameConstants::totalCupCakes, 2);
    openWithTwoCustomers();
    auto waiting = waitingCustomers();
    // Equal times would pick the first entry, but the strict comparison below stops the test on a
    // tie, since then neither customer could be called the least patient.
    Customer* leastPatient =
        waiting[0]->timeOfCustomer <= waiting[1]->timeOfCustomer ? waiting[0] : waiting[1];
    Customer* other = leastPatient == waiting[0] ? waiting[1] : waiting[0];
    ASSERT_LT(leastPatient->timeOfCustomer, other->timeOfCustomer);
    const float otherBefore = other->timeOfCustomer;

    tapOn(button("CupCake Button"));
    run(2);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_CUPCAKE_OF_GAME(), 1);
    // Two seconds have run since the tap, so a refilled customer is down by about 2 from its
    // total; 2.5 leaves half a second of slack. With a total of 40 the patience must still be
    // above 37.5.
    EXPECT_GT(leastPatient->timeOfCustomer, float(leastPatient->totalTime) - 2.5f)
        << "its patience was refilled";
    EXPECT_LE(other->timeOfCustomer, otherBefore) << "the other customer got nothing";
    EXPECT_EQ(button("CupCake Button Count")->getComponent<engine::Text>()->text, "1");
}

// Covers a tap with candies in the jar and a tap with none. The second must open the purchase
// dialog and leave the count at 0 rather than take it below.
TEST_F(CandyKitchen, ACandyTapCalmsEveryWaitingCustomerAndAnEmptyJarOffersMore) {
    openWithTwoCustomers();
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_CANDIES_OF_GAME(), Candy::firstGift)
        << "the first ten come free";
    // Without this check the later one could pass on customers who had never lost any patience.
    for (Customer* c : waitingCustomers())
        ASSERT_LT(c->timeOfCustomer, float(c->totalTime));

    tapOn(button("Candy Button"));
    run(1.5);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_CANDIES_OF_GAME(), Candy::firstGift - 1);
    EXPECT_TRUE(find<CustomerManager>()->isCandyEffectRemaining);
    // Exact equality 1.5 seconds after the tap asks for more than a refill: patience must not have
    // run down at all while the candy's effect lasts.
    for (Customer* c : waitingCustomers())
        EXPECT_EQ(c->timeOfCustomer, float(c->totalTime));

    // One candy went with the first tap, so this takes the rest: with a gift of ten, 9 are left
    // and 9 are subtracted, and the next tap finds the jar empty.
    engine::service<GameEconomy>().SUBTRACT_TOTAL_CANDIES_OF_GAME(Candy::firstGift - 1);
    tapOn(button("Candy Button"));
    EXPECT_TRUE(find<UiMAnager>()->buyDazllerDialogue->activeSelf()) << "the candy purchase opens";
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_CANDIES_OF_GAME(), 0);
}

// Two checks in one kitchen: taps that must cost nothing, then the progress at which each button
// appears.
TEST_F(CandyKitchen, TapsWithNobodyWaitingSpendNothingAndButtonsAppearWithProgress) {
    store->setInt(GameConstants::levelNumber, 15);
    store->setInt(GameConstants::totalCupCakes, 4);
    open("T1_A1", 15, 1);
    run(4); // the kitchen is prepared; nobody has reached the counter yet
    // Guards the premise. Had a customer already arrived within the four seconds, the taps could
    // rightly spend something.
    ASSERT_TRUE(waitingCustomers().empty());
    tapOn(button("CupCake Button"));
    tapOn(button("Candy Button"));
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_CUPCAKE_OF_GAME(), 4);
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_CANDIES_OF_GAME(), Candy::firstGift);

    struct Case {
        int levelsDone;
        bool cupCake, candy;
    };
    // The values sit on both sides of each threshold: 11 and 12 for the cup-cake button, 14 and 15
    // for the candy button. The first case also lowers the progress from 15, so upgradeCandies()
    // has to hide buttons as well as show them.
    const Case cases[] = {{11, false, false}, {12, true, false}, {14, true, false}, {15, true, true}};
    auto* manager = find<CoolCandiesManager>();
    for (const auto& c : cases) {
        store->setInt(GameConstants::levelNumber, c.levelsDone);
        manager->upgradeCandies();
        EXPECT_EQ(button("CupCake Button")->activeSelf(), c.cupCake) << c.levelsDone;
        EXPECT_EQ(button("Candy Button")->activeSelf(), c.candy) << c.levelsDone;
    }
    // upgradeCandies() has now run four more times, once at level 15 where the candy button shows,
    // and the free candies must not have been added again.
    EXPECT_EQ(engine::service<GameEconomy>().SET_GET_TOTAL_CANDIES_OF_GAME(), Candy::firstGift)
        << "given only once";
}

// ---------- the counter as the player reads it ----------

namespace {

using test_support::boxOf;
using Box = test_support::CanvasBox;

// Base for the layout tests. It fills the counter so that bubbles, faces and controls compete for
// the space, then hands out their boxes for comparison.
struct BusyCounter : KitchenScene {
    // Four customers at once with orders of every size: dishes with four, three, two and one part on their
    // plate, a drink, a cake, and one customer with a single dish. Level 15 has the cup-cake and candy
    // buttons beside the counter.
    void openBusy() {
        store->setInt(GameConstants::levelNumber, 15);
        store->setInt(GameConstants::totalCupCakes, 2);
        openLevels(levelFileWithCustomers({{"T1_A5", "T1_B5", "T1_D1"},
                                           {"T1_A2", "T1_B3", "T1_C1"},
                                           {"T1_A4", "T1_B4", "T1_A3"},
                                           {"T1_B1"}},
                                          15),
                   15);
        // Up to 60 seconds of play, longer than the other waits because all four customers have to
        // be standing at the same time.
        for (int i = 0; i < 600 && waiting().size() < 4; ++i)
            run(0.1);
        ASSERT_EQ(waiting().size(), 4u) << "four customers wait at the counter";
        run(0.5); // every bubble has settled at its resting scale
    }
    // Rebuilt from the scene at each call and filtered by isWaiting, so a customer who is walking
    // in or out is left out.
    std::vector<Customer*> waiting() const {
        std::vector<Customer*> out;
        for (auto* c : e->sceneRoot().getComponentsInChildren<Customer>())
            if (c->isWaiting) out.push_back(c);
        return out;
    }
    // Relies on the order of the body's children: the face is child 1, and child 0 is the part the
    // bubble test checks as the standing figure. Reordering them would make the tests measure the
    // wrong picture.
    static engine::GameObject* face(Customer* c) { return c->body->child(1); }
    // What takes taps or shows the run beside the counter: every shown button and the top bar's panels.
    std::vector<std::pair<std::string, Box>> controls() const {
        std::vector<std::pair<std::string, Box>> out;
        for (auto* b : e->sceneRoot().getComponentsInChildren<engine::Button>())
            if (b->gameObject()->activeInHierarchy())
                out.push_back({b->gameObject()->name, boxOf(b->gameObject())});
        // Only the bar's direct children are taken, and those without width are passed over
        // because they have no area to cover. A button that is itself such a child is listed
        // twice, which merely repeats a check.
        if (engine::GameObject* bar = e->sceneRoot().findDeep("TopBar"))
            for (const auto& panel : bar->children())
                if (panel->activeInHierarchy() && panel->size.x > 0)
                    out.push_back({panel->name, boxOf(panel.get())});
        return out;
    }
};

} // namespace

TEST_F(BusyCounter, EveryDishOfAnOrderIsLargeEnoughToReadAndItsPartsDoNotHideEachOther) {
    openBusy();
    int dishes = 0;
    // orders[i] is the picture slot for orderID[i], so both lists are walked with one index.
    for (Customer* c : waiting())
        for (size_t i = 0; i < c->orderID.size(); ++i) {
            engine::GameObject* slot = c->orders[i].get();
            ASSERT_TRUE(slot->activeInHierarchy());
            const std::string dish = c->orderID[i];
            const Box tile = boxOf(slot);
            EXPECT_GE(tile.width(), 56) << dish;
            EXPECT_GE(tile.height(), 56) << dish;
            // Child 0 is the plate or the whole drink or cake; the last child is the served mark.
            std::vector<Box> parts;
            // The bound stops one short to leave out the served mark: a slot with 6 children has 0
            // to 4 examined. Parts that this dish does not use are inactive and skipped.
            for (int j = 0; j + 1 < slot->childCount(); ++j) {
                engine::GameObject* icon = slot->child(j);
                if (!icon->activeInHierarchy()) continue;
                const Box b = boxOf(icon);
                EXPECT_TRUE(b.inside(tile, 2))
                    << dish << " icon " << j << " " << b << " leaves its tile " << tile;
                if (j == 0) {
                    EXPECT_GE(std::min(b.width(), b.height()), 56) << dish << "'s plate";
                } else {
                    EXPECT_GE(std::min(b.width(), b.height()), 30) << dish << " part " << j;
                    parts.push_back(b);
                }
            }
            // Each pair of parts is compared once, and the shared area may be at most a tenth of
            // the first part's. A part of 30 by 30 has an area of 900, so 90 may be covered. The
            // plate is not in `parts`, as the parts lie on it.
            for (size_t a = 0; a < parts.size(); ++a)
                for (size_t b = a + 1; b < parts.size(); ++b)
                    EXPECT_LE(parts[a].overlapArea(parts[b]), 0.1f * parts[a].width() * parts[a].height())
                        << dish << ": parts " << a + 1 << " and " << b + 1 << " cover each other";
            ++dishes;
        }
    // 3 + 3 + 3 + 1 dishes from the four orders. The exact count shows that no customer or dish
    // dropped out of the loops above unchecked.
    EXPECT_EQ(dishes, 10);
}

TEST_F(BusyCounter, BubblesSitOverTheirOwnCustomerClearOfEachOtherTheFacesAndTheControls) {
    openBusy();
    const Box canvas{0, 0, 1280, 720};
    const auto shown = waiting();
    const auto hud = controls();
    ASSERT_FALSE(hud.empty());
    for (Customer* c : shown) {
        const Box bubble = boxOf(c->orderBox.get());
        const std::string who = c->gameObject()->name + " " + c->orderID.front();
        EXPECT_TRUE(bubble.inside(canvas)) << who << " " << bubble;
        // The middle of the bubble may be one unit off the customer's x: a bubble from 300 to 500
        // has its middle at 400 and fits a customer standing between 399 and 401.
        const float centre = c->gameObject()->worldPosition().x;
        EXPECT_NEAR((bubble.left + bubble.right) / 2, centre, 1) << who << "'s bubble is over its head";
        // Box y grows downwards, so the bubble's bottom edge must be the smaller number. A face
        // whose top is at 300 allows a bubble down to 302.
        EXPECT_LE(bubble.bottom, boxOf(face(c)).top + 2) << who << "'s bubble covers its own face";
        if (c->orderID.size() == 1) {
            EXPECT_LE(bubble.width(), boxOf(c->orders[0].get()).width() + 40) << "a one-dish bubble hugs it";
        }
        // Each pair comes up in both orders. That repeats the bubble comparison, but the
        // comparison with faces needs it, since A's bubble may cover B's face without the reverse
        // being true.
        for (Customer* other : shown) {
            if (other == c) continue;
            EXPECT_FALSE(bubble.overlaps(boxOf(other->orderBox.get())))
                << who << " and " << other->gameObject()->name;
            EXPECT_FALSE(bubble.overlaps(boxOf(face(other))))
                << who << " covers " << other->gameObject()->name;
        }
        for (const auto& [name, box] : hud) {
            EXPECT_FALSE(bubble.overlaps(box)) << who << " " << bubble << " under " << name << " " << box;
            EXPECT_FALSE(boxOf(face(c)).overlaps(box)) << who << "'s face is under " << name << " " << box;
            EXPECT_FALSE(boxOf(c->body->child(0)).overlaps(box))
                << who << " stands under " << name << " " << box;
        }
    }
}

// Checks the draw order on every frame for 90 seconds, as an overlap between a walking and a
// standing customer may last only briefly.
TEST_F(KitchenScene, CustomersWalkingInAndOutPassBehindTheOnesStandingAtTheCounter) {
    // Eight one-dish customers nobody serves: each waits out its patience and walks off while the next ones
    // walk in past the others.
    open("T1_A1", 11, 8);
    // The places are read once, before anybody moves; standing() then compares customers with
    // these fixed points.
    std::vector<engine::Vec2> places;
    for (auto* place : e->sceneRoot().getComponentsInChildren<CustomerStayPosition>())
        places.push_back(place->gameObject()->worldPosition());
    ASSERT_EQ(places.size(), 4u);
    // Half a unit of tolerance allows for rounding in the position. A customer passing within that
    // distance of a place counts as standing for that frame.
    auto standing = [&](Customer* c) {
        const engine::Vec2 at = c->gameObject()->worldPosition();
        for (engine::Vec2 p : places)
            if ((p - at).length() < 0.5f) return true;
        return false;
    };
    int crossings = 0;
    for (int frame = 0; frame < int(90 / kFrame); ++frame) {
        e->step(kFrame);
        std::vector<Customer*> shown;
        for (auto* c : e->sceneRoot().getComponentsInChildren<Customer>())
            if (c->gameObject()->activeInHierarchy()) shown.push_back(c);
        for (Customer* a : shown)
            for (Customer* b : shown) {
                if (a == b || !boxOf(a->gameObject()).overlaps(boxOf(b->gameObject()))) continue;
                ASSERT_FALSE(standing(a) && standing(b)) << "two customers stand on each other";
                // Goes on only when `a` stands and `b` walks. The loops visit each pair in both
                // orders, so the mixed case is caught exactly once, with the roles known for the
                // sibling comparison below.
                if (!standing(a) || standing(b)) continue;
                // Counts overlapping pairs per frame, so one customer walking past another adds
                // many. Only zero matters: it would mean the order was never put to the test.
                ++crossings;
                ASSERT_GT(a->gameObject()->siblingIndex(), b->gameObject()->siblingIndex())
                    << b->gameObject()->name << " walks over " << a->gameObject()->name << " at "
                    << frame * kFrame << " s";
            }
    }
    EXPECT_GT(crossings, 0) << "nobody walked past anybody: the case was not played";
}

// Pours into the glasses one after another and looks at every frame, because a pitcher could leave
// the canvas halfway through its movement and be back inside by the end.
TEST_F(KitchenScene, ThePitchersStayOnScreenWhilePouringIntoEveryGlass) {
    for (const char* name : {"Juice Station", "Lassi Station"})
        store->setInt(GameConstants::unlockItemKey(name), 1);
    open("T1_D1");
    run(1);
    auto* jug = find<Table1_Jug>();
    auto* pot = find<Table1_Chatti>();
    ASSERT_TRUE(jug && pot);
    const Box canvas{0, 0, 1280, 720};
    auto watch = [&](Table1_Pitcher* pitcher, const std::string& glass) {
        for (int frame = 0; frame < int(8 / kFrame); ++frame) {
            e->step(kFrame);
            // The pitcher and its pouring picture are separate objects, and either may be hidden
            // at a given moment, so each is measured only while active. The turned box is used
            // because a tilted pitcher reaches beyond its upright one.
            for (engine::GameObject* o : {pitcher->gameObject(), pitcher->pouringImages.get()}) {
                if (!o->activeInHierarchy()) continue;
                const Box drawn = test_support::turnedBoxOf(o);
                ASSERT_TRUE(drawn.inside(canvas, 4))
                    << o->name << " pouring into " << glass << " is cut off at " << drawn << " after "
                    << frame * kFrame << " s";
            }
        }
    };
    // Every place a glass can have, the ones later upgrades add too.
    auto placed = [](Table1_Glass* glass) {
        // A glass shows only if all its ancestors are active too, so the whole chain up to the
        // root is switched on.
        for (engine::GameObject* o = glass->gameObject(); o; o = o->parent())
            o->setActive(true);
    };
    int glasses = 0;
    // `true` brings in inactive glasses as well, which placed() then switches on before the pour.
    for (auto* glass : e->sceneRoot().getComponentsInChildren<Table1_Juice>(true)) {
        placed(glass);
        jug->jugFillGlass(glass);
        watch(jug, glass->gameObject()->name);
        ++glasses;
    }
    for (auto* glass : e->sceneRoot().getComponentsInChildren<Table1_LassiGlass>(true)) {
        placed(glass);
        pot->chattiFillGlass(glass);
        watch(pot, glass->gameObject()->name);
        ++glasses;
    }
    // Guards against a search that finds too few glasses and lets the loops pass with little or
    // nothing watched.
    EXPECT_GE(glasses, 4);
}

// ---------- the wait before the result ----------

namespace {

// Records the end of a level as moments on one clock, so the tests can compare payment, banner and
// dialog by their times.
struct EndOfRun : KitchenScene {
    struct Moment {
        // Negative means it has not happened; the first frame counts as 0, so 0 itself is a valid
        // time.
        double at = -1;
        std::string banner;
    };
    Moment lastPayment, bannerUp, dialogUp;
    std::vector<std::string> gaps; // frames between the banner and the dialog with neither shown

    UiMAnager* ui() const { return find<UiMAnager>(); }
    // An empty result stands for no banner on screen, and watchUntil() uses that to notice both
    // its arrival and its absence.
    std::string bannerText() const {
        UiMAnager* u = ui();
        return u && u->isLevelEndBannerShown() ? u->levelEndBannerText->text : std::string();
    }
    bool dialogShown(const std::string& name) const {
        engine::GameObject* d = e->sceneRoot().findDeep(name);
        return d && d->activeInHierarchy();
    }
    // Steps until `dialog` opens (at most `limit` seconds), noting when the last customer paid, when the
    // banner came up and with which word, and every frame of the wait with nothing on screen.
    template <class Each> void watchUntil(const std::string& dialog, double limit, Each each) {
        Table* table = find<Table1>();
        // The table's customersInOut is compared with its last known value, so each change moves
        // lastPayment on and the final change is the one that remains.
        int departures = table->customersInOut;
        for (double t = 0; t < limit; t += kFrame) {
            e->step(kFrame);
            // Called after the step, so the callback sees this frame's state; whatever it taps
            // takes effect before the checks below or in later frames.
            each();
            if (table->customersInOut != departures) {
                departures = table->customersInOut;
                lastPayment.at = t;
            }
            const std::string word = bannerText();
            // Only the first frame with a word is kept, so a later change of the banner cannot
            // move its time.
            if (!word.empty() && bannerUp.at < 0) bannerUp = {t, word};
            // Tested before the gap check: the frame on which the dialog opens ends the watch, and
            // a banner that leaves on that very frame is not a gap. The word still shown then is
            // stored, so tests can require it to be gone.
            if (dialogShown(dialog)) {
                dialogUp = {t, word};
                return;
            }
            if (bannerUp.at >= 0 && word.empty()) gaps.push_back(std::to_string(t));
        }
    }
};

} // namespace

TEST_F(EndOfRun, OnceTheLastCustomerHasPaidWellDoneShowsUntilTheResultTwoSecondsLater) {
    open("T1_A1");
    Bot bot(1);
    // The bot plays the level, one update per frame, for at most 120 seconds of play.
    watchUntil("LevelCompleteDialogue", 120, [&] { bot.update(*e); });
    ASSERT_GE(dialogUp.at, 0) << "the level never ended";
    EXPECT_EQ(bannerUp.banner, "Well done!");
    EXPECT_NEAR(bannerUp.at, lastPayment.at, 0.1) << "said as soon as the last customer paid";
    EXPECT_GE(dialogUp.at - lastPayment.at, 1.9) << "the result keeps its decision time";
    // The message reads gaps.front() only when the expectation fails, and then the list has at
    // least one entry.
    EXPECT_TRUE(gaps.empty()) << "the banner left before the result, at " << gaps.front() << " s";
    EXPECT_TRUE(dialogUp.banner.empty()) << "the banner stays over the result dialog";
}

TEST_F(EndOfRun, WhenTheClockEndsARunShortOfItsTargetTimesUpShowsUntilTheOffer) {
    // One customer on a 20-second clock and no bot: nobody serves, so the run reaches its end
    // without the coins it needs.
    openLevels(levelFileWithCustomers({{"T1_A1"}}, 11, 20), 11);
    double clockEnded = -1, t = 0;
    watchUntil("WarningDialogue", 60, [&] {
        t += kFrame;
        if (clockEnded < 0 && find<Table1>()->isTimeOut) clockEnded = t;
    });
    ASSERT_GE(dialogUp.at, 0) << "the offer never came";
    EXPECT_EQ(bannerUp.banner, "Time's up!");
    // The callback adds kFrame before it looks, while watchUntil() counts the first frame as 0. On
    // the third frame the callback has 3 * kFrame and bannerUp would get 2 * kFrame, so one frame
    // is added to compare them.
    EXPECT_NEAR(bannerUp.at + kFrame, clockEnded, 0.1) << "said as the clock ran out";
    EXPECT_GT(dialogUp.at - bannerUp.at, 1) << "the offer comes when it did, after the word";
    EXPECT_TRUE(gaps.empty()) << "the banner left before the offer, at " << gaps.front() << " s";
    EXPECT_TRUE(dialogUp.banner.empty());
}

// ---------- throwing food away ----------

namespace {

struct ThrowAway : KitchenScene {
    // A customer who wants the steak with roti, and a plain steak plate nobody wants.
    void openWithCustomer() {
        open("T1_A2");
        for (int i = 0; i < 400 && !waitingCustomer(); ++i)
            run(0.1);
        EXPECT_NE(waitingCustomer(), nullptr);
    }
    // Cooks a steak and adds nothing, which gives a T1_A1 plate while the customer asks for T1_A2.
    // Returns null if no such plate is found. It can be called again once the earlier plate has
    // been emptied.
    Table1_SteakPlate* plainSteakNobodyWants() {
        tapOn(find<Table1_Steak>()->gameObject());
        run(engine::service<GameEconomy>().TIMER_OF_COOKING_TABLE_1_PATTY_STOVE() + 0.5);
        for (auto* s : e->sceneRoot().getComponentsInChildren<Table1_SteakStove>())
            if (s->itemOnStove) tapOn(s->itemOnStove.get());
        for (auto* p : e->sceneRoot().getComponentsInChildren<Table1_SteakPlate>())
            if (p->idOfProduct == "T1_A1") return p;
        return nullptr;
    }
    // Reads the hint from the tutorial's dialogue bar, and gives an empty text when no tutorial is
    // installed or the bar is hidden.
    std::string hint() const {
        const Tutorial* t = engine::Service<Tutorial>::installed();
        return t && t->dialogueBar && t->dialogueBar->activeInHierarchy() ? t->textOfCharecter->text : "";
    }
    void dragTo(engine::GameObject* from, engine::Vec2 to) {
        const engine::Vec2 at = from->worldPosition();
        e->pointerDown(at);
        run(0.1);
        // The pointer goes through the halfway point, with frames run in between, so the game sees
        // a movement and not a jump: from (200, 600) to (640, 200) it passes (420, 400).
        e->pointerMove((at + to) * 0.5f);
        run(0.1);
        e->pointerMove(to);
        run(0.1);
        e->pointerUp(to);
        run(0.5);
    }
};

} // namespace

TEST_F(ThrowAway, ADishNobodyWantsIsShownOnceHowToBinAndADragOntoTheBinThrowsItAway) {
    openWithCustomer();
    Table1_SteakPlate* plate = plainSteakNobodyWants();
    ASSERT_NE(plate, nullptr);
    // Stops 1.5 seconds short of the waiting time; the next 2 seconds end half a second past it.
    // The hint must therefore come inside that window, neither early nor late.
    run(ThrowAwayHint::kUnmatchedSeconds - 1.5);
    EXPECT_EQ(hint(), "") << "not before it has waited";
    run(2);
    EXPECT_EQ(hint(), ThrowAwayHint::kText);
    EXPECT_EQ(store->getInt(ThrowAwayHint::kShownKey, 0), 1);

    // A drag that ends away from the bin puts the dish back; one onto the bin throws it away.
    dragTo(plate->gameObject(), {640, 200});
    EXPECT_TRUE(plate->isReadyToServe());
    // Still being ready to serve is not enough: the picture must also be back at its place, with
    // no offset left over from the drag.
    EXPECT_EQ(plate->gameObject()->visualOffset.x, 0.0f);
    dragTo(plate->gameObject(), find<Dustbin>()->gameObject()->worldPosition());
    run(1);
    EXPECT_FALSE(plate->isReadyToServe());
    EXPECT_EQ(hint(), "") << "the hint goes with the dish";

    // Taught once: the next dish nobody wants is left to the player.
    plate = plainSteakNobodyWants();
    ASSERT_NE(plate, nullptr);
    // Waits 2 seconds beyond the time that brought up the first hint, so its absence comes from
    // the hint having been shown already and not from too short a wait.
    run(ThrowAwayHint::kUnmatchedSeconds + 2);
    EXPECT_EQ(hint(), "");
}
