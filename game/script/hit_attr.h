// Hit attributes as state files write them: state types, then attack kinds, as in "SC, NA, HT".
#pragma once

#include <optional>
#include <string_view>

#include "game/world/hit_def_run.h"

// The attribute bits, or kAttrInvalid for an invalid letter or a kind missing after a comma. Moves
// `text` to where the list stops.
int SCtrlParseHitAttr(std::string_view& text);

// The same for a key that may be absent, which reads as kAttrInvalid too.
int SCtrlParseHitAttr(std::optional<std::string_view> text);
