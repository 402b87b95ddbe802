/*
 * Builds the food side of the second kitchen as a tree of objects and wires the parts to each
 * other and to their managers. `buildTable2Kitchen` starts the root and the managers, then one
 * Builder serves the counter, work surface, cup maker, shelf and juice bar steps in turn. Each
 * step writes what it makes into the shared `out`, which is returned at the end. The step order
 * matters twice: later objects are drawn over earlier ones, and the manager lists are searched in
 * the order they are filled. The steps reach the managers through `out`, so none can run before
 * `startKitchenBuild`.
 */
#include "stations/table2/Table2KitchenBuilder.h"

#include <string>

#include "kitchen/Dustbin.h"
#include "kitchen/MakerManager.h"
#include "platform/Animation.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/KitchenBuilding.h"
#include "stations/StationBuilder.h"
#include "stations/table2/Table2.h"
#include "stations/table2/Table2Unlocks.h"
#include "stations/table2/Table2_AdOns.h"
#include "stations/table2/Table2_CookingItem.h"
#include "stations/table2/Table2_ItemManager.h"
#include "stations/table2/Table2_Jug.h"
#include "stations/table2/Table2_Plate.h"
#include "stations/table2/Table2_PlateManager.h"
#include "stations/table2/Table2_ReadyToServeItemHolder.h"
#include "stations/table2/Table2_ReadyToServeItemHolderManager.h"
#include "stations/table2/Table2_Stove.h"
#include "stations/table2/Table2_StoveManager.h"
#include "stations/table2/Table2_VegiCup.h"
#include "stations/table2/Table2_Vegi_CupMaker.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace kitchen_build;

// The objects levels unlock as a whole (their names are part of the stored unlock keys).
const char* const kJuiceBar = "Juice Bar";
// Both names must equal entries of kTable2UnlockNames ("Juice Bar" is number 0, "Veggie Cup Maker"
// number 5), because the station objects are created under them.
const char* const kCupStation = "Veggie Cup Maker";

// The jug's spout is on its upper left.
const Vec2 kJugSpout{-52, -46};

// The shared station templates plus what only this kitchen has: stoves that hold their item themselves,
// the cup holders.
struct Builder : StationBuilder<Table2Kitchen> {
    // Borrowed, not copied: the layout passed in has to outlive the builder.
    const Table2KitchenLayout& layout;
    Builder(const Table2KitchenLayout& l, GameObject* k, Table2Kitchen& o)
        : StationBuilder<Table2Kitchen>{l.stationScale, k, o}, layout(l) {}

    // Makes one stove with its item place, vapours, timer and lock, and enters it in the stove
    // manager. The size is a parameter because the default layout draws corn stoves at 0.56 and
    // the other stoves at 0.66.
    template <class Kind>
    Kind* stove(const std::string& name, Vec2 at, const std::string& art, int number, float size) {
        GameObject* place = spot(name + "Spot", kitchen, at, size);
        GameObject* o = picture(name, place, {0, 0}, art, false);
        // The parts hang from the stove's picture, so their offsets are measured from it. Negative
        // y is up: the item rests 6 above the centre, steam and smoke start 30 above it.
        GameObject* itemPlace = node("ItemPlace", o, {0, -6});
        GameObject* steam = vapour("Steam", o, {0, -30}, false);
        GameObject* smoke = vapour("Smoke", o, {0, -30}, true);
        GameObject* timer = ringTimer(o, {66, -58}, "ring_timer_green", "timer_icon_cook");
        GameObject* lock = picture("Lock", o, {0, 4}, "icon_lock", false);
        auto* stove = o->addComponent<Kind>();
        stove->stoveManager = out.stoveManager;
        stove->positionOfItem = itemPlace;
        stove->smoke = {steam, smoke, burntMark(o)};
        stove->timer = timer;
        stove->lockOfStove = lock;
        // These three lists run in parallel: entry 0 is the cooking look (green ring, cook icon),
        // entry 1 the burning look (red ring, burn icon). The timer above is built with the entry
        // 0 images, so keep the two in step.
        stove->counterImages = {"timer_back", "timer_back"};
        stove->counterChildImages = {"ring_timer_green", "ring_timer_red"};
        stove->counterChild1Images = {"timer_icon_cook", "timer_icon_burn"};
        stove->unlockedNumber = number;
        stove->scaleOfItem = 1;
        // Until the level start reads the purchases, only the first unit is in use.
        stove->isLocked = number > 0;
        // The same test sets the flag and the icon, so they agree: stove 0 starts usable without
        // an icon, stoves 1 and 2 start locked with it showing.
        lock->setActive(number > 0);
        // Calls made in the order of `buildWorkSurface` put the octopus stoves at 0 to 2, the
        // lobster stoves at 3 to 5 and the corn stoves at 6 to 8.
        out.stoveManager->stoves.push_back(stove);
        return stove;
    }

