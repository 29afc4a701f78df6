// What the AI has learned about a character's moves by watching them. Ticks count from the start of
// the move; offsets are in pixels from where it started, x forward and y down.
#pragma once

#include <array>

#include "game/world/commands.h"
#include "lib/anim/clsn.h"
#include "lib/base/array.h"
#include "lib/base/numeric.h"

struct AIStat {
    float mean = 0;
    int min = 0;
    int max = 0;
    float spread = 0;
};

// When and where something happened in a move. A mean of 0 ticks: not observed.
struct AIMoment {
    AIStat ticks, x, y;
};

struct AIBox {
    AIStat left{kUnsetFloat}, top, right, bottom;  // unset while left.mean is
};

inline bool AIBoxIsSet(const AIBox& box) { return box.left.mean != kUnsetFloat; }

inline ClsnBox AIBoxToClsn(const AIBox& box) {
    return {FloatToInt(box.left.mean), FloatToInt(box.top.mean), FloatToInt(box.right.mean),
            FloatToInt(box.bottom.mean)};
}

enum AIOutcome : int { kAIWhiffed, kAIGuarded, kAIHit, kAIOutcomeCount };

// The player just before a controller started the move.
struct AISituation {
    int stateNo = 0;
    int stateType = 0;
    int moveType = 0;
    int ctrl = 0;
};

struct AIMove {
    std::array<AISituation, 32> situations{};
    int situationCount = 0;
    int stateNo = 0;
    int stateType = 0;
    IntList commands;
    AIMoment attackStart;
    std::array<AIMoment, kAIOutcomeCount> attackEnd{};
    AIBox attackBox, hurtBox;
    int hitFlag = 0, guardFlag = 0;  // -1 where the samples disagree
    int attr = 0, reversalAttr = 0;  // likewise
    AIStat damage;
    std::array<AIMoment, kAIOutcomeCount> ctrlBack{};
    std::array<AIMoment, kAIOutcomeCount> moveEnd{};
};

// The moves are keyed (0, state number).
struct AIStore {
    Array<AIMove> groundMoves{80};
    Array<AIMove> airMoves{40};
    std::array<AIBox, 4> basicBoxes{};  // hurt boxes when standing, walking, crouching, jumping
};
