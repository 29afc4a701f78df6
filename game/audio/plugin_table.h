// The music plug-ins that the configuration registers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// How a plug-in is made to play a looping file again.
enum class PluginLoopType { Replay, ReplayAndSeek, Reload };

struct MusicPlugin {
    std::vector<std::string> extensions;  // in lower case
    PluginLoopType loopType = PluginLoopType::Replay;
    std::string libraryPath;
};

constexpr int kNoPlugin = -1;

// Makes room for that many plug-ins. True only when the table was made by this call.
bool PluginTableAlloc(int count);
void PluginTableFree();

// Takes "[looptype=N,] library, extension[, extension...]".
bool PluginRegister(std::string_view value);

const std::vector<MusicPlugin>& PluginTable();

// The index of a plug-in that lists the file's extension: `preferred` if it does, else the first.
int PluginFindForFile(std::string_view fileName, int preferred = kNoPlugin);
