#pragma once
// One bot strategy per kitchen, each in its own file.
#include <memory>

#include "kitchen/bot/BotKitchen.h"

std::unique_ptr<BotStrategy> makeTable1BotStrategy();
std::unique_ptr<BotStrategy> makeTable2BotStrategy();
std::unique_ptr<BotStrategy> makeTable3BotStrategy();
