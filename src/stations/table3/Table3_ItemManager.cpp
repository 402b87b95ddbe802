/*
 * Forwards toppings straight to the table, which must be set before either call.
 */
#include "stations/table3/Table3_ItemManager.h"

#include "kitchen/Table.h"

void Table3_ItemManager::placeItemInIceCream(Item* item) {
    table->placeItemInIceCream(item);
}

void Table3_ItemManager::placeItemInPie(Item* item) {
    table->placeItemInPie(item);
}