    // Called while `kitchen` points at the cup station, which makes the holder part of that
    // station. The number indexes the layout array unchecked, so it must be 0, 1 or 2.
    Table2_Vegi_CupHolder* cupHolder(int number) {
        const std::string name = "T2_CupHolder" + std::to_string(number);
        GameObject* place = spot(name + "Spot", kitchen, layout.cupHolders[size_t(number)], scale);
        GameObject* o = picture(name, place, {0, 0}, "cup_holder", false);
        auto* holder = o->addComponent<Table2_Vegi_CupHolder>();
        holder->readyToServeItemHolderManager = out.holderManager;
        holder->unlockNumber = number;
        holder->reachingTime = layout.holderReachingTime;
        // A cup flies to Via, above the holder, and then down to Rest. With the default 0.25 s for
        // each leg the whole flight takes 0.5 s.
        holder->positionOfItem = {node("Via", place, {0, -110}), node("Rest", o, {0, -40})};
        holder->isLocked = number > 0;
        // A holder that is not in use yet is switched off as a whole, while a locked stove is left
        // in view under its lock icon.
        o->setActive(number == 0);
        return holder;
    }

    // The shelf octopus with the rolling board it is rolled out on, above it while it rolls.
    void octopus() {
        out.octopus = rawItem<Table2_Octopus>("T2_Octopus", layout.octopus, "octopus", GameConstants::table2Octopus,
                                              &GameEconomy::PRICE_OF_TABLE_2_OCTOPUS);
        // The board is a sibling of the octopus, not its child, so switching the shelf octopus off
        // would not take the board with it.
        GameObject* board = picture("Bealon", out.octopus->gameObject()->parent(), {0, -120}, "rolling_board", false);
        GameObject* dough = picture("RotiOnBealon", board, {0, 6}, "octopus_rolled", false);
        auto* rolling = board->addComponent<engine::Animation>();
        rolling->addClip({"Rolling", engine::ClipShape::Wobble, 0.3f, 6, true});
        // Switching the board off hides the dough as well, since the dough is its child.
        board->setActive(false);
        out.octopus->bealon = board;
        out.octopus->rotiOnBealon = dough;
        out.octopus->bealonAnimation = rolling;
        out.octopus->rotiOnBealonSprites = looksOf("octopus_rolled");
    }

