#pragma once
// Reading a station's stored upgrade step and picking the look of that step; every kitchen's stations use
// them.
#include <string>
#include <vector>

class Item;
class ReadyToServeItemHolder;

// The stored step under `key` (0 when nothing was bought).
int storedUpgradeStep(const std::string& key);

// Entry `level` of `looks`, or the last one there is when the list is shorter (a step outside the list
// keeps the best look the scene supplies instead of reading past it); empty when the list is empty.
const std::string& lookAtLevel(const std::vector<std::string>& looks, int level);

// Gives `item` the look, plated look, price and name of the step stored under `key`: what every kitchen's
// upgradable items do when their upgrades are applied.
void applyStoredUpgrade(Item& item, const std::string& key, int price, const std::string& name);

// A holder is in use once its maker's stored step under `makerKey` reaches the holder's unlock number;
// otherwise it is locked and hidden. Returns whether it is in use.
bool holderIsBought(ReadyToServeItemHolder& holder, const std::string& makerKey);
