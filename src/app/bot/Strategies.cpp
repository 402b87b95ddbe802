/*
 * Picks the bot strategy by number; 0 has one, and other numbers give nullptr, so callers must
 * check.
 */
#include "app/bot/Strategies.h"

std::unique_ptr<BotStrategy> makeBotStrategy(int gpNumber) {
    switch (gpNumber) {
    case 0:
        return makeTable1BotStrategy();
    default:
        return nullptr;
    }
}