    // The cucumber on its board with its knife, and the tray its pieces wait on.
    void cucumber() {
        auto* c = addOn<Table2_Salad_Cucumber>("Cucumber Board", layout.cucumber, "cucumber", {34, -20},
                                               GameConstants::table2Cucumber,
                                               &GameEconomy::PRICE_OF_TABLE_2_SALAD_CUCUMBER);
        GameObject* knife = picture("Knife", c->gameObject(), {46, -26}, "knife", false);
        auto* chop = knife->addComponent<engine::Animation>();
        chop->addClip({"Chop", engine::ClipShape::Wobble, 0.25f, 18, true});
        c->stickAnimation = chop;
        c->animationOfCutting = {"cucumber_cut_0", "cucumber_cut_1", "cucumber_cut_2"};
        c->inTray = looksOf("cucumber_piece");
        // Starts with the first look, so `looksOf` has to return at least one for the piece.
        c->inTraySprite = c->inTray[0];
        out.cucumber = c;

        auto* tray = plate<Table2_Cucumber_Plate>("Cucumber Tray", layout.cucumberTray, "cucumber_tray", "", 0);
        // The tray's own picture takes no taps, which leaves them to the pieces lying on it.
        tray->gameObject()->getComponent<engine::Image>()->tapTarget = false;
        // The places are 62 apart and centred on the tray: i = 0, 1, 2 gives x = -62, 0, 62. Three
        // places match the three pieces of one cut (kPiecesPerCut).
        for (int i = 0; i < 3; ++i)
            tray->positions.push_back(node("Place" + std::to_string(i), tray->gameObject(), {-62.0f + 62 * i, -4}));
        // One flag for each place, under the same index as `positions`. A change in the number of
        // places has to be made in both.
        tray->isfree.assign(3, true);
        // The tray has no units to buy one by one; levels unlock it whole, under the name
        // "Cucumber Tray".
        tray->isLocked = false;
        out.cucumberTray = tray;
    }

    // Puts the maker, its cup and the three holders under one station object, so a single unlock
    // covers them. The helpers take their parent from `kitchen`, so it points at the station while
    // this runs.
    void cupMaker() {
        GameObject* station = engine::createObject(kCupStation, kitchen);
        kitchen = station;
        // The holders are made before the maker, so the maker and its cup are drawn over them.
        for (int i = 0; i < 3; ++i)
            out.cupHolders.push_back(cupHolder(i));
        GameObject* place = spot("T2_CupMakerSpot", station, layout.cupMaker, scale);
        GameObject* o = picture("T2_CupMaker", place, {0, 0}, "vegi_cup_maker", true);
        auto* clips = o->addComponent<engine::Animation>();
        clips->addClip({"Working", engine::ClipShape::Shake, 0.3f, 3, true});
        auto* maker = o->addComponent<Table2_Vegi_CupMaker>();
        maker->makerManager = out.makerManager;
        maker->station = station;
        maker->animation = clips;
        maker->unlockParticles = sparkle(o);
        maker->upgradeImage = looksOf("vegi_cup_maker");
        maker->cutterSprite = {"veg_cutter_0", "veg_cutter_1"};
        maker->cutterImage = picture("Cutter", o, {48, -70}, "veg_cutter_0", false)->getComponent<engine::Image>();
        for (int i = 0; i < 2; ++i) {
            // One coconut on each side of the maker: i = 0 gives x = -58, i = 1 gives x = 58.
            GameObject* nut = picture("Coconut" + std::to_string(i), o, {-58.0f + 116 * i, 58}, "coconut", false);
            nut->localScale = engine::Vec3::one(0.5f);
            maker->cuconuts.push_back(nut->getComponent<engine::Image>());
        }
        maker->cocunut0 = {"coconut", "coconut"};
        maker->cocunut1 = {lookOf("coconut", 1), lookOf("coconut", 1)};
        maker->cocunut2 = {lookOf("coconut", 2), lookOf("coconut", 2)};
        maker->timer = ringTimer(o, {70, -52}, "ring_timer_green", "icon_clock");
        // The cup is made up front as a hidden child of the maker. The two refer to each other,
        // the cup through `maker` and the maker through `readyToServeItem`, so both must exist
        // before they are linked.
        GameObject* c = picture("T2_VegiCup", o, {0, -14}, "vegi_cup", true);
        auto* cup = c->addComponent<Table2_VegiCup>();
        cup->table = out.table.get();
        cup->maker = maker;
        cup->upgradeImages = looksOf("vegi_cup");
        cup->upgradeTableImages = looksOf("vegi_cup");
        cup->servingImage = "vegi_cup";
        addClips(c, false);
        c->setActive(false);
        maker->readyToServeItem = cup;
        out.makerManager->makers.push_back(maker);
        out.cupMaker = maker;
        out.cup = cup;
        // Restores the parent used before. Without this, the shelf built next would end up inside
        // the cup station and share its unlock.
        kitchen = station->parent();
    }

