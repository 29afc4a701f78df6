// The engine's settings, read once at start-up from the file that also holds the options.
#pragma once

#include <string_view>

constexpr std::string_view kConfigPath = "data/zarvo.cfg";

// Fills GameVars, and clears the file's first-run mark. Stops at the first fault, with the error
// text set.
bool ConfigRead(std::string_view path);
