// The starter game with every picture and sound cut down to almost nothing, so that loading and
// drawing it is quick and its archives are small enough to mutate.
#pragma once

#include <filesystem>
#include <optional>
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

// Gives one of the game's files other contents while the object lives.
class ReplacedFile {
public:
    ReplacedFile(std::filesystem::path path, std::string_view contents);
    ReplacedFile(const ReplacedFile&) = delete;
    ~ReplacedFile();

private:
    std::filesystem::path path_;
    std::string usual_;
};

// Allocates the game variables and reads the configuration and the engine's own fonts. Without a
// resolution the configured one holds.
void SmallGameStart(std::optional<int> doubleRes);