    // Switches the parent as `cupMaker` does. The glasses come before the jug, so the jug is drawn
    // over them.
    void juiceBar() {
        GameObject* station = engine::createObject(kJuiceBar, kitchen);
        kitchen = station;
        for (int i = 0; i < 3; ++i) {
            // `glass` makes two linked components: it returns the juice and hands the holder back
            // through this pointer, which is why the holder can be used right after the call.
            Table2_JuiceHolder* holder = nullptr;
            auto* glassOfJuice = glass<Table2_JuiceHolder, Table2_Juice>(
                "T2_Juice" + std::to_string(i), layout.juiceHolders[size_t(i)], "juice2", i, &holder);
            holder->table2HolderManager = out.holderManager;
            out.juiceHolders.push_back(holder);
            out.juices.push_back(glassOfJuice);
        }
        out.jug = pitcher<Table2_Jug>("T2_Jug", layout.jugHome, "juice2", Table2_Jug::kTilt, kJugSpout);
        out.jug->station = station;
        // Each glass stores where the jug stands while pouring. The tilt and spout must be the
        // ones given to `pitcher`, or the spout would not line up with the glass.
        for (auto& g : out.juices)
            g->positionOfJug = pourSpot(g->gameObject(), Table2_Jug::kTilt, kJugSpout);
        kitchen = station->parent();
    }
};

// The counter: the plates, octopus plates first (the octopus side of the kitchen is on the left).
void buildCounter(Builder& b) {
    const Table2KitchenLayout& layout = b.layout;
    Table2Kitchen& out = b.out;
    for (int i = 0; i < 3; ++i)
        out.octopusPlates.push_back(b.plate<Table2_OctopusPlate>("T2_OctopusPlate" + std::to_string(i),
                                                                 layout.octopusPlates[size_t(i)], "plate_octopus",
                                                                 GameConstants::table2OcopusPlate, i));
    for (int i = 0; i < 3; ++i)
        out.lobsterPlates.push_back(b.plate<Table2_LobsterPlate>("T2_LobsterPlate" + std::to_string(i),
                                                                 layout.lobsterPlates[size_t(i)], "plate_lobster",
                                                                 GameConstants::table2LobsterPlate, i));
    // Octopus plates take places 0 to 2 in the search and lobster plates 3 to 5. The cucumber tray
    // becomes number 6 as long as `buildShelf` runs after this.
    for (auto& p : out.octopusPlates)
        out.plateManager->plates.push_back(p.get());
    for (auto& p : out.lobsterPlates)
        out.plateManager->plates.push_back(p.get());
}

// The work surface: the stoves, searched octopus, lobster, corn.
void buildWorkSurface(Builder& b) {
    const Table2KitchenLayout& layout = b.layout;
    Table2Kitchen& out = b.out;
    for (int i = 0; i < 3; ++i)
        out.octopusStoves.push_back(b.stove<Table2_OctopusStove>("T2_OctopusStove" + std::to_string(i),
                                                                 layout.octopusStoves[size_t(i)], "stove_octopus", i,
                                                                 layout.stationScale));
    for (int i = 0; i < 3; ++i)
        out.lobsterStoves.push_back(b.stove<Table2_LobsterStove>("T2_LobsterStove" + std::to_string(i),
                                                                 layout.lobsterStoves[size_t(i)], "stove_lobster", i,
                                                                 layout.stationScale));
    for (int i = 0; i < 3; ++i)
        out.cornStoves.push_back(b.stove<Table2_CornStove>("T2_CornStove" + std::to_string(i),
                                                           layout.cornStoves[size_t(i)], "stove_corn", i,
                                                           layout.cornStoveScale));
}

