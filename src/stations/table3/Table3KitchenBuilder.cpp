/*
 * Builds the third kitchen's object tree and wires it to its managers. buildTable3Kitchen() first
 * creates the root and managers, then passes one Builder through a function per area; its helper
 * templates create the spot, picture and component of a station part and set its links. Whatever
 * is made is recorded in the returned Table3Kitchen, and the managers get lists of it whose order
 * matters to code that takes the first match. Soup, ice cream and pie parts start locked and
 * hidden, and the finishing call comes after everything is in place.
 */
#include "stations/table3/Table3KitchenBuilder.h"

#include <string>

#include "kitchen/Dustbin.h"
#include "kitchen/KitchenVisuals.h"
#include "kitchen/MakerManager.h"
#include "platform/Components.h"
#include "platform/Engine.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "stations/KitchenBuilding.h"
#include "stations/table3/Table3.h"
#include "stations/table3/Table3Unlocks.h"
#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_ItemManager.h"
#include "stations/table3/Table3_Makers.h"
#include "stations/table3/Table3_Plate.h"
#include "stations/table3/Table3_PlateManager.h"
#include "stations/table3/Table3_ReadyItems.h"
#include "stations/table3/Table3_ReadyToServeItemHolder.h"
#include "stations/table3/Table3_ReadyToServeItemHolderManager.h"
#include "stations/table3/Table3_Stove.h"
#include "stations/table3/Table3_StoveManager.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using namespace kitchen_build;
using G = GameConstants;

// The objects levels unlock (their names are part of the stored unlock keys; Table3Unlocks.h lists them).
const char* const kJuiceStation = "Watermelon Juicer";
const char* const kSoupPot = "Soup Mixture Pot";
const char* const kSteamerStation = "Chicken Steamer";
const char* const kPieOven = "Pie Oven";
const char* const kIceCreamMachine = "Ice Cream Machine";
const char* const kCupCakeStand = "Cup Cake Stand";

// Carries the layout, the current parent and the result through the build. The helpers copy
// manager pointers out of `out`, so those must be set before the first helper runs.
struct Builder {
    const Table3KitchenLayout& layout;
    // Parent for the spots made by the helpers, except maker(), which is given its own.
    // buildMakers() points it at a station for a while.
    GameObject* kitchen;
    // Refers to the caller's result, so a Builder must not outlive it.
    Table3Kitchen& out;
    float s() const { return layout.stationScale; }

    // A shelf raw item: a tap sends a copy to its stove. `potLook` is how it looks in a soup pot (add-ins).
    template <class Kind>
    Kind* rawItem(const std::string& name, Vec2 at, const std::string& shelf,
                  const std::vector<std::string>& onStove, const std::vector<std::string>& inPlate,
                  const std::string& productName, int (GameEconomy::*getter)() const) {
        // The spot carries position and scale, and the item sits at the spot's origin.
        GameObject* place = spot(name + "Spot", kitchen, at, s());
        GameObject* o = picture(name, place, {0, 0}, shelf, true);
        // The cooked picture lies over the raw one and starts fully transparent. Since entry 1 is
        // read here, onStove needs at least two entries.
        picture("Cooked", o, {0, 0}, onStove[1], true)->getComponent<engine::Image>()->setAlpha(0);
        addClips(o, true);
        auto* item = o->addComponent<Kind>();
        item->itemManager = out.itemManager;
        item->unlockParticles = sparkle(o);
        item->imagesTransforamtion = onStove;
        // All three upgrade steps use the same stove pictures.
        item->Upgraded0mages = item->Upgraded1Images = item->upgraded2Images = onStove;
        item->itemUpgradeRaw = looksOf(shelf);
        item->itemUpgradeInPlate = inPlate;
        // An empty list is allowed, as for the soup mixture, so the first entry is read only if
        // there is one.
        item->itemInPlateImage = inPlate.empty() ? std::string() : inPlate[0];
        item->nameOfItem = productName;
        // The caller passes a GameEconomy getter and not an amount, so prices keep a single
        // source.
        item->priceOfItem = price(getter);
        return item;
    }

