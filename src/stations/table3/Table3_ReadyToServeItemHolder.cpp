#include "stations/table3/Table3_ReadyToServeItemHolder.h"

#include "stations/table3/Table3_AdOns.h"
#include "stations/table3/Table3_CookingItem.h"
#include "stations/table3/Table3_ReadyItems.h"

bool Table3_Ice_Cream_CupHolder::holds(const ReadyToServeItems& item) const {
    return dynamic_cast<const Table3_Ice_Cream*>(&item) != nullptr;
}

bool Table3_Ice_Cream_CupHolder::takeTopping(Item* topping) {
    if (!dynamic_cast<Table3_IceCreamAdon*>(topping)) return false;
    auto* iceCream = dynamic_cast<Table3_Ice_Cream*>(itemInHolder.get());
    if (!iceCream || iceCream->isAdOnAdded) return false;
    iceCream->addAdon(topping);
    return true;
}

bool Table3_JuiceHolder::holds(const ReadyToServeItems& item) const {
    return dynamic_cast<const Table3_Juice*>(&item) != nullptr;
}

bool Table3_PieHolder::holds(const ReadyToServeItems& item) const {
    return dynamic_cast<const Table3_Pie*>(&item) != nullptr;
}

bool Table3_PieHolder::takeTopping(Item* topping) {
    auto* pie = dynamic_cast<Table3_Pie*>(itemInHolder.get());
    if (!pie || !dynamic_cast<Table3_PieAdon*>(topping)) return false;
    if (dynamic_cast<Table3_Cream*>(topping) && pie->canAddAdOn1()) {
        pie->adAdon1(topping);
        return true;
    }
    if (dynamic_cast<Table3_PieMango*>(topping) && pie->canAddAdOn2()) {
        pie->adAdon2(topping);
        return true;
    }
    if (dynamic_cast<Table3_PieStrawberry*>(topping) && pie->canAddAdOn3()) {
        pie->adAdon3(topping);
        return true;
    }
    return false;
}

bool Table3_ChickenHolder::takeReadyItem(engine::GameObject* readyToServeItem) {
    auto* chicken = readyToServeItem->getComponent<Table3_Chicken>();
    if (!chicken || !isAnyPositionFree()) return false;
    placeItemOnPosition(chicken, getFreePosition());
    return true;
}
