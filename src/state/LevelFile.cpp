/*
 * Turns the text of a level file into a checked LevelDocument or a one-line error, and answers
 * questions about a document that passed. checkLevelFile reads the bytes and hands them to
 * checkLevelText, which parses them and walks the tree from the root through levels and sub-levels
 * down to each customer's orders. Each check stops at its first fault and returns it, and the
 * callers above put the place in front of the text. The queries of LevelDocument index the tree
 * without checking its shape again, so they rely on a document that went through this path.
 */
#include "state/LevelFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "state/ProductsGame.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// The first fault found, as "place: what".
struct Fault {
    std::string text;
};

std::string quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// A JSON integer that fits the store's 32-bit integers, or nothing.
std::optional<int> asInt(const json& v) {
    // Unsigned is tested first because nlohmann also counts an unsigned number as an integer. Read
    // as int64, 18446744073709551615 would turn into -1 and pass the range test below.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > std::uint64_t(INT_MAX)) return std::nullopt;
        return int(u);
    }
    // Parsed negative numbers arrive here. A number written as 3.0 is a float to the parser, so it
    // falls through to nothing even though its value is whole.
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < INT_MIN || i > INT_MAX) return std::nullopt;
        return int(i);
    }
    return std::nullopt;
}

// "T<digit>_<letters><digits>", e.g. "T2_B3".
bool looksLikeOrderId(const std::string& id) {
    // The length test comes first so that the fixed positions 0 to 2 exist. The casts to unsigned
    // char are needed because the ctype functions are undefined for negative char values.
    if (id.size() < 5 || id[0] != 'T' || !std::isdigit((unsigned char)id[1]) || id[2] != '_') return false;
    size_t i = 3;
    const size_t lettersStart = i;
    while (i < id.size() && std::isupper((unsigned char)id[i]))
        ++i;
    if (i == lettersStart) return false;
    const size_t digitsStart = i;
    while (i < id.size() && std::isdigit((unsigned char)id[i]))
        ++i;
    // The digits must run to the very end. In "T2_B3" the letters end at 4 and the digits at 5,
    // the length, so it passes; "T2_B3x" also stops at 5 but has length 6 and fails.
    return i > digitsStart && i == id.size();
}

// The number j of a member named "Order j" (plain decimal, no leading zero), or 0.
int orderMemberNumber(const std::string& name) {
    const std::string prefix = LevelMembers::orderPrefix;
    // A name shorter than the prefix compares as unequal instead of throwing, so an empty or short
    // name simply gives 0.
    if (name.compare(0, prefix.size(), prefix) != 0) return 0;
    const std::string digits = name.substr(prefix.size());
    // Refusing a leading zero gives each number one spelling, so "Order 1" and "Order 01" cannot
    // both count as member 1. The limit of six digits keeps std::stoi within int.
    if (digits.empty() || digits.size() > 6 || digits[0] == '0') return 0;
    for (char c : digits)
        if (!std::isdigit((unsigned char)c)) return 0;
    return std::stoi(digits);
}

// One integer member and its allowed range, both ends included.
struct IntRule {
    const char* member;
    int min;
    int max;
};

// Ranges that keep later reads in bounds: "Side Target Number" indexes the side-target texts, "GP_NO"
// picks a kitchen (its upper end is the rules' last kitchen), and "Coins" is doubled into the coin target.
constexpr IntRule kIntRules[] = {
    {LevelMembers::time, 0, INT_MAX},
    {LevelMembers::dishes, 0, INT_MAX},
    {LevelMembers::thumbsUp, 0, INT_MAX},
    {LevelMembers::coins, 0, INT_MAX / 2},
    {LevelMembers::key, 0, 1},
    {LevelMembers::customerTime, 1, INT_MAX},
    {LevelMembers::sideTargetNumber, 0, 3},
    {LevelMembers::gpNo, 0, 2},
};

// Words the range for the error line: 0 to INT_MAX gives "0 or more", 0 to 1 gives "0 or 1", and 0
// to 3 gives "0 to 3".
std::string rangeText(const IntRule& rule) {
    if (rule.max == INT_MAX) return rule.min == 0 ? "0 or more" : std::to_string(rule.min) + " or more";
    if (rule.max - rule.min == 1) return std::to_string(rule.min) + " or " + std::to_string(rule.max);
    return std::to_string(rule.min) + " to " + std::to_string(rule.max);
}

