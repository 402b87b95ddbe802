#pragma once
// Persistent key-value store for all player progress: integers and texts under string keys.
// Keys are exact: case and blanks matter. Nothing is ever deleted.
// A key holds one value: writing an integer replaces a text under the same key and the other way
// round. Reading an integer from a key that holds text (or text from an integer key) gives the default;
// hasKey is true for either kind.
#include <memory>
#include <set>
#include <string>

namespace engine {

// The range each stored integer may hold, by key: the game installs its table, so that a damaged or
// hand-edited value never reaches the code that reads it.
class StoredRanges {
  public:
    virtual ~StoredRanges() = default;
    // False when the key has no range (any integer is fine).
    virtual bool rangeOf(const std::string& key, int& low, int& high) const = 0;
};
void setStoredRanges(const StoredRanges* ranges);

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    // The stored integer, or `defaultValue` when the key is absent. A stored value outside the key's
    // range (see StoredRanges) reads as the nearest end of it, reported once per key on stderr; nothing is
    // written back.
    int getInt(const std::string& key, int defaultValue = 0) const;
    virtual void setInt(const std::string& key, int value) = 0;
    virtual std::string getString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual bool hasKey(const std::string& key) const = 0;
    // A write of bookkeeping whose loss in a power cut costs the player nothing (an advert counter, the
    // level last selected): committed like any other, so a killed game keeps it, but it asks for no sync
    // of its own and reaches the platter with the next write that does. Never for progress or stock.
    virtual void setIntRelaxed(const std::string& key, int value) { setInt(key, value); }
    virtual void setStringRelaxed(const std::string& key, const std::string& value) { setString(key, value); }

    // True while a StoreTransaction on this store is open.
    bool inTransaction() const { return openTransactions_ > 0; }

    // False while some write failed to reach the disk (it stays readable and is retried).
    virtual bool allWritesSaved() const { return true; }
    // Why the unsaved writes could not be saved, in the player's words ("the disk is full"); empty when
    // all is saved or the store cannot tell.
    virtual std::string unsavedReason() const { return ""; }
    // Tries again to save what earlier writes could not; nothing to do when all is saved.
    virtual void retryUnsavedWrites() {}

    // True the first time `notice` is asked about on this store, so a complaint about a stored value is
    // said once per opened save, not once per read.
    bool firstNotice(const std::string& notice) const { return notices_.insert(notice).second; }

  protected:
    // The stored integer as it is, or `defaultValue` when absent.
    virtual int readInt(const std::string& key, int defaultValue) const = 0;
    // Called when the outermost transaction ends: make everything written since it began durable, as one
    // commit. Stores that keep nothing on disk have nothing to do.
    virtual void commitTransaction() {}

  private:
    friend class StoreTransaction;
    int openTransactions_ = 0;
    mutable std::set<std::string> notices_; // asked from const reads too
};

// Several writes committed as one unit: while a transaction is open, writes are readable at once but
// reach the disk together when the outermost transaction on the store ends, in one synced commit. A crash
// or a failed disk never keeps part of them: after a kill either all are there or none is, and a commit
// the disk refuses is retried whole with the next write.
//
// Transactions nest: an inner one (a helper that wraps its own writes, called by code that wraps more)
// commits nothing by itself. There is no rollback; check a price before taking it, then write.
//
//   {
//       engine::StoreTransaction purchase;            // on engine::prefs()
//       econ->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
//       econ->SET_GET_TOTAL_BOOST_NO_BURN(1);
//   }                                                 // both land, or neither
class StoreTransaction {
  public:
    StoreTransaction();
    explicit StoreTransaction(PreferenceStore& store);
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

  private:
    PreferenceStore& store_;
};

// A store that lives only in memory, for tests and tools.
std::unique_ptr<PreferenceStore> makeMemoryStore();

struct StoreOpenResult {
    // Null only when another process has the save open (see notice).
    std::unique_ptr<PreferenceStore> store;
    // One line for the player when a damaged file had to be moved aside, when the save can be read but not
    // written (the store then holds its values in memory), when progress cannot be saved at all this
    // session, or why there is no store; empty otherwise.
    std::string notice;
};

// Opens (creating when needed) the SQLite store at `path`; every write is committed when made.
// One process writes a save at a time: while a store is open, opening the same path elsewhere gives no
// store and a notice naming the holder. Otherwise never fails: a save that cannot be written is read
// into memory (or memory starts empty) and the notice says so. `vfs` names a registered SQLite file
// system (tests inject faults through one); empty means the default.
StoreOpenResult openSqliteStore(const std::string& path, const std::string& vfs = "");

// $XDG_DATA_HOME/<game>/ or ~/.local/share/<game>/ (created when missing).
std::string defaultDataDirectory(const std::string& gameName);

// The store the game reads and writes. Hosts and tests install one before the game runs.
PreferenceStore& prefs();
void setPrefs(PreferenceStore* store);

} // namespace engine
