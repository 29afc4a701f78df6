// What the select screen keeps of a side's choices from one visit to the next.
#pragma once

#include <array>
#include <optional>

#include "game/screens/select/script.h"

struct SelectMemory {
    std::array<std::optional<int>, kMostMembers> cells;
    std::optional<TeamShape> shape;
};

inline std::array<SelectMemory, 2> selectMemory;

// In the demo and the stress test the screen chooses by itself.
bool SelectIsAutomatic();
