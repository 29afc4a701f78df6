/*
 * Turns what a fighter does into samples of its own moves. AIRecordStart opens the work record,
 * AILearnTick samples it while the move runs, and once the fighter is free again the sample goes
 * through AIMoveLearn into the list for the state type the move started in. The phase goes from
 * Started to AttackSeen at the first strike or projectile, and a move that does not get there is
 * not learned. Separately, AIAnnounceMove and AINotifyMoveEnd post the start and the end as
 * events, with aiAnnounced pairing the two.
 */
#include "game/ai/recorder.h"

#include <algorithm>

#include "game/actors/projectiles.h"
#include "game/actors/queries.h"
#include "game/ai/events.h"
#include "game/ai/knowledge.h"
#include "game/ai/store.h"
#include "game/world/game_vars.h"

namespace {

using enum AIRec::Phase;

bool MoveIsOver(const Player& player) {
    return PlayerIsFree(player) || player.customStates || player.moveType == MoveType::BeingHit;
}

AIStat Sample(int value) { return {static_cast<float>(value), value, value, 0}; }

// Forwards counts as positive whichever way the move began: going from 100 to 70 with a
// startFacing of -1 gives 30.
Vec2i Travelled(const Player& player) {
    const AIRec& rec = player.aiRecWork;
    return {FloatToInt(double{player.posX} - rec.startX) * rec.startFacing,
            FloatToInt(double{player.posY} - rec.startY)};
}

AIMoment Now(const Player& player) {
    const Vec2i offset = Travelled(player);
    return {Sample(player.aiRecWork.ticks), Sample(offset.x), Sample(offset.y)};
}

void GrowToCover(AIBox& box, ClsnBoxes boxes, Vec2i offset) {
    for (const ClsnBox& clsn : boxes) {
        const auto left = static_cast<float>(clsn.x1 + offset.x);
        const auto top = static_cast<float>(clsn.y1 + offset.y);
        const auto right = static_cast<float>(clsn.x2 + offset.x);
        const auto bottom = static_cast<float>(clsn.y2 + offset.y);
        // The first box replaces the zeros, which would otherwise pull the minimum and maximum to
        // the origin.
        if (!AIBoxIsSet(box)) box = {{left}, {top}, {right}, {bottom}};
        box.left.mean = std::min(box.left.mean, left);
        box.top.mean = std::min(box.top.mean, top);
        box.right.mean = std::max(box.right.mean, right);
        box.bottom.mean = std::max(box.bottom.mean, bottom);
    }
}

AIOutcome OutcomeOf(MoveContact contact) {
    if (contact == MoveContact::Guarded) return kAIGuarded;
    return contact == MoveContact::Hit ? kAIHit : kAIWhiffed;
}

bool IsStriking(const Player& player) {
    return player.hitDef.active && !AnimGetClsn1(player.anim).empty();
}

void WatchForAttack(Player& player) {
    AIRec& rec = player.aiRecWork;
    const bool launched = player.aiProjLaunch != -1;
    if (!IsStriking(player) && !launched) return;

    rec.phase = AttackSeen;
    rec.sample.attackStart = rec.sample.attackEnd[rec.outcome] = Now(player);
    if (launched) rec.projId = std::exchange(player.aiProjLaunch, -1);
    if (IsStriking(player)) {
        rec.sample.hitFlag = player.hitDef.hitFlag;
        rec.sample.guardFlag = player.hitDef.guardFlag;
        rec.sample.attr = player.hitDef.attr;
        rec.sample.reversalAttr = player.hitDef.reversalAttr;
    }
}

void NoteControlBack(Player& player) {
    AIMoment& ctrlBack = player.aiRecWork.sample.ctrlBack[player.aiRecWork.outcome];
    // Zero ticks mean not noted yet, so the first moment with control is the one that stays.
    if (ctrlBack.ticks.mean == 0 && player.ctrl) ctrlBack = Now(player);
}

void FollowAttack(Player& player) {
    NoteControlBack(player);
    AIRec& rec = player.aiRecWork;
    if (!IsStriking(player) && ProjCountById(player.projectiles, rec.projId) == 0) return;

    rec.sample.attackEnd[rec.outcome] = Now(player);
    // Each serial adds its damage once, however many ticks it stays active. Sample sets max to the
    // sum so far, so hits of 20, 20 and 30 end at 70.
    if (player.hitDef.active && rec.countedSerial != player.hitDef.serial) {
        rec.countedSerial = player.hitDef.serial;
        rec.sample.damage = Sample(rec.sample.damage.max + player.hitDef.damage);
    }
}

void SampleTick(Player& player, bool timePasses) {
    AIRec& rec = player.aiRecWork;
    // The first contact decides the outcome for the rest of the move. An attack end seen before it
    // stays filed under kAIWhiffed.
    if (rec.outcome == kAIWhiffed) rec.outcome = OutcomeOf(player.moveContact);
    if (timePasses) {
        GrowToCover(rec.sample.attackBox, AnimGetClsn1(player.anim), Travelled(player));
        GrowToCover(rec.sample.hurtBox, AnimGetClsn2(player.anim), Travelled(player));
    }
    // There is no else between these two: the tick that first sees the attack is followed as well,
    // which counts its damage.
    if (rec.phase == Started) WatchForAttack(player);
    if (rec.phase == AttackSeen) FollowAttack(player);
    if (timePasses) ++rec.ticks;
}

void AIRecordFinish(Player& player, bool keep) {
    AIRec& rec = player.aiRecWork;
    Array<AIMove>* moves = AIMoveList(player, static_cast<StateType>(rec.sample.stateType));
    if (keep && moves) {
        rec.sample.moveEnd[rec.outcome] = Now(player);
        NoteControlBack(player);
        AIMoveLearn(*moves, rec.sample, rec.outcome);
    }
    rec = {};
}

}  // namespace