    // Like rawItem() but without a cooked layer or stove pictures, since a topping goes straight
    // onto a dish, shifted by `offset`. Neither helper adds its item to the manager's list;
    // buildShelf() does that in an order of its own.
    template <class Kind>
    Kind* addOn(const std::string& name, Vec2 at, const std::string& shelf,
                const std::vector<std::string>& onItem, Vec2 offset, const std::string& productName,
                int (GameEconomy::*getter)() const) {
        GameObject* place = spot(name + "Spot", kitchen, at, s());
        GameObject* o = picture(name, place, {0, 0}, shelf, true);
        addClips(o, false);
        auto* item = o->addComponent<Kind>();
        item->itemManager = out.itemManager;
        item->unlockParticles = sparkle(o);
        item->itemUpgradeRaw = looksOf(shelf);
        item->itemUpgradeInPlate = onItem;
        item->itemInPlateImage = onItem.empty() ? std::string() : onItem[0];
        item->offsetOnItem = offset;
        item->nameOfItem = productName;
        item->priceOfItem = price(getter);
        return item;
    }

    // The parts every stove has: steam, smoke, the timer, the lock; the item lies at `ItemPlace`.
    template <class Kind>
    Kind* stoveBody(const std::string& name, Vec2 at, const std::string& art, int number) {
        // The stove is linked to its manager here but not listed there; the caller adds it once
        // its own settings are done.
        GameObject* place = spot(name + "Spot", kitchen, at, s());
        GameObject* o = picture(name, place, {0, 0}, art, false);
        GameObject* itemPlace = node("ItemPlace", o, {0, -6});
        GameObject* steam = vapour("Steam", o, {0, -30}, false);
        GameObject* smoke = vapour("Smoke", o, {0, -30}, true);
        GameObject* timer = ringTimer(o, {70, -60}, "ring_timer_green", "timer_icon_cook");
        GameObject* lock = picture("Lock", o, {0, 4}, "icon_lock", false);
        // The lock picture starts hidden whatever the number is; the locked state itself is the
        // isLocked flag set below.
        lock->setActive(false);
        auto* stove = o->addComponent<Kind>();
        stove->stoveManager = out.stoveManager;
        stove->positionOfItem = itemPlace;
        stove->smoke = {steam, smoke, burntMark(o)};
        stove->timer = timer;
        stove->lockOfStove = lock;
        // In these three lists entry 0 is the look while cooking and entry 1 the look while
        // burning: the green ring with the cook icon, then the red ring with the burn icon. The
        // back stays the same.
        stove->counterImages = {"timer_back", "timer_back"};
        stove->counterChildImages = {"ring_timer_green", "ring_timer_red"};
        stove->counterChild1Images = {"timer_icon_cook", "timer_icon_burn"};
        stove->unlockedNumber = number;
        stove->scaleOfItem = 1;
        // Number 0 starts open and higher numbers locked. That is only a default:
        // buildWorkSurface() locks soup stove 0 as well.
        stove->isLocked = number > 0;
        return stove;
    }

    // Makes a plate or bowl and links it to its manager; buildCounter() lists it there afterwards.
    template <class Kind>
    Kind* plate(const std::string& name, Vec2 at, const std::string& art, const std::string& plateName,
                int number) {
        GameObject* place = spot(name + "Spot", kitchen, at, s());
        GameObject* o = picture(name, place, {0, 0}, art, true);
        addClips(o, false);
        auto* plate = o->addComponent<Kind>();
        plate->plateManager = out.plateManager;
        // The rest point hangs on the spot and the contents on the plate. When the plate moves,
        // its food goes along while the point to return to stays where it is.
        plate->originalPosition = node("Rest", place, {0, 0});
        plate->positionOfItems = node("ItemPlace", o, {0, -6});
        plate->parentOfItems = node("Contents", o, {0, 0});
        plate->nameOfItem = plateName;
        plate->unlockedNumber = number;
        plate->isLocked = number > 0;
        // The whole spot is switched off, not just the plate, so whoever shows a plate has to
        // activate its parent.
        place->setActive(number == 0);
        return plate;
    }

    // Makes a holder under the current `kitchen`, at a scale of its own because the juice holders
    // differ from the other stations.
    template <class Kind>
    Kind* holder(const std::string& name, Vec2 at, const std::string& art, int number, float rise,
                 float scale) {
        GameObject* place = spot(name + "Spot", kitchen, at, scale);
        GameObject* o = picture(name, place, {0, 0}, art, false);
        auto* h = o->addComponent<Kind>();
        h->readyToServeItemHolderManager = out.holderManager;
        h->unlockNumber = number;
        h->reachingTime = layout.holderReachingTime;
        // Entry 0 is a point on the spot, entry 1 the resting place on the holder itself. A rise
        // of 34 puts the latter at {0, -34}.
        h->positionOfItem = {node("Via", place, {0, -120}), node("Rest", o, {0, -rise})};
        h->isLocked = number > 0;
        // Here the holder object is switched off and its spot stays active, the other way round
        // from plate().
        o->setActive(number == 0);
        return h;
    }

