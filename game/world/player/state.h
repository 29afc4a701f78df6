// A player's place in its state machine, its variables and its input.
#pragma once

#include <array>
#include <cstdint>

#include "game/world/char_consts.h"
#include "game/world/commands.h"
#include "game/world/kinds.h"
#include "lib/input/button_queue.h"

struct StateTable;

constexpr int kMostControllers = 512;

struct PlayerState {
    const StateTable* states = nullptr;
    const StateTable* customStates = nullptr;  // another player's, while it holds this one
    int customStateOwner = -1;                 // that player's slot

    int stateNo = 0;
    int prevStateNo = 0;
    bool stateExists = true;
    int time = 0;
    std::array<uint8_t, kMostControllers> sctrlCounters{};  // ticks until each may fire again

    StateType stateType = StateType::Standing;
    MoveType moveType = MoveType::Idle;
    Physics physics = Physics::Standing;
    bool ctrl = true;
    bool guardAlert = false;  // guarding, or holding back while an attack is out
    int idleTicks = 0;
    int hitPauseTime = 0;
    int nextHitPause = 0;
    int lastUpdateFrame = 0;
    FlagSet<PlayerFlag> assertFlags;
};

struct PlayerVariables {
    std::array<int, kIntVarCount> intVars{};
    std::array<float, kFloatVarCount> floatVars{};
    std::array<int, kSysVarCount> sysVars{};
    std::array<float, kSysVarCount> sysFVars{};
};

struct PlayerInput {
    const KeySet* keySet = nullptr;
    BtnQueue buttonQueue;
    CmdHistory cmdBuffer;
    const CommandList* commands = nullptr;  // in a custom state, the owner's
    CmdState cmdState;

    bool inputDisabled = false;  // scripted: no buttons, and state -1 does not run
    bool queueLockedByDisable = false;
    bool builtinInputOff = false;  // no walking, jumping, guarding or commands
};
