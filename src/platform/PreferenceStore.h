#pragma once
// Persistent key-value store for all player progress: integers and texts under string keys.
// Keys are exact: case and blanks matter. Nothing is ever deleted.
// A key holds one value: writing an integer replaces a text under the same key and the other way
// round. Reading an integer from a key that holds text (or text from an integer key) gives the default;
// hasKey is true for either kind.
#include <memory>
#include <string>

namespace engine {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual int getInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
};

// A store that lives only in memory, for tests and tools.
std::unique_ptr<PreferenceStore> makeMemoryStore();

struct StoreOpenResult {
    std::unique_ptr<PreferenceStore> store;
    // One line for the player when a damaged file had to be moved aside, or when progress cannot be
    // saved at all this session (the store then keeps values in memory only); empty otherwise.
    std::string notice;
};

// Opens (creating when needed) the SQLite store at `path`; every write is committed when made.
// Never fails: `store` is always set, falling back to memory when the file cannot be used.
StoreOpenResult openSqliteStore(const std::string& path);

// $XDG_DATA_HOME/<game>/ or ~/.local/share/<game>/ (created when missing).
std::string defaultDataDirectory(const std::string& gameName);

// The store the game reads and writes. Hosts and tests install one before the game runs.
PreferenceStore& prefs();
void setPrefs(PreferenceStore* store);

} // namespace engine
