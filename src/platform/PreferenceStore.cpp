/*
 * Provides the in-memory store, the range check on integer reads, the counting of nested
 * transactions, the default save directory and the process-wide current store. Callers reach that
 * store through prefs(), and getInt passes what its readInt returns through the installed range
 * table. Store and table are held as bare pointers, so whoever installs them must keep them alive
 * while they are in use.
 */
#include "platform/PreferenceStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pwd.h>
#include <set>
#include <unistd.h>
#include <variant>

namespace engine {

namespace {

class MemoryPreferenceStore final : public PreferenceStore {
  public:
    int readInt(const std::string& key, int defaultValue) const override {
        const auto found = values_.find(key);
        if (found == values_.end()) return defaultValue;
        // get_if gives null when the key holds a text, so a read of the wrong kind falls back to
        // the default instead of throwing.
        const int* value = std::get_if<int>(&found->second);
        return value ? *value : defaultValue;
    }
    void setInt(const std::string& key, int value) override { values_[key] = value; }
    std::string getString(const std::string& key, const std::string& defaultValue) const override {
        const auto found = values_.find(key);
        if (found == values_.end()) return defaultValue;
        const std::string* value = std::get_if<std::string>(&found->second);
        return value ? *value : defaultValue;
    }
    void setString(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }

  private:
    std::map<std::string, std::variant<int, std::string>> values_;
};

bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

// An unset, empty or relative HOME is passed over for the password database; the working directory
// is the last resort.
std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (isAbsolute(home)) return home;
    const passwd* user = getpwuid(getuid());
    if (user && isAbsolute(user->pw_dir)) return user->pw_dir;
    return ".";
}

PreferenceStore* installedStore = nullptr;
const StoredRanges* installedRanges = nullptr;

} // namespace

std::unique_ptr<PreferenceStore> makeMemoryStore() {
    return std::make_unique<MemoryPreferenceStore>();
}

std::string defaultDataDirectory(const std::string& gameName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string base = isAbsolute(dataHome) ? std::string(dataHome) : homeDirectory() + "/.local/share";
    const std::string directory = base + "/" + gameName + "/";
    // A directory we cannot create shows up when the store is opened, which tells the player.
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    return directory;
}

void setStoredRanges(const StoredRanges* ranges) {
    installedRanges = ranges;
}

int PreferenceStore::getInt(const std::string& key, int defaultValue) const {
    const int stored = readInt(key, defaultValue);
    int low = 0, high = 0;
    if (!installedRanges || !installedRanges->rangeOf(key, low, high)) return stored;
    // An absent key returns the caller's default unclamped: with a range of 0 to 5, a default of
    // -1 stays -1, while a stored 9 is read as 5.
    if ((stored >= low && stored <= high) || !hasKey(key)) return stored;
    const int value = std::clamp(stored, low, high);
    if (firstNotice("out of range: " + key))
        std::fprintf(stderr, "preferences: \"%s\" holds %d, outside %d to %d; it is read as %d\n",
                     key.c_str(), stored, low, high, value);
    return value;
}

PreferenceStore& prefs() {
    // Code that runs before a host installs a store still gets somewhere to read and write.
    static std::unique_ptr<PreferenceStore> fallback = makeMemoryStore();
    return installedStore ? *installedStore : *fallback;
}

StoreTransaction::StoreTransaction() : StoreTransaction(prefs()) {}

StoreTransaction::StoreTransaction(PreferenceStore& store) : store_(store) {
    ++store_.openTransactions_;
}

StoreTransaction::~StoreTransaction() {
    // Two nested transactions take the count through 1, 2, 1, 0, so only the last to close
    // commits. The reference kept since construction makes both ends count on the same store, even
    // if setPrefs runs in between.
    if (--store_.openTransactions_ == 0) store_.commitTransaction();
}

void setPrefs(PreferenceStore* store) {
    installedStore = store;
}

} // namespace engine
