#pragma once
// The preference store on disk: one SQLite file in WAL mode, one committed transaction per write, or one
// per StoreTransaction for the writes made inside it.
// Values are also kept in memory, so reads never touch the disk and a write the disk refuses
// (full, read-only, locked) stays readable for this run and is retried with the next write.
#include "platform/PreferenceStore.h"

#include <map>
#include <set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
  public:
    struct OpenAttempt {
        std::unique_ptr<SqlitePreferenceStore> store; // null when the file could not be used
        bool damaged = false;                         // the file is not a database or is corrupt
        bool foreign = false;                         // a sound database of something else
        std::string error;                            // what went wrong, for the log
    };

    // Opens or creates the file. Does not move anything aside; openSqliteStore does that. `vfs` names a
    // registered SQLite file system (tests inject faults through one); empty means the default.
    static OpenAttempt open(const std::string& path, const std::string& vfs = "");
    ~SqlitePreferenceStore() override;

    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    void setInt(const std::string& key, int value) override;
    std::string getString(const std::string& key, const std::string& defaultValue = "") const override;
    void setString(const std::string& key, const std::string& value) override;
    void setIntRelaxed(const std::string& key, int value) override;
    void setStringRelaxed(const std::string& key, const std::string& value) override;
    bool hasKey(const std::string& key) const override;

    // Keys held by an open transaction (the frame's own, a tap's purchase) are not unsaved: only a write
    // that failed, and waits for its retry, is.
    bool allWritesSaved() const override { return unsaved_.empty() || lastFailure_ == 0; }
    std::string unsavedReason() const override;
    void retryUnsavedWrites() override;
    // True when the file could only be opened for reading, so nothing written will be kept.
    bool isReadOnly() const;

    // What saving has cost so far: commits that reached the disk, those that were synced (the rest carried
    // only relaxed writes), and the time spent writing, failed attempts included.
    struct WriteCost {
        int commits = 0;
        int syncedCommits = 0;
        double seconds = 0;
    };
    const WriteCost& writeCost() const { return writeCost_; }

  protected:
    int readInt(const std::string& key, int defaultValue) const override;
    void commitTransaction() override;

  private:
    using Value = std::variant<int, std::string>;

    SqlitePreferenceStore(sqlite3* db, sqlite3_stmt* upsert, std::string path,
                          std::map<std::string, Value> values);
    void store(const std::string& key, Value value, bool wantsSync = true);
    void saveUnsaved();
    bool writeUnsaved();
    bool writeUnsavedRows();

    sqlite3* db_;
    sqlite3_stmt* upsert_;
    std::string path_;
    std::map<std::string, Value> values_;
    std::set<std::string> unsaved_;
    bool failureReported_ = false;
    bool syncWanted_ = false; // some unsaved write is not bookkeeping
    int lastFailure_ = 0;     // SQLite's code for the last write that failed, 0 after one succeeds
    bool syncing_ = true;     // the connection's synchronous setting is FULL
    int lock_ = -1;           // the save's single-writer lock, released on close
    friend StoreOpenResult openSqliteStore(const std::string& path, const std::string& vfs);
    WriteCost writeCost_;
};

} // namespace engine
