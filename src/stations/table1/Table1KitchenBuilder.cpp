/*
 * Builds the first kitchen's scene from a layout: creates the objects, attaches their components
 * and links them to the managers and to the level controller. One result structure is passed
 * through all steps; each step adds what it made, and later steps read it from there. The steps
 * run from counter and stoves through cake station and shelf to the drinks, and that order also
 * decides what is drawn over what. The holder list, the controller's pitcher links and the
 * switching on of the kitchen come last, because they need the finished parts.
 */
#include "stations/table1/Table1KitchenBuilder.h"

#include <string>

#include "art/SpriteRecipes.h"
#include "kitchen/Dustbin.h"
#include "kitchen/MakerManager.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Effects.h"
#include "platform/Engine.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/KitchenBuilding.h"
#include "stations/StationBuilder.h"
#include "stations/shared/Table1_Cake.h"
#include "stations/shared/Table1_Chatti.h"
#include "stations/shared/Table1_Glass.h"
#include "stations/shared/Table1_Jug.h"
#include "stations/shared/Table1_ReadyToServeItemHolder.h"
#include "stations/shared/Table1_ReadyToServeItemHolderManager.h"
#include "stations/table1/Table1.h"
#include "stations/table1/Table1Unlocks.h"
#include "stations/table1/Table1_AdOns.h"
#include "stations/table1/Table1_CakeMaker.h"
#include "stations/table1/Table1_CookingItem.h"
#include "stations/table1/Table1_ItemManager.h"
#include "stations/table1/Table1_Plate.h"
#include "stations/table1/Table1_PlateManager.h"
#include "stations/table1/Table1_Stove.h"
#include "stations/table1/Table1_StoveManager.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace kitchen_build;

// ---- stations ----

// The shared station templates plus what only this kitchen has: its grills with their glow, and the cake
// holders.
struct Builder : StationBuilder<Table1Kitchen> {
    // Held by reference, so the layout has to live at least as long as the builder.
    const Table1KitchenLayout& layout;
    Builder(const Table1KitchenLayout& l, GameObject* k, Table1Kitchen& o)
        : StationBuilder<Table1Kitchen>{l.stationScale, k, o}, layout(l) {}
    float s() const { return layout.stationScale; }

    // Builds one stove with its glow, steam, smoke, timer and lock, and returns the component. The
    // art name also leads to the lit picture: "stove_steak" takes its glow from "stove_steak_on".
    // Only the outer spot is given the station scale; the picture and its parts hang below it at
    // fixed offsets.
    template <class Kind> Kind* stove(const std::string& name, Vec2 at, const std::string& art, int number) {
        GameObject* place = spot(name + "Spot", kitchen, at, s());
        GameObject* o = picture(name, place, {0, 0}, art, false);
        GameObject* glow = picture("Glow", o, {0, 0}, art + "_on", false);
        // The glow starts hidden; the stove keeps it as its oilLayer and reaches it through that
        // link.
        glow->setActive(false);
        GameObject* itemPlace = node("ItemPlace", o, {0, -6});
        GameObject* steam = vapour("Steam", o, {0, -30}, false);
        GameObject* smoke = vapour("Smoke", o, {0, -30}, true);
        GameObject* timer = ringTimer(o, {66, -58}, "ring_timer_green", "timer_icon_cook");
        GameObject* lock = picture("Lock", o, {0, 4}, "icon_lock", false);
        auto* stove = o->addComponent<Kind>();
        stove->stoveManager = out.stoveManager;
        stove->oilLayer = glow;
        stove->parent = o;
        stove->positionOfItem = itemPlace;
        stove->smoke = {steam, smoke, burntMark(o)};
        stove->timer = timer;
        stove->lockOfStove = lock;
        stove->counterImages = {"timer_back", "timer_back"};
        // In the ring and icon lists, entry 0 repeats the pictures the timer was built with above,
        // and entry 1 is the burning look. The lists run in parallel, so a new state needs an
        // entry in each.
        stove->counterChildImages = {"ring_timer_green", "ring_timer_red"};
        stove->counterChild1Images = {"timer_icon_cook", "timer_icon_burn"};
        stove->stoveLooks = looksOf(art);
        stove->glowLooks = looksOf(art + "_on");
        stove->unlockedNumber = number;
        stove->scaleOfItem = 1;
        // Until the level start reads the purchases, only the first unit is in use.
        stove->isLocked = number > 0;
        // The lock picture starts out in step with isLocked: stove 0 has none showing, stoves 1
        // and 2 do.
        lock->setActive(number > 0);
        return stove;
    }

