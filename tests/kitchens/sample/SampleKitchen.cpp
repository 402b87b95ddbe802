/*
 * Assembles a small playable kitchen with one dish: a tap on the pot cooks a soup, the soup waits
 * in the only bowl, and a tap on it there offers it to the customers through the Table.
 * buildStations() creates and links these objects, design() bundles that builder with the bot's
 * strategy and the order check, and levelFile() writes levels that order nothing else. The shared
 * kSoupOrder id holds the parts together, so soup, bot and level text must all use it. The bowl's
 * isFree flag closes the loop: serving sets it again, and the bot starts a new soup only when it
 * is set.
 */
#include "kitchens/sample/SampleKitchen.h"

#include <memory>

#include "kitchen/Dustbin.h"
#include "kitchen/ItemManager.h"
#include "kitchen/Maker.h"
#include "kitchen/MakerManager.h"
#include "kitchen/PlateManager.h"
#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/ReadyToServeItems.h"
#include "kitchen/StoveManager.h"
#include "kitchen/Table.h"
#include "kitchen/bot/BotKitchen.h"
#include "kitchen/customers/CustomerManager.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "stations/KitchenBuilding.h"

namespace sample_kitchen {

namespace {

using engine::GameObject;
using namespace kitchen_build;

// ---- the stations ----

// The soup: the pot's template; its copies wait in the bowl until served.
class Sample_Soup : public ReadyToServeItems {
  public:
    ENGINE_CLONEABLE(Sample_Soup)

    engine::Ref<Table> table;
    // Empty in the template and filled by Sample_Bowl when a copy is placed, so a soup that has no
    // bowl yet ignores serving.
    engine::Ref<ReadyToServeItemHolder> bowl;

    void findId() override {
        idOfProduct = kSoupOrder;
        priceOfServingItem = kSoupPrice;
    }
    // Only a soup settled in its bowl is offered.
    void serveOrder() override {
        ReadyToServeItemHolder* holder = bowl.get();
        if (!holder || holder->itemInHolder.get() != this) return;
        // The id and the price are set before the table sees the soup, since the table receives
        // only the item itself.
        findId();
        if (Table* hub = table.get()) hub->clickedOnItemForServing(this);
    }
    void onServingAction() override {
        isSentToCustomer = false;
        // The bowl must be released here: the bot counts free bowls by this flag and would plan no
        // further soup without it. Destroying the soup comes last.
        if (ReadyToServeItemHolder* holder = bowl.get()) holder->isFree = true;
        engine::destroy(gameObject());
    }
};

// The bowl a soup waits in.
class Sample_Bowl : public ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Sample_Bowl)

    bool holds(const ReadyToServeItems& item) const override {
        return dynamic_cast<const Sample_Soup*>(&item) != nullptr;
    }
    void placeItemOnPosition(ReadyToServeItems* item) override {
        // The soup learns its bowl before the base class places it, so the link serveOrder()
        // depends on is there from the start of the placement.
        if (auto* soup = dynamic_cast<Sample_Soup*>(item)) soup->bowl = this;
        ReadyToServeItemHolder::placeItemOnPosition(item);
    }
};

// The pot: a tap makes one soup.
class Sample_Pot : public Maker {
  public:
    ENGINE_CLONEABLE(Sample_Pot)

    void onTap() override { followMakerTapContract(); }
    void startMaker() override { runMakingCycle(kSoupSeconds, 1); }
};

// ---- the builder ----

struct SampleStations {
    engine::Ref<ItemManager> itemManager;
    engine::Ref<StoveManager> stoveManager;
    engine::Ref<PlateManager> plateManager;
    engine::Ref<MakerManager> makerManager;
    engine::Ref<ReadyToServeItemHolderManager> holderManager;
    engine::Ref<Dustbin> dustbin;
    // Stays empty: nothing here is tied to a level, and the pot is unlocked by default.
    std::vector<engine::Ref<GameObject>> unlockItemsbyLevel;
};