// What the members of a customer with k members must be called.
std::string expectedMembers(int k) {
    if (k == 1) return "a customer with one member holds only \"Order 1\"";
    return "a customer with " + std::to_string(k) + " members holds \"Order 1\" to \"Order " +
           std::to_string(k) + "\"";
}

// Checks one customer; number counts from 1 for the message, while tableNumber is the zero-based
// "GP_NO". The names are checked before the values, so the second loop can fetch members by name
// without a lookup failing.
std::optional<Fault> checkCustomer(const json& customer, int number, int tableNumber,
                                   const LevelRules& rules) {
    const std::string place = "customer " + std::to_string(number);
    if (!customer.is_object()) return Fault{place + " must be an object of \"Order 1\" .. \"Order k\""};
    const int k = int(customer.size());
    if (k == 0) return Fault{place + " orders nothing (it needs at least \"Order 1\")"};
    for (const auto& [name, value] : customer.items()) {
        // A foreign name gives 0 and fails the lower bound; a gap fails the upper one. With
        // members "Order 1" and "Order 3", k is 2 and 3 is out of range.
        const int j = orderMemberNumber(name);
        if (j < 1 || j > k)
            return Fault{place + ": unexpected member " + quoted(name) + " (" + expectedMembers(k) + ")"};
    }
    // Every name is a distinct "Order j" with j in 1..k, so all k are present; check them in order.
    for (int j = 1; j <= k; ++j) {
        const std::string member = LevelMembers::orderPrefix + std::to_string(j);
        const json& value = customer.at(member);
        if (!value.is_string()) return Fault{place + ": " + quoted(member) + " must be a string"};
        const std::string id = value.get<std::string>();
        // This is the id ProductsGame returns for a dish that matches no order. The shape test
        // below would refuse it too, but with a less helpful message.
        if (id == "Garbage")
            return Fault{place + ": " + quoted(member) + " is \"Garbage\", which no dish can match"};
        if (!looksLikeOrderId(id))
            return Fault{place + ": " + quoted(member) + " is " + quoted(id) +
                         ", not an order id like \"T1_A1\""};
        // The shape test has already proved that id[1] is a digit. Order ids count tables from 1
        // and "GP_NO" from 0, so "T2_B3" belongs to a sub-level whose "GP_NO" is 1.
        if (id[1] - '0' != tableNumber + 1)
            return Fault{place + ": " + quoted(member) + " is " + quoted(id) + ", an order of Table " +
                         std::string(1, id[1]) + ", but \"GP_NO\" " + std::to_string(tableNumber) +
                         " plays Table " + std::to_string(tableNumber + 1)};
        // Well formed but unknown: no dish would ever match it, so nobody could finish the level.
        if (!(rules.knowsOrder ? rules.knowsOrder(id) : ProductsGame::isKnownOrderId(id)))
            return Fault{place + ": " + quoted(member) + " is " + quoted(id) + ", which Table " +
                         std::to_string(tableNumber + 1) + " does not serve"};
    }
    return std::nullopt;
}