void AIRecordStart(Player& player) {
    const Array<AIMove>* moves = AIMoveList(player, player.stateType);
    player.aiCurMove = moves ? ArrayGet(*moves, 0, player.stateNo) : nullptr;
    if (!player.aiStore) return;

    // A move cancelled into another one is dropped here unlearned, since its record is
    // overwritten.
    player.aiRecWork = {.phase = Started,
                        .startX = FloatToInt(player.posX),
                        .startY = FloatToInt(player.posY),
                        .startFacing = player.facing,
                        .sample = {.situations = {player.preCtrl},
                                   .situationCount = 1,
                                   .stateNo = player.stateNo,
                                   .stateType = static_cast<int>(player.stateType),
                                   .commands = player.aiMoveCmds}};
}

void AIAnnounceMove(Player& player) {
    const bool hasList = AIMoveList(player, player.stateType) != nullptr;
    AIPostEvent({&player, AIEvent::Kind::MoveStarted, hasList});
    player.aiAnnounced = true;
}

void AISetProjLaunch(Player& player, int projId) { player.aiProjLaunch = projId; }

void AILearnTick(Player& player, bool inTick) {
    const bool over = MoveIsOver(player);
    if (over) player.aiCurMove = nullptr;
    // The basic boxes grow whether or not a move is being recorded.
    if (AIBox* box = AIBasicBox(player)) GrowToCover(*box, AnimGetClsn2(player.anim), {});
    if (!player.anim.elem || player.aiRecWork.phase == Off) return;

    if (over) {
        // MoveIsOver also holds for a fighter that was hit or put into custom states, so freedom
        // is asked for again before the move is kept.
        AIRecordFinish(player, PlayerIsFree(player) && player.aiRecWork.phase == AttackSeen);
    } else {
        SampleTick(player, inTick && player.hitPauseTime <= 0 && !GameActivePause());
    }
}

void AINotifyMoveEnd(Player& player) {
    if (!player.aiAnnounced || !MoveIsOver(player)) return;
    player.aiAnnounced = false;
    AIPostEvent({&player, AIEvent::Kind::MoveEnded});
}

void AIClearEvents(Player& player) { player.aiEventCount = 0; }
