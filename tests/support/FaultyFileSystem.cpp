/*
 * Wraps SQLite's default file system in a second one that tests open by name, so that chosen
 * operations can fail. Opening a file places a small wrapper in front of the real file's own
 * storage. The file methods then forward to the real file, while writing, truncating, mapping
 * shared memory, opening and deleting first consult or adjust the Faults object in force. That
 * object, the write count and the real file system are globals without a lock. A Faults must have
 * been constructed before a database is opened under this name, because its constructor does the
 * registration.
 */
#include "support/FaultyFileSystem.h"

#include <algorithm>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>

namespace faulty_files {

// The extern declaration in the header gives this constant external linkage; const alone would
// keep it private to this file.
const char* const name = "spice-faulty";

namespace {

// Not owned. Null means no faults, and then calls pass straight through to the real file system.
Faults* active = nullptr;
int writesSoFar = 0;
sqlite3_vfs* real = nullptr;

// SQLite allocates this memory and hands it over as a sqlite3_file*, so base has to stay the first
// member for the casts to hold.
struct FaultyFile {
    sqlite3_file base;
    const char* path; // valid until the file is closed, SQLite promises
    // The real file's data begins right behind this struct, in the extra bytes that registerOnce()
    // asks for through szOsFile.
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile* faulty(sqlite3_file* file) {
    return reinterpret_cast<FaultyFile*>(file);
}

const sqlite3_io_methods* innerMethods(sqlite3_file* file) {
    return faulty(file)->inner()->pMethods;
}

bool exists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0;
}

// The -1 for a missing file compares below any needed size, so fileShmMap treats a missing index
// as one that would have to grow.
long long sizeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_size : -1;
}

int fileClose(sqlite3_file* file) {
    return innerMethods(file)->xClose(faulty(file)->inner());
}
int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return innerMethods(file)->xRead(faulty(file)->inner(), buffer, amount, offset);
}
int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    // The hook runs before the count goes up and before the faults are read, so it sees 0 first
    // and a fault it switches on already hits this write. Refused writes are counted too.
    if (active && active->beforeWrite) active->beforeWrite(writesSoFar);
    ++writesSoFar;
    if (active && active->diskFull) return SQLITE_FULL;
    if (active && active->spaceLeft >= 0) {
        sqlite3_int64 size = 0;
        innerMethods(file)->xFileSize(faulty(file)->inner(), &size);
        // Only bytes past the present end count: 4096 bytes at offset 4096 of a 4096-byte file
        // grow it by 4096, while the same write at offset 0 grows it by 0 and passes even with no
        // space left.
        const long long growth = std::max<long long>(0, offset + amount - size);
        if (growth > active->spaceLeft) return SQLITE_FULL;
        active->spaceLeft -= growth;
    }
    return innerMethods(file)->xWrite(faulty(file)->inner(), buffer, amount, offset);
}
int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    sqlite3_int64 before = 0;
    innerMethods(file)->xFileSize(faulty(file)->inner(), &before);
    const int rc = innerMethods(file)->xTruncate(faulty(file)->inner(), size);
    // The old size was read before the cut. Cutting 12288 bytes to 4096 returns 8192, but -1 must
    // stay untouched or "no limit" would turn into a limit.
    if (rc == SQLITE_OK && active && active->spaceLeft >= 0 && before > size)
        active->spaceLeft += before - size;
    return rc;
}
int fileSync(sqlite3_file* file, int flags) {
    return innerMethods(file)->xSync(faulty(file)->inner(), flags);
}
int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return innerMethods(file)->xFileSize(faulty(file)->inner(), size);
}
int fileLock(sqlite3_file* file, int level) {
    return innerMethods(file)->xLock(faulty(file)->inner(), level);
}
int fileUnlock(sqlite3_file* file, int level) {
    return innerMethods(file)->xUnlock(faulty(file)->inner(), level);
}
int fileCheckReservedLock(sqlite3_file* file, int* result) {
    return innerMethods(file)->xCheckReservedLock(faulty(file)->inner(), result);
}
int fileControl(sqlite3_file* file, int op, void* argument) {
    return innerMethods(file)->xFileControl(faulty(file)->inner(), op, argument);
}
int fileSectorSize(sqlite3_file* file) {
    return innerMethods(file)->xSectorSize(faulty(file)->inner());
}
int fileDeviceCharacteristics(sqlite3_file* file) {
    return innerMethods(file)->xDeviceCharacteristics(faulty(file)->inner());
}
// The shared-memory index lives in "<database>-shm"; a read-only directory cannot hold a new one and a full
// disk cannot grow it.
int fileShmMap(sqlite3_file* file, int region, int regionSize, int extend, void volatile** memory) {
    if (active && faulty(file)->path) {
        const std::string index = std::string(faulty(file)->path) + "-shm";
        if (active->readOnlyDirectory && !exists(index)) return SQLITE_CANTOPEN;
        // Regions count from 0, so region 1 of 32768 bytes needs an index of 65536. Without extend
        // nothing would grow, and the call goes through.
        if (active->diskFull && extend && sizeOf(index) < (long long)(region + 1) * regionSize)
            return SQLITE_IOERR_SHMSIZE;
    }
    return innerMethods(file)->xShmMap(faulty(file)->inner(), region, regionSize, extend, memory);
}
int fileShmLock(sqlite3_file* file, int offset, int count, int flags) {
    return innerMethods(file)->xShmLock(faulty(file)->inner(), offset, count, flags);
}
void fileShmBarrier(sqlite3_file* file) {
    innerMethods(file)->xShmBarrier(faulty(file)->inner());
}
int fileShmUnmap(sqlite3_file* file, int deleteFlag) {
    return innerMethods(file)->xShmUnmap(faulty(file)->inner(), deleteFlag);
}

