#pragma once
// The game's command line: what to run and how.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    bool help = false;
    bool artSheet = false;
    int artSheetPage = 0;
    bool bot = false;
    bool validateLevels = false;
    bool campaign = false; // --bot --campaign: play the game from the main menu
    int until = 0;         // --until N: the campaign's last level (0: the level file's last)
    double seconds = -1;   // headless: how long to run; < 0 means until the game quits (bounded by the host)
    uint64_t seed = 1;
    bool seedGiven = false;
    std::string dataDir;
    std::string screenshot;
    std::string exportSounds;
    std::string exportIcons;
    std::string exportWebArt;
    bool soundReport = false;
    std::string soundReportDir;    // --sound-report [DIR]: the WAV files of DIR instead of the game's bank
    int level = 0, subLevel = 0;   // --level N-S
    std::string levelFile;         // --level-file FILE (defaults to the shipped one)
    std::string scene;             // --scene NAME: start in that scene instead of the main menu
    bool casualPace = false;       // --pace casual: the bots tap like a relaxed player
    int validationSeeds = 1;       // --seeds K: the validator plays every sub-level on K dice seeds
    bool expectedUpgrades = false; // --upgrades expected: the validator owns what a player has bought by then
    bool upgradesGiven = false;
    std::string language;          // --lang CODE: show the game in that language (not stored)
    bool listTexts = false;        // --list-texts: print the texts of every scene as a .pot
    bool relaxed = false;          // --relaxed: play in relaxed mode (more patience, a longer clock)
};

struct ParseResult {
    std::optional<CommandLine> options;
    std::string error; // one line when options is empty
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();
