#pragma once
// Written by tools/levelgen/generate.py from tools/levelgen/table1.py, tools/levelgen/table2.py, tools/levelgen/table3.py; edit the tables, not this file.

// The boosts the target screen recommends, by sub-level ("level-sub", as the screen names it) and
// power-up number: 0 no angry customer, 1 no burning, 2 instant cooking, 3 double coins, 4 auto serve.
struct RecommendedBoost {
    const char* levelText;
    int powerUpNumber;
};

inline constexpr RecommendedBoost kRecommendedBoosts[] = {
    {"1-3", 2}, // instant cooking
    {"3-3", 2}, // instant cooking
    {"4-2", 0}, // no angry customer
    {"5-2", 2}, // instant cooking
    {"7-2", 2}, // instant cooking
    {"7-3", 0}, // no angry customer
    {"8-2", 1}, // no burning
    {"9-2", 2}, // instant cooking
    {"9-3", 1}, // no burning
    {"10-2", 0}, // no angry customer
    {"10-3", 1}, // no burning
    {"11-2", 0}, // no angry customer
    {"12-2", 2}, // instant cooking
    {"12-3", 0}, // no angry customer
    {"13-2", 1}, // no burning
    {"14-2", 0}, // no angry customer
    {"14-2", 2}, // instant cooking
    {"15-2", 0}, // no angry customer
    {"15-3", 1}, // no burning
    {"15-3", 2}, // instant cooking
    {"16-3", 0}, // no angry customer
    {"17-1", 2}, // instant cooking
    {"17-2", 1}, // no burning
    {"17-3", 3}, // double coins
    {"18-2", 0}, // no angry customer
    {"18-3", 3}, // double coins
    {"18-3", 4}, // auto serve
    {"19-2", 1}, // no burning
    {"19-2", 2}, // instant cooking
    {"19-3", 3}, // double coins
    {"20-1", 3}, // double coins
    {"20-1", 4}, // auto serve
    {"20-2", 1}, // no burning
    {"20-2", 3}, // double coins
    {"20-3", 0}, // no angry customer
    {"20-3", 3}, // double coins
    {"20-3", 4}, // auto serve
    {"21-3", 2}, // instant cooking
    {"23-3", 2}, // instant cooking
    {"24-2", 0}, // no angry customer
    {"25-2", 2}, // instant cooking
    {"26-2", 1}, // no burning
    {"27-2", 2}, // instant cooking
    {"27-3", 0}, // no angry customer
    {"28-2", 1}, // no burning
    {"29-2", 0}, // no angry customer
    {"30-2", 2}, // instant cooking
    {"30-3", 0}, // no angry customer
    {"31-2", 1}, // no burning
    {"32-2", 0}, // no angry customer
    {"32-2", 2}, // instant cooking
    {"33-2", 0}, // no angry customer
    {"33-3", 1}, // no burning
    {"33-3", 2}, // instant cooking
    {"34-3", 0}, // no angry customer
    {"35-1", 2}, // instant cooking
    {"35-2", 1}, // no burning
    {"35-3", 3}, // double coins
    {"36-2", 0}, // no angry customer
    {"37-2", 1}, // no burning
    {"37-2", 2}, // instant cooking
    {"37-3", 3}, // double coins
    {"38-2", 1}, // no burning
    {"38-3", 0}, // no angry customer
    {"38-3", 3}, // double coins
    {"38-3", 4}, // auto serve
    {"39-2", 1}, // no burning
    {"39-2", 2}, // instant cooking
    {"39-3", 3}, // double coins
    {"40-1", 3}, // double coins
    {"40-1", 4}, // auto serve
    {"40-2", 1}, // no burning
    {"40-2", 3}, // double coins
    {"40-3", 0}, // no angry customer
    {"40-3", 3}, // double coins
    {"40-3", 4}, // auto serve
    {"42-2", 2}, // instant cooking
    {"45-2", 1}, // no burning
    {"45-2", 2}, // instant cooking
    {"45-3", 0}, // no angry customer
    {"47-3", 1}, // no burning
    {"48-2", 2}, // instant cooking
    {"49-3", 0}, // no angry customer
    {"50-1", 1}, // no burning
    {"50-3", 1}, // no burning
    {"51-2", 2}, // instant cooking
    {"52-2", 1}, // no burning
    {"53-3", 0}, // no angry customer
    {"54-2", 2}, // instant cooking
    {"54-3", 1}, // no burning
    {"55-2", 1}, // no burning
    {"57-2", 2}, // instant cooking
    {"57-3", 0}, // no angry customer
    {"59-2", 1}, // no burning
    {"60-1", 0}, // no angry customer
    {"60-2", 2}, // instant cooking
    {"61-3", 0}, // no angry customer
    {"61-3", 1}, // no burning
    {"62-2", 0}, // no angry customer
    {"63-2", 2}, // instant cooking
    {"64-1", 1}, // no burning
    {"64-3", 0}, // no angry customer
    {"65-3", 0}, // no angry customer
    {"66-2", 1}, // no burning
    {"66-2", 2}, // instant cooking
    {"67-1", 0}, // no angry customer
    {"68-3", 1}, // no burning
    {"69-2", 0}, // no angry customer
    {"69-2", 2}, // instant cooking
    {"69-3", 0}, // no angry customer
    {"70-3", 3}, // double coins
    {"71-1", 1}, // no burning
    {"72-2", 2}, // instant cooking
    {"73-2", 1}, // no burning
    {"73-3", 0}, // no angry customer
    {"74-1", 0}, // no angry customer
    {"74-3", 3}, // double coins
    {"75-2", 2}, // instant cooking
    {"75-3", 1}, // no burning
    {"75-3", 3}, // double coins
    {"76-2", 0}, // no angry customer
    {"77-3", 0}, // no angry customer
    {"78-1", 1}, // no burning
    {"78-2", 2}, // instant cooking
    {"78-3", 0}, // no angry customer
    {"78-3", 3}, // double coins
    {"79-3", 3}, // double coins
    {"79-3", 4}, // auto serve
    {"80-1", 3}, // double coins
    {"80-1", 4}, // auto serve
    {"80-2", 1}, // no burning
    {"80-2", 3}, // double coins
    {"80-3", 1}, // no burning
    {"80-3", 3}, // double coins
    {"80-3", 4}, // auto serve
};