    // A maker with its timer; the template of what it makes sits in it, hidden, with its looks by step.
    template <class MakerKind, class ItemKind>
    MakerKind* maker(GameObject* parent, const std::string& name, Vec2 at, const std::string& art,
                     const std::string& itemName, const std::string& itemArt, ItemKind** item) {
        // The parent comes in as an argument, so the maker lands in its station whatever `kitchen`
        // points at.
        GameObject* place = spot(name + "Spot", parent, at, s());
        GameObject* o = picture(name, place, {0, 0}, art, true);
        addClips(o, false);
        auto* m = o->addComponent<MakerKind>();
        m->makerManager = out.makerManager;
        m->unlockParticles = sparkle(o);
        m->upgradeImage = looksOf(art);
        m->timer = ringTimer(o, {66, -70}, "ring_timer_green", "icon_clock");
        GameObject* c = picture(itemName, o, {0, -6}, itemArt, false);
        addClips(c, false);
        auto* ready = c->addComponent<ItemKind>();
        // The template and its maker point at each other: the maker needs to know what to hand
        // out, and the item where it came from.
        ready->table = out.table;
        ready->maker = m;
        ready->upgradeImages = looksOf(itemArt);
        ready->upgradeTableImages = looksOf(itemArt);
        ready->servingImage = itemArt;
        // The template starts inactive; buildMakers() switches only the juice one on again.
        c->setActive(false);
        m->readyToServeItem = ready;
        // The maker is listed with its manager right here, unlike stoves, plates and holders, so
        // callers must not add it a second time.
        out.makerManager->makers.push_back(m);
        *item = ready;
        return m;
    }
};

// The counter: plates and bowls.
void buildCounter(Builder& b) {
    const Table3KitchenLayout& layout = b.layout;
    Table3Kitchen& out = b.out;
    // The index is also the unlock number, so empanada plate 0 is open from the start while 1 and
    // 2 wait locked and hidden.
    for (int i = 0; i < 3; ++i)
        out.empanadaPlates.push_back(b.plate<Table3_EmpanadaPlate>("T3_EmpanadaPlate" + std::to_string(i),
                                                                   layout.empanadaPlates[i], "plate_empanada",
                                                                   G::table3EmpanadaPlate, i));
    for (int i = 0; i < 3; ++i) {
        auto* bowl = b.plate<Table3_SoupPlate>("T3_SoupBowl" + std::to_string(i), layout.soupBowls[i],
                                               "soup_bowl_empty", G::table3SoupPlate, i);
        bowl->plateImages = {"soup_bowl_up0", "soup_bowl_up1", "soup_bowl_up2"};
        // plate() leaves number 0 open, but no bowl is of use before soup is unlocked, so all
        // three are locked and their spots hidden.
        bowl->isLocked = true;
        bowl->gameObject()->parent()->setActive(false);
        out.soupBowls.push_back(bowl);
    }
    // The three empanada plates come first in the manager's list and the three bowls after them. A
    // search for the first fitting plate meets them in this order.
    for (auto& p : out.empanadaPlates)
        out.plateManager->plates.push_back(p.get());
    for (auto& p : out.soupBowls)
        out.plateManager->plates.push_back(p.get());
}