// Checks the integers first, because the customer checks at the end need a kitchen number already
// known to be in range.
std::optional<Fault> checkSubLevelObject(const json& e, const LevelRules& rules) {
    int values[std::size(kIntRules)] = {};
    for (size_t r = 0; r < std::size(kIntRules); ++r) {
        // A copy, so that the upper end for "GP_NO" can follow the caller's number of kitchens
        // while the shared table stays constant. Three kitchens give 0 to 2.
        IntRule rule = kIntRules[r];
        // This compares pointers, not text. It works because the table row was filled from the
        // same LevelMembers constant.
        if (rule.member == LevelMembers::gpNo) rule.max = rules.kitchens - 1;
        if (!e.contains(rule.member)) return Fault{quoted(rule.member) + " is missing"};
        const auto v = asInt(e.at(rule.member));
        if (!v) return Fault{quoted(rule.member) + " must be an integer"};
        if (*v < rule.min || *v > rule.max)
            return Fault{quoted(rule.member) + " must be " + rangeText(rule) + ", not " + std::to_string(*v)};
        values[r] = *v;
    }
    // These positions are the row numbers of kIntRules, so moving or inserting a row there means
    // changing them here.
    const int dishes = values[1], thumbsUp = values[2], coins = values[3], gpNumber = values[7];
    // Negative values were refused above, so comparing with 0 is enough. One target above 0 will
    // do; the others may stay 0.
    if (coins == 0 && dishes == 0 && thumbsUp == 0)
        return Fault{"no target: one of \"Coins\", \"Dishes\" and \"Thumbs Up\" must be above 0"};

    if (!e.contains(LevelMembers::unlockItems)) return Fault{"\"Unlock Items\" is missing"};
    const json& unlock = e.at(LevelMembers::unlockItems);
    if (!unlock.is_array()) return Fault{"\"Unlock Items\" must be an array of integers"};
    // An empty array passes, since a sub-level may unlock nothing.
    for (size_t i = 0; i < unlock.size(); ++i) {
        const auto v = asInt(unlock[i]);
        if (!v || *v < 0)
            return Fault{"\"Unlock Items\"[" + std::to_string(i) + "] must be an integer 0 or more"};
    }

    if (!e.contains(LevelMembers::customers)) return Fault{"\"Customers\" is missing"};
    const json& customers = e.at(LevelMembers::customers);
    if (!customers.is_array()) return Fault{"\"Customers\" must be an array of objects"};
    if (customers.empty()) return Fault{"\"Customers\" is empty: a sub-level needs at least one customer"};
    for (size_t c = 0; c < customers.size(); ++c)
        if (auto fault = checkCustomer(customers[c], int(c) + 1, gpNumber, rules)) return fault;
    return std::nullopt;
}

// Checks the nesting from the outside in, so each index used here has already been proved to
// exist. Elements of the root after the first are not looked at.
std::optional<Fault> checkStructure(const json& root, const LevelRules& rules) {
    if (!root.is_array()) return Fault{"the root must be an array"};
    if (root.empty() || !root[0].is_array())
        return Fault{"element 0 of the root must be the array of levels"};
    const json& levels = root[0];
    if (levels.empty()) return Fault{"the level list is empty: it needs entry 0 (a placeholder) and level 1"};
    // A level written at index 0 would shift every level by one; the placeholder keeps entry N level N.
    if (!(levels[0].is_null() || (levels[0].is_array() && levels[0].empty())))
        return Fault{"level list: entry 0 must be the placeholder [] or null so that entry N is level N "
                     "(is entry 0 missing?)"};
    if (levels.size() < 2) return Fault{"the level list has no level 1"};

    // Starts at 1 because entry 0 is the placeholder, which makes n the level number shown in
    // messages.
    for (size_t n = 1; n < levels.size(); ++n) {
        const std::string level = "level " + std::to_string(n);
        const json& subLevels = levels[n];
        if (!subLevels.is_array() || subLevels.empty() || subLevels.size() > 3)
            return Fault{level + ": must be an array of 1 to 3 sub-levels"};
        for (size_t s = 0; s < subLevels.size(); ++s) {
            const std::string place = level + " sub-level " + std::to_string(s + 1);
            const json& entry = subLevels[s];
            // Only element 0 of the entry is read later, so further elements are allowed and
            // ignored.
            if (!entry.is_array() || entry.empty() || !entry[0].is_object())
                return Fault{place + ": must be an array whose element 0 is an object"};
            if (auto fault = checkSubLevelObject(entry[0], rules)) return Fault{place + ": " + fault->text};
        }
    }
    return std::nullopt;
}

// nlohmann's message without its "[json.exception...] " tag, kept on one line.
std::string parseDetail(const char* what) {
    std::string detail = what;
    const auto tagEnd = detail.find("] ");
    // rfind with position 0 tests whether the text starts with the tag.
    // "[json.exception.parse_error.101] parse error" becomes "parse error", and a message without
    // the tag is kept whole.
    if (detail.rfind("[json.exception", 0) == 0 && tagEnd != std::string::npos) detail.erase(0, tagEnd + 2);
    for (char& c : detail)
        if (c == '\n' || c == '\r') c = ' ';
    return detail;
}

} // namespace

