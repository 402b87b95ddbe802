#pragma once
// A level file as text for scene tests: levels 1..`levels` of one kitchen, every sub-level alike and sending
// the same customers, with a coins target of 10.
//
//   loadKitchen("Kitchen 2", test_support::levelText({.kitchen = 1, .levels = 30, .customers = {{"T2_A1"}}}),
//   30);
#include <string>
#include <vector>

namespace test_support {

struct TestLevels {
    int kitchen = 0; // "GP_NO"
    int levels = 11; // enough that level 11 carries no first kitchen's tutorial
    int customerTime = 90;
    int seconds = 0; // "Time": 0 plays until the customers are through
    // Each customer's orders, "Order 1" first.
    std::vector<std::vector<std::string>> customers;
};

inline std::string levelText(const TestLevels& t) {
    std::string list;
    for (size_t c = 0; c < t.customers.size(); ++c) {
        std::string orders;
        for (size_t o = 0; o < t.customers[c].size(); ++o)
            orders += (o ? ", " : "") + std::string(R"("Order )") + std::to_string(o + 1) + R"(": ")" +
                      t.customers[c][o] + "\"";
        list += std::string(c ? ", " : "") + "{" + orders + "}";
    }
    const std::string sub = R"([{"Time": )" + std::to_string(t.seconds) +
                            R"(, "Dishes": 0, "Thumbs Up": 0, "Coins": 5, "Key": 0, "Customer Time": )" +
                            std::to_string(t.customerTime) + R"(, "Side Target Number": 0, "GP_NO": )" +
                            std::to_string(t.kitchen) + R"(, "Unlock Items": [], "Customers": [)" + list +
                            "]}]";
    std::string file = "[[], ";
    for (int level = 1; level <= t.levels; ++level)
        file += "[" + sub + ", " + sub + ", " + sub + "]" + (level < t.levels ? ", " : "");
    return "[" + file + "]]";
}

} // namespace test_support