    // Builds one cake holder. The number picks the layout entry and is also the unlock number, so
    // it must be a valid index into layout.cakeHolders.
    Tabl1_CakeHolder* cakeHolder(int number) {
        const std::string name = "T1_CakeHolder" + std::to_string(number);
        GameObject* place = spot(name + "Spot", kitchen, layout.cakeHolders[number], s());
        GameObject* o = picture(name, place, {0, 0}, "cake_holder", false);
        auto* holder = o->addComponent<Tabl1_CakeHolder>();
        holder->readyToServeItemHolderManager = out.holderManager;
        holder->unlockNumber = number;
        holder->reachingTime = layout.holderReachingTime;
        // The order matters: restingPlace() takes entry 1, so "Rest" has to stay second. "Via"
        // hangs from the spot and not from the holder picture, so hiding the picture does not hide
        // it.
        holder->positionOfItem = {node("Via", place, {0, -110}), node("Rest", o, {0, -26})};
        holder->isLocked = number > 0;
        // A locked holder is hidden completely, unlike a locked stove, which stays in view under
        // its lock. Holder 0 is visible from the start.
        o->setActive(number == 0);
        return holder;
    }
};

// The objects levels unlock as a whole (their names are part of the stored unlock keys).
const char* const kJuiceStation = "Juice Station";
const char* const kLassiStation = "Lassi Station";
const char* const kCakeStation = "Cake Maker";

// The jug's spout is on its upper left; the lassi pot pours over its rim.
const Vec2 kJugSpout{-52, -46};
// Vertical offsets grow downwards, so negative values point up: the jug's spout at -52, -46 is up
// and to the left, while the pot's at 0, -58 is straight up.
const Vec2 kChattiSpout{0, -58};

// The counter: the plates.
void buildCounter(Builder& b) {
    const Table1KitchenLayout& layout = b.layout;
    Table1Kitchen& out = b.out;
    // The index names the plate, picks its place and is passed on as its number, so
    // "T1_SteakPlate0" stands at layout.steakPlates[0].
    for (int i = 0; i < 3; ++i)
        out.steakPlates.push_back(b.plate<Table1_SteakPlate>("T1_SteakPlate" + std::to_string(i),
                                                             layout.steakPlates[i], "plate_steak",
                                                             GameConstants::table1SteakPlate, i));
    for (int i = 0; i < 3; ++i)
        out.tikkaPlates.push_back(b.plate<Table1_TikkaPlate>("T1_TikkaPlate" + std::to_string(i),
                                                             layout.tikkaPlates[i], "plate_tikka",
                                                             GameConstants::table1TikkaPlate, i));
    // Steak plates are searched first: they sit to the left, where the steak side of the kitchen is.
    for (auto& p : out.steakPlates)
        out.plateManager->plates.push_back(p.get());
    // The order within a dish counts too. The bot walks this list and expects an add-on on the
    // first plate of its kind with that slot free, so it looks at plate 0 before plate 1.
    for (auto& p : out.tikkaPlates)
        out.plateManager->plates.push_back(p.get());
}

// The work surface: the stoves.
void buildWorkSurface(Builder& b) {
    const Table1KitchenLayout& layout = b.layout;
    Table1Kitchen& out = b.out;
    for (int i = 0; i < 3; ++i)
        out.steakStoves.push_back(b.stove<Table1_SteakStove>("T1_SteakStove" + std::to_string(i),
                                                             layout.steakStoves[i], "stove_steak", i));
    for (int i = 0; i < 3; ++i)
        out.tikkaStoves.push_back(b.stove<Table1_TikkaStove>("T1_TikkaStove" + std::to_string(i),
                                                             layout.tikkaStoves[i], "stove_tikka", i));
    // The manager's list ends up with the steak stoves at 0 to 2 and the tikka stoves at 3 to 5.
    for (auto& st : out.steakStoves)
        out.stoveManager->stoves.push_back(st.get());
    for (auto& st : out.tikkaStoves)
        out.stoveManager->stoves.push_back(st.get());
}

