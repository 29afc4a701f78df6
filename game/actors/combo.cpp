/*
 * Counts each side's combo and times its display. FightComboAdd raises the count, FightComboUpdate
 * marks the side's combo as alive while a target still reels, and FightComboTick uses up that
 * mark, so a combo lasts only if it is marked again before the next tick that counts.
 */
#include "game/actors/combo.h"

#include <algorithm>

#include "game/actors/queries.h"
#include "game/world/game_vars.h"

namespace {

constexpr int kLeastShownHits = 2;
constexpr int kMostShownHits = 999;
constexpr int kSlideOutSpeed = 3;

ComboInfo& ComboOf(int side) { return game->comboInfo[side - 1]; }

}  // namespace

void FightComboAdd(int side, int hits) {
    ComboInfo& combo = ComboOf(side);
    combo.runningCount += hits;
    if (combo.runningCount < kLeastShownHits) return;
    // Only a hidden counter starts from the edge; one still on show keeps its place.
    if (combo.shownCount == 0) combo.x = game->comboParams.startX;
    combo.displayTime = game->comboParams.displayTime;
    combo.shownCount = std::min(combo.runningCount, kMostShownHits);
}

void FightComboUpdate(Player& player) {
    const bool reversing = player.hitDef.active && player.hitDef.reversalAttr != 0;
    for (const TargetEntry& entry : player.targets) {
        const Player& target = *entry.player;
        const bool reeling =
            target.moveType == MoveType::BeingHit && PlayerGetDeadTime(target) == 0;
        if (reeling || reversing) {
            ComboOf(player.side).alive = true;
            return;
        }
        // Reached only when the target is neither reeling nor held by an active reversal.
        ArrayRemove(player.targets, ArraySlotOf(player.targets, entry));
    }
    player.comboHits = 0;
}

void FightComboTick(int side) {
    if (!GameTimePasses()) return;
    ComboInfo& combo = ComboOf(side);
    const ComboParams& layout = game->comboParams;
    if (!combo.alive) combo.runningCount = 0;
    combo.alive = false;

    if (combo.displayTime > 0) {
        // From 40 pixels short, the step is 6.
        if (combo.x < layout.pos.x) combo.x += (layout.pos.x - combo.x) / 8 + 1;
        --combo.displayTime;
    }
    if (combo.runningCount >= kLeastShownHits || combo.displayTime != 0) return;
    if (combo.x > layout.startX) combo.x -= kSlideOutSpeed;
    if (combo.x <= layout.startX) {
        combo.x = layout.startX;
        // Zero marks the counter as hidden, so the next combo slides in afresh.
        combo.shownCount = 0;
    }
}
