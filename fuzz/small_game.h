// The starter game with every picture and sound cut down to almost nothing, so that loading and
// drawing it is quick and its archives are small enough to mutate.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Makes it, once, in a temporary folder that is the current one from then on.
void SmallGameEnter();

// The starter game as it was built.
inline const std::filesystem::path kStarterGame = ZARVO_CONTENT_DIR;

// Those with that extension anywhere under the folder, in the order of their names.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder,
                                             std::string_view extension);
std::vector<std::string> ReadFiles(const std::filesystem::path& folder, std::string_view extension);

// Allocates the game variables and reads the configuration and the engine's own fonts.
void SmallGameStart(int doubleRes = 0);
