#pragma once
// The five boosts in one table. The game numbers them three ways, and all three live here:
//   power-up number 0..4 (what the kitchen switches on, and the order of the icons),
//   boostNumber 1..5 (the buy dialog's stock to raise),
//   the shop's label index (its eight stock labels: instant, no burn, no angry, double coins, extra
//   customers, extra time, auto serve, second chance).
#include <string>
#include <vector>

class GameEconomy;

struct BoostKind {
    int powerUpNumber; // 0 no angry customer, 1 no burn, 2 instant cook, 3 double coins, 4 auto serve
    int boostNumber;   // 1 instant cook, 2 no burn, 3 no angry customer, 4 double coins, 5 auto serve
    int shopLabel;
    const char* className;
    std::string armedKey;
    std::string firstUseKey;
    int unlockedFromProgress; // "LevelNumber" at which the icon opens
    int price;                // gems for one
    int (GameEconomy::*stock)() const;
    void (GameEconomy::*addStock)(int);
    void (GameEconomy::*subtractStock)(int);
    int GameEconomy::*shopPack; // how many one shop purchase adds
    const char* iconSprite;
    const char* name;
    const char* statement;   // what the buy dialog says the boost does
    const char* lockedText;  // what a tap on the locked icon says
};

// In power-up order: entry n has powerUpNumber n.
const std::vector<BoostKind>& boostKinds();
// nullptr for numbers outside 1..5.
const BoostKind* boostByNumber(int boostNumber);
// The sub-levels ("level-sub") whose design recommends boost `powerUpNumber` (tools/levelgen writes them).
std::vector<std::string> recommendedLevelsOf(int powerUpNumber);