// The cake maker with its holders on the counter; drawn after the stoves so the cakes fly over
// them.
void buildCakeStation(Builder& b, Table1* table) {
    const Table1KitchenLayout& layout = b.layout;
    Table1Kitchen& out = b.out;
    GameObject* kitchen = b.kitchen;
    GameObject* cakeStation = engine::createObject(kCakeStation, kitchen);
    // From here on the builder places things inside the station, so the holders made next belong
    // to it and are shown or hidden along with it. The old parent is kept in the local variable
    // and put back at the end.
    b.kitchen = cakeStation;
    for (int i = 0; i < 3; ++i)
        out.cakeHolders.push_back(b.cakeHolder(i));
    {
        GameObject* place = spot("T1_CakeMakerSpot", cakeStation, layout.cakeMaker, b.s());
        GameObject* o = picture("T1_CakeMaker", place, {0, 0}, "cake_maker", true);
        addClips(o, false);
        auto* maker = o->addComponent<Table1_CakeMaker>();
        maker->makerManager = out.makerManager;
        maker->station = cakeStation;
        maker->unlockParticles = sparkle(o);
        maker->upgradeImage = looksOf("cake_maker");
        const std::vector<std::string> cut = {"cake_maker_cut_0", "cake_maker_cut_1", "cake_maker_cut_2"};
        maker->cake1CuttAnimation = cut;
        // The longer animations repeat the same three cuts: two passes give cake2 six frames and
        // three passes give cake3 nine. The maker starts with the single pass of three.
        for (int pass = 0; pass < 2; ++pass)
            maker->cake2CuttAnimation.insert(maker->cake2CuttAnimation.end(), cut.begin(), cut.end());
        for (int pass = 0; pass < 3; ++pass)
            maker->cake3CuttAnimation.insert(maker->cake3CuttAnimation.end(), cut.begin(), cut.end());
        maker->cakeCuttingAnimation = maker->cake1CuttAnimation;
        maker->timer = ringTimer(o, {70, -52}, "ring_timer_green", "icon_clock");
        GameObject* c = picture("T1_Cake", o, {0, -14}, "cake_slice", true);
        auto* cake = c->addComponent<Table1_Cake>();
        cake->table = table;
        cake->maker = maker;
        cake->upgradeImages = looksOf("cake_slice");
        cake->upgradeTableImages = looksOf("cake_slice");
        cake->servingImage = "cake_slice";
        addClips(c, false);
        // The cake is a child of the maker and starts hidden. The two know each other: the cake
        // got its maker above, and the maker gets the cake on the next line.
        c->setActive(false);
        maker->readyToServeItem = cake;
        out.makerManager->makers.push_back(maker);
        out.cakeMaker = maker;
        out.cake = cake;
    }
    // Without this the shelf, which takes its parent from the builder, would be built inside the
    // cake station and disappear with it.
    b.kitchen = kitchen;
}

// The shelf: raw items and add-ons, each dish's group on its side of the bin.
void buildShelf(Builder& b, Table1* table) {
    const Table1KitchenLayout& layout = b.layout;
    Table1Kitchen& out = b.out;
    GameObject* kitchen = b.kitchen;
    // Prices are passed by address, here and for the add-ons, so the template receives the place
    // where a price is kept and not a number.
    out.steak = b.rawItem<Table1_Steak>("T1_Steak", layout.steak, "steak", GameConstants::table1Steak,
                                        &GameEconomy::PRICE_OF_TABLE_1_STEAK);
    out.roti = b.addOn<Table1_Roti>("Roti Basket", layout.roti, "roti", {-50, -16}, GameConstants::table1Roti,
                                    &GameEconomy::PRICE_OF_TABLE_1_ROTI);
    // The lettuce carries the cucumber product name. The bot's add-on order and its slot check use
    // that same name, so changing it here alone would keep the bot from finding the item.
    out.lettuce = b.addOn<Table1_Salad_Lettuce>("Lettuce Bowl", layout.lettuce, "salad_lettuce", {46, -2},
                                                GameConstants::table1Cucumber,
                                                &GameEconomy::PRICE_OF_TABLE_1_SALAD_LETTUCE);
    out.brownSauce = b.addOn<Table1_Sauce_Brown>("Brown Sauce Bottle", layout.brownSauce, "sauce_brown",
                                                 {-38, 20}, GameConstants::table1BrownSauce,
                                                 &GameEconomy::PRICE_OF_TABLE_1_SAUCE_BROWN);
    out.dustbin = dustbin("T1_Dustbin", kitchen, layout.dustbin, b.s(), table);
    out.tikka = b.rawItem<Table1_Tikka>("T1_Tikka", layout.tikka, "tikka", GameConstants::table1Tikka,
                                        &GameEconomy::PRICE_OF_TABLE_1_TIKKA);
    out.poori = b.addOn<Table1_Poori>("Poori Basket", layout.poori, "poori", {-50, -14},
                                      GameConstants::table1Poori, &GameEconomy::PRICE_OF_TABLE_1_POORI);
    out.tomato = b.addOn<Table1_Salad_Tomato>("Tomato Bowl", layout.tomato, "salad_tomato", {44, 4},
                                              GameConstants::table1Tomato,
                                              &GameEconomy::PRICE_OF_TABLE_1_SALAD_TOMATO);
    out.redSauce =
        b.addOn<Table1_Sauce_Red>("Red Sauce Bottle", layout.redSauce, "sauce_red", {-40, 20},
                                  GameConstants::table1RedSauce, &GameEconomy::PRICE_OF_TABLE_1_SAUCE_RED);
    // The list type is spelled out because the items are of different classes and have to be
    // converted to Item pointers. The bot finds raw food and add-ons by walking this list, so an
    // item left out of it would never be tapped by the bot.
    for (Item* item : std::initializer_list<Item*>{out.steak.get(), out.tikka.get(), out.roti.get(),
                                                   out.poori.get(), out.lettuce.get(), out.tomato.get(),
                                                   out.brownSauce.get(), out.redSauce.get()})
        out.itemManager->items.push_back(item);
}

