#pragma once
// What the kitchen strategies share about plated dishes: whether a plate can still become a dish, and one
// look at the stoves (what cooks, what is done, what burnt, how many are free), counted by the strategy's
// own kinds.
#include <functional>
#include <string>
#include <vector>

class BotLook;
class CookingItem;
class Stove;
class StoveManager;

bool contains(const std::vector<std::string>& list, const std::string& value);
// Every content is part of the dish: the plate can still become it.
bool canBecome(const std::vector<std::string>& contents, const std::vector<std::string>& products);

struct StoveCensus {
    std::vector<int> pending, freeStoves; // per kind
    std::vector<CookingItem*> cooked, burnt;
};
// `kindOf` gives a stove's kind (0 to kinds-1) or -1 for a stove the strategy does not use.
StoveCensus takeStoveCensus(StoveManager& stoves, int kinds, const std::function<int(const Stove*)>& kindOf);

// Burnt food goes to the bin, where throwing away is allowed.
bool binBurntFood(BotLook& look, const std::vector<CookingItem*>& burnt);