// The work surface: the fryer and the soup stoves.
void buildWorkSurface(Builder& b) {
    const Table3KitchenLayout& layout = b.layout;
    Table3Kitchen& out = b.out;
    {
        auto* fryer =
            b.stoveBody<Table3_EmpanadaFryer>("T3_EmpanadaFryer", layout.empanadaFryer, "fryer_empanada", 0);
        GameObject* o = fryer->gameObject();
        GameObject* oil = picture("Oil", o, {0, -10}, "fryer_oil", false);
        // The oil is created after the item place, steam and smoke, so it is moved to the front of
        // the child list to be drawn behind them.
        oil->setAsFirstSibling();
        fryer->oilLayer = oil;
        fryer->parentOfITem = o;
        fryer->fryerImages = looksOf("fryer_empanada_on");
        fryer->oilLayerSprites = {"fryer_oil", "fryer_oil", "fryer_oil"};
        fryer->isLocked = false;
        out.empanadaFryer = fryer;
        // Added before the loop below, so the fryer stands ahead of the soup stoves in the list.
        out.stoveManager->stoves.push_back(fryer);
    }
    for (int i = 0; i < 3; ++i) {
        auto* stove = b.stoveBody<Table3_SoupStove>("T3_SoupStove" + std::to_string(i), layout.soupStoves[i],
                                                    "stove_soup_on", i);
        stove->parent = stove->gameObject();
        // Overrides stoveBody(), which would leave stove 0 open: all three soup stoves start
        // locked and hidden.
        stove->isLocked = true;
        stove->gameObject()->setActive(false);
        out.soupStoves.push_back(stove);
        out.stoveManager->stoves.push_back(stove);
    }
}

// The chicken steamer with its tray (one unlock).
void buildSteamer(Builder& b) {
    const Table3KitchenLayout& layout = b.layout;
    Table3Kitchen& out = b.out;
    GameObject* kitchen = b.kitchen;
    {
        // Assembled by hand and not with maker(), because its product is a tapping item kept by
        // the item manager and not a dish that is ready to serve.
        GameObject* place = spot("T3_SteamerSpot", kitchen, layout.steamer, b.s());
        GameObject* o = picture(kSteamerStation, place, {0, 0}, "chicken_steamer", true);
        addClips(o, false);
        auto* steamer = o->addComponent<Table3_Steamer>();
        steamer->makerManager = out.makerManager;
        steamer->unlockParticles = sparkle(o);
        steamer->upgradeImage = looksOf("chicken_steamer");
        steamer->timer = ringTimer(o, {66, -70}, "ring_timer_green", "icon_clock");
        // The lid swings while the chicken steams.
        GameObject* cutter = node("Lid", o, {0, -78});
        // The lid goes into cutterImage and the steam window into FruitcuttingImage, so these
        // fields do not hold cutting parts in this kitchen.
        steamer->cutterImage = cutter;
        GameObject* window = vapour("SteamWindow", o, {0, -40}, false);
        steamer->FruitcuttingImage = window;
        GameObject* c = picture("T3_Chicken", o, {0, -10}, "chicken_cooked", true);
        addClips(c, false);
        auto* chicken = c->addComponent<Table3_Chicken>();
        chicken->itemManager = out.itemManager;
        chicken->isCooked = false;
        // On the stove the chicken shows as a whole pot: the plain mixture first, then the chicken
        // soup.
        chicken->imagesTransforamtion = {"pot_mixture", "pot_soup_chicken", "chicken_burnt"};
        chicken->itemUpgradeRaw = looksOf("chicken_cooked");
        chicken->itemUpgradeInPlate = {"soup_bowl_chicken", "soup_bowl_chicken", "soup_bowl_chicken"};
        chicken->itemInPlateImage = "soup_bowl_chicken";
        chicken->nameOfItem = G::table3Chicken;
        // This one is the steamer's template, so it is hidden.
        c->setActive(false);
        steamer->chicken = chicken;
        out.chicken = chicken;
        // buildSteamer() runs before buildShelf(), so the chicken comes ahead of the shelf items
        // in the manager's list.
        out.itemManager->items.push_back(chicken);
        out.makerManager->makers.push_back(steamer);
        out.steamer = steamer;

        // The tray is the steamer's own: it shows and hides with it.
        const Vec2 trayLocal = (layout.chickenHolder - layout.steamer) * (1 / b.s());
        // The layout gives kitchen positions, but the tray is a child of the scaled steamer. The
        // distance is therefore divided by the scale: 100 units at scale 0.5 become 200 local
        // units.
        GameObject* tray = picture("T3_ChickenTray", o, trayLocal, "chicken_holder", false);
        auto* holder = tray->addComponent<Table3_ChickenHolder>();
        holder->readyToServeItemHolderManager = out.holderManager;
        holder->reachingTime = layout.holderReachingTime;
        // The places hang on the steamer and not on the tray, so they are measured from the
        // steamer's position too.
        for (const Vec2& at : layout.chickenPlaces)
            holder->positionOfItem.push_back(node("Place", o, (at - layout.steamer) * (1 / b.s())));
        // Starts with one entry, marked as empty, however many places were made above.
        holder->havingChicken.assign(1, false);
        out.chickenHolder = holder;
    }
}

