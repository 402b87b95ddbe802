#pragma once
// The third kitchen's holders: ice cream cups, pie holders and juice holders keep one ready item each (the
// ice cream and the pie take their toppings there); the chicken holder keeps one steamed chicken per place.
#include <string>
#include <vector>

#include "kitchen/ReadyToServeItemHolder.h"
#include "platform/GameObject.h"

class Table3_Chicken;
class Table3_ReadyToServeItemHolderManager;

class Table3_ReadyToServeItemHolder : public ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_ReadyToServeItemHolder)

    engine::Ref<Table3_ReadyToServeItemHolderManager> readyToServeItemHolderManager;

  protected:
    // Shown, unlocked, and free unless an item already waits in it (the kitchen is refreshed twice as a
    // level starts, and a juice may have arrived in between).
    void openForUse();
    // Hidden and locked: the station's step is not bought or the player has not got this far.
    void closeForUse();
};

class Table3_Ice_Cream_CupHolder : public Table3_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_Ice_Cream_CupHolder)

    // Cups show once the player has completed this level.
    static constexpr int kShownFromLevel = 45;

    engine::Ref<engine::GameObject> itemInHolderObject;
    std::vector<std::string> bowlImages;
    engine::Ref<engine::GameObject> bowlInChild;

    bool holds(const ReadyToServeItems& item) const override;
    bool takeTopping(Item* topping) override;
    void placeItemOnPosition(ReadyToServeItems* item) override;
    void upgradeHolders() override;
};

class Table3_PieHolder : public Table3_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_PieHolder)

    // Pie holders show once the player has got past this level.
    static constexpr int kShownAfterLevel = 43;

    engine::Ref<engine::GameObject> itemInHolderObject;

    bool holds(const ReadyToServeItems& item) const override;
    // Cream goes into slot 1, mango into 2, strawberry into 3.
    bool takeTopping(Item* topping) override;
    void placeItemOnPosition(ReadyToServeItems* item) override;
    void upgradeHolders() override;
};

class Table3_JuiceHolder : public Table3_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_JuiceHolder)

    bool holds(const ReadyToServeItems& item) const override;
    void placeItemOnPosition(ReadyToServeItems* item) override;
    void upgradeHolders() override;
};

// One place per chicken the steamer makes at its bought step: free -> occupied by a steamed chicken ->
// free again when that chicken goes into a soup.
class Table3_ChickenHolder : public Table3_ReadyToServeItemHolder {
  public:
    ENGINE_CLONEABLE(Table3_ChickenHolder)

    std::vector<bool> havingChicken;

    using ReadyToServeItemHolder::placeItemOnPosition;
    // Takes steamed chickens only, into its first free place.
    bool takeReadyItem(engine::GameObject* readyToServeItem) override;
    void upgradeHolders() override;

    void placeItemOnPosition(Table3_Chicken* item, int positionNumber);
    void releasePosition(int positionNumber);
    bool isAnyPositionFree() const;
    // The lowest free place; the number of places when none is free.
    int getFreePosition() const;
};
