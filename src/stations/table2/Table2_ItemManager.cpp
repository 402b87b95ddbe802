/*
 * Relays a cut piece to the table, bound for the tray or a plate; without a table nothing happens.
 */
#include "stations/table2/Table2_ItemManager.h"

#include "kitchen/Table.h"

void Table2_ItemManager::placeCucumberInCucumberPlate(Item* piece) {
    if (auto* t = table.get()) t->placeCucumberInCucumberPlate(piece);
}

void Table2_ItemManager::placeCucumberInPlate(Item* piece) {
    if (auto* t = table.get()) t->placeCucumberInPlate(piece);
}
