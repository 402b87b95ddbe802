/*
 * Picks the bot strategy by zero-based kitchen number; other numbers give an empty pointer callers
 * must check.
 */
#include "stations/BotStrategies.h"

std::unique_ptr<BotStrategy> makeBotStrategy(int gpNumber) {
    switch (gpNumber) {
    case 0:
        return makeTable1BotStrategy();
    case 1:
        return makeTable2BotStrategy();
    case 2:
        return makeTable3BotStrategy();
    default:
        return nullptr;
    }
}
