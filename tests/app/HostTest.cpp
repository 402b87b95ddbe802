// The binary as a player or a tool meets it: options, exit codes, the headless screenshot.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <csignal>
#include <chrono>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "platform/PreferenceStore.h"
#include "state/LevelFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Starts the built game binary as a child process and checks its exit code and printed text, or
// calls parseCommandLine directly where only the parse result matters. Refused options, level
// files and saves are expected to end with code 2 and a message, a screenshot that cannot be
// written with code 1. Runs that keep a save get a data directory inside a TempDir, so tests do
// not see each other's progress. The tests about a shared save hold it open, in the test process
// or in a forked game, while another game tries to start on it.
struct ProcessRun {
    int exitCode;
    std::string output;  // stdout and stderr together
};

// The arguments reach the shell as written, so a case can quote a value that holds a space, such
// as ' 1'. An exitCode of -1 means the pipe could not be opened or the command did not exit
// normally.
ProcessRun runBinary(const std::string& args) {
    const std::string cmd = std::string(SPICE_BINARY) + " " + args + " 2>&1";
    ProcessRun r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), int(buf.size()), p)) r.output += buf.data();
    // pclose waits for the command and returns a wait status, not the exit code itself, so it has
    // to go through WIFEXITED and WEXITSTATUS. The loop above has read the output to its end by
    // now, so the child cannot be stuck on a full pipe.
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// Lines of ALSA/SDL chatter are not ours; count only lines the game printed.
int gameLines(const std::string& output) {
    // Counts occurrences of the prefix rather than line breaks: a message that wrapped onto a
    // second line without the prefix would still count as one.
    int n = 0;
    size_t at = 0;
    while ((at = output.find("spice-street:", at)) != std::string::npos) {
        ++n;
        // Moves past the start of this match; without it the next find would return the same
        // position forever.
        ++at;
    }
    return n;
}

} // namespace

TEST(CommandLine, ParsesOptionsAndRejectsBadOnesWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
    };
    // Several rows sit at the edges of number types. 4294967297 is 2^32 + 1 and would turn into
    // level 1 if cut to 32 bits; 18446744073709551616 is 2^64, one more than an unsigned 64-bit
    // number holds; 4294967295 would read as -1 in a signed 32-bit int. The pair 86400 and 86401
    // fixes the longest run as 86400 seconds, inclusive.
    const Case cases[] = {
        {{"--headless", "--seconds", "2.5", "--seed", "7", "--screenshot", "a.png"}, true},
        {{"--bot", "--level", "3-2"}, true},
        {{"--art-sheet", "2"}, true},
        {{"--level", "81-1"}, true}, // the level file decides whether level 81 exists
        {{"--validate-levels", "--pace", "casual"}, true},
        {{"--pace", "slow"}, false},
        {{"--pace"}, false},
        {{"--level", "3-4"}, false},
        {{"--level", "3"}, false},
        {{"--level", "0-1"}, false},
        {{"--level", "4294967297-1"}, false},
        {{"--seconds", "86400"}, true},
        {{"--seconds", "-1"}, false},
        {{"--seconds"}, false},
        {{"--seconds", "inf"}, false},
        {{"--seconds", "nan"}, false},
        {{"--seconds", "1e300"}, false},
        {{"--seconds", "99999999999999999999"}, false},
        {{"--seconds", "86401"}, false},
        {{"--seconds", "5s"}, false},
        {{"--seed", "x"}, false},
        {{"--seed", "18446744073709551616"}, false},
        {{"--seed", "-1"}, false},
        {{"--art-sheet", "4294967295"}, false},
        {{"--art-sheet", "-1"}, false},
        {{"--art-sheet", "--headless"}, true},
        {{"--screenshot", "a.png"}, false}, // only headless runs write screenshots
        {{"--frobnicate"}, false},
        {{"--headless", "--bot", "--campaign", "--until", "20"}, true},
        {{"--headless", "--campaign"}, false},              // the campaign is the bot's
        {{"--bot", "--campaign", "--level", "3-2"}, false}, // it starts from the main menu
        {{"--bot", "--campaign", "--until", "0"}, false},
        {{"--bot", "--level", "3-2", "--until", "4"}, false}, // --until belongs to the campaign
        {{"--headless", "--seconds", "0x10"}, false},         // plain decimal numbers only
        {{"--headless", "--seconds", " 1"}, false},
        {{"--headless", "--seconds", "1e3"}, false},
        {{"--headless", "--seconds", "+1"}, false},
        {{"--headless", "--seconds", "1."}, false},
        {{"--headless", "--seconds", "0.5"}, true},
    };
    for (const auto& c : cases) {
        ParseResult r = parseCommandLine(c.args);
        // The message prints the first argument unconditionally, so a row needs at least one; the
        // second is optional, as in the row with only "--pace".
        EXPECT_EQ(r.options.has_value(), c.ok) << c.args.front() << " " << (c.args.size() > 1 ? c.args[1] : "");
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
            EXPECT_EQ(r.error.find('\n'), std::string::npos);
        }
    }
    // A level of two digits shows that the text is split at the dash: "12-3" gives level 12,
    // sub-level 3.
    ParseResult level = parseCommandLine({"--level", "12-3"});
    ASSERT_TRUE(level.options);
    EXPECT_EQ(level.options->level, 12);
    EXPECT_EQ(level.options->subLevel, 3);
    EXPECT_FALSE(level.options->casualPace);
    EXPECT_TRUE(parseCommandLine({"--pace", "casual"}).options->casualPace);
}

