#pragma once
// The first kitchen as a module: its entry in the kitchens' list (stations/Kitchens.cpp).
#include <memory>

#include "stations/Kitchens.h"

const KitchenDesign& table1Kitchen();
// How the level bot plays this kitchen (Table1BotStrategy.cpp).
std::unique_ptr<BotStrategy> makeTable1BotStrategy();
