#pragma once
// The third kitchen as a module: its entry in the kitchens' list (stations/Kitchens.cpp).
#include <memory>

#include "stations/Kitchens.h"

const KitchenDesign& table3Kitchen();
// How the level bot plays this kitchen (Table3BotStrategy.cpp).
std::unique_ptr<BotStrategy> makeTable3BotStrategy();
