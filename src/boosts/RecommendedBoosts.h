#pragma once
// Written by tools/levelgen/generate.py from tools/levelgen/table1.py; edit the tables, not this file.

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
};
