#include "platform/SqlitePreferenceStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace engine {

namespace {

// Long enough to ride out a brief lock from another copy of the game, short enough not to freeze a frame for
// long.
constexpr int busyTimeoutMilliseconds = 1000;

const char* const createTable = "CREATE TABLE IF NOT EXISTS preferences ("
                                "key TEXT PRIMARY KEY NOT NULL COLLATE BINARY, "
                                "int_value INTEGER, "
                                "text_value TEXT) WITHOUT ROWID";
const char* const selectAll = "SELECT key, int_value, text_value FROM preferences";
const char* const upsertRow =
    "INSERT OR REPLACE INTO preferences (key, int_value, text_value) VALUES (?1, ?2, ?3)";

// Below this much free space next to the save, every commit is folded into the file at once.
constexpr unsigned long long lowSpaceBytes = 1ull << 20;

bool lowOnSpace(const std::string& path) {
    struct statvfs disk {};
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (statvfs(folder.empty() ? "." : folder.c_str(), &disk) != 0) return false;
    return (unsigned long long)disk.f_bavail * disk.f_frsize < lowSpaceBytes;
}

bool isOutOfSpace(int code) {
    return (code & 0xff) == SQLITE_FULL || code == SQLITE_IOERR_SHMSIZE;
}

bool isDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

using StoredValue = std::variant<int, std::string>;

bool execute(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// quick_check answers with the single row "ok" when the file is sound, else with a list of problems.
int quickCheck(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (rc == SQLITE_ROW) rc = answer && std::string(answer) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    return rc;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    return bytes ? std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                 : std::string();
}

int loadValues(sqlite3* db, std::map<std::string, StoredValue>& values) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, selectAll, -1, &select, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string key = columnText(select, 0);
        if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
            const sqlite3_int64 stored = sqlite3_column_int64(select, 1);
            values[std::move(key)] = static_cast<int>(std::clamp<sqlite3_int64>(stored, INT_MIN, INT_MAX));
        } else if (sqlite3_column_type(select, 1) != SQLITE_NULL) {
            // Text or a fraction where a whole number belongs: only an edited save holds one.
            std::fprintf(stderr,
                         "preferences: \"%s\" holds \"%s\", not a whole number; it is read as absent\n",
                         key.c_str(), columnText(select, 1).c_str());
        } else if (sqlite3_column_type(select, 2) != SQLITE_NULL) {
            values[std::move(key)] = columnText(select, 2);
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The table this game writes: exactly our three columns, keyed by the first. Anything else (an older or
// foreign layout) cannot be read or written safely, so it counts as damage.
bool hasOurLayout(sqlite3* db) {
    const char* const expected[] = {"key", "int_value", "text_value"};
    sqlite3_stmt* info = nullptr;
    int columns = 0;
    bool matches = sqlite3_prepare_v2(db, "PRAGMA table_info(preferences)", -1, &info, nullptr) == SQLITE_OK;
    while (matches && sqlite3_step(info) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        const bool primary = sqlite3_column_int(info, 5) == 1;
        matches = columns < 3 && name && std::string(name) == expected[columns] && primary == (columns == 0);
        ++columns;
    }
    sqlite3_finalize(info);
    return matches && columns == 3;
}

// A database with tables but none of ours belongs to something else: writing our table into it would
// change a file that is not ours. An empty one is a save that was created but never written.
bool holdsOnlyOtherTables(sqlite3* db) {
    sqlite3_stmt* query = nullptr;
    bool other = false, ours = false;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master", -1, &query, nullptr) == SQLITE_OK) {
        while (sqlite3_step(query) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
            const std::string table = name ? name : "";
            if (table == "preferences" || table.rfind("sqlite_autoindex_preferences", 0) == 0)
                ours = true;
            else
                other = true;
        }
    }
    sqlite3_finalize(query);
    return other && !ours;
}

// SQLite's URI form of a path, for opening with parameters.
std::string fileUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

// Reads what a save holds without writing anything next to it: first as a reader that still sees the
// journal's latest commits, then, when even that needs a file it cannot create, as an unchanging file.
bool readValuesOnly(const std::string& path, const std::string& vfs,
                    std::map<std::string, StoredValue>& values) {
    for (const std::string& name : {fileUri(path) + "?mode=ro", fileUri(path) + "?immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                 vfs.empty() ? nullptr : vfs.c_str());
        if (rc == SQLITE_OK) rc = hasOurLayout(db) ? loadValues(db, values) : SQLITE_CORRUPT;
        sqlite3_close(db);
        if (rc == SQLITE_OK) return true;
        values.clear();
    }
    return false;
}

// In the player's words where we can tell, else SQLite's.
std::string whyNotUsable(int code) {
    if (isOutOfSpace(code)) return "the disk is full";
    const int primary = code & 0xff;
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM)
        return "it or its folder is read-only";
    return sqlite3_errstr(code);
}

std::string timestamp() {
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char text[32];
    strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

const char* const siblingSuffixes[] = {"-wal", "-shm", "-journal"};

// Renames the file and its journal siblings to <path>.<why>-<time>; returns the new name, or empty
// when the file could not be moved (a fresh store must not pick up the old journal).
std::string moveAside(const std::string& path, const char* why) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string base = path + "." + why + "-" + timestamp();
    std::string target = base;
    for (int copy = 2; fs::exists(fs::symlink_status(target, error)); ++copy)
        target = base + "-" + std::to_string(copy);

    fs::rename(path, target, error);
    if (error) return "";
    for (const char* suffix : siblingSuffixes) {
        if (!fs::exists(fs::symlink_status(path + suffix, error))) continue;
        fs::rename(path + suffix, target + suffix, error);
        if (error) return "";
    }
    return target;
}

} // namespace

SqlitePreferenceStore::OpenAttempt SqlitePreferenceStore::open(const std::string& path,
                                                               const std::string& vfs) {
    OpenAttempt attempt;
    sqlite3* db = nullptr;
    int problem = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                  vfs.empty() ? nullptr : vfs.c_str());
    std::map<std::string, StoredValue> values;
    sqlite3_stmt* upsert = nullptr;
    if (problem == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, busyTimeoutMilliseconds);
        // Closing normally checkpoints and deletes the journal; a file we reject must keep its journal
        // intact.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        problem = quickCheck(db);
    }
    // Before anything is changed: even switching the journal rewrites a file that is not ours.
    if (problem == SQLITE_OK && holdsOnlyOtherTables(db)) {
        attempt.foreign = true;
        attempt.error = "it is a database of something else";
        sqlite3_close(db);
        return attempt;
    }
    if (problem == SQLITE_OK) {
        // A read-only file cannot switch to WAL; it still opens, and its writes fail visibly later.
        execute(db, "PRAGMA journal_mode=WAL");
        execute(db, "PRAGMA synchronous=FULL");
        // The journal stays small: folded into the file every few dozen pages and cut back afterwards.
        execute(db, "PRAGMA wal_autocheckpoint=32");
        execute(db, "PRAGMA journal_size_limit=65536");
    }
    const bool writable = db && sqlite3_db_readonly(db, "main") == 0;
    if (problem == SQLITE_OK && writable && !execute(db, createTable)) problem = sqlite3_errcode(db);
    if (problem == SQLITE_OK && !hasOurLayout(db)) {
        attempt.damaged = true;
        attempt.error = "its preferences table is laid out differently";
        sqlite3_close(db);
        return attempt;
    }
    if (problem == SQLITE_OK) problem = loadValues(db, values);
    if (problem == SQLITE_OK)
        problem = sqlite3_prepare_v3(db, upsertRow, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    if (problem != SQLITE_OK) {
        attempt.damaged = isDamage(problem);
        attempt.error = whyNotUsable(problem);
        sqlite3_finalize(upsert);
        sqlite3_close(db);
        return attempt;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    attempt.store.reset(new SqlitePreferenceStore(db, upsert, path, std::move(values)));
    return attempt;
}

SqlitePreferenceStore::SqlitePreferenceStore(sqlite3* db, sqlite3_stmt* upsert, std::string path,
                                             std::map<std::string, Value> values)
    : db_(db), upsert_(upsert), path_(std::move(path)), values_(std::move(values)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (!unsaved_.empty() && !writeUnsaved())
        std::fprintf(stderr, "preferences: %zu change(s) could not be saved to %s and are lost\n",
                     unsaved_.size(), path_.c_str());
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
    if (lock_ >= 0) close(lock_);
}

int SqlitePreferenceStore::readInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

std::string SqlitePreferenceStore::getString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

bool SqlitePreferenceStore::hasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

void SqlitePreferenceStore::setInt(const std::string& key, int value) {
    store(key, value);
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
    store(key, value);
}

std::string SqlitePreferenceStore::unsavedReason() const {
    if (unsaved_.empty() || lastFailure_ == 0) return "";
    return isOutOfSpace(lastFailure_) ? "the disk is full" : whyNotUsable(lastFailure_);
}

bool SqlitePreferenceStore::isReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

void SqlitePreferenceStore::setIntRelaxed(const std::string& key, int value) {
    store(key, value, false);
}

void SqlitePreferenceStore::setStringRelaxed(const std::string& key, const std::string& value) {
    store(key, value, false);
}

void SqlitePreferenceStore::store(const std::string& key, Value value, bool wantsSync) {
    // Writing what the file already holds would only cost a sync.
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value && unsaved_.count(key) == 0) return;
    values_[key] = std::move(value);
    unsaved_.insert(key);
    syncWanted_ = syncWanted_ || wantsSync;
    if (!inTransaction()) saveUnsaved();
}

