#pragma once
// The one table of every upgrade the kitchens sell: 58 rows, one per tile class. Prices, thresholds,
// effects and pictures live here and nowhere else; the tile classes only name their row.
//
//   const UpgradeRow* row = findUpgradeRow("Table1_Steak_StoveUpgrade");
//   row->priceOfStep(1);            // 1100
//   row->value.read(*economy);      // the patty stove's cooking time now
#include <string>
#include <vector>

#include "state/ProductsGame.h"

class GameEconomy;
class UpgradeItems;
namespace engine {
class GameObject;
}

// One upgradable number of the economy: its reader and its replacing setter.
struct EconomyValue {
    int (GameEconomy::*get)() const = nullptr;
    void (GameEconomy::*set)(int) = nullptr;

    explicit operator bool() const { return get != nullptr; }
    int read(const GameEconomy& economy) const { return (economy.*get)(); }
    // Adds `delta` to the value as it stands now (never recomputed from the base).
    void add(GameEconomy& economy, int delta) const { (economy.*set)(read(economy) + delta); }
};

enum class UpgradeKind {
    DishPrice,    // a dish or ingredient sells for 2 x effectFactor more
    ProductValue, // a maker's product sells for 2 x effectFactor more
    Stove,        // one more stove; cooks 1 s faster and burns 3 s later
    Plates,       // one more plate; nothing else changes
    Maker,        // one more unit; works effectFactor seconds faster
};

struct UpgradeRow {
    const char* className = "";
    int tableNumber = 0;    // 0, 1, 2 for Tables 1, 2, 3
    std::string key;        // where the bought step is stored
    int unlockProgress = 0; // tile open once "LevelNumber" reaches this (0: always)
    int levelShownWhileLocked = 0;
    int price1 = 0, price2 = 0; // coins for step 1 and step 2
    UpgradeKind kind = UpgradeKind::DishPrice;
    EconomyValue value;   // the price, the maker's time or the stove's cooking time
    EconomyValue burning; // stoves: the burning time
    int effectFactor = 0;
    // Progress from which step 1 and step 2 are recommended; 0 takes the kitchen's.
    int recommend1 = 0, recommend2 = 0;
    // The catalogue picture this tile restyles, and the key whose step picks it (empty: the tile's own).
    std::string ProductsGameData::*orderPicture = nullptr;
    std::string orderPictureStepKey;
    // Early tiles sell step 1 for "what the player holds minus this" at exactly this progress (0: none).
    int tutorialProgress = 0, tutorialDeduction = 0;
    std::string productId;       // the product whose pictures the order picture steps through
    const char* tileSprite = ""; // the tile's picture at step 0; "_up1" and "_up2" looks follow it
    const char* nameOfItem = "";
    UpgradeItems* (*create)(engine::GameObject*) = nullptr;

    // The tile's picture at step 0: its own art, or else its product's icon.
    std::string tilePicture() const;
    int priceOfStep(int step) const { return step == 1 ? price1 : step == 2 ? price2 : 0; }
    bool isStation() const;
    // The effect one purchase has on `value`, as the dialog shows it.
    int valueChangePerStep() const;
    // What one bought step changes in the economy (the stored step itself is the buyer's to write).
    void applyStep(GameEconomy& economy) const;
};

const std::vector<UpgradeRow>& upgradeRows();
const UpgradeRow* findUpgradeRow(const std::string& className);

// The three looks of a picture by step: the base, then its "_up1" and "_up2" looks where the art has them.
std::vector<std::string> stepPictures(const std::string& base);
