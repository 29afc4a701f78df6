// The program's arguments.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct CmdLineOptions {
    // A name for player 2 asks for a quick versus match.
    std::array<std::string, 4> playerName;
    std::string stageName;
    int rounds = 1000000;

    // By player; -1 where not given.
    std::array<int, 4> ai{-1, -1, -1, -1};
    std::array<int, 4> color{-1, -1, -1, -1};  // counted from 0
    std::array<int, 4> life{-1, -1, -1, -1};
    std::array<int, 4> power{-1, -1, -1, -1};

    std::string motif;
    std::string storyboard;  // play this and nothing else
    std::optional<std::string> logFile;
    std::optional<int> aiLevel;
    std::optional<int> speed;
    int stressTest = 0;
    bool speedTest = false;
    bool noSound = false;
    bool noMusic = false;
    bool noJoy = false;
    bool configPlugins = false;
};

enum class CmdLineResult { Run, HelpWanted, Malformed };

// The program's path is the first of the arguments.
CmdLineResult CmdLineParse(CmdLineOptions& options, std::span<const std::string_view> arguments);

void CmdLineShowHelp();