// Ice cream, pie and juice, each a station of holders around its maker.
void buildMakers(Builder& b) {
    const Table3KitchenLayout& layout = b.layout;
    Table3Kitchen& out = b.out;
    GameObject* kitchen = b.kitchen;
    // Holders and machine share this parent, so the station can be handled as one object.
    GameObject* iceCreamStation = engine::createObject("T3_IceCreamStation", kitchen);
    for (int i = 0; i < 3; ++i) {
        // holder() builds under `kitchen`, so that field is turned to the station for these calls.
        b.kitchen = iceCreamStation;
        auto* cup = b.holder<Table3_Ice_Cream_CupHolder>(
            "T3_IceCreamCup" + std::to_string(i), layout.iceCreamCups[i], "ice_cream_holder", i, 34, b.s());
        cup->bowlImages = looksOf("ice_cream_holder");
        // holder() opens number 0, but the cups belong to a machine that is itself unlocked later,
        // so all three start locked and hidden.
        cup->isLocked = true;
        cup->gameObject()->setActive(false);
        out.iceCreamCups.push_back(cup);
    }
    {
        Table3_Ice_Cream* iceCream = nullptr;
        auto* m = b.maker<Table3_Ice_Cream_Maker, Table3_Ice_Cream>(iceCreamStation, kIceCreamMachine,
                                                                    layout.iceCreamMaker, "ice_cream_maker",
                                                                    "T3_IceCream", "ice_cream", &iceCream);
        // The light starts switched off and is handed to the machine, which gets a picture for
        // each of three steps.
        GameObject* light = picture("Light", m->gameObject(), {0, -84}, "icon_star", false);
        light->setActive(false);
        m->lightInMAker = light;
        m->lights = {"icon_star", "icon_star", "icon_star"};
        out.iceCreamMaker = m;
        out.iceCream = iceCream;
    }
    GameObject* pieStation = engine::createObject("T3_PieStation", kitchen);
    for (int i = 0; i < 3; ++i) {
        b.kitchen = pieStation;
        auto* h = b.holder<Table3_PieHolder>("T3_PieHolder" + std::to_string(i), layout.pieHolders[i],
                                             "pie_holder", i, 30, b.s());
        // Pie holder 0 is locked and hidden along with the others, as with the ice cream cups.
        h->isLocked = true;
        h->gameObject()->setActive(false);
        out.pieHolders.push_back(h);
    }
    {
        Table3_Pie* pie = nullptr;
        out.pieMaker = b.maker<Table3_Pie_Maker, Table3_Pie>(pieStation, kPieOven, layout.pieMaker,
                                                             "pie_maker", "T3_Pie", "pie", &pie);
        // The oven's template stays out of sight (its refresh hides it): the tutorial makes the pies it
        // points at tappable, and a visible template would catch the taps meant for the oven.
        out.pie = pie;
    }
    // The station itself bears the unlock name here, whereas for ice cream and pie the machine
    // does. Renaming this object would break the link to its stored key.
    GameObject* juiceStation = engine::createObject(kJuiceStation, kitchen);
    for (int i = 0; i < 3; ++i) {
        b.kitchen = juiceStation;
        auto* h = b.holder<Table3_JuiceHolder>("T3_JuiceHolder" + std::to_string(i), layout.juiceHolders[i],
                                               "juice3_holder", i, 40, layout.juiceHolderScale);
        // Both points become the resting place, so a glass has no separate point to pass through
        // on its way.
        h->positionOfItem[0] = h->positionOfItem[1];
        // These holders keep the state that holder() gave them: 0 is open and shown, 1 and 2 are
        // locked and hidden.
        out.juiceHolders.push_back(h);
    }
    {
        Table3_Juice* juice = nullptr;
        auto* juicer = b.maker<Table3_Juicer, Table3_Juice>(
            juiceStation, "T3_Juicer", layout.juicer, "juicer", "T3_Juice", "juice3_glass_full", &juice);
        // The juicer gets its station because the unlock name sits on that object and not on the
        // juicer.
        juicer->station = juiceStation;
        // The juicer is not worked by taps, so the flag is off and its picture is no tap target
        // either.
        juicer->isClickable = false;
        if (auto* image = imageOf(juicer->gameObject())) image->tapTarget = false;
        juice->isDrink = true;
        juice->upgradeImages = looksOf("juice3_glass_full");
        // maker() hid the template, but this glass is part of the scene. It is shown with a
        // vertical fill of 0, so nothing of the juice is visible at first.
        juice->gameObject()->setActive(true);
        if (auto* image = imageOf(juice->gameObject())) {
            image->fillMethod = engine::FillMethod::Vertical;
            image->fillAmount = 0;
        }
        out.juicer = juicer;
        out.juice = juice;
    }
    // Without this, the parts built next would end up inside the juice station and would show and
    // hide with it.
    b.kitchen = kitchen;
}