LevelFileCheck checkLevelText(const std::string& text, const std::string& source, const LevelRules& rules) {
    LevelFileCheck result;
    try {
        // Built through a non-const pointer and placed in the result only after all checks, so
        // ok() stays false on each early return.
        auto document = std::make_shared<LevelDocument>();
        document->source = source;
        document->text = text;
        try {
            // A parse error is caught on its own, because it can give the byte position that other
            // exceptions lack.
            document->tree = json::parse(text);
        } catch (const json::parse_error& e) {
            result.error =
                source + ": not valid JSON at byte " + std::to_string(e.byte) + ": " + parseDetail(e.what());
            return result;
        }
        if (auto fault = checkStructure(document->tree, rules)) {
            result.error = source + ": " + fault->text;
            return result;
        }
        result.document = std::move(document);
    } catch (const std::exception& e) {
        // Only running out of memory gets here; the checks themselves do not throw.
        result.document.reset();
        result.error = source + ": cannot be checked: " + parseDetail(e.what());
    }
    return result;
}

LevelFileCheck checkLevelFile(const std::string& path, const LevelRules& rules) {
    LevelFileCheck result;
    std::error_code ec;
    // The error_code overload reports a failed lookup through ec instead of throwing, as this call
    // stands outside the try block.
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        result.error = path + ": level file not found";
        return result;
    }
    // A directory also exists, so it needs its own refusal before the stream is opened.
    if (!fs::is_regular_file(status)) {
        result.error = path + ": is not a file";
        return result;
    }
    std::string text;
    try {
        // Binary mode keeps line endings untranslated, so the byte position in a parse error
        // matches the file on disk.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            result.error = path + ": cannot be opened for reading";
            return result;
        }
        text.assign(std::istreambuf_iterator<char>(in), {});
        if (in.bad()) {
            result.error = path + ": cannot be read";
            return result;
        }
    } catch (const std::exception& e) {
        result.error = path + ": cannot be read: " + e.what();
        return result;
    }
    // The path doubles as the source name in error lines. An empty file gets this far and is
    // refused by the parser.
    return checkLevelText(text, path, rules);
}

int LevelDocument::levelCount() const {
    // The placeholder is taken off after the conversion to int, since an unsigned size of 0 minus
    // 1 would wrap. Five entries give four levels.
    return std::max(0, int(tree[0].size()) - 1);
}

int LevelDocument::subLevelCount(int level) const {
    // The range test must come before the index below. Level 0 also gives 0, whatever the
    // placeholder holds.
    if (level < 1 || level > levelCount()) return 0;
    return int(tree[0][size_t(level)].size());
}

bool LevelDocument::hasSubLevel(int level, int subLevel) const {
    // A level outside the file has a count of 0, so no subLevel can satisfy both conditions.
    return subLevel >= 1 && subLevel <= subLevelCount(level);
}

// Copies one sub-level out of the tree, so the result does not depend on the document's lifetime.
// subLevel(3, 2) reads tree[0][3][1][0]: levels keep their number thanks to the placeholder,
// sub-levels shift by one.
SubLevelData LevelDocument::subLevel(int level, int subLevel) const {
    // The checker has vouched for every member and type, so these reads cannot fail.
    const json& e = tree[0][size_t(level)][size_t(subLevel - 1)][0];
    SubLevelData d;
    d.time = e.at(LevelMembers::time).get<int>();
    d.dishes = e.at(LevelMembers::dishes).get<int>();
    d.thumbsUp = e.at(LevelMembers::thumbsUp).get<int>();
    d.coins = e.at(LevelMembers::coins).get<int>();
    d.key = e.at(LevelMembers::key).get<int>();
    d.customerTime = e.at(LevelMembers::customerTime).get<int>();
    d.sideTargetNumber = e.at(LevelMembers::sideTargetNumber).get<int>();
    d.gpNo = e.at(LevelMembers::gpNo).get<int>();
    d.unlockItems = e.at(LevelMembers::unlockItems).get<std::vector<int>>();
    for (const json& customer : e.at(LevelMembers::customers)) {
        std::vector<std::string> orders;
        // Fetched by number because nlohmann keeps object members sorted as text, where "Order 10"
        // comes before "Order 2".
        for (size_t i = 1; i <= customer.size(); ++i)
            orders.push_back(customer.at(LevelMembers::orderPrefix + std::to_string(i)).get<std::string>());
        d.customers.push_back(std::move(orders));
    }
    return d;
}
