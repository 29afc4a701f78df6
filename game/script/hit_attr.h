// Hit attributes as state files write them: state types, then attack kinds, as in "SC, NA, HT".
#pragma once

#include <optional>
#include <string_view>

// The attribute bits, or nothing for an invalid letter. Moves `text` to where the list stops.
std::optional<int> SCtrlParseHitAttr(std::string_view& text);