void SqlitePreferenceStore::retryUnsavedWrites() {
    if (!unsaved_.empty() && !inTransaction()) saveUnsaved();
}

void SqlitePreferenceStore::commitTransaction() {
    if (!unsaved_.empty()) saveUnsaved();
}

void SqlitePreferenceStore::saveUnsaved() {
    if (writeUnsaved()) {
        if (failureReported_) std::fprintf(stderr, "preferences: saving to %s works again\n", path_.c_str());
        failureReported_ = false;
        return;
    }
    // One line per run of failures, not one per write.
    if (!failureReported_)
        std::fprintf(stderr, "preferences: could not save to %s (%s); changes are kept for now and retried\n",
                     path_.c_str(), sqlite3_errmsg(db_));
    failureReported_ = true;
}

// Writes every unsaved key; several keys (a transaction's, or left over from failed writes) go in one
// commit.
bool SqlitePreferenceStore::writeUnsaved() {
    const auto started = std::chrono::steady_clock::now();
    const bool synced = syncWanted_;
    bool written = writeUnsavedRows();
    // Out of space: folding the journal into the file and emptying it frees what it held; then once more.
    if (!written && isOutOfSpace(sqlite3_extended_errcode(db_)) &&
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK)
        written = writeUnsavedRows();
    lastFailure_ = written ? 0 : sqlite3_extended_errcode(db_);
    // On a nearly full disk the journal must not take the room the file needs to take its pages in.
    if (written && lowOnSpace(path_))
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    writeCost_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (written) ++writeCost_.commits;
    if (written && synced) ++writeCost_.syncedCommits;
    return written;
}

