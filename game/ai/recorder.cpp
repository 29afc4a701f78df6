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
        const bool first = !AIBoxIsSet(box);
        const auto extend = [first](AIStat& edge, int value, int outward) {
            const auto position = static_cast<float>(value);
            if (first || (outward < 0 ? position < edge.mean : position > edge.mean))
                edge.mean = position;
        };
        extend(box.left, clsn.x1 + offset.x, -1);
        extend(box.top, clsn.y1 + offset.y, -1);
        extend(box.right, clsn.x2 + offset.x, 1);
        extend(box.bottom, clsn.y2 + offset.y, 1);
    }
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
    if (ctrlBack.ticks.mean == 0 && player.ctrl) ctrlBack = Now(player);
}

void FollowAttack(Player& player) {
    AIRec& rec = player.aiRecWork;
    if (IsStriking(player) || ProjCountById(player.projectiles, rec.projId) > 0) {
        rec.sample.attackEnd[rec.outcome] = Now(player);
    }
    if (IsStriking(player) && rec.countedSerial != player.hitDef.serial) {
        rec.countedSerial = player.hitDef.serial;
        rec.sample.damage = Sample(rec.sample.damage.max + player.hitDef.damage);
    }
    NoteControlBack(player);
}

void SampleTick(Player& player, bool timePasses) {
    AIRec& rec = player.aiRecWork;
    if (rec.outcome == kAIWhiffed && player.moveContact == MoveContact::Guarded)
        rec.outcome = kAIGuarded;
    if (rec.outcome == kAIWhiffed && player.moveContact == MoveContact::Hit) rec.outcome = kAIHit;
    if (timePasses) {
        GrowToCover(rec.sample.attackBox, AnimGetClsn1(player.anim), Travelled(player));
        GrowToCover(rec.sample.hurtBox, AnimGetClsn2(player.anim), Travelled(player));
    }
    if (rec.phase == Started) WatchForAttack(player);
    if (rec.phase == AttackSeen) FollowAttack(player);
    if (timePasses) ++rec.ticks;
}

void StoreSample(Player& player) {
    AIRec& rec = player.aiRecWork;
    rec.sample.moveEnd[rec.outcome] = Now(player);
    NoteControlBack(player);

    Array<AIMove>* moves = AIMoveList(player, static_cast<StateType>(rec.sample.stateType));
    if (moves) AIMoveLearn(*moves, rec.sample, rec.outcome);
}

}  // namespace

void AIRecordStart(Player& player) {
    const Array<AIMove>* moves = AIMoveList(player, player.stateType);
    player.aiCurMove = moves ? ArrayGet(*moves, 0, player.stateNo) : nullptr;
    if (!player.aiStore) return;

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
    AIPostEvent(
        {&player, AIEvent::Kind::MoveStarted, AIMoveList(player, player.stateType) != nullptr});
    player.aiAnnounced = true;
}

void AISetProjLaunch(Player& player, int projId) { player.aiProjLaunch = projId; }

void AILearnTick(Player& player, bool inTick) {
    const bool over = MoveIsOver(player);
    if (over) player.aiCurMove = nullptr;
    if (AIBox* box = AIBasicBox(player)) GrowToCover(*box, AnimGetClsn2(player.anim), {});
    if (!player.anim.elem || player.aiRecWork.phase == Off) return;

    if (!over) {
        SampleTick(player, inTick && player.hitPauseTime <= 0 && !GameActivePause());
        return;
    }
    if (PlayerIsFree(player) && player.aiRecWork.phase == AttackSeen) StoreSample(player);
    player.aiRecWork = {};
}

void AINotifyMoveEnd(Player& player) {
    if (!player.aiAnnounced || !MoveIsOver(player)) return;
    player.aiAnnounced = false;
    AIPostEvent({&player, AIEvent::Kind::MoveEnded});
}

void AIClearEvents(Player& player) { player.aiEventCount = 0; }
