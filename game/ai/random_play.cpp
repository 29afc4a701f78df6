/*
 * Plays by weighted dice, with odds shaped by aiLevel, distance and the player's condition.
 * AIRandomPlay gives up as soon as the opponent is known to have started a move. Otherwise a
 * successful guard roll uses up the tick, and only without one does the player move, attack or try
 * to recover from a fall. Extra presses go into aiButtonQueue, which AIUpdate empties one per tick
 * before any further thinking.
 */
#include "game/ai/random_play.h"

#include "game/actors/queries.h"
#include "game/ai/events.h"
#include "game/ai/hands.h"
#include "game/world/game_vars.h"

namespace {

int RandomAttackButton() { return kBtnA + RandomBelow(6); }

int DrawExtraButton() {
    const int button = RandomAttackButton();
    const int rival = AIChance(1, 100) ? kBtnStart : RandomAttackButton();
    return button != rival && AIChance(1, 8) ? button : kBtnNone;
}

int GuardPercent(const Player& player, const Player& opponent) {
    const int time = player.time;
    const int distance = AIDistance(player, opponent);
    const int halfLevel = player.aiLevel / 2;

    int percent = time > 1 ? 10 : halfLevel + 26;
    if (time < 5) percent += 5;
    if (time > 10) percent -= 5;
    if (distance < 30) percent += halfLevel + (time > 1 ? 6 : 16);
    if (distance > 160) percent /= 2;
    if (!PlayerInGuardDistOf(player, opponent)) percent /= 5;
    // At aiLevel 8 this factor is 14/14. At time 0 and distance 20, inside guard distance, the sum
    // is 4 + 26 + 5 + 4 + 16 = 55 percent; at time 12 it is only 10 - 5 + 4 + 6 = 15.
    return percent * (player.aiLevel + 6) / 14;
}

bool Guards(Player& player, const Player& opponent) {
    const bool inDanger =
        (player.aiThreat && PlayerIsFree(player)) || player.moveType == MoveType::BeingHit;
    if (!inDanger || !AIChance(GuardPercent(player, opponent), 100)) return false;

    if (!player.guardAlert) {
        AIRelease(player, {kBtnUp, kBtnForward});
        AIPress(player, {kBtnBack});
        AISetHeld(player, kBtnDown,
                  AIChance(opponent.stateType == StateType::Crouching ? 75 : 25, 100));
    } else if (AIChance(30, 100)) {
        AIMatchGuardHeight(player, opponent);
    }
    return true;
}

void PickAnyDirection(Player& player) {
    static constexpr struct {
        int weight;
        Button vertical, horizontal;
    } kDirections[] = {
        {1, kBtnUp, kBtnBack},      {1, kBtnUp, kBtnNone},      {3, kBtnUp, kBtnForward},
        {6, kBtnNone, kBtnForward}, {4, kBtnNone, kBtnBack},    {1, kBtnDown, kBtnBack},
        {2, kBtnDown, kBtnNone},    {1, kBtnDown, kBtnForward},
    };
    // The 19 must equal the sum of the weights, or the walk below could run off the table. A roll
    // of 7 loses 1, 1 and 3, and the remaining 2 falls under the 6 of plain forward.
    int roll = RandomBelow(19);
    const auto* direction = kDirections;
    for (; roll >= direction->weight; ++direction) roll -= direction->weight;
    AIReleaseDirs(player);
    AIPress(player, {direction->vertical, direction->horizontal});
}

void MoveAbout(Player& player, int distance) {
    if (AIChance(62, 1000) && distance > 125 && !AIHolds(player, kBtnForward)) {
        AIReleaseDirs(player);
        if (AIChance(15, 100)) AIPress(player, {kBtnUp});
        if (AIChance(75, 100)) AIPress(player, {kBtnForward});
    }
    if (AIChance(62, 1000)) PickAnyDirection(player);
}

// The distance bonuses add up as the opponent gets nearer. At aiLevel 8, distance 50 and no attack
// under way, 100 + 50 + 75 + 145 gives 370 per mille; while being hit it is a tenth of that, 37.
int AttackPerMille(const Player& player, int distance) {
    const int level = player.aiLevel;
    int base = 100;
    if (player.moveType == MoveType::Attack) {
        base = 150 + (player.hitCount > 0 ? (level + 12) * 350 / 20 : 0);
    }
    if (distance < 150) base += 50;
    if (distance < 100) base += 75;
    if (distance < 60) base += 5 * level + 105;
    if (distance < 45) base += 3 * level + 120;
    if (distance < 30) base += 3 * level + 120;
    return (level + 6) * base / 14 / (player.moveType == MoveType::BeingHit ? 10 : 1);
}

// After a hit it reaches for a command more often than for a plain button, to keep the combo going.
int PlainButtonPerMille(const Player& player) {
    if (player.hitCount <= 0) return 750;
    return player.hitDef.attr & (kAttrNormal | kAttrSpecial) ? 250 : 500;
}

void Attack(Player& player, int extraButton) {
    if (AIChance(PlainButtonPerMille(player), 1000)) {
        // A toggle, so drawing a button that is already held lets it go.
        AIToggle(player, RandomAttackButton());
    } else {
        AIReleaseDirs(player);
        if (AIChance(30 * player.aiLevel + 550, 1000) && game->aiCheat) {
            IntListAppend(player.aiCommands, RandomBelow(player.commands->labelCount));
        }
    }
    if (extraButton == kBtnNone) return;
    BtnPush(player.aiButtonQueue, extraButton);
    BtnPush(player.aiButtonQueue, extraButton + kBtnRelease);
}

void TryFallRecovery(Player& player) {
    if (player.moveType != MoveType::BeingHit || !player.ghFall) return;
    // Near the ground and at a slow vertical speed the chance is 20 + 8 = 28 percent; high up and
    // fast it is 2.
    const int percent =
        (player.posY > -20 ? 20 : 2) + (player.velY > -1 && player.velY < 3 ? 8 : 0);
    if (!AIChance(percent, 100)) return;
    const bool upperRow = AIChance(50, 100);
    BtnPush(player.aiButtonQueue, upperRow ? kBtnX : kBtnA);
    BtnPush(player.aiButtonQueue, upperRow ? kBtnY : kBtnB);
}

}  // namespace

bool AIRandomPlay(Player& player, const Player& opponent) {
    const int extraButton = DrawExtraButton();
    // The event is only looked up, not taken, so it is still there for the next decision of this
    // tick.
    if (AIFindEvent(player, opponent, AIEvent::Kind::MoveStarted)) {
        return AIEnterState(player, AIState::Neutral);
    }
    if (Guards(player, opponent)) return false;
    if (!player.aiThreat) AIRelease(player, {kBtnBack});

    if (AIChance(58, 100)) {
        const int distance = AIDistance(player, opponent);
        MoveAbout(player, distance);
        if (AIChance(AttackPerMille(player, distance), 1000)) Attack(player, extraButton);
    }
    TryFallRecovery(player);
    return false;
}