bool SqlitePreferenceStore::writeUnsavedRows() {
    // In WAL mode a commit without a sync is still whole after a kill; the next synced commit carries it
    // to the platter.
    if (syncing_ != syncWanted_ &&
        execute(db_, syncWanted_ ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL"))
        syncing_ = syncWanted_;
    const bool batch = unsaved_.size() > 1;
    if (batch && !execute(db_, "BEGIN IMMEDIATE")) return false;
    bool written = true;
    for (const std::string& key : unsaved_) {
        const Value& value = values_.at(key);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (const int* number = std::get_if<int>(&value)) {
            sqlite3_bind_int(upsert_, 2, *number);
            sqlite3_bind_null(upsert_, 3);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_null(upsert_, 2);
            sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        written = sqlite3_step(upsert_) == SQLITE_DONE;
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        if (!written) break;
    }
    if (batch && written) written = execute(db_, "COMMIT");
    if (sqlite3_get_autocommit(db_) == 0) execute(db_, "ROLLBACK");
    if (written) {
        unsaved_.clear();
        syncWanted_ = false;
    }
    return written;
}

namespace {

std::string cannotSaveNotice(const std::string& why) {
    return "Your progress cannot be saved this time (" + why +
           "); you can play, but this session will not be kept.";
}

struct SaveLock {
    int descriptor = -1; // held while open
    bool heldElsewhere = false;
    std::string holder;  // the other process's id, as it wrote it
    std::string refused; // why the lock file cannot be trusted (a link, not ours); empty when it can
};

// Why the opened lock file is not one this game made: it must be a plain file of this user with no
// other name (a hard link would let the pid overwrite another file). Empty when it is fine.
std::string untrustedLock(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return std::strerror(errno);
    if (!S_ISREG(info.st_mode)) return "it is not a plain file";
    if (info.st_uid != geteuid()) return "it belongs to another user";
    if (info.st_nlink != 1) return "it has other names (hard links)";
    return "";
}

// One writer per save: an advisory lock on "<save>.lock" for the life of the store. The kernel drops it
// however the holder ends, so a killed game never blocks the next start. A folder where not even the
// lock can be made is read-only for every copy of the game, so nobody needs it there.
SaveLock lockSave(const std::string& path) {
    SaveLock lock;
    const std::string lockPath = path + ".lock";
    // Never through a link: the pid written below would land in whatever file it names.
    constexpr int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | flags, 0644);
    const bool writable = fd >= 0;
    if (!writable && errno == ELOOP) {
        lock.refused = "it is a symbolic link";
        return lock;
    }
    if (!writable) fd = ::open(lockPath.c_str(), O_RDONLY | flags);
    if (fd < 0) return lock;
    lock.refused = untrustedLock(fd);
    if (!lock.refused.empty()) {
        close(fd);
        return lock;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        lock.heldElsewhere = errno == EWOULDBLOCK;
        char text[32] = {};
        const ssize_t length = pread(fd, text, sizeof text - 1, 0);
        if (length > 0) lock.holder.assign(text, size_t(length));
        while (!lock.holder.empty() && (lock.holder.back() == '\n' || lock.holder.back() == ' '))
            lock.holder.pop_back();
        close(fd);
        return lock;
    }
    if (writable) {
        const std::string pid = std::to_string(getpid()) + "\n";
        if (ftruncate(fd, 0) != 0 || pwrite(fd, pid.data(), pid.size(), 0) != ssize_t(pid.size()))
            std::fprintf(stderr, "preferences: could not note this process in %s\n", lockPath.c_str());
    }
    lock.descriptor = fd;
    return lock;
}

// A store in memory holding what the file holds, for a save that can be read but not written.
std::unique_ptr<PreferenceStore> readOnlyCopy(const std::string& path, const std::string& vfs, bool& read) {
    std::map<std::string, StoredValue> values;
    read = readValuesOnly(path, vfs, values);
    auto copy = makeMemoryStore();
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value))
            copy->setInt(key, *number);
        else
            copy->setString(key, std::get<std::string>(value));
    }
    return copy;
}

} // namespace

