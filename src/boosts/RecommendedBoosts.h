#pragma once
// Written by tools/levelgen/generate.py from tools/levelgen/table1.py, tools/levelgen/table2.py; edit the tables, not this file.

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
    {"15-2", 4}, // auto serve
    {"15-3", 1}, // no burning
    {"15-3", 2}, // instant cooking
    {"16-2", 3}, // double coins
    {"16-3", 0}, // no angry customer
    {"16-3", 3}, // double coins
    {"16-3", 4}, // auto serve
    {"17-1", 2}, // instant cooking
    {"17-2", 1}, // no burning
    {"17-2", 3}, // double coins
    {"17-2", 4}, // auto serve
    {"17-3", 3}, // double coins
    {"18-2", 0}, // no angry customer
    {"18-3", 3}, // double coins
    {"18-3", 4}, // auto serve
    {"19-1", 3}, // double coins
    {"19-2", 1}, // no burning
    {"19-2", 2}, // instant cooking
    {"19-2", 4}, // auto serve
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
    {"33-2", 4}, // auto serve
    {"33-3", 1}, // no burning
    {"33-3", 2}, // instant cooking
    {"34-2", 3}, // double coins
    {"34-3", 0}, // no angry customer
    {"34-3", 3}, // double coins
    {"34-3", 4}, // auto serve
    {"35-1", 2}, // instant cooking
    {"35-2", 1}, // no burning
    {"35-2", 3}, // double coins
    {"35-2", 4}, // auto serve
    {"35-3", 3}, // double coins
    {"36-2", 0}, // no angry customer
    {"36-3", 3}, // double coins
    {"36-3", 4}, // auto serve
    {"37-1", 3}, // double coins
    {"37-2", 1}, // no burning
    {"37-2", 2}, // instant cooking
    {"37-2", 4}, // auto serve
    {"37-3", 3}, // double coins
    {"38-1", 3}, // double coins
    {"38-1", 4}, // auto serve
    {"38-2", 1}, // no burning
    {"38-2", 3}, // double coins
    {"38-3", 0}, // no angry customer
    {"38-3", 3}, // double coins
    {"38-3", 4}, // auto serve
    {"39-1", 3}, // double coins
    {"39-2", 1}, // no burning
    {"39-2", 2}, // instant cooking
    {"39-2", 4}, // auto serve
    {"39-3", 3}, // double coins
    {"40-1", 3}, // double coins
    {"40-1", 4}, // auto serve
    {"40-2", 1}, // no burning
    {"40-2", 3}, // double coins
    {"40-3", 0}, // no angry customer
    {"40-3", 3}, // double coins
    {"40-3", 4}, // auto serve
};
