// The binary as a player or a tool meets it: options, exit codes, the headless screenshot.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "app/CommandLine.h"

namespace fs = std::filesystem;

namespace {

struct ProcessRun {
    int exitCode;
    std::string output;  // stdout and stderr together
};

ProcessRun runBinary(const std::string& args) {
    const std::string cmd = std::string(SPICE_BINARY) + " " + args + " 2>&1";
    ProcessRun r{-1, ""};
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), int(buf.size()), p)) r.output += buf.data();
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

fs::path tempDir(const std::string& name) {
    fs::path d = fs::temp_directory_path() / ("spice-host-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(d);
    fs::create_directories(d);
    return d;
}

// Lines of ALSA/SDL chatter are not ours; count only lines the game printed.
int gameLines(const std::string& output) {
    int n = 0;
    size_t at = 0;
    while ((at = output.find("spice-street:", at)) != std::string::npos) {
        ++n;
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
    const Case cases[] = {
        {{"--headless", "--seconds", "2.5", "--seed", "7", "--screenshot", "a.png"}, true},
        {{"--bot", "--level", "3-2"}, true},
        {{"--art-sheet", "2"}, true},
        {{"--level", "81-1"}, false},
        {{"--level", "3-4"}, false},
        {{"--level", "3"}, false},
        {{"--seconds", "-1"}, false},
        {{"--seconds"}, false},
        {{"--seed", "x"}, false},
        {{"--screenshot", "a.png"}, false},  // only headless runs write screenshots
        {{"--frobnicate"}, false},
    };
    for (const auto& c : cases) {
        ParseResult r = parseCommandLine(c.args);
        EXPECT_EQ(r.options.has_value(), c.ok) << c.args.front();
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
            EXPECT_EQ(r.error.find('\n'), std::string::npos);
        }
    }
    ParseResult level = parseCommandLine({"--level", "12-3"});
    ASSERT_TRUE(level.options);
    EXPECT_EQ(level.options->level, 12);
    EXPECT_EQ(level.options->subLevel, 3);
}

TEST(Host, HelpListsTheOptionsAndBadOptionsExitWithCodeTwo) {
    ProcessRun help = runBinary("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--seconds", "--seed", "--screenshot", "--data-dir", "--art-sheet", "--bot",
                               "--level"})
        EXPECT_NE(help.output.find(option), std::string::npos) << option;

    ProcessRun bad = runBinary("--headless --no-such-option");
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(gameLines(bad.output), 1) << bad.output;
}

TEST(Host, ABrokenLevelFileStopsStartUpWithOneLineNamingIt) {
    const fs::path dir = tempDir("levels");
    struct Case {
        std::string name, content;
        bool write;
    };
    const Case cases[] = {
        {"missing.json", "", false},
        {"notjson.json", "{ this is not json", true},
        {"wrongshape.json", "[[[], [[{\"Time\": \"sixty\"}]]]]", true},
    };
    for (const auto& c : cases) {
        const fs::path file = dir / c.name;
        if (c.write) std::ofstream(file) << c.content;
        ProcessRun r = runBinary("--headless --seconds 0 --data-dir " + (dir / "save").string() + " --level-file " + file.string());
        EXPECT_EQ(r.exitCode, 2) << c.name << ": " << r.output;
        EXPECT_EQ(gameLines(r.output), 1) << r.output;
        EXPECT_NE(r.output.find(c.name), std::string::npos) << "the line names the file: " << r.output;
    }
    fs::remove_all(dir);
}

TEST(Host, HeadlessRunWritesTheCanvasAsPngAndKeepsTheSave) {
    const fs::path dir = tempDir("shot");
    const fs::path png = dir / "title.png";
    ProcessRun r = runBinary("--headless --seconds 0.5 --seed 3 --data-dir " + dir.string() + " --screenshot " + png.string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(png, std::ios::binary);
    std::array<unsigned char, 24> head{};
    in.read(reinterpret_cast<char*>(head.data()), head.size());
    ASSERT_TRUE(in);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    const auto be32 = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(be32(16), 1280);
    EXPECT_EQ(be32(20), 720);
    EXPECT_TRUE(fs::exists(dir / "preferences.sqlite")) << "the first-run defaults are saved in the data directory";
    fs::remove_all(dir);
}
