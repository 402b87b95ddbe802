#pragma once
// The small pieces every kitchen's scene builder lays its stations out with: upgrade looks from the sprite
// table, places that carry a station's scale, pictures, the tap clips, sparkles, steam and smoke, and the
// round countdown over a station.
#include <string>
#include <vector>

#include "kitchen/Table.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Dustbin;
class GameEconomy;

namespace kitchen_build {

// The look of upgrade step `level`: the art's "_up1" / "_up2" variant when there is one, else the base.
std::string lookOf(const std::string& base, int level);
// The looks of steps 0, 1 and 2.
std::vector<std::string> looksOf(const std::string& base);

engine::GameObject* node(const std::string& name, engine::GameObject* parent, engine::Vec2 at);
// A station's place on the counter: it carries the scale, so the station itself stays at scale 1 (plates and
// makers tween their own scale back to 1).
engine::GameObject* spot(const std::string& name, engine::GameObject* parent, engine::Vec2 at, float scale);
engine::GameObject* picture(const std::string& name, engine::GameObject* parent, engine::Vec2 at,
                            const std::string& sprite, bool catchesTaps);
// "Click Item" for every tappable; cooked food also breathes while it waits (its first clip).
void addClips(engine::GameObject* o, bool sizzles);
// The one-off sparkle of a newly unlocked object, hidden until it plays.
engine::GameObject* sparkle(engine::GameObject* parent);
// Rising steam, or the dark smoke of burning food; hidden until a stove switches it on.
engine::GameObject* vapour(const std::string& name, engine::GameObject* parent, engine::Vec2 at, bool smoke);
engine::GameObject* burntMark(engine::GameObject* stove);
// The round countdown over a station: the dial, its filling ring (child 0) and an icon (child 1).
engine::GameObject* ringTimer(engine::GameObject* parent, engine::Vec2 at, const std::string& ring,
                              const std::string& icon);
// The economy's current value of a price getter (0 before the economy exists).
int price(int (GameEconomy::*getter)() const);

// The kitchen's bin at `at`, wired to `table`.
Dustbin* dustbin(const std::string& name, engine::GameObject* parent, engine::Vec2 at, float scale,
                 Table* table);

// Adds a kitchen manager on `on` and points it at the level controller.
template <class Manager, class Hub>
void addManager(engine::Ref<Manager>& ref, engine::GameObject* on, Hub* table) {
    Manager* manager = on->addComponent<Manager>();
    manager->table = table;
    ref = manager;
}

// The level controller takes the kitchen's managers and bin, and its unlockable objects unless the scene
// gave it some already. `Kitchen` is a builder's result with the usual members.
template <class Kitchen> void wireTable(Table& table, Kitchen& out) {
    table.itemManager = out.itemManager.get();
    table.stoveManager = out.stoveManager.get();
    table.plateManager = out.plateManager.get();
    table.makerManager = out.makerManager.get();
    table.readyToServeItemHolderManager = out.holderManager.get();
    table.dustbin = out.dustbin.get();
    if (table.unlockItemsbyLevel.empty()) table.unlockItemsbyLevel = out.unlockItemsbyLevel;
}

// The objects under `kitchen` with the unlock names, in their order; a name it lacks is an empty entry.
template <class Names>
std::vector<engine::Ref<engine::GameObject>> unlockObjects(engine::GameObject& kitchen, const Names& names) {
    std::vector<engine::Ref<engine::GameObject>> found;
    for (const char* name : names)
        found.push_back(kitchen.findDeep(name));
    return found;
}

// The start every kitchen's builder shares: its level controller (added when the scene has none), its root
// `<prefix>Kitchen` (hidden until it is built) and its managers on `<prefix>Managers`.
template <class TableKind, class Kitchen>
TableKind* startKitchenBuild(engine::GameObject& root, const std::string& prefix, Kitchen& out,
                             engine::GameObject*& managers) {
    TableKind* table = root.getComponent<TableKind>();
    if (!table) table = root.addComponent<TableKind>();
    out.table = table;
    engine::GameObject* kitchen = engine::createObject(prefix + "Kitchen", &root);
    kitchen->setActive(false);
    out.root = kitchen;
    managers = engine::createObject(prefix + "Managers", kitchen);
    addManager(out.itemManager, managers, table);
    addManager(out.stoveManager, managers, table);
    addManager(out.plateManager, managers, table);
    addManager(out.makerManager, managers, table);
    addManager(out.holderManager, managers, table);
    return table;
}

// The end every kitchen's builder shares: the objects the level file unlocks by number, then the level
// controller wired to the kitchen.
template <class Kitchen, class Names>
void finishKitchenBuild(Table& table, Kitchen& out, const Names& unlockNames) {
    // The level file's unlock numbers index this list; a name it does not know stays an empty entry.
    out.unlockItemsbyLevel = unlockObjects(*out.root, unlockNames);
    wireTable(table, out);
}

// The object of a station's or item's handle, for the tutorial's list; empty when the handle is.
template <class Ref> engine::Ref<engine::GameObject> objectOf(Ref& ref) {
    return ref ? engine::Ref<engine::GameObject>(ref->gameObject()) : engine::Ref<engine::GameObject>();
}

// The first of a kind of station (the one a new player has); empty for none.
template <class List> engine::Ref<engine::GameObject> firstOf(List& list) {
    return list.empty() ? engine::Ref<engine::GameObject>() : objectOf(list.front());
}

} // namespace kitchen_build
