#pragma once
// Reads one integer of a save another process is writing, without touching the file otherwise (read
// only: it never takes the save's writer lock). -1 when the file or the key is not there.
#include <sqlite3.h>

#include <filesystem>
#include <string>

inline int storedInt(const std::filesystem::path& file, const std::string& key) {
    if (!std::filesystem::exists(file)) return -1;
    sqlite3* db = nullptr;
    int value = -1;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 100);
        sqlite3_stmt* q = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT int_value FROM preferences WHERE key = ?", -1, &q, nullptr) ==
            SQLITE_OK) {
            sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(q) == SQLITE_ROW) value = sqlite3_column_int(q, 0);
        }
        sqlite3_finalize(q);
    }
    sqlite3_close(db);
    return value;
}
