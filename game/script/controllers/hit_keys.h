// The table of a hit definition's numeric keys: one row for each number, in the order in which they
// are evaluated.
#pragma once

#include <climits>
#include <span>
#include <string_view>
#include <variant>

#include "game/script/controllers/evaluate.h"
#include "game/world/hit_def_run.h"

// Where a number goes. The kind of field is also the kind of number.
using HitSetter = void (*)(HitDefRun& hit, int value);
using HitField = std::variant<int HitDefRun::*, bool HitDefRun::*, float HitDefRun::*, HitSetter>;

// The expression of another row, whether given or a default in its turn, optionally scaled.
struct HitLike {
    enum class Scale { None, Times, Half, AttackPower, GetHitPower };

    HitField field;
    Scale scale = Scale::None;
    float factor = 1;
};

struct HitKey {
    std::string_view key;
    int position;  // in the key's comma-separated list
    HitField field;
    std::variant<ExprValue, HitLike> preset;
    Limit limit = {INT_MIN, 0, {}};
};

std::span<const HitKey> HitKeyTable();
