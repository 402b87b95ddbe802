#pragma once
// An SQLite file system for tests: the default one, except for the faults a test switches on. Open a store
// with `SqlitePreferenceStore::open(path, faulty_files::name)` or `openSqliteStore(path,
// faulty_files::name)`.
//
//   faulty_files::Faults faults;            // in force until it goes out of scope
//   faults.diskFull = true;                 // every write now fails as on a full disk
//   faults.beforeWrite = [] { _exit(9); };  // or: die at the next write, as a kill -9 would
#include <functional>

namespace faulty_files {

// The name the file system is registered under (registration happens on first use of Faults).
extern const char* const name;

class Faults {
  public:
    Faults();
    ~Faults();
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

    // Writes, truncations and growing the shared-memory index fail with SQLITE_FULL.
    bool diskFull = false;
    // Bytes the files may still grow by (-1: no limit); a write that would grow them further fails with
    // SQLITE_FULL, and cutting a file back gives its bytes back.
    long long spaceLeft = -1;
    // The directory is read-only: files that do not exist yet cannot be created (the journal and the
    // shared-memory index included); existing files open for reading only.
    bool readOnlyDirectory = false;
    // Called before each write reaches a file, with the count of writes so far (0 first).
    std::function<void(int)> beforeWrite;

    // Writes made to files since these faults were set up.
    int writes() const;
};

} // namespace faulty_files