// The cup cake stand on the counter's right end.
void buildCupCakeStand(Builder& b, Table3* table) {
    const Table3KitchenLayout& layout = b.layout;
    Table3Kitchen& out = b.out;
    GameObject* kitchen = b.kitchen;
    {
        // The stand is itself a ready item, so it gets the table but neither a maker nor a holder.
        GameObject* place = spot("T3_CupCakeSpot", kitchen, layout.cupCakeStand, b.s());
        GameObject* o = picture(kCupCakeStand, place, {0, 0}, "cupcake_stand", true);
        addClips(o, false);
        auto* stand = o->addComponent<Table3_CupCake>();
        stand->table = table;
        stand->unlockParticles = sparkle(o);
        // The first list changes the stand on the counter; the second is the cake as served, the
        // same on all three steps.
        stand->upgradeImages = looksOf("cupcake_stand");
        stand->upgradeTableImages = {"cupcake", "cupcake", "cupcake"};
        stand->servingImage = "cupcake";
        out.cupCake = stand;
        // The table needs its own link, since Table3 refreshes and serves the stand directly.
        table->cupCake = stand;
    }
}

// The shelf, every raw item and topping on it, in the item manager's order.
void buildShelf(Builder& b, Table3* table) {
    const Table3KitchenLayout& layout = b.layout;
    Table3Kitchen& out = b.out;
    GameObject* kitchen = b.kitchen;
    const std::vector<std::string> none;
    out.empanada = b.rawItem<Table3_Empanada>(
        "T3_Empanada", layout.empanada, "empanada_raw", {"empanada_raw", "empanada_cooked", "empanada_burnt"},
        looksOf("empanada_plated"), G::table3Empanada, &GameEconomy::PRICE_OF_TABLE_3_EMPANADA);
    // The one shelf item that this function marks as unlocked by default.
    out.empanada->byDefaultUnlock = true;
    // The sauces sit at x -30 and x 30, so an empanada with both shows them side by side.
    out.greenSauce = b.addOn<Table3_Green_Sauce>(
        "Green Sauce Jar", layout.greenSauce, "sauce_green", looksOf("sauce_green_plated"), {-30, 14},
        G::table3GreenSauce, &GameEconomy::PRICE_OF_TABLE_3_GREEN_SAUCE);
    out.redSauce = b.addOn<Table3_Red_Sauce>("Red Sauce Jar", layout.redSauce, "sauce_salsa",
                                             looksOf("sauce_salsa_plated"), {30, 14}, G::table3RedSauce,
                                             &GameEconomy::PRICE_OF_TABLE_3_RED_SAUCE);
    // The mixture has no plate looks of its own; the bowl picture comes from the add-in.
    out.soup = b.rawItem<Table3_Soup>(kSoupPot, layout.soupMixture, "soup_mixture",
                                      {"pot_mixture", "pot_mixture", ""}, none, G::table3Soup,
                                      &GameEconomy::PRICE_OF_TABLE_3_SOUP);
    // On the stove the corn shows as a whole pot too, first the plain mixture and then the corn
    // soup, so its picture can stand for the pot's contents.
    out.corn = b.rawItem<Table3_Corn>("Sweet Corn Basket", layout.corn, "corn_raw",
                                      {"pot_mixture", "pot_soup_corn", ""},
                                      {"soup_bowl_corn", "soup_bowl_corn", "soup_bowl_corn"}, G::table3Corn,
                                      &GameEconomy::PRICE_OF_TABLE_3_CORN);
    out.tomato = b.rawItem<Table3_Tomato>("Soup Tomato Basket", layout.tomato, "tomato_raw",
                                          {"pot_mixture", "pot_soup_tomato", ""},
                                          {"soup_bowl_tomato", "soup_bowl_tomato", "soup_bowl_tomato"},
                                          G::table3Tomato, &GameEconomy::PRICE_OF_TABLE_3_TOMATO);
    out.dustbin = dustbin("T3_Dustbin", kitchen, layout.dustbin, b.s(), table);
    // The three ice cream toppings share one offset, which works because an ice cream takes only
    // one of them.
    out.pista = b.addOn<Table3_Pista>("Pista Bowl", layout.pista, "topping_pista", looksOf("topping_pista"),
                                      {0, -30}, G::table3Pista, &GameEconomy::PRICE_OF_TABLE_3_PISTA);
    out.mango = b.addOn<Table3_Mango>("Mango Cup", layout.mango, "topping_mango", looksOf("topping_mango"),
                                      {0, -30}, G::table3Mango, &GameEconomy::PRICE_OF_TABLE_3_MANGO);
    out.strawberry = b.addOn<Table3_Strawberry>("Strawberry Cup", layout.strawberry, "topping_strawberry",
                                                looksOf("topping_strawberry"), {0, -30}, G::table3Strawberry,
                                                &GameEconomy::PRICE_OF_TABLE_3_STRAWBERRY);
    // Cream lies in the middle of the pie, mango at x -26 and strawberry at x 26, so the three can
    // be on one pie together.
    out.cream = b.addOn<Table3_Cream>("Cream Bowl", layout.cream, "topping_cream", looksOf("topping_cream"),
                                      {0, -22}, G::table3Cream, &GameEconomy::PRICE_OF_TABLE_3_CREAM);
    out.pieMango = b.addOn<Table3_PieMango>("Pie Mango Bowl", layout.pieMango, "topping_pie_mango",
                                            looksOf("topping_pie_mango"), {-26, -8}, G::table3PieMango,
                                            &GameEconomy::PRICE_OF_TABLE_3_PIE_MANGO);
    out.pieStrawberry =
        b.addOn<Table3_PieStrawberry>("Pie Strawberry Bowl", layout.pieStrawberry, "topping_pie_strawberry",
                                      looksOf("topping_pie_strawberry"), {26, -8}, G::table3PieStrawberry,
                                      &GameEconomy::PRICE_OF_TABLE_3_PIE_STRAWBERRY);
    // This order differs from the order of creation: soup, corn and tomato come before the sauces.
    // The pointers are read here, so each item has to exist by now.
    for (Item* item : std::initializer_list<Item*>{
             out.empanada.get(), out.soup.get(), out.corn.get(), out.tomato.get(), out.greenSauce.get(),
             out.redSauce.get(), out.pista.get(), out.mango.get(), out.strawberry.get(), out.cream.get(),
             out.pieMango.get(), out.pieStrawberry.get()})
        out.itemManager->items.push_back(item);
}

} // namespace