// The drink stations: glasses on the shelf's ends, each pitcher drawn last so it pours over
// everything.
void buildDrinkStations(Builder& b) {
    const Table1KitchenLayout& layout = b.layout;
    Table1Kitchen& out = b.out;
    GameObject* kitchen = b.kitchen;
    GameObject* juiceStation = engine::createObject(kJuiceStation, kitchen);
    // Same redirection as for the cakes: the glasses and the jug are built inside the juice
    // station, so unlocking that one object covers them together.
    b.kitchen = juiceStation;
    for (int i = 0; i < 3; ++i) {
        // The glass template returns the cup and hands back its holder through this pointer, which
        // is used right after the call without a test.
        Table1_SoupHolder* holder = nullptr;
        auto* cup = b.glass<Table1_SoupHolder, Table1_Juice>("T1_Juice" + std::to_string(i),
                                                             layout.juiceHolders[i], "juice", i, &holder);
        holder->readyToServeItemHolderManager = out.holderManager;
        out.juiceHolders.push_back(holder);
        out.juices.push_back(cup);
    }
    out.jug = b.pitcher<Table1_Jug>("T1_Jug", layout.jugHome, "juice", Table1_Jug::kTilt, kJugSpout);
    out.jug->station = juiceStation;
    // Each cup's pour spot is worked out from the same tilt and spout as the jug. Change them
    // together, or the tilted jug will no longer line up with the glass.
    for (auto& cup : out.juices)
        cup->positionOfJug = b.pourSpot(cup->gameObject(), Table1_Jug::kTilt, kJugSpout);

    GameObject* lassiStation = engine::createObject(kLassiStation, kitchen);
    b.kitchen = lassiStation;
    // The layout may ask for fewer lassi glasses but not for more than three: 2 gives two, 5 gives
    // three, and 0 gives none. The pot is built in any case.
    for (int i = 0; i < layout.lassiGlasses && i < 3; ++i) {
        Table1_LassiHolder* holder = nullptr;
        auto* cup = b.glass<Table1_LassiHolder, Table1_LassiGlass>(
            "T1_Lassi" + std::to_string(i), layout.lassiHolders[i], "lassi", i, &holder);
        holder->readyToServeItemHolderManager = out.holderManager;
        out.lassiHolders.push_back(holder);
        out.lassis.push_back(cup);
    }
    out.chatti =
        b.pitcher<Table1_Chatti>("T1_Chatti", layout.chattiHome, "lassi", Table1_Chatti::kTilt, kChattiSpout);
    out.chatti->station = lassiStation;
    for (auto& cup : out.lassis)
        cup->positionOfJug = b.pourSpot(cup->gameObject(), Table1_Chatti::kTilt, kChattiSpout);
    b.kitchen = kitchen;
}

} // namespace

Table1Kitchen buildTable1Kitchen(engine::GameObject& root, const Table1KitchenLayout& layout) {
    Table1Kitchen out;
    GameObject* managers = nullptr;
    // Has to run first: the kitchen root is read from the result on the next line, and the steps
    // below take their managers from it.
    Table1* table = startKitchenBuild<Table1>(root, "Table1", out, managers);
    GameObject* kitchen = out.root.get();
    Builder b{layout, kitchen, out};

    buildCounter(b);
    buildWorkSurface(b);
    buildCakeStation(b, table);
    buildShelf(b, table);
    buildDrinkStations(b);

    // The holders are listed as cakes, juice, lassi, so the cakes take entries 0 to 2, the juices
    // 3 to 5 and the lassis start at 6. The bot therefore meets a ready cake before a ready lassi,
    // and it counts both as "T1_C1".
    for (auto& h : out.cakeHolders)
        out.holderManager->readyToServeHolder.push_back(h.get());
    for (auto& h : out.juiceHolders)
        out.holderManager->readyToServeHolder.push_back(h.get());
    for (auto& h : out.lassiHolders)
        out.holderManager->readyToServeHolder.push_back(h.get());

    finishKitchenBuild(*table, out, kTable1UnlockNames);
    // Until these two links are set, the controller silently skips pouring, sending the pitchers
    // home and upgrading them.
    table->tableJug = out.jug;
    table->tableChatti = out.chatti;

    // Switched on last, so that code which runs on activation finds the lists filled and the
    // pitchers linked.
    kitchen->setActive(true);
    return out;
}
