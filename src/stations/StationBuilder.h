#pragma once
// The station kinds the kitchens share, built from the pieces of KitchenBuilding.h: raw items, add-ons,
// plates, glasses and their pitchers. A kitchen's builder keeps what only it has. `Out` is the kitchen's
// record of what was built; the templates read its managers from it.
//
//   StationBuilder<Table1Kitchen> b{0.68f, kitchenRoot, out};
//   out.steak = b.rawItem<Table1_Steak>("T1_Steak", {280, 652}, "steak", GameConstants::table1Steak,
//                                       &GameEconomy::PRICE_OF_TABLE_1_STEAK);
#include <string>
#include <vector>

#include "platform/Components.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "state/GameEconomy.h"
#include "stations/KitchenBuilding.h"

namespace kitchen_build {

using engine::GameObject;
using engine::Vec2;

// A pitcher's stream and timer, hung from its spout at the pouring tilt.
void hangStream(GameObject* pitcher, const std::string& drink, float tilt, Vec2 spoutLocal,
                engine::Ref<GameObject>& stream, engine::Ref<GameObject>& timer);

template <class Out> struct StationBuilder {
    float scale;
    GameObject* kitchen;
    Out& out;

    // A raw item with its cooked layer; the three picture sets follow the "_raw/_cooked/_burnt" art.
    template <class Kind>
    Kind* rawItem(const std::string& name, Vec2 at, const std::string& art, const std::string& productName,
                  int (GameEconomy::*getter)() const) {
        GameObject* place = spot(name + "Spot", kitchen, at, scale);
        GameObject* o = picture(name, place, {0, 0}, art + "_raw", true);
        picture("Cooked", o, {0, 0}, art + "_cooked", true)->template getComponent<engine::Image>()->setAlpha(0);
        addClips(o, true);
        auto* item = o->template addComponent<Kind>();
        item->itemManager = out.itemManager;
        item->byDefaultUnlock = true;
        const std::vector<std::string> phases{art + "_raw", art + "_cooked", art + "_burnt"};
        item->imagesTransforamtion = phases;
        item->Upgraded0mages = phases;
        item->Upgraded1Images = {lookOf(phases[0], 1), lookOf(phases[1], 1), lookOf(phases[2], 1)};
        item->upgraded2Images = {lookOf(phases[0], 2), lookOf(phases[1], 2), lookOf(phases[2], 2)};
        item->itemUpgradeRaw = looksOf(art + "_raw");
        item->itemUpgradeInPlate = looksOf(art + "_plated");
        item->itemInPlateImage = art + "_plated";
        item->nameOfItem = productName;
        item->priceOfItem = price(getter);
        return item;
    }

    template <class Kind>
    Kind* addOn(const std::string& name, Vec2 at, const std::string& art, Vec2 offsetOnPlate,
                const std::string& productName, int (GameEconomy::*getter)() const) {
        GameObject* place = spot(name + "Spot", kitchen, at, scale);
        GameObject* o = picture(name, place, {0, 0}, art, true);
        addClips(o, false);
        auto* item = o->template addComponent<Kind>();
        item->itemManager = out.itemManager;
        item->unlockParticles = sparkle(o);
        item->itemUpgradeRaw = looksOf(art);
        item->itemUpgradeInPlate = looksOf(art + "_plated");
        item->itemInPlateImage = art + "_plated";
        item->offsetOnPlate = offsetOnPlate;
        item->nameOfItem = productName;
        item->priceOfItem = price(getter);
        return item;
    }

    template <class Kind>
    Kind* plate(const std::string& name, Vec2 at, const std::string& art, const std::string& plateName,
                int number) {
        GameObject* place = spot(name + "Spot", kitchen, at, scale);
        GameObject* o = picture(name, place, {0, 0}, art, true);
        addClips(o, false);
        auto* plate = o->template addComponent<Kind>();
        plate->plateManager = out.plateManager;
        plate->originalPosition = node("Rest", place, {0, 0});
        plate->positionOfItems = node("ItemPlace", o, {0, -8});
        plate->parentOfItems = node("Contents", o, {0, 0});
        plate->nameOfItem = plateName;
        plate->unlockedNumber = number;
        plate->isLocked = number > 0;
        place->setActive(number == 0);
        return plate;
    }

    // A glass holder with its glass; the caller wires the holder to its kitchen's holder manager.
    template <class HolderKind, class GlassKind>
    GlassKind* glass(const std::string& name, Vec2 at, const std::string& drink, int number, HolderKind** made) {
        GameObject* place = spot(name + "HolderSpot", kitchen, at, scale);
        GameObject* o = picture(name + "Holder", place, {0, 0}, drink + "_holder", false);
        GameObject* rest = node("Rest", o, {0, -40});
        auto* holder = o->template addComponent<HolderKind>();
        holder->unlockNumber = number;
        holder->positionOfItem = {rest, rest};
        holder->isLocked = number > 0;
        o->setActive(number == 0);

        GameObject* g = picture(name, o, rest->localPosition, drink + "_glass_empty", true);
        picture("Liquid", g, {0, 0}, drink + "_liquid", false);
        addClips(g, false);
        auto* cup = g->template addComponent<GlassKind>();
        cup->table = out.table.get();
        cup->readyToserveItemHolder = holder;
        cup->isDrink = true;
        cup->upgradeImages = looksOf(drink + "_glass_empty");
        cup->upgradeTableImages = looksOf(drink + "_glass_full");
        cup->fillImages = looksOf(drink + "_liquid");
        cup->servingImage = drink + "_glass_full";
        // The liquid's art sits in the lower part of the glass's box, 45 units below the box's centre.
        cup->liquidRise = 45;
        cup->setLiquidLevel(0);
        holder->glass = cup;
        *made = holder;
        return cup;
    }

    template <class Kind>
    Kind* pitcher(const std::string& name, Vec2 home, const std::string& drink, float tilt, Vec2 spoutLocal) {
        GameObject* place = spot(name + "Spot", kitchen, home, scale);
        GameObject* o = picture(name, place, {0, 0}, drink + "_jug", false);
        auto* pot = o->template addComponent<Kind>();
        pot->makerManager = out.makerManager;
        pot->originalPosition = node("Home", place, {0, 0});
        pot->upgradeImage = looksOf(drink + "_jug");
        for (int level = 0; level < 3; ++level) {
            std::vector<std::string> frames{lookOf(drink + "_pour_0", level), lookOf(drink + "_pour_1", level)};
            (level == 0 ? pot->spriteOf0Pouring : level == 1 ? pot->spriteOf1Pouring : pot->spriteOf2Pouring) = frames;
        }
        pot->spriteOfPouring = pot->spriteOf0Pouring;
        hangStream(o, drink, tilt, spoutLocal, pot->pouringImages, pot->timer);
        out.makerManager->makers.push_back(pot);
        return pot;
    }

    // Where a pitcher stands to pour into a glass: its spout above the glass's mouth.
    GameObject* pourSpot(GameObject* glass, float tilt, Vec2 spoutLocal) {
        const Vec2 spout = engine::rotateClockwise(spoutLocal, tilt) * scale;
        const Vec2 glassAt = glass->worldPosition();
        const Vec2 mouth{glassAt.x, glassAt.y - 100 * scale};
        return node(glass->name + "PourSpot", kitchen, {mouth.x - spout.x, mouth.y - spout.y});
    }
};

} // namespace kitchen_build