// The helpers rely on one another's order: the managers come first, then the areas, then the
// holder list, and the finishing call last.
Table3Kitchen buildTable3Kitchen(engine::GameObject& root, const Table3KitchenLayout& layout) {
    Table3Kitchen out;
    GameObject* managers = nullptr;
    // Sets the root and the managers in `out`, which the next lines and all the builders read.
    Table3* table = startKitchenBuild<Table3>(root, "Table3", out, managers);
    managers->localPosition = {320, 392};
    GameObject* kitchen = out.root.get();
    // The Builder refers to `out`, so what the functions below store is already in the value
    // returned.
    Builder b{layout, kitchen, out};

    buildCounter(b);
    buildWorkSurface(b);
    buildSteamer(b);
    buildMakers(b);
    buildCupCakeStand(b, table);
    buildShelf(b, table);

    // Ice cream cups are listed first, then pie holders, juice holders and the chicken tray. Loops
    // over the manager's holders, such as the bot's, meet them in this order.
    for (auto& h : out.iceCreamCups)
        out.holderManager->readyToServeHolder.push_back(h.get());
    for (auto& h : out.pieHolders)
        out.holderManager->readyToServeHolder.push_back(h.get());
    for (auto& h : out.juiceHolders)
        out.holderManager->readyToServeHolder.push_back(h.get());
    out.holderManager->readyToServeHolder.push_back(out.chickenHolder.get());

    // Runs after all areas are built, since it is given the names of objects that they create.
    finishKitchenBuild(*table, out, kTable3UnlockNames);

    kitchen->setActive(true);
    return out;
}
