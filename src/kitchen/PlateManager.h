#pragma once
// Offers cooked items and add-ons to the plates in plate order (each plate answers whether it takes them)
// and carries out the plates' side of auto serve.
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

class Table;
class Plate;
class Item;
class CookingItem;

// A tutorial id sent just before a placement in a given level; with a flag, only while that stored flag is 1.
struct PlacementPrompt {
    int level;
    const char* id;
    const std::string* onlyWhileFlag = nullptr;
};

class PlateManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(PlateManager)

    engine::Ref<Table> table;
    // Searched in this order.
    std::vector<engine::Ref<Plate>> plates;

    virtual void clickedOnPlate(Plate* plateClicked);
    virtual void upgradePlates();
    // A cooked item goes to the first plate that fits; with none it stays on its stove.
    virtual void placeCookingItemInPlate(CookingItem* item);
    virtual void placeEmpanadaInPlate(CookingItem* /*Empanada*/) {}
    // An add-on goes to the first plate that can take it; with none it is destroyed.
    virtual void adAdOn(Item* item);
    virtual void itemIsInBin(int number);
    virtual void doFreePlates();
    virtual void autoServePowerUpisActive();
    virtual void serveReadyItems();
    virtual void trashItem(engine::GameObject* item);

    // A freshly cut piece goes to the first free tray place; with none it is destroyed.
    void placeCucumberInCucumberPlate(Item* piece);
    // A piece on a tray goes to the first plate that takes it; with none it stays on the tray.
    void placeCucumberInPlate(Item* piece);

    // Sends the tutorial id that placing this kind of thing teaches in the current level, if any.
    void sendPlacementPrompt(std::initializer_list<PlacementPrompt> prompts) const;

  private:
    // Offers to each plate in order until one takes it; false when none did.
    template <class Offer> bool offerInPlateOrder(Offer offer);
};