// The shelf: raw items and add-ons, the octopus dish on the left of the bin, the lobster dish on its
// right; the cucumber tray is searched after the plates, since only cut pieces go there.
void buildShelf(Builder& b, Table2* table) {
    const Table2KitchenLayout& layout = b.layout;
    Table2Kitchen& out = b.out;
    // Read after `cupMaker` has restored the parent, so the bin lands in the kitchen itself and
    // not in a station.
    GameObject* kitchen = b.kitchen;
    b.octopus();
    out.mince = b.addOn<Table2_Mince>("Mince Bowl", layout.mince, "mince", {-34, 18}, GameConstants::table2Mince,
                                      &GameEconomy::PRICE_OF_TABLE_2_MINCE);
    // The first dish of the kitchen needs mince, on a level that shows no unlock prompt.
    out.mince->byDefaultUnlock = true;
    out.onion = b.addOn<Table2_Salad_Onion>("Onion Bowl", layout.onion, "onion", {30, 22}, GameConstants::table2Onion,
                                            &GameEconomy::PRICE_OF_TABLE_2_SALAD_ONION);
    b.cucumber();
    out.dustbin = dustbin("T2_Dustbin", kitchen, layout.dustbin, layout.stationScale, table);
    out.lobster = b.rawItem<Table2_Lobster>("T2_Lobster", layout.lobster, "lobster", GameConstants::table2Lobster,
                                            &GameEconomy::PRICE_OF_TABLE_2_LOBSTER);
    out.pasta = b.rawItem<Table2_Pasta>("Pasta Basket", layout.pasta, "pasta", GameConstants::table2Pasta,
                                        &GameEconomy::PRICE_OF_TABLE_2_PASTA);
    // Levels unlock the pasta under the name "Pasta Basket", so unlike the mince it does not start
    // unlocked, and it gets particles for its unlocking.
    out.pasta->byDefaultUnlock = false;
    out.pasta->unlockParticles = sparkle(out.pasta->gameObject());
    out.whiteSauce = b.addOn<Table2_Sauce_White>("White Sauce Bowl", layout.whiteSauce, "sauce_white", {0, 26},
                                                 GameConstants::table2SauceWhite,
                                                 &GameEconomy::PRICE_OF_TABLE_2_SAUCE_WHITE);
    // The search order is not the building order: the three raw items come first, then the four
    // add-ons. The shared base pointer lets the different types go through one loop.
    for (Item* item : std::initializer_list<Item*>{out.octopus.get(), out.lobster.get(), out.pasta.get(),
                                                   out.mince.get(), out.onion.get(), out.cucumber.get(),
                                                   out.whiteSauce.get()})
        out.itemManager->items.push_back(item);
    // The tray is searched after the plates: only cut pieces go there.
    out.plateManager->plates.push_back(out.cucumberTray.get());
}

} // namespace

Table2Kitchen buildTable2Kitchen(engine::GameObject& root, const Table2KitchenLayout& layout) {
    Table2Kitchen out;
    GameObject* managers = nullptr;
    Table2* table = startKitchenBuild<Table2>(root, "Table2", out, managers);
    GameObject* kitchen = out.root.get();
    // The builder keeps a reference to `out`, so what its helpers store is already in the value
    // returned below.
    Builder b{layout, kitchen, out};

    buildCounter(b);
    buildWorkSurface(b);

    // The cup maker with its holders on the counter; drawn after the stoves so the cups fly over them.
    b.cupMaker();

    buildShelf(b, table);

    // The juice bar on the shelf's right end, its jug drawn last so it pours over everything.
    b.juiceBar();

    // Cup holders fill places 0 to 2 and juice holders 3 to 5 of one list. This waits until here
    // because both stations have to be built first.
    for (auto& h : out.cupHolders)
        out.holderManager->readyToServeHolder.push_back(h.get());
    for (auto& h : out.juiceHolders)
        out.holderManager->readyToServeHolder.push_back(h.get());

    // Runs after all the stations, when an object exists for each of the seven names in
    // kTable2UnlockNames. The mince bowl is not among them, as it is unlocked by default.
    finishKitchenBuild(*table, out, kTable2UnlockNames);
    table->tableJug = out.jug;

    // Switched on last, once the wiring above is complete.
    kitchen->setActive(true);
    return out;
}
