// What the AI keeps for each player.
#pragma once

#include <array>
#include <optional>

#include "game/world/ai_store.h"
#include "lib/input/button_queue.h"

struct Player;

enum class AIState { Neutral, Approach, UseMove, Defend, RandomPlay };

struct AIEvent {
    enum class Kind { MoveStarted, MoveEnded, Taken };

    const Player* source = nullptr;
    Kind kind = Kind::MoveStarted;
    bool hasList = false;  // the move started in a state type that is learned
};

struct AIPathStep {
    enum class Mode { None, Walk, Jump };

    Mode mode = Mode::None;
    int x = 0, y = 0;
};

// The training dummy's settings, numbered as the training menu lists them.
enum DummyControl : int { kDummyCooperative, kDummyAI, kDummyManual };
enum DummyMode : int { kDummyStand, kDummyCrouch, kDummyJump, kDummyDoubleJump };
enum DummyGuard : int { kDummyGuardNone, kDummyGuardAuto };

// Forgotten at every round reset.
struct PlayerAIDriver {
    bool aiControlled = false;
    AIState aiState = AIState::Neutral;
    AIState aiPrevState = AIState::Neutral;
    int aiStateTicks = 0;
    bool aiThreat = false;
    BtnQueue aiButtonQueue;
    IntList aiCommands;  // forced active in this tick

    std::array<AIEvent, 10> aiEvents{};
    int aiEventCount = 0;
    bool aiAnnounced = false;
    const AIMove* aiCurMove = nullptr;

    std::array<AIPathStep, 2> aiPathSteps{};
    int aiPathIndex = 0;
    int aiPathStartX = 0;

    const AIMove* aiStanceMove = nullptr;
    int aiStanceType = 0;
    bool aiStanceIssued = false;

    Player* aiWatched = nullptr;
    AIMove aiMove;
    bool aiWatching = false;
    int aiWatchTicks = 0;
    int aiReactDelay = 0;
    bool aiGuardLow = false;

    int trainDummyCtrl = 0;
    int trainDummyMode = 0;
    int trainGuardMode = 0;
    int trainMaxDist = 0, trainMinDist = 0;
    int trainButtonJam = 0;
    int trainDelay = 0;
};

// The move being recorded.
struct AIRec {
    enum class Phase { Off, Started, AttackSeen };

    Phase phase = Phase::Off;
    int ticks = 0;
    int startX = 0, startY = 0;
    int startFacing = 0;
    int countedSerial = -1;  // of the last hit definition whose damage was added
    int projId = 0;
    AIOutcome outcome = kAIWhiffed;
    AIMove sample;
};

// Kept for as long as the player exists.
struct PlayerAILearning {
    std::optional<AIStore> aiStore;  // a working copy of the character's; helpers do not learn
    int aiLevel = 4;
    AIRec aiRecWork;
    IntList cmdUsedList;  // found true by the triggers of the controller being tested
    IntList aiMoveCmds;
    int aiProjLaunch = -1;
    AISituation preCtrl;  // the player before the last controller ran
};
