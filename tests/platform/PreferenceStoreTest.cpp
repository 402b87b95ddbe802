#include "platform/PreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <memory>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/FaultyFileSystem.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A fresh directory per test, removed afterwards.
class TempDirectory {
  public:
    TempDirectory() {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/spice-prefs-XXXXXX";
        path_ = mkdtemp(pattern) ? pattern : "";
    }
    ~TempDirectory() {
        // The overload with an error code does not throw for a failed removal, which in a
        // destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so comparing two results does not by itself prove that either file exists.
std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file when
// the function returns.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Matches `part` anywhere in the file name and returns full paths. Directory order is unspecified,
// so callers must not rely on which match comes first.
std::vector<std::string> filesContaining(const std::string& directory, const std::string& part) {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(directory))
        if (entry.path().filename().string().find(part) != std::string::npos)
            found.push_back(entry.path().string());
    return found;
}

// The same behaviour holds for the memory store and the file store.
struct StoreKind {
    const char* name;
    // Gets the test's directory to put files in; the memory store ignores it.
    std::function<std::unique_ptr<PreferenceStore>(const TempDirectory&)> make;
};

class PreferenceStoreBehaviour : public testing::TestWithParam<StoreKind> {
  protected:
    // Must stay above store_: members are built in this order and destroyed in reverse, so the
    // directory exists before the store opens its file and is removed only after the store has
    // closed it.
    TempDirectory dir_;
    std::unique_ptr<PreferenceStore> store_ = GetParam().make(dir_);
};

TEST_P(PreferenceStoreBehaviour, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(store_->hasKey("TotalCoins"));
    EXPECT_EQ(store_->getInt("TotalCoins"), 0);
    EXPECT_EQ(store_->getInt("SoundStatus", 1), 1);
    EXPECT_EQ(store_->getString("energyTimeInMiliSecondsDorDifference", "120"), "120");
    EXPECT_EQ(store_->getString("spinWheelTimeInMiliSecondsToStore"), "");
}

// Five spellings get the values 10 to 14, so two keys that were folded together would show the
// later value for both. The blank before a lower-case key is a sixth spelling that was not stored.
TEST_P(PreferenceStoreBehaviour, KeysAreCaseAndBlankSensitive) {
    const char* const keys[] = {"Key", "key", " Key", "Key ", "KEY"};
    for (int i = 0; i < 5; ++i)
        store_->setInt(keys[i], i + 10);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(store_->getInt(keys[i]), i + 10) << '"' << keys[i] << '"';
    EXPECT_FALSE(store_->hasKey(" key"));
}

TEST_P(PreferenceStoreBehaviour, KeepsIntegersAndTextsExactly) {
    for (int value : {0, -1, 42, INT_MAX, INT_MIN}) {
        store_->setInt("n", value);
        // The default 7 is none of the stored values, so a lost value cannot pass as a kept one.
        EXPECT_EQ(store_->getInt("n", 7), value);
    }
    // The empty text has to count as present, unlike an absent key. The others try quoting, UTF-8
    // characters of two and four bytes, and an embedded NUL, which needs the explicit length 10 (3
    // + 1 + 6) because a plain literal would stop after "nul".
    const std::string texts[] = {"", "63082281600000", "it's \"quoted\"", "caf\xc3\xa9 \xf0\x9f\x8d\xb0",
                                 std::string("nul\0inside", 10)};
    for (const std::string& text : texts) {
        store_->setString("t", text);
        EXPECT_TRUE(store_->hasKey("t"));
        EXPECT_EQ(store_->getString("t", "default"), text);
    }
}

// Values are not converted between kinds: the text "12" read as an integer gives the default 3,
// not 12. Setting the other kind replaces the value, so after setInt the text is gone and
// getString falls back too.
TEST_P(PreferenceStoreBehaviour, AKeyHoldsOneKindOfValue) {
    store_->setString("k", "12");
    EXPECT_TRUE(store_->hasKey("k"));
    EXPECT_EQ(store_->getInt("k", 3), 3);
    store_->setInt("k", 4);
    EXPECT_EQ(store_->getInt("k", 3), 4);
    EXPECT_EQ(store_->getString("k", "none"), "none");
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreBehaviour,
    testing::Values(StoreKind{"Memory", [](const TempDirectory&) { return makeMemoryStore(); }},
                    StoreKind{"Sqlite",
                              [](const TempDirectory& dir) {
                                  // Passes on just the store and drops the notice, so a fallback
                                  // to memory would go unnoticed here; the tests below check the
                                  // notice.
                                  return openSqliteStore(dir.file("prefs.db")).store;
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

// The inner block destroys the first store, so the values must come from the file. Two keys that
// differ only by a leading blank stay separate on disk, and the second write of TotalCoins
// replaces 10 with 25.
TEST(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
    TempDirectory dir;
    const std::string path = dir.file("prefs.db");
    {
        StoreOpenResult opened = openSqliteStore(path);
        EXPECT_EQ(opened.notice, "");
        opened.store->setInt(" numberOFDeliveryOfCupCakesOfTheGame", 3);
        opened.store->setInt("numberOFDeliveryOfCupCakesOfTheGame", 5);
        opened.store->setString("energyTimeInMiliSecondsToStore", "63900000000000");
        opened.store->setInt("TotalCoins", 10);
        opened.store->setInt("TotalCoins", 25);
    }
    StoreOpenResult reopened = openSqliteStore(path);
    EXPECT_EQ(reopened.notice, "");
    EXPECT_EQ(reopened.store->getInt(" numberOFDeliveryOfCupCakesOfTheGame"), 3);
    EXPECT_EQ(reopened.store->getInt("numberOFDeliveryOfCupCakesOfTheGame"), 5);
    EXPECT_EQ(reopened.store->getString("energyTimeInMiliSecondsToStore"), "63900000000000");
    EXPECT_EQ(reopened.store->getInt("TotalCoins"), 25);
    EXPECT_FALSE(reopened.store->hasKey("LevelNumber"));
}

// A child writes keys and acknowledges each through a pipe; it is killed mid-way, several times over
// the same file. Every acknowledged write must be there afterwards.
TEST(SqlitePreferenceStoreTest, AcknowledgedWritesSurviveKillNine) {
    TempDirectory dir;
    const std::string path = dir.file("prefs.db");
    // Gathers keys over all rounds, so a later kill or recovery that loses an earlier round's
    // writes is caught as well.
    std::vector<std::string> acknowledgedKeys;
    for (int round = 0; round < 3; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The store is opened in the child, after the fork, because an SQLite connection must
            // not be carried across one.
            close(pipeEnds[0]);
            StoreOpenResult opened = openSqliteStore(path);
            for (int i = 0; i < 1'000'000; ++i) {
                const std::string key = "round" + std::to_string(round) + "-" + std::to_string(i);
                // Even numbers are stored as integers and odd ones as texts, so both kinds are
                // under way when the kill comes; hence round0-2 reads as 2 and round0-3 as "3"
                // below.
                if (i % 2)
                    opened.store->setString(key, std::to_string(i));
                else
                    opened.store->setInt(key, i);
                // Sent after the setter has returned, which is what makes it an acknowledgement.
                // _exit leaves the child without running the exit handlers it inherited from the
                // test program.
                if (write(pipeEnds[1], &i, sizeof i) != sizeof i) _exit(1);
            }
            _exit(0);
        }
        // The parent's copy of the write end has to be closed, or the pipe would never report its
        // end once the child is dead and the draining loop below would wait forever.
        close(pipeEnds[1]);
        int acknowledged = 0;
        int index = 0;
        // Waits for 20, 35 and then 50 acknowledgements, so the kill hits a file of a different
        // size each round.
        while (acknowledged < 20 + 15 * round && read(pipeEnds[0], &index, sizeof index) == sizeof index)
            ++acknowledged;
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that failed to write or ran out of keys exits by itself and is not signalled,
        // which would make the round prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended before it was killed";
        // Acknowledgements already in the pipe were sent before the kill.
        while (read(pipeEnds[0], &index, sizeof index) == sizeof index)
            ++acknowledged;
        close(pipeEnds[0]);
        // The child numbers its keys from 0 without gaps and acknowledges them in order, so the
        // count alone tells which keys were promised.
        for (int i = 0; i < acknowledged; ++i)
            acknowledgedKeys.push_back("round" + std::to_string(round) + "-" + std::to_string(i));

        // Opened after the child has been reaped. The empty notice shows that leftovers of a
        // killed writer count as normal recovery, not as damage. This store closes at the end of
        // the round, before the next fork.
        StoreOpenResult reopened = openSqliteStore(path);
        EXPECT_EQ(reopened.notice, "");
        for (const std::string& key : acknowledgedKeys)
            ASSERT_TRUE(reopened.store->hasKey(key)) << key;
        EXPECT_EQ(reopened.store->getInt("round0-2"), 2);
        EXPECT_EQ(reopened.store->getString("round0-3"), "3");
    }
}

// Writes enough rows that the file spans many pages, then closes it so everything is in the main file.
void writeRealDatabase(const std::string& path) {
    StoreOpenResult opened = openSqliteStore(path);
    // About 80,000 bytes of values, well past the offset 8192 from which one damage case
    // overwrites.
    for (int i = 0; i < 400; ++i)
        opened.store->setString("filler" + std::to_string(i), std::string(200, 'x'));
}

struct DamageCase {
    const char* name;
    // Runs on a path where nothing exists yet and has to leave a file there that the store must
    // refuse.
    std::function<void(const std::string& path)> damage;
};

TEST(SqlitePreferenceStoreTest, DamagedFilesAreKeptAsideAndAFreshStoreStarts) {
    const DamageCase cases[] = {
        {"garbage bytes",
         [](const std::string& path) {
             writeBytes(path, "this is not a database at all, just some text\n");
         }},
        {"truncated database",
         [](const std::string& path) {
             writeRealDatabase(path);
             // Half the file is gone while its start stays intact, so it still looks like a
             // database at first sight.
             fs::resize_file(path, fs::file_size(path) / 2);
         }},
        {"a preferences table laid out differently",
         [](const std::string& path) {
             // A sound SQLite file, so a check of its integrity alone would pass; what gives it
             // away is the table, which has no `key` column.
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             sqlite3_exec(db,
                          "CREATE TABLE preferences (name TEXT, value INTEGER, updated INTEGER);"
                          "INSERT INTO preferences VALUES ('TotalCoins', 500, 0)",
                          nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"overwritten pages",
         [](const std::string& path) {
             writeRealDatabase(path);
             std::string bytes = readBytes(path);
             // Changes one byte in seven and spares the first 8192, so the file header survives
             // and the damage lies further in.
             for (size_t i = 8192; i < bytes.size(); i += 7)
                 bytes[i] = static_cast<char>(i * 31);
             writeBytes(path, bytes);
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const std::string path = dir.file("prefs.db");
        c.damage(path);
        // Written after the damage, because some cases open and close a database at this path and
        // SQLite handles a journal of that name itself. It must be moved along with its database,
        // or the fresh store would start beside a journal that belongs to another file.
        writeBytes(path + "-wal", "stale journal");
        // Read before the store opens, since opening moves the file aside.
        const std::string original = readBytes(path);

        StoreOpenResult opened = openSqliteStore(path);
        const std::vector<std::string> kept = filesContaining(dir.path(), ".damaged-");
        ASSERT_GE(kept.size(), 2u); // the file and its journal, perhaps with the shared-memory index
        // The companions carry the same name with a suffix such as -wal, so the shortest path is
        // the database itself.
        const std::string keptFile =
            *std::min_element(kept.begin(), kept.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
        EXPECT_EQ(readBytes(keptFile), original);
        EXPECT_EQ(readBytes(keptFile + "-wal"), "stale journal");
        EXPECT_NE(opened.notice.find(keptFile), std::string::npos) << opened.notice;
        EXPECT_NE(opened.notice.find("fresh save"), std::string::npos) << opened.notice;

        // Nothing is salvaged from the damaged file, even where rows might still be readable.
        EXPECT_FALSE(opened.store->hasKey("filler1"));
        opened.store->setInt("TotalCoins", 9);
        // Closes the fresh store first. The second opening then has to be silent, which shows that
        // the damage was dealt with once and the replacement is a working save.
        opened.store.reset();
        StoreOpenResult reopened = openSqliteStore(path);
        EXPECT_EQ(reopened.notice, "");
        EXPECT_EQ(reopened.store->getInt("TotalCoins"), 9);
    }
}

TEST(SqlitePreferenceStoreTest, AStoreThatCannotBeOpenedFallsBackToMemoryAndSaysSo) {
    TempDirectory dir;
    const std::string path = dir.file("prefs.db");
    fs::create_directory(path); // a directory where the file should be

    // Capturing starts before the opening, so the single line allowed below covers the opening and
    // both writes together.
    testing::internal::CaptureStderr();
    StoreOpenResult opened = openSqliteStore(path);
    ASSERT_NE(opened.store, nullptr);
    EXPECT_NE(opened.notice.find("cannot be saved"), std::string::npos) << opened.notice;
    EXPECT_NE(opened.notice.find(path + " is a folder, not a save file"), std::string::npos) << opened.notice;
    opened.store->setInt("TotalCoins", 4);
    opened.store->setInt("TotalCoins", 5);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "told once, not at every write: " << log;
    EXPECT_EQ(opened.store->getInt("TotalCoins"), 5);
    // The obstacle is left as it was: not moved aside like a damaged file, and with nothing
    // created inside it.
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_TRUE(fs::is_empty(path));
}

// Another connection holding the file's write lock for as long as it lives.
class WriteLock {
  public:
    // Does not throw when the lock cannot be had, so a test must check held() before it relies on
    // writes being refused.
    explicit WriteLock(const std::string& path) {
        held_ = sqlite3_open(path.c_str(), &db_) == SQLITE_OK &&
                sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Ending the transaction and closing the connection lets the store write again; the tests
    // trigger this with reset() on the owning pointer.
    ~WriteLock() {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
    }
    bool held() const { return held_; }

  private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// Another connection holds the write lock, so the store's writes fail: values stay readable, the failure
// is logged once, and they are saved with the next write that succeeds.
TEST(SqlitePreferenceStoreTest, FailedWritesStayReadableAndAreRetried) {
    TempDirectory dir;
    const std::string path = dir.file("prefs.db");
    // Opened through the class itself, not openSqliteStore, because allWritesSaved() is asked of
    // the SQLite store directly.
    SqlitePreferenceStore::OpenAttempt attempt = SqlitePreferenceStore::open(path);
    ASSERT_NE(attempt.store, nullptr);
    SqlitePreferenceStore& store = *attempt.store;
    // A first write succeeds before the lock is taken, so the file holds the old value 1 and a
    // lost retry would show up as 1 after reopening.
    store.setInt("TotalCoins", 1);

    auto other = std::make_unique<WriteLock>(path);
    ASSERT_TRUE(other->held());

    testing::internal::CaptureStderr();
    store.setInt("TotalCoins", 2);
    store.setString("energyTimeInMiliSecondsToStore", "63900000000000");
    const std::string log = testing::internal::GetCapturedStderr();
    // Two writes failed but one line is expected: the second failure in a row is not reported
    // again.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_FALSE(store.allWritesSaved());
    EXPECT_EQ(store.getInt("TotalCoins"), 2);
    EXPECT_EQ(store.getString("energyTimeInMiliSecondsToStore"), "63900000000000");

    other.reset();
    testing::internal::CaptureStderr();
    // Writes a key unrelated to the two that failed, so their arrival on disk proves that pending
    // values travel with any later write.
    store.setInt("LevelNumber", 3);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.allWritesSaved());

    // The store has to be closed before reopening, so the values are read from the file and not
    // from what it kept in memory.
    attempt.store.reset();
    StoreOpenResult reopened = openSqliteStore(path);
    EXPECT_EQ(reopened.store->getInt("TotalCoins"), 2);
    EXPECT_EQ(reopened.store->getString("energyTimeInMiliSecondsToStore"), "63900000000000");
    EXPECT_EQ(reopened.store->getInt("LevelNumber"), 3);
}

// How many rows the file itself holds for `key`, read over a connection of its own.
int rowsOnDisk(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    // Stays -1 when the file cannot be opened or the query gives no row, so a failed look at the
    // disk is not mistaken for an absent key, which counts 0.
    int rows = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM preferences WHERE key = ?", -1, &q, nullptr);
        sqlite3_bind_text(q, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(q) == SQLITE_ROW) rows = sqlite3_column_int(q, 0);
        // The statement must be finalized before the close, which otherwise refuses and leaves the
        // connection open.
        sqlite3_finalize(q);
    }
    // Outside the condition because SQLite can hand out a connection even when opening fails, and
    // that one needs closing too.
    sqlite3_close(db);
    return rows;
}

// Nested transactions: the writes are readable at once, but nothing reaches the file until the outermost
// one ends, and then everything does in one synced commit.
TEST(SqlitePreferenceStoreTest, ATransactionReachesTheFileWholeWhenTheOutermostEnds) {
    TempDirectory dir;
    const std::string path = dir.file("prefs.db");
    SqlitePreferenceStore::OpenAttempt attempt = SqlitePreferenceStore::open(path);
    ASSERT_NE(attempt.store, nullptr);
    SqlitePreferenceStore& store = *attempt.store;
    // Commits are compared with this starting count, so whatever opening the store cost does not
    // matter.
    const int commitsBefore = store.writeCost().syncedCommits;
    {
        StoreTransaction purchase(store);
        store.setInt("TotalGemsOfTheGame", 5);
        {
            StoreTransaction inner(store);
            // The inner transaction ends at the closing brace below, while the outer one is still
            // open; that is the moment at which a premature commit would happen.
            store.setInt("NoBurnBoost", 3);
        }
        store.setString("energyTimeInMiliSecondsToStore", "63900000000000");
        EXPECT_TRUE(store.inTransaction());
        EXPECT_EQ(store.getInt("NoBurnBoost"), 3);
        // A count of 0, not -1, so the separate connection did read the table and found the key
        // missing, although the store itself already returns it.
        EXPECT_EQ(rowsOnDisk(path, "TotalGemsOfTheGame"), 0);
        EXPECT_EQ(rowsOnDisk(path, "NoBurnBoost"), 0) << "the inner transaction committed on its own";
        EXPECT_EQ(store.writeCost().syncedCommits, commitsBefore);
    }
    EXPECT_FALSE(store.inTransaction());
    // Three writes in two nested transactions cost one commit; without the grouping there would be
    // more.
    EXPECT_EQ(store.writeCost().syncedCommits, commitsBefore + 1);
    for (const char* key : {"TotalGemsOfTheGame", "NoBurnBoost", "energyTimeInMiliSecondsToStore"})
        EXPECT_EQ(rowsOnDisk(path, key), 1) << key;
}

// A transaction the disk refuses stays readable and lands whole with the next write that succeeds.
TEST(SqlitePreferenceStoreTest, ARefusedTransactionIsRetriedWhole) {
    TempDirectory dir;
    const std::string path = dir.file("prefs.db");
    SqlitePreferenceStore::OpenAttempt attempt = SqlitePreferenceStore::open(path);
    ASSERT_NE(attempt.store, nullptr);
    SqlitePreferenceStore& store = *attempt.store;
    // The old balance 40 is on disk before the lock, so a spend that was lost, or landed without
    // its boost, can be told from one that arrived whole.
    store.setInt("TotalGemsOfTheGame", 40);

    auto other = std::make_unique<WriteLock>(path);
    ASSERT_TRUE(other->held());
    testing::internal::CaptureStderr();
    {
        StoreTransaction purchase(store);
        // The setters only collect values here; the lock is met when the block ends and the commit
        // is tried. The spend and what it buys must stay together from then on.
        store.setInt("TotalGemsOfTheGame", 10);
        store.setInt("NoBurnBoost", 3);
    }
    EXPECT_FALSE(store.allWritesSaved());
    EXPECT_EQ(store.getInt("TotalGemsOfTheGame"), 10);
    other.reset();
    // This write is outside the refused transaction and carries it to the file: afterwards gems
    // 10, boost 3 and level 2 are all there.
    store.setInt("LevelNumber", 2);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(store.allWritesSaved());

    attempt.store.reset();
    StoreOpenResult reopened = openSqliteStore(path);
    EXPECT_EQ(reopened.store->getInt("TotalGemsOfTheGame"), 10);
    EXPECT_EQ(reopened.store->getInt("NoBurnBoost"), 3);
    EXPECT_EQ(reopened.store->getInt("LevelNumber"), 2);
}

// The name and a digest of the bytes of every file in a directory, but for SQLite's shared-memory index
// (rebuilt from the journal by any reader), the single-writer lock and empty files (an empty journal holds
// nothing).
std::map<std::string, size_t> filesIn(const std::string& directory) {
    std::map<std::string, size_t> files;
    for (const auto& entry : fs::directory_iterator(directory)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with("-shm") || name.ends_with(".lock") || fs::file_size(entry.path()) == 0) continue;
        // The digests are compared only within one run of the program. With names as map keys, one
        // comparison of two maps finds added, removed, renamed and changed files alike.
        files[name] = std::hash<std::string>()(readBytes(entry.path().string()));
    }
    return files;
}

// A save that can be read but not written at start-up is played with the progress it holds; the player is
// told that changes will not be kept, and not a byte of the folder changes.
TEST(SqlitePreferenceStoreTest, ASaveThatCannotBeWrittenAtStartUpIsPlayedFromMemory) {
    struct Case {
        const char* name;
        // Which condition the start-up meets, and whether the save was left behind by a process
        // that ended without closing it; `why` is the reason the notice must give.
        bool readOnlyDirectory, diskFull, killedLastTime;
        const char* why;
    };
    const Case cases[] = {
        {"read-only folder", true, false, false, "read-only"},
        {"read-only folder after a killed session", true, false, true, "read-only"},
        {"full disk", false, true, false, "the disk is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const std::string path = dir.file("prefs.db");
        // Progress that lives only in the journal is the harder case, since it must be read
        // without the usual recovery writing to the folder. The child leaves by _exit so that the
        // store's destructor, which would close the file, does not run.
        if (c.killedLastTime) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                StoreOpenResult opened = openSqliteStore(path);
                opened.store->setInt("TotalCoins", 3320);
                opened.store->setInt("LevelNumber", 7);
                _exit(0); // the journal holds the writes; nothing is checkpointed or closed
            }
            waitpid(child, nullptr, 0);
            ASSERT_TRUE(fs::exists(path + "-wal"));
        } else {
            // Closed at the end of this block, before the snapshot, so the comparison starts from
            // a save at rest.
            StoreOpenResult opened = openSqliteStore(path);
            opened.store->setInt("TotalCoins", 3320);
            opened.store->setInt("LevelNumber", 7);
        }
        const auto before = filesIn(dir.path());

        // Set up after the save has been made and before it is opened again, so the faults strike
        // the start-up and not the preparation.
        faulty_files::Faults faults;
        faults.readOnlyDirectory = c.readOnlyDirectory;
        faults.diskFull = c.diskFull;
        testing::internal::CaptureStderr();
        StoreOpenResult opened = openSqliteStore(path, faulty_files::name);
        testing::internal::GetCapturedStderr();
        ASSERT_NE(opened.store, nullptr);
        EXPECT_EQ(opened.store->getInt("TotalCoins"), 3320);
        EXPECT_EQ(opened.store->getInt("LevelNumber"), 7);
        EXPECT_NE(opened.notice.find("Your progress is loaded"), std::string::npos) << opened.notice;
        EXPECT_NE(opened.notice.find(c.why), std::string::npos) << opened.notice;
        EXPECT_NE(opened.notice.find("will not be kept"), std::string::npos) << opened.notice;
        // A change is accepted and readable for the session, though it will be lost.
        opened.store->setInt("TotalCoins", 3400);
        EXPECT_EQ(opened.store->getInt("TotalCoins"), 3400);
        // Closing comes before the comparison, because a store could still write to the folder
        // while it shuts down.
        opened.store.reset();
        EXPECT_EQ(filesIn(dir.path()), before);
    }
}

TEST(GlobalPreferenceStoreTest, FallsBackToMemoryUntilAStoreIsInstalled) {
    // Clears whatever an earlier test may have installed, so this one starts on the fallback.
    setPrefs(nullptr);
    prefs().setInt("fallbackKey", 5);
    EXPECT_EQ(prefs().getInt("fallbackKey"), 5);

    auto installed = makeMemoryStore();
    // Hands over a raw pointer while `installed` keeps the ownership. The key written to the
    // fallback must not appear in the new store, so nothing is copied across.
    setPrefs(installed.get());
    EXPECT_FALSE(prefs().hasKey("fallbackKey"));
    prefs().setInt("TotalCoins", 8);
    EXPECT_EQ(installed->getInt("TotalCoins"), 8);
    // Must come before `installed` is destroyed at the end of the test, or prefs() would be left
    // with a dangling pointer.
    setPrefs(nullptr);
}

// Sets an environment variable for the lifetime of the object and restores it afterwards.
class EnvironmentOverride {
  public:
    // A null value means unset, which is not the same as empty. The old value is copied because
    // the text getenv returns may change with the next setenv. The name is kept as a pointer and
    // has to outlive the object, as a literal does.
    EnvironmentOverride(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) {
            saved_ = old;
            hadValue_ = true;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentOverride() {
        if (hadValue_)
            setenv(name_, saved_.c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::string saved_;
    // Tells a variable that was empty from one that was not set, so the destructor restores either
    // state exactly.
    bool hadValue_ = false;
};

TEST(DataDirectoryTest, UsesAnAbsoluteXdgDataHomeElseTheHomeDirectory) {
    TempDirectory dir;
    const std::string xdg = dir.file("xdg");
    const std::string home = dir.file("home");
    // Only an absolute path is taken from XDG_DATA_HOME; unset, empty and relative values all lead
    // to the home directory. The expected paths end in a slash.
    const struct {
        const char* xdgValue;
        std::string expected;
    } cases[] = {
        {xdg.c_str(), xdg + "/SpiceStreet/"},
        {nullptr, home + "/.local/share/SpiceStreet/"},
        {"", home + "/.local/share/SpiceStreet/"},
        {"relative/data", home + "/.local/share/SpiceStreet/"},
    };
    // Lives for the whole loop, while the XDG override is renewed for each case and undone before
    // the next.
    EnvironmentOverride homeOverride("HOME", home.c_str());
    for (const auto& c : cases) {
        EnvironmentOverride xdgOverride("XDG_DATA_HOME", c.xdgValue);
        EXPECT_EQ(defaultDataDirectory("SpiceStreet"), c.expected);
        // Neither base directory was created by the test, so the function has to make the missing
        // levels itself and not merely name the path.
        EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
    }
}

} // namespace

// Two paths to one file (a symbolic link to the save, or to where it will be made) meet at one lock, so
// two copies of the game never write one save together.
TEST(SqlitePreferenceStoreTest, EveryPathToOneSaveMeetsAtItsOneLock) {
    struct Case {
        const char* name;
        bool saveExists;
    };
    for (const Case c :
         {Case{"a link to an existing save", true}, Case{"a link to a save not made yet", false}}) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        fs::create_directory(dir.file("x"));
        fs::create_directory(dir.file("y"));
        const std::string real = dir.file("x/preferences.sqlite");
        const std::string linked = dir.file("y/preferences.sqlite");
        if (c.saveExists) openSqliteStore(real).store->setInt("TotalCoins", 1);
        fs::create_symlink(real, linked);

        StoreOpenResult first = openSqliteStore(linked);
        ASSERT_NE(first.store, nullptr) << first.notice;
        StoreOpenResult second = openSqliteStore(real);
        EXPECT_EQ(second.store, nullptr);
        EXPECT_NE(second.notice.find("in use by another copy of the game"), std::string::npos)
            << second.notice;
        first.store->setInt("TotalCoins", 7);
        first.store.reset();
        EXPECT_TRUE(fs::is_symlink(linked)) << "the link is left as the player made it";
        EXPECT_EQ(openSqliteStore(real).store->getInt("TotalCoins"), 7);
    }
}

// The lock file is written (the holder's process id), so it must be a plain file of ours: a link to
// another file, a second name of one, or a pipe is refused with a line naming it, and nothing is written.
TEST(SqlitePreferenceStoreTest, ALockFileThatIsNotAPlainFileOfOursIsRefusedUntouched) {
    struct Case {
        const char* name;
        std::function<void(const std::string& lock, const std::string& victim)> plant;
        const char* why;
    };
    const Case cases[] = {
        {"a symbolic link", [](auto& lock, auto& victim) { fs::create_symlink(victim, lock); },
         "symbolic link"},
        {"a hard link", [](auto& lock, auto& victim) { fs::create_hard_link(victim, lock); }, "hard links"},
        {"a named pipe", [](auto& lock, auto&) { mkfifo(lock.c_str(), 0600); }, "not a plain file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory dir;
        const std::string save = dir.file("preferences.sqlite");
        const std::string victim = dir.file("victim.txt");
        writeBytes(victim, "precious\n");
        c.plant(save + ".lock", victim);

        testing::internal::CaptureStderr();
        StoreOpenResult opened = openSqliteStore(save);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_NE(opened.notice.find("lock file " + save + ".lock cannot be trusted"), std::string::npos)
            << opened.notice;
        EXPECT_NE(opened.notice.find(c.why), std::string::npos) << opened.notice;
        EXPECT_EQ(readBytes(victim), "precious\n");
        EXPECT_FALSE(fs::exists(save)) << "no save is made next to a lock we refuse";
    }
}

// A sound database of something else in the save's place is not written into: it is kept under a name
// that says so and a fresh save starts. An empty file (a save made but never written) is simply used.
TEST(SqlitePreferenceStoreTest, ADatabaseOfSomethingElseIsKeptAsideNotWrittenInto) {
    TempDirectory dir;
    const std::string path = dir.file("preferences.sqlite");
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notes (body TEXT); INSERT INTO notes VALUES ('shopping list')", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
    const std::string original = readBytes(path);

    testing::internal::CaptureStderr();
    StoreOpenResult opened = openSqliteStore(path);
    testing::internal::GetCapturedStderr();
    const std::vector<std::string> kept = filesContaining(dir.path(), ".not-a-save-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(readBytes(kept[0]), original);
    EXPECT_NE(opened.notice.find("is not a save of this game; it was kept as " + kept[0]), std::string::npos)
        << opened.notice;
    ASSERT_NE(opened.store, nullptr);
    opened.store->setInt("TotalCoins", 3);
    opened.store.reset();
    EXPECT_EQ(openSqliteStore(path).store->getInt("TotalCoins"), 3);

    TempDirectory other;
    writeBytes(other.file("preferences.sqlite"), "");
    StoreOpenResult empty = openSqliteStore(other.file("preferences.sqlite"));
    EXPECT_EQ(empty.notice, "");
    EXPECT_TRUE(filesContaining(other.path(), ".not-a-save-").empty());
}

// What a write costs: writing the value the file holds costs nothing, a relaxed write is committed (a
// reopened store reads it) without a sync of its own, and it rides with the next synced commit.
TEST(SqlitePreferenceStoreTest, UnchangedWritesCostNothingAndRelaxedOnesNoSync) {
    TempDirectory dir;
    const std::string path = dir.file("prefs.db");
    SqlitePreferenceStore::OpenAttempt attempt = SqlitePreferenceStore::open(path);
    ASSERT_NE(attempt.store, nullptr);
    SqlitePreferenceStore& store = *attempt.store;
    store.setInt("TotalCoins", 5);
    const SqlitePreferenceStore::WriteCost before = store.writeCost();
    store.setInt("TotalCoins", 5);
    EXPECT_EQ(store.writeCost().commits, before.commits);

    store.setIntRelaxed("AdsCounter", 1);
    EXPECT_EQ(store.writeCost().commits, before.commits + 1);
    EXPECT_EQ(store.writeCost().syncedCommits, before.syncedCommits);
    EXPECT_EQ(rowsOnDisk(path, "AdsCounter"), 1);
    {
        StoreTransaction frame(store);
        store.setIntRelaxed("AdsCounter", 2);
        store.setInt("TotalCoins", 6);
    }
    EXPECT_EQ(store.writeCost().syncedCommits, before.syncedCommits + 1) << "a frame with progress is synced";
    attempt.store.reset();
    StoreOpenResult reopened = openSqliteStore(path);
    EXPECT_EQ(reopened.store->getInt("AdsCounter"), 2);
    EXPECT_EQ(reopened.store->getInt("TotalCoins"), 6);
}

// A nearly full disk: a journal that has no room to grow is folded into the file and emptied, and the
// write tried again at once, so a long session on little space loses nothing; a disk with no room at all
// keeps the writes readable, says the disk is full, and saves them once space is freed.
TEST(SqlitePreferenceStoreTest, ANearlyFullDiskLosesNothing) {
    TempDirectory dir;
    const std::string path = dir.file("preferences.sqlite");
    {
        StoreOpenResult earlier = openSqliteStore(path); // a save of a player some way into the game
        StoreTransaction first(*earlier.store);
        for (int k = 0; k < 600; ++k)
            earlier.store->setInt("key" + std::to_string(k), -1);
    }
    faulty_files::Faults faults;
    StoreOpenResult opened = openSqliteStore(path, faulty_files::name);
    ASSERT_NE(opened.store, nullptr);
    PreferenceStore& store = *opened.store;
    faults.spaceLeft = 64 * 1024; // less than a journal of 32 pages takes before it is folded in
    testing::internal::CaptureStderr();
    for (int action = 0; action < 400; ++action) {
        StoreTransaction one(store);
        for (int k = 0; k < 12; ++k)
            store.setInt("key" + std::to_string((action * 7 + k) % 600), action);
    }
    EXPECT_TRUE(store.allWritesSaved()) << "a commit was refused for space and not retried; left "
                                        << faults.spaceLeft << " " << fs::file_size(path);

    faults.spaceLeft = 0; // nothing left at all
    store.setInt("TotalCoins", 1234);
    for (int k = 0; k < 200; ++k)
        store.setInt("more" + std::to_string(k), k);
    EXPECT_FALSE(store.allWritesSaved());
    EXPECT_EQ(store.unsavedReason(), "the disk is full");
    EXPECT_EQ(store.getInt("TotalCoins"), 1234);
    faults.spaceLeft = -1; // the player frees some space
    store.retryUnsavedWrites();
    EXPECT_TRUE(store.allWritesSaved());
    EXPECT_EQ(store.unsavedReason(), "");
    testing::internal::GetCapturedStderr();

    opened.store.reset();
    StoreOpenResult reopened = openSqliteStore(path);
    EXPECT_EQ(reopened.store->getInt("TotalCoins"), 1234);
    EXPECT_EQ(reopened.store->getInt("more199"), 199);
    EXPECT_EQ(reopened.store->getInt("key" + std::to_string((399 * 7) % 600)), 399);
    EXPECT_LE(fs::file_size(path + "-wal"), 33u * 4096 + 32) << "the journal stays small";
}
