#pragma once
// Offers new ready items and their toppings to the holders in order (each holder answers whether it takes
// them) and carries out the holders' side of auto serve.
#include <vector>

#include "platform/Behaviour.h"

class Item;
class ReadyToServeItemHolder;

class ReadyToServeItemHolderManager : public engine::Behaviour {
  public:
    ENGINE_CLONEABLE(ReadyToServeItemHolderManager)

    // Searched in this order.
    std::vector<engine::Ref<ReadyToServeItemHolder>> readyToServeHolder;

    virtual void upgradeHolders();
    // The first free, unlocked holder of the item's kind takes it; with none the item is destroyed.
    virtual void sendReadyToServeItemOnPosition(engine::GameObject* readyToServeItem);
    virtual void autoServePowerUpisActive();
    virtual void serveItemsInHolder();
    virtual void glassFilled() {}
    virtual void lassiGlassFilled() {}

    // A topping goes to the first holder whose item takes it; with none it is destroyed.
    void placeItemInIceCream(Item* item);
    void placeItemInPie(Item* item);

  private:
    void placeTopping(Item* item);
};
