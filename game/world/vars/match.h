// The state of the match and of its current round. Tables by side are indexed 0 and 1.
#pragma once

#include <array>

#include "game/world/kinds.h"
#include "game/world/pal_fx.h"

enum class RoundState { Start = 0, Intro = 1, Fight = 2, Over = 3, WinPoses = 4 };
enum class RoundEnd { None, KO, DoubleKO, TimeOver };
enum class PauseKind { None = -1, Pause = 0, SuperPause = 1 };

enum class WinType { None = -1, Normal, Special, Hyper, Cheese, Time, Throw, Suicide, Teammate };

struct WinRecord {
    WinType type = WinType::None;
    bool perfect = false;
};

struct ComboInfo {
    int displayTime = 0;
    int runningCount = 0;
    int shownCount = 0;
    int x = 0;
    bool alive = false;  // set in every tick while the combo goes on
};

struct PauseParams {
    int time = 0;          // ticks left
    bool pauseBG = false;  // the stage stands still too
    int endCmdBufTime = 0;
    bool darken = false;
    PalGroupMask darkenMask;
};

// Starts afresh with every round.
struct RoundVars {
    RoundState roundState = RoundState::Start;
    int roundStateTime = 0;
    int introTicks = 0;
    int roundPhaseMark = 0;  // how long the over phase lasted
    int roundOverEndTime = 0;
    bool winPoseSkipped = false;

    int roundTimer = 0;        // ticks left; -1 no limit
    int roundTimerCounts = 0;  // ticks fought

    RoundEnd roundEndKind = RoundEnd::None;
    int roundWinner = 0;  // a side, or 0
    bool roundCounted = false;

    // The game runs at 100 / (100 + slowMotion) of its speed, holding while slowPause is above 0.
    int koSlowTime = 0;
    int slowMotion = 0;
    int slowPause = 0;

    FlagSet<GlobalFlag> assertFlags;
    PauseKind pauseKind = PauseKind::None;
    std::array<ComboInfo, 2> comboInfo{};
};

// Starts afresh with every match.
struct MatchVars {
    int roundNo = 0;
    std::array<int, 2> roundsWon{};
    int drawRounds = 0;
    std::array<std::array<WinRecord, 10>, 2> winRecords{};
    bool matchOver = false;
    int matchDecided = 0;  // the winning side

    bool koDisabled = false;
    int hitDefSerial = 0;
    PauseParams pauseParams, superPauseParams;

    bool introSkipped = false;
    bool skipWipeOn = false;
    int skipWipePos = 0;
    int skipWipeStep = 0;

    int envColorValue = 0;  // a pixel
    int envColorTime = 0;   // -1 until replaced
    bool envColorUnder = false;
    PalFX bgPalFX, allPalFX;
};
