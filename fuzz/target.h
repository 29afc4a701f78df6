// The fuzz targets: each takes the bytes of one kind of file, loads them and uses what it loaded.
// They run in a temporary copy of the starter game, which becomes the current folder.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Decides how inputs are mutated.
enum class InputKind { Binary, Text, States };

using Seeds = std::vector<std::string>;

struct FuzzTarget {
    std::string_view name;
    InputKind kind;
    bool (*use)(const std::string& input);  // false when the engine refused the input
    Seeds (*makeSeeds)();
};

std::span<const FuzzTarget> FileTargets();
std::span<const FuzzTarget> SceneTargets();
std::span<const FuzzTarget> MatchTargets();
std::span<const FuzzTarget> ScreenTargets();

std::vector<FuzzTarget> FuzzTargets();

// Inputs that the engine accepts.
Seeds FuzzSeeds(const FuzzTarget& target);

// False, with the error texts set, when the engine refused the input or came to its fatal exit.
// Both are proper outcomes; a fault ends the process.
bool FuzzRun(const FuzzTarget& target, const std::string& input);
