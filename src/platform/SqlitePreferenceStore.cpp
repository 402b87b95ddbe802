#include "platform/SqlitePreferenceStore.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <sqlite3.h>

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
        } else if (sqlite3_column_type(select, 2) != SQLITE_NULL) {
            values[std::move(key)] = columnText(select, 2);
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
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

// Renames the file and its journal siblings to <path>.damaged-<time>; returns the new name, or empty
// when the file could not be moved (a fresh store must not pick up the old journal).
std::string moveAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string base = path + ".damaged-" + timestamp();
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
        sqlite3_busy_timeout(db, busyTimeoutMilliseconds);
        // Closing normally checkpoints and deletes the journal; a file we reject must keep its journal
        // intact.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // A read-only file cannot switch to WAL; it still opens, and its writes fail visibly later.
        execute(db, "PRAGMA journal_mode=WAL");
        execute(db, "PRAGMA synchronous=FULL");
        problem = quickCheck(db);
    }
    const bool writable = db && sqlite3_db_readonly(db, "main") == 0;
    if (problem == SQLITE_OK && writable && !execute(db, createTable)) problem = sqlite3_errcode(db);
    if (problem == SQLITE_OK) problem = loadValues(db, values);
    if (problem == SQLITE_OK)
        problem = sqlite3_prepare_v3(db, upsertRow, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    if (problem != SQLITE_OK) {
        attempt.damaged = isDamage(problem);
        attempt.error = sqlite3_errstr(problem);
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
}

int SqlitePreferenceStore::getInt(const std::string& key, int defaultValue) const {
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

bool SqlitePreferenceStore::isReadOnly() const {
    return sqlite3_db_readonly(db_, "main") == 1;
}

void SqlitePreferenceStore::store(const std::string& key, Value value) {
    values_[key] = std::move(value);
    unsaved_.insert(key);
    if (!inTransaction()) saveUnsaved();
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
    const bool written = writeUnsavedRows();
    writeCost_.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (written) ++writeCost_.syncedCommits;
    return written;
}

bool SqlitePreferenceStore::writeUnsavedRows() {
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
    if (written) unsaved_.clear();
    return written;
}

namespace {

std::string cannotSaveNotice(const std::string& why) {
    return "Your progress cannot be saved this time (" + why +
           "); you can play, but this session will not be kept.";
}

} // namespace

StoreOpenResult openSqliteStore(const std::string& path, const std::string& vfs) {
    std::error_code ignored;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);

    StoreOpenResult result;
    SqlitePreferenceStore::OpenAttempt attempt = SqlitePreferenceStore::open(path, vfs);
    if (attempt.damaged) {
        std::fprintf(stderr, "preferences: %s is damaged (%s)\n", path.c_str(), attempt.error.c_str());
        const std::string keptAs = moveAside(path);
        if (keptAs.empty()) {
            result.store = makeMemoryStore();
            result.notice = cannotSaveNotice(path + " is damaged and could not be moved aside");
            std::fprintf(stderr, "preferences: could not move %s aside\n", path.c_str());
            return result;
        }
        attempt = SqlitePreferenceStore::open(path, vfs);
        result.notice = "Your saved progress could not be read; it was kept as " + keptAs +
                        " and a fresh save was started.";
    }
    if (!attempt.store) {
        std::fprintf(stderr, "preferences: cannot use %s (%s)\n", path.c_str(), attempt.error.c_str());
        result.store = makeMemoryStore();
        result.notice = cannotSaveNotice(path + " could not be opened: " + attempt.error);
        return result;
    }
    if (attempt.store->isReadOnly()) {
        std::fprintf(stderr, "preferences: %s is read-only\n", path.c_str());
        result.notice = cannotSaveNotice(path + " is read-only");
    }
    result.store = std::move(attempt.store);
    return result;
}

} // namespace engine