// The kitchen object must already carry its Table, which is used without a check. The managers
// come first because the pot and the bowl are registered with them, and the table is wired last,
// once every station is filled in.
KitchenStations buildStations(GameObject& kitchen) {
    Table* table = kitchen.getComponent<Table>();
    SampleStations out;
    GameObject* managers = node("Managers", &kitchen, {0, 0});
    addManager(out.itemManager, managers, table);
    addManager(out.stoveManager, managers, table);
    addManager(out.plateManager, managers, table);
    addManager(out.makerManager, managers, table);
    out.holderManager = managers->addComponent<ReadyToServeItemHolderManager>();

    GameObject* bowlPlace = spot("Sample_BowlSpot", &kitchen, {760, 640}, 1);
    GameObject* bowlObject = picture("Sample_Bowl", bowlPlace, {0, 0}, "cake_holder", false);
    auto* bowl = bowlObject->addComponent<Sample_Bowl>();
    // The soup's two points, in order: one 110 units above the bowl's spot, then the resting place
    // 26 units above the bowl's own origin.
    bowl->positionOfItem = {node("Via", bowlPlace, {0, -110}), node("Rest", bowlObject, {0, -26})};
    out.holderManager->readyToServeHolder.push_back(bowl);

    GameObject* potPlace = spot("Sample_PotSpot", &kitchen, {520, 620}, 1);
    GameObject* potObject = picture("Sample_Pot", potPlace, {0, 0}, "cake_maker", true);
    addClips(potObject, false);
    auto* pot = potObject->addComponent<Sample_Pot>();
    pot->makerManager = out.makerManager;
    pot->byDefaultUnlock = true;
    pot->timer = ringTimer(potObject, {0, -90}, "ring_timer_green", "timer_icon_cook");
    GameObject* soupObject = picture("Sample_Soup", potObject, {0, -14}, "cake_slice", true);
    addClips(soupObject, false);
    auto* soup = soupObject->addComponent<Sample_Soup>();
    soup->table = table;
    soup->maker = pot;
    soup->servingImage = "cake_slice";
    // This soup is only the pattern the pot copies, so it stays inactive and is neither seen nor
    // tapped.
    soupObject->setActive(false);
    pot->readyToServeItem = soup;
    out.makerManager->makers.push_back(pot);

    out.dustbin = dustbin("Sample_Dustbin", &kitchen, {1000, 648}, 1, table);
    wireTable(*table, out);
    // The tutorial has nothing of this kitchen to point at.
    return {};
}

// ---- how the level bot plays it ----

class SampleStrategy final : public BotStrategy {
  public:
    bool makes(const std::string& id) const override { return id == kSoupOrder; }

    void readKitchen(BotLook& look) override {
        // Counted anew at each look. If there is no holder manager the count stays zero, and
        // plan() then asks for nothing.
        freeBowls_ = 0;
        ReadyToServeItemHolderManager* holders = look.table.readyToServeItemHolderManager.get();
        if (!holders) return;
        for (const auto& ref : holders->readyToServeHolder) {
            ReadyToServeItemHolder* bowl = ref.get();
            if (!bowl) continue;
            if (bowl->isFree) ++freeBowls_;
            ReadyToServeItems* soup = bowl->itemInHolder.get();
            if (soup && idleServable(soup)) look.ready.push_back({soup, kSoupOrder});
        }
    }

    // A soup for a waiting customer while the bowl is free.
    bool plan(BotLook& look) override {
        MakerManager* makers = look.table.makerManager.get();
        // Without a free bowl a finished soup would have nowhere to go, so the pot is left alone.
        if (!makers || freeBowls_ == 0) return false;
        bool waiting = false;
        for (const BotLook::Demand& d : look.demands)
            waiting = waiting || !d.covered;
        if (!waiting) return false;
        // The first idle pot whose tap the look accepts ends the search. A working pot or a
        // refused offer passes the turn to the next one.
        for (const auto& ref : makers->makers)
            if (Maker* pot = ref.get(); pot && !pot->isWorking && look.offer(pot->gameObject())) return true;
        return false;
    }

  private:
    int freeBowls_ = 0;
};

// The target is pasted in as raw JSON, so it must be complete key-value pairs without a trailing
// comma. Three customers give three identical soup orders joined by two commas.
std::string subLevel(int gpNumber, const char* target, int customers) {
    std::string orders;
    for (int c = 0; c < customers; ++c)
        orders += std::string(c ? ", " : "") + R"({"Order 1": ")" + kSoupOrder + R"("})";
    return std::string(
               R"([[{"Time": 0, "Thumbs Up": 0, "Key": 0, "Customer Time": 60, "Side Target Number": 0, )") +
           target + R"(, "GP_NO": )" + std::to_string(gpNumber) + R"(, "Unlock Items": [], "Customers": [)" +
           orders + "]}]]";
}

} // namespace

const KitchenDesign& design() {
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // reference.
    static const KitchenDesign kitchen{
        .sceneName = "Sample Kitchen",
        .backdrop = "bg_kitchen_1",
        .addTable = addAs<Table, Table>,
        .addCustomers = addAs<CustomerManager, CustomerManager>,
        .buildStations = buildStations,
        .makeBotStrategy = []() -> std::unique_ptr<BotStrategy> {
            return std::make_unique<SampleStrategy>();
        },
        .servesOrder = [](const std::string& id) { return id == kSoupOrder; },
    };
    return kitchen;
}

std::string levelFile(int gpNumber) {
    // The inner list opens with an empty entry, which puts the two sub-levels at indexes 1 and 2.
    // The first asks for 10 coins with 3 customers, the second for 3 dishes with 4, leaving one
    // customer to spare.
    return "[[[], " + subLevel(gpNumber, R"("Coins": 10, "Dishes": 0)", 3) + ", " +
           subLevel(gpNumber, R"("Coins": 0, "Dishes": 3)", 4) + "]]";
}

} // namespace sample_kitchen
