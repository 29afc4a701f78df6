/*
 * Turns what the player has seen of the opponent into at most one successful change of AI state
 * per call. An opponent's move whose start is noticed is copied into aiMove, and aiWatching,
 * aiWatchTicks and aiWatched follow it from then on. While that watch lasts the player may enter
 * Defend, and from there interrupt the move, punish it once it is over, or return to Neutral. The
 * timing and boxes of the copied move drive these choices, and aiLevel and distance shift their
 * odds.
 */
#include "game/ai/think.h"

#include "game/ai/approach.h"
#include "game/ai/counters.h"
#include "game/ai/events.h"
#include "game/ai/hands.h"

namespace {

using enum AIEvent::Kind;

// Each spur that holds halves the roll, so the chance doubles: 1 in 60 without spurs, 2 in 60 with
// one, 32 in 60 with all five. A distance below 50 counts twice, as it is below 100 too.
bool GrowsRestless(const Player& player, int distance) {
    const bool beingHit = player.moveType == MoveType::BeingHit;
    int roll = RandomBelow(60);
    for (const bool spur :
         {player.aiStateTicks > 150, distance < 100, distance < 50,
          beingHit && player.ghHitCount > 2, beingHit && player.stateType == StateType::Lying}) {
        if (spur) roll /= 2;
    }
    // A hitCount above 0 decides without the roll, but not in the first tick of a state.
    return roll == 0 || (player.aiStateTicks > 0 && player.hitCount > 0);
}

void StopWatchingFinishedMove(Player& player, const Player& opponent) {
    // An opponent who is no longer attacking ends the watch at once; during an attack it takes a
    // MoveEnded event.
    if (opponent.moveType == MoveType::Attack && !AIFindEvent(player, opponent, MoveEnded)) return;
    player.aiWatching = false;
    player.aiWatchTicks = 0;
}

void WatchNewMove(Player& player, Player& opponent) {
    const AIEvent* event = AITakeEvent(player, opponent, MoveStarted);
    // Also guards the dereference of aiCurMove below.
    const bool known = event && event->hasList && opponent.aiCurMove;
    // Level 4 notices 7 moves in 12, level 9 every one.
    if (!known || !AIChance(player.aiLevel + 3, 12)) return;
    player.aiMove = *opponent.aiCurMove;
    player.aiWatching = true;
    player.aiWatchTicks = 0;
    player.aiWatched = &opponent;
}

bool DecidesToGuard(Player& player, const Player& opponent) {
    // The delay spaces out the decisions: until it is back at 0, no new roll is made.
    if (!player.aiWatching || player.aiReactDelay != 0 || !player.ctrl) return false;
    const float attackEnd = player.aiMove.attackEnd[kAIWhiffed].ticks.mean;
    // A mean of 0 sets no limit; otherwise a move past its attack is not worth guarding.
    if (attackEnd != 0 && static_cast<float>(player.aiWatchTicks) >= attackEnd) return false;
    if (!AIBoxWouldHit(player, opponent, player.aiMove)) return false;

    const int level = player.aiLevel;
    // Set before the roll, so a failed roll has to wait as well. Level 1 waits 5 to 7, level 4 and
    // above exactly 5; the test keeps RandomBelow from getting 0 or less.
    player.aiReactDelay = 5 + (level < 4 ? RandomBelow(4 - level) : 0);
    return AIChance(level + 12, 20);
}

bool Counter(Player& player) {
    const AICandidates candidates = AIFindCounters(player);
    // Must come before the random pick, which needs at least one candidate.
    if (candidates.count == 0) return false;
    player.aiStanceMove = candidates.moves[RandomBelow(candidates.count)];
    player.aiStanceIssued = false;
    return AIEnterState(player, AIState::UseMove);
}

bool TriesToInterrupt(const Player& player) {
    const int ticks = player.aiWatchTicks;
    const float attackStart = player.aiMove.attackStart.ticks.mean;
    // Keeps the divisor below positive, as the watch is still short of the attack's start.
    if (ticks < 1 || ticks >= FloatToInt(attackStart)) return false;
    // With 2 ticks watched and a start at 8, this is 5, less 6/6, so 4 percent. At 7 ticks it is
    // 3, less 6/1, which is below zero: too late to interrupt.
    const int eagerness = (ticks < 3 ? 5 : 2) + ticks / 4;
    return AIChance(FloatToInt(eagerness - 6 / (double{attackStart} - ticks)), 100);
}

bool TriesToPunish(int level, int distance) {
    // At level 4 the base is 20 percent. A distance of 180 halves it to 10, 250 quarters it to 5,
    // 60 raises it to 40 and 40 raises it to 50.
    int percent = 5 * level;
    for (const int far : {200, 150}) percent /= distance > far ? 2 : 1;
    for (const int near : {100, 75, 50}) percent += distance < near ? 10 : 0;
    return AIChance(percent, 100);
}

void ChooseGuardHeight(Player& player) {
    const int flags = player.aiMove.guardFlag;
    // With -1 the guard height stays as it was.
    if (flags == -1) return;
    const bool either = (flags & kHitHigh) && (flags & kHitLow);
    player.aiGuardLow = either ? player.stateType == StateType::Crouching : (flags & kHitLow) != 0;
}

// By how the move is going, or by the next outcome that it has been seen with.
float ExpectedAttackEnd(const Player& player) {
    const auto& ends = player.aiMove.attackEnd;
    // Outcomes with a mean of 0 are skipped, but the search stops at kAIHit. If that is 0 too, the
    // caller takes the attack as over at once. The caller must have checked aiWatched.
    int outcome = player.aiWatched->aiRecWork.outcome;
    while (outcome < kAIHit && FloatToInt(ends[outcome].ticks.mean) == 0) ++outcome;
    return ends[outcome].ticks.mean;
}

bool ThinkWhileDefending(Player& player, const Player& opponent) {
    const bool watching = player.aiWatching && player.aiWatched && player.aiWatched->enabled;
    if (!watching || AIFindEvent(player, opponent, MoveStarted)) {
        return AIEnterState(player, AIState::Neutral);
    }
    if (TriesToInterrupt(player) && Counter(player)) return true;
    // The height is chosen once, on the first tick of Defend, and then kept.
    if (player.aiStateTicks == 0) ChooseGuardHeight(player);

    const bool attackIsOver = AITakeEvent(player, opponent, MoveEnded) ||
                              static_cast<float>(player.aiWatchTicks) >= ExpectedAttackEnd(player);
    // Without control the player stays in Defend, even after the attack.
    if (!attackIsOver || !player.ctrl) return false;
    return (TriesToPunish(player.aiLevel, AIDistance(player, opponent)) && Counter(player)) ||
           AIEnterState(player, AIState::Neutral);
}

}  // namespace

bool AIThink(Player& player, Player& opponent) {
    const AIState state = player.aiState;
    if (state == AIState::Neutral && AIHolds(opponent, kBtnStart)) {
        AIPlanApproach(player, opponent);
        return AIEnterState(player, AIState::Approach);
    }
    if (state == AIState::Approach && AIApproachArrived(player)) {
        AIReleaseDirs(player);
        return AIEnterState(player, AIState::Neutral);
    }

    // The old watch is closed before a new one opens; the other way round, the new one could be
    // cleared at once.
    StopWatchingFinishedMove(player, opponent);
    if (state == AIState::Neutral && GrowsRestless(player, AIDistance(player, opponent))) {
        return AIEnterState(player, AIState::RandomPlay);
    }
    WatchNewMove(player, opponent);

    if (state == AIState::Defend) return ThinkWhileDefending(player, opponent);
    // A counter already under way is not broken off to guard, whereas RandomPlay or Approach can
    // be.
    return state != AIState::UseMove && DecidesToGuard(player, opponent) &&
           AIEnterState(player, AIState::Defend);
}