TEST(Host, HelpListsTheOptionsAndBadOptionsExitWithCodeTwo) {
    ProcessRun help = runBinary("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--seconds", "--seed", "--screenshot", "--data-dir", "--art-sheet", "--bot",
                               "--level"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;
    // The level range is the level file's, not a promise of the help text.
    LevelFileCheck shipped = checkLevelFile(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json");
    ASSERT_TRUE(shipped.ok()) << shipped.error;
    const std::string range = "GameData.json: 1-" + std::to_string(shipped.document->levelCount());
    EXPECT_NE(help.output.find(range), std::string::npos) << help.output;
    // 999-1 is well formed, so only the comparison with the level file can refuse it. The check
    // holds as long as the shipped file has fewer than 999 levels.
    ProcessRun beyond = runBinary("--headless --seconds 0 --level 999-1");
    EXPECT_EQ(beyond.exitCode, 2);
    EXPECT_NE(beyond.output.find("has no level 999-1"), std::string::npos) << beyond.output;

    ProcessRun bad = runBinary("--headless --no-such-option");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(gameLines(bad.output), 1) << bad.output;
}

TEST(Host, ABrokenLevelFileStopsStartUpWithOneLineNamingIt) {
    const test_support::TempDir temp("host-levels");
    const fs::path& dir = temp.path();
    struct Case {
        std::string name, content;
        bool write;
    };
    // Three different ways to fail: no file at all, text that is not JSON, and valid JSON with a
    // string where Time is expected to be a number.
    const Case cases[] = {
        {"missing.json", "", false},
        {"notjson.json", "{ this is not json", true},
        {"wrongshape.json", "[[[], [[{\"Time\": \"sixty\"}]]]]", true},
    };
    for (const auto& c : cases) {
        const fs::path file = dir / c.name;
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before the binary reads it.
        if (c.write) std::ofstream(file) << c.content;
        ProcessRun r = runBinary("--headless --seconds 0 --data-dir " + (dir / "save").string() + " --level-file " + file.string());
        EXPECT_EQ(r.exitCode, 2) << c.name << ": " << r.output;
        EXPECT_EQ(gameLines(r.output), 1) << r.output;
        EXPECT_NE(r.output.find(c.name), std::string::npos) << "the line names the file: " << r.output;
    }
}

TEST(Host, HeadlessRunWritesTheCanvasAsPngAndKeepsTheSave) {
    const test_support::TempDir temp("host-shot");
    const fs::path& dir = temp.path();
    const fs::path png = dir / "title.png";
    ProcessRun r = runBinary("--headless --seconds 0.5 --seed 3 --data-dir " + dir.string() + " --screenshot " + png.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(png, std::ios::binary);
    // 24 bytes are enough: a PNG has an 8-byte signature, then the header chunk's length and type
    // in 4 bytes each, then the width at offset 16 and the height at offset 20.
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    // A missing file or one shorter than 24 bytes leaves the stream failed and stops the test
    // before the bytes are compared.
    ASSERT_TRUE(in);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    // PNG stores numbers with the highest byte first. The width 1280 is the bytes 0, 0, 5, 0, so 5
    // << 8 gives 1280; the height 720 is 0, 0, 2, 208, so 512 + 208.
    const auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(be32(16), 1280);
    EXPECT_EQ(be32(20), 720);
    EXPECT_TRUE(fs::exists(dir / "preferences.sqlite")) << "the first-run defaults are saved in the data directory";
}

// One writer per save: a second game on a save another one holds says so in one line and exits 2, leaving
// the first one's progress exactly as the first one writes it; once the first has closed, a game starts.
TEST(Host, ASecondGameOnTheSameSaveSaysSoAndLeavesTheFirstOnesProgressWhole) {
    const test_support::TempDir temp("host-two");
    const fs::path& dir = temp.path();
    const std::string save = (dir / "preferences.sqlite").string();
    {
        // The store stays open until the end of this block, so the second game has to run inside
        // it to find the save taken.
        engine::StoreOpenResult first = engine::openSqliteStore(save);
        ASSERT_NE(first.store, nullptr) << first.notice;
        first.store->setInt("TotalCoins", 3320);
        first.store->setInt("LevelNumber", 7);
        ProcessRun second = runBinary("--headless --bot --level 1-1 --data-dir " + dir.string());
        EXPECT_EQ(second.exitCode, 2) << second.output;
        EXPECT_EQ(gameLines(second.output), 1) << second.output;
        // The save is held by the test itself, not by a game it started, so the process number in
        // the message has to be the test's own.
        EXPECT_NE(second.output.find("in use by another copy of the game (process " + std::to_string(getpid()) + ")"),
                  std::string::npos)
            << second.output;
        // Written after the second game was turned away, to show that the first store still works;
        // the reopened save must then give 3400, not 3320.
        first.store->setInt("TotalCoins", 3400);
    }
    {
        engine::StoreOpenResult reopened = engine::openSqliteStore(save);
        EXPECT_EQ(reopened.store->getInt("TotalCoins"), 3400);
        EXPECT_EQ(reopened.store->getInt("LevelNumber"), 7);
        EXPECT_FALSE(reopened.store->hasKey("LevelNumberSubLevelsOfResturent1")) << "the second game played";
    }
    // The same command line as the refused one, so the only thing that has changed is that the
    // save is no longer held.
    ProcessRun next = runBinary("--headless --bot --level 1-1 --data-dir " + dir.string());
    EXPECT_EQ(next.exitCode, 0) << next.output;
}

// The lock a killed game leaves behind (its file stays) never stops the next start.
TEST(Host, AGameKilledWhileHoldingTheSaveDoesNotBlockTheNextStart) {
    const test_support::TempDir temp("host-killed");
    const fs::path& dir = temp.path();
    const fs::path lockFile = dir / "preferences.sqlite.lock";
    // Uses fork and execl instead of runBinary because the test needs the game's own process
    // number and must go on while the game runs.
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(SPICE_BINARY, SPICE_BINARY, "--headless", "--seconds", "86400", "--data-dir", dir.c_str(),
              static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit ends the forked copy at once, so it neither runs
        // the remaining tests nor flushes buffers it shares with the parent.
        _exit(127);
    }
    // The lock file is expected to hold the owner's process number and a line break. execl keeps
    // the process number, so the value fork returned is the one to look for.
    const std::string holder = std::to_string(first) + "\n";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool holding = false;
    while (!holding && std::chrono::steady_clock::now() < deadline) {
        std::ifstream in(lockFile);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // A file that is missing, empty or only partly written does not equal the full text, so
        // the loop simply tries again until the deadline.
        holding = text == holder;
        if (!holding) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Runs while the first game is alive, but its result is checked only after the kill below, so
    // a failed assertion cannot leave that game running.
    ProcessRun second = runBinary("--headless --seconds 0 --data-dir " + dir.string());
    kill(first, SIGKILL);
    int status = 0;
    // Collects the killed child, so its process has ended and its lock is gone before the next
    // game starts.
    waitpid(first, &status, 0);
    ASSERT_TRUE(holding) << "the first game never took the save";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the first game ended before it was killed";
    EXPECT_EQ(second.exitCode, 2) << second.output;

    ProcessRun next = runBinary("--headless --seconds 0 --data-dir " + dir.string());
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.output.find("in use"), std::string::npos) << next.output;
    EXPECT_TRUE(fs::exists(lockFile)) << "the lock file stays; only the lock on it went with the process";
}

// Every numeric option refuses what it cannot use with one line and code 2, before anything runs.
// Each fault of a command line stops the game with code 2 and one line that names that fault, not
// another: a missing value (never the next option taken as one), a repeated option, a data folder that
// is a file, a device or a loop of links, a sound folder that is missing or a file.
TEST(Host, CommandLineFaultsExitWithCodeTwoAndOneLineNamingThem) {
    test_support::TempDir dir("command-line");
    const fs::path file = dir.path() / "file.txt";
    std::ofstream(file) << "not a folder\n";
    const fs::path loop = dir.path() / "loop";
    // A link that points to itself: the path exists as a directory entry but can never be
    // resolved.
    fs::create_symlink(loop, loop);
    struct Case {
        std::string args;
        std::string says;
    };
    // Each row pairs a command line with the text that must appear in its one message. The loop
    // row stops after the path and a colon, leaving the reason that follows open, and the last
    // --data-dir row asks for a folder beneath a regular file.
    const Case cases[] = {
        {"--headless --screenshot --seed 3", "--screenshot needs a file name"},
        {"--data-dir --headless", "--data-dir needs a directory"},
        {"--headless --seed", "--seed needs a whole number"},
        {"--headless --seed 3 --seed 4", "--seed is given twice"},
        {"--headless --headless", "--headless is given twice"},
        {"--headless --seconds 0x10", "--seconds needs a number"},
        {"--headless --seconds ' 1'", "--seconds needs a number"},
        {"--headless --seconds 0 --data-dir /dev/null", "--data-dir: /dev/null is a device, not a folder"},
        {"--headless --seconds 0 --data-dir " + file.string(), file.string() + " is a file, not a folder"},
        {"--headless --seconds 0 --data-dir " + loop.string(), "--data-dir: " + loop.string() + ": "},
        {"--headless --seconds 0 --data-dir " + (file / "sub").string(), "file.txt/sub: Not a directory"},
        {"--sound-report /nonexistent", "--sound-report: /nonexistent does not exist"},
        {"--sound-report " + file.string(), file.string() + " is not a folder"},
    };
    for (const Case& c : cases) {
        ProcessRun r = runBinary(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args << ": " << r.output;
        EXPECT_EQ(gameLines(r.output), 1) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << ": " << r.output;
    }
    // Relative names are looked up in the working directory, which the child processes share with
    // the test. That is where a folder or picture would land if the first two rows had taken the
    // next option as their value.
    EXPECT_FALSE(fs::exists("--headless")) << "no folder named after an option";
    EXPECT_FALSE(fs::exists("--seed")) << "no picture named after an option";
}

TEST(Host, BadNumbersExitWithCodeTwoAndOneLine) {
    // Covers the same limits as the parser's table, but through the whole program, so the exit
    // code and the printed line are checked too. 3-9 fails on its sub-level, not on its level.
    const char* const cases[] = {
        "--headless --seconds inf",          "--headless --seconds 1e300",
        "--headless --seconds 99999999999999999999", "--headless --seed 18446744073709551616",
        "--headless --art-sheet 4294967295 --screenshot x.png", "--headless --bot --level 3-9",
    };
    for (const char* args : cases) {
        ProcessRun r = runBinary(args);
        EXPECT_EQ(r.exitCode, 2) << args << ": " << r.output;
        EXPECT_EQ(gameLines(r.output), 1) << args << ": " << r.output;
    }
}

// The highest level is the level file's: one level past the shipped file's last is refused, and played
// from a file that has it.
TEST(Host, TheLevelCapComesFromTheLevelFile) {
    const test_support::TempDir temp("host-cap");
    const fs::path& dir = temp.path();
    std::ifstream in(std::string(SPICE_SOURCE_DIR) + "/assets/GameData.json");
    nlohmann::json levels = nlohmann::json::parse(in);
    // The file is [[placeholder, level 1, level 2, ...]]; the extra level copies the last one.
    const std::string extra = std::to_string(levels[0].size()) + "-1";
    const fs::path longer = dir / "MoreLevels.json";
    // The name in extra had to be built before this line: with the placeholder at index 0, the old
    // size is the index the copy gets. A file with 80 levels has size 81, so the new level is 81.
    levels[0].push_back(levels[0].back());
    std::ofstream(longer) << levels.dump();

    // Each run has its own data directory, so the second does not start from anything the first
    // one left.
    ProcessRun refused = runBinary("--headless --seconds 0 --level " + extra + " --data-dir " + (dir / "a").string());
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(refused.output.find("has no level " + extra), std::string::npos) << refused.output;
    ProcessRun played = runBinary("--headless --seconds 0 --level " + extra + " --data-dir " + (dir / "b").string() +
                                  " --level-file " + longer.string());
    EXPECT_EQ(played.exitCode, 0) << played.output;
}

// A screenshot that does not reach the device is an error, not a success.
TEST(Host, AScreenshotThatCannotBeWrittenExitsWithCodeOne) {
    // On Linux, /dev/full can be opened but fails every write as if the disk were full, so the
    // error shows up while writing rather than on opening. Systems without it skip the test.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const test_support::TempDir temp("host-full");
    const fs::path& dir = temp.path();
    // Covers both ways of producing a picture, a game run and the art sheet. The second text is
    // wrapped in std::string because the elements of the braced list must share one type.
    for (const std::string& args : {"--headless --seconds 0 --data-dir " + dir.string() + " --screenshot /dev/full",
                                   std::string("--headless --art-sheet --screenshot /dev/full")}) {
        ProcessRun r = runBinary(args);
        EXPECT_EQ(r.exitCode, 1) << args << ": " << r.output;
        EXPECT_NE(r.output.find("cannot write /dev/full"), std::string::npos) << r.output;
    }
}
