// One line of the select file's [Characters] group: "name, stage, flag=value, ...".
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/world/select_data.h"

struct SelectLine {
    bool isRandom = false;
    CharEntry entry;  // as far as the line tells
};

// Failure sets the error text.
std::optional<SelectLine> SelectParseLine(std::string_view text);

// The trimmed pieces between the commas; there is always one.
std::vector<std::string_view> SelectSplitList(std::string_view text);