// Entries are positional. Version 2 includes the shared-memory methods that write-ahead logging
// needs; the two nulls are the version 3 memory-mapping methods, which SQLite does not call at
// this version.
const sqlite3_io_methods faultyMethods = {
    2,
    fileClose,
    fileRead,
    fileWrite,
    fileTruncate,
    fileSync,
    fileSize,
    fileLock,
    fileUnlock,
    fileCheckReservedLock,
    fileControl,
    fileSectorSize,
    fileDeviceCharacteristics,
    fileShmMap,
    fileShmLock,
    fileShmBarrier,
    fileShmUnmap,
    nullptr,
    nullptr,
};

int vfsOpen(sqlite3_vfs*, const char* path, sqlite3_file* file, int flags, int* outFlags) {
    FaultyFile* wrapper = faulty(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it must be null before the
    // early return below.
    wrapper->base.pMethods = nullptr;
    wrapper->path = path;
    if (active && active->readOnlyDirectory && path) {
        if (!exists(path)) return SQLITE_CANTOPEN;
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = real->xOpen(real, path, wrapper->inner(), flags, outFlags);
    // Decided by the inner file's methods and not by rc, since a failed open may still leave a
    // file that has to be closed.
    if (wrapper->inner()->pMethods) wrapper->base.pMethods = &faultyMethods;
    return rc;
}
int vfsDelete(sqlite3_vfs*, const char* path, int syncDirectory) {
    if (active && active->readOnlyDirectory) return SQLITE_IOERR_DELETE;
    return real->xDelete(real, path, syncDirectory);
}
int vfsAccess(sqlite3_vfs*, const char* path, int flags, int* result) {
    return real->xAccess(real, path, flags, result);
}
int vfsFullPathname(sqlite3_vfs*, const char* path, int size, char* out) {
    return real->xFullPathname(real, path, size, out);
}
void* vfsDlOpen(sqlite3_vfs*, const char* path) {
    return real->xDlOpen(real, path);
}
void vfsDlError(sqlite3_vfs*, int size, char* message) {
    real->xDlError(real, size, message);
}
void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return real->xDlSym(real, handle, symbol);
}
void vfsDlClose(sqlite3_vfs*, void* handle) {
    real->xDlClose(real, handle);
}
int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return real->xRandomness(real, size, out);
}
int vfsSleep(sqlite3_vfs*, int microseconds) {
    return real->xSleep(real, microseconds);
}
int vfsCurrentTime(sqlite3_vfs*, double* now) {
    return real->xCurrentTime(real, now);
}
int vfsGetLastError(sqlite3_vfs*, int size, char* message) {
    return real->xGetLastError(real, size, message);
}
int vfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
    return real->xCurrentTimeInt64(real, now);
}

// SQLite keeps a pointer to the registered structure, so it needs static lifetime.
sqlite3_vfs faultyVfs{};

void registerOnce() {
    // The pointer doubles as the "already registered" flag.
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    faultyVfs.iVersion = 2;
    faultyVfs.szOsFile = int(sizeof(FaultyFile)) + real->szOsFile;
    faultyVfs.mxPathname = real->mxPathname;
    faultyVfs.zName = name;
    faultyVfs.xOpen = vfsOpen;
    faultyVfs.xDelete = vfsDelete;
    faultyVfs.xAccess = vfsAccess;
    faultyVfs.xFullPathname = vfsFullPathname;
    faultyVfs.xDlOpen = vfsDlOpen;
    faultyVfs.xDlError = vfsDlError;
    faultyVfs.xDlSym = vfsDlSym;
    faultyVfs.xDlClose = vfsDlClose;
    faultyVfs.xRandomness = vfsRandomness;
    faultyVfs.xSleep = vfsSleep;
    faultyVfs.xCurrentTime = vfsCurrentTime;
    faultyVfs.xGetLastError = vfsGetLastError;
    faultyVfs.xCurrentTimeInt64 = vfsCurrentTimeInt64;
    // The 0 keeps the real file system as the default, so connections that do not ask for this
    // name are unaffected.
    sqlite3_vfs_register(&faultyVfs, 0);
}

} // namespace

Faults::Faults() {
    registerOnce();
    active = this;
    writesSoFar = 0;
}

int Faults::writes() const {
    return writesSoFar;
}

Faults::~Faults() {
    // The check keeps an older object's end from switching off a newer one that has replaced it.
    if (active == this) active = nullptr;
}

} // namespace faulty_files
