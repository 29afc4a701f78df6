/*
 * Runs a player's current state for one tick: looks the state up, applies its entry settings when
 * the player's time is 0, then tries its controllers in order until one changes the state.
 * Negative states take a shorter path with no entry and no wait counters. Both paths share
 * cmdUsedList, which is emptied before a controller's triggers are tested and read after its
 * effect, and hitPauseTime, which holds back entry and the controllers that don't ignore it.
 */
#include "game/script/state_runner.h"

#include <algorithm>

#include "game/actors/queries.h"
#include "game/actors/relations.h"
#include "game/actors/services.h"
#include "game/ai/recorder.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/state_def.h"
#include "lib/base/fatal.h"

namespace {

const StateDef* FindState(const StateTable* table, int stateNo) {
    const auto* state = table ? ArrayGet(table->defs, stateNo) : nullptr;
    return state ? state->get() : nullptr;
}

void ForgetHitCounts(Player& player) { player.hitCount = player.uniqHitCount = 0; }

void ForgetMoveContact(Player& player) {
    player.moveContact = MoveContact::None;
    player.moveContactTime = 0;
}

// The persist flags are expressions, evaluated one by one, so a later one already sees what an
// earlier one cleared.
void ForgetLastAttack(Player& player, const StateDef& state) {
    if (!EvalFlag(player, state.hitCountPersist)) ForgetHitCounts(player);
    if (!EvalFlag(player, state.moveHitPersist)) ForgetMoveContact(player);
    if (!EvalFlag(player, state.hitDefPersist)) {
        player.hitDef.attr = 0;
        player.hitDef.active = false;
    }
}

void EnterVelocity(Player& player, const StateDef& state) {
    // The x speed is written relative to the facing: 4 becomes -4 for a player whose facing is -1.
    if (const auto x = EvalIfSet(player, state.velSet[0])) player.velX = *x * player.facing;
    if (const auto y = EvalIfSet(player, state.velSet[1])) player.velY = *y;
    if (const auto z = EvalIfSet(player, state.velSet[2])) player.velZ = *z;
}

void EnterCtrl(Player& player, const StateDef& state) {
    const int ctrl = ExprEvalInt(player, state.ctrl);
    // The warning doesn't stop the value: 5 still gives control, and -3 leaves it alone as -1
    // does.
    if (ctrl < -1 || ctrl > 1) PlayerWarn(player, "ctrl in statedef should be 1 or 0");
    if (ctrl >= 0) player.ctrl = ctrl != 0;
}

void EnterState(Player& player, const StateDef& state) {
    ForgetLastAttack(player, state);
    if (state.sprPriority) player.sprPriority = ExprEvalInt(player, *state.sprPriority);
    std::fill_n(player.sctrlCounters.begin(), state.controllers.size(), 0);
    StateKindsApply(state.kinds, player);

    const Player* p2 = PlayerP2(player);
    // Turning comes before EnterVelocity, which multiplies by the new facing.
    if (p2 && EvalFlag(player, state.faceP2) && PlayerDistX(player, *p2) < 0) PlayerTurn(player);

    const int juggle = EvalChecked(player, state.juggle, {-1, -1, "Illegal juggle points"});
    if (juggle != -1) player.hitDef.juggle = juggle;
    player.hitDef.guardDist = player.consts.attackDist;

    EnterVelocity(player, state);
    const int anim = EvalChecked(player, state.anim, {-1, -1, "illegal anim number"});
    if (anim != -1) PlayerChangeAnimOwn(player, anim);
    EnterCtrl(player, state);
    PlayerAddPower(PlayerPowerHolder(player), ExprEvalInt(player, state.powerAdd));
}

void RunMissingState(Player& player) {
    if (player.time != 0) return;
    ForgetHitCounts(player);
    ForgetMoveContact(player);
    player.hitDef.attr = 0;
}

bool IsAwake(const Player& player, const SCtrl& controller) {
    return player.hitPauseTime <= 0 || controller.ignoreHitPause;
}

bool TriggersHold(Player& player, const SCtrl& controller) {
    // SCtrlRun takes the commands in this list as what set the controller off, so none may be left
    // over from an earlier controller.
    IntListClear(player.cmdUsedList);
    return TrigArrayTest(player, controller.triggers);
}

// A change between the player's own states that a command brought about is a move, for the AI.
bool SCtrlRun(Player& player, const SCtrl& controller) {
    // Has to be copied before Apply, which may overwrite these values.
    player.preCtrl = {player.stateNo, static_cast<int>(player.stateType),
                      static_cast<int>(player.moveType), player.ctrl};
    const bool wasInCustomState = player.customStates != nullptr;
    if (!controller.effect.Apply(player)) return false;

    if (!wasInCustomState && !player.customStates && player.cmdUsedList.count > 0) {
        player.aiMoveCmds = player.cmdUsedList;
        AIRecordStart(player);
        AIAnnounceMove(player);
    }
    return true;
}

bool RunControllers(Player& player, const StateDef& state) {
    for (size_t index = 0; index < state.controllers.size(); ++index) {
        const SCtrl& controller = state.controllers[index];
        uint8_t& ticksToWait = player.sctrlCounters[index];
        if (!IsAwake(player, controller)) continue;
        if (ticksToWait == 0 && TriggersHold(player, controller)) {
            // With persistent 3 the counter is set to 3 and falls to 2 below, then to 1 and 0 on
            // the next two ticks, so the triggers are tested again on the third tick after firing.
            // With 0 it is set to 1 and doesn't fall, so the controller acts once until the
            // counter is cleared, as EnterState does.
            ticksToWait = static_cast<uint8_t>(std::max(controller.persistent, 1));
            if (SCtrlRun(player, controller)) return true;
        }
        if (controller.persistent > 0 && ticksToWait > 0) --ticksToWait;
    }
    return false;
}

}  // namespace

bool StateRun(Player& player) {
    const StateDef* state =
        FindState(player.customStates ? player.customStates : player.states, player.stateNo);
    // Checked before anything indexes sctrlCounters, which is used with one counter per
    // controller.
    if (state && state->controllers.size() > kMostControllers) {
        FatalExitf("state %i can only have max of %i controllers", player.stateNo,
                   kMostControllers);
    }

    // A state changed to during a hit pause is entered only when that is over.
    if (player.hitPauseTime <= 0) {
        player.stateExists = state != nullptr;
        if (!state) RunMissingState(player);
        if (state && player.time == 0) EnterState(player, *state);
    }
    return state && RunControllers(player, *state);
}

void StateRunNegative(Player& player, int stateNo, InCustomState inCustomState) {
    if (player.customStates && inCustomState == InCustomState::Skip) return;
    const StateDef* state = FindState(player.states, stateNo);
    if (!state) return;
    // `persistent` plays no part here: sctrlCounters is indexed by the current state's
    // controllers, so these are tested anew at every call.
    for (const SCtrl& controller : state->controllers) {
        if (!IsAwake(player, controller) || !TriggersHold(player, controller)) continue;
        if (SCtrlRun(player, controller)) return;
    }
}
