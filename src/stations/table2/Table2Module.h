#pragma once
// The second kitchen as a module: its entry in the kitchens' list (stations/Kitchens.cpp).
#include <memory>

#include "stations/Kitchens.h"

const KitchenDesign& table2Kitchen();
// How the level bot plays this kitchen (Table2BotStrategy.cpp).
std::unique_ptr<BotStrategy> makeTable2BotStrategy();