// The file a save path really names, symbolic links followed (also a dangling one, whose target SQLite
// would create): two paths to one file must meet at one lock.
std::string realSavePath(const std::string& given) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path path = fs::absolute(given, error);
    if (error) return given;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
        const fs::path target = fs::read_symlink(path, error);
        if (error) break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    return error ? path.lexically_normal().string() : (folder / path.filename()).string();
}

StoreOpenResult openSqliteStore(const std::string& givenPath, const std::string& vfs) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::path parent = fs::path(givenPath).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ignored);
    const std::string path = realSavePath(givenPath);

    StoreOpenResult result;
    if (fs::is_directory(path, ignored)) {
        std::fprintf(stderr, "preferences: %s is a folder, not a save file\n", path.c_str());
        result.store = makeMemoryStore();
        result.notice =
            cannotSaveNotice(path + " is a folder, not a save file; move it away to keep your progress");
        return result;
    }
    SaveLock lock = lockSave(path);
    if (!lock.refused.empty()) {
        std::fprintf(stderr, "preferences: refusing the lock file %s.lock (%s)\n", path.c_str(),
                     lock.refused.c_str());
        result.notice = "the save's lock file " + path + ".lock cannot be trusted (" + lock.refused +
                        "); remove it and start the game again";
        return result;
    }
    if (lock.heldElsewhere) {
        result.notice = "the save " + path + " is in use by another copy of the game" +
                        (lock.holder.empty() ? "" : " (process " + lock.holder + ")") +
                        "; close that one first";
        return result;
    }

    SqlitePreferenceStore::OpenAttempt attempt = SqlitePreferenceStore::open(path, vfs);
    if (attempt.damaged || attempt.foreign) {
        const bool foreign = attempt.foreign;
        std::fprintf(stderr, "preferences: %s %s (%s)\n", path.c_str(),
                     foreign ? "is not a save of this game" : "is damaged", attempt.error.c_str());
        const std::string keptAs = moveAside(path, foreign ? "not-a-save" : "damaged");
        if (keptAs.empty()) {
            if (lock.descriptor >= 0) close(lock.descriptor);
            result.store = makeMemoryStore();
            result.notice =
                cannotSaveNotice(path + (foreign ? " is not a save of this game" : " is damaged") +
                                 " and could not be moved aside");
            std::fprintf(stderr, "preferences: could not move %s aside\n", path.c_str());
            return result;
        }
        attempt = SqlitePreferenceStore::open(path, vfs);
        result.notice = foreign ? "The file in your save's place (" + path +
                                      ") is not a save of this game; it was kept as " + keptAs +
                                      " and a fresh save was started."
                                : "Your saved progress could not be read; it was kept as " + keptAs +
                                      " and a fresh save was started.";
    }
    if (attempt.store && !attempt.store->isReadOnly()) {
        attempt.store->lock_ = lock.descriptor;
        result.store = std::move(attempt.store);
        return result;
    }
    // Readable perhaps, but not writable (a read-only folder or file, a full disk): play with what it holds.
    const std::string why = attempt.store ? "it is read-only" : attempt.error;
    attempt.store.reset();
    if (lock.descriptor >= 0) close(lock.descriptor);
    std::fprintf(stderr, "preferences: cannot write %s (%s)\n", path.c_str(), why.c_str());
    bool read = false;
    result.store = readOnlyCopy(path, vfs, read);
    result.notice = read ? "Your progress is loaded, but " + path + " cannot be written (" + why +
                               "); changes you make now will not be kept."
                         : cannotSaveNotice(path + " could not be opened: " + why);
    return result;
}

} // namespace engine
