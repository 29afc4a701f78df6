/*
 * These are read-only tests that the rest of the hit code combines into a decision. Boxes are
 * compared where the players are drawn, depth is compared separately as a distance along z, and
 * the flag tests look at the victim's present state. No test calls another or changes a player, so
 * callers may run them in whichever order suits them.
 */
#include "game/fight/hits/contact.h"

namespace {

Vec2f DrawnPosition(const Player& player) {
    return {player.posX + static_cast<float>(player.drawOffsetX),
            player.posY + static_cast<float>(player.drawOffsetY)};
}

Vec2i Truncated(Vec2f offset) { return {FloatToInt(offset.x), FloatToInt(offset.y)}; }

int FlagForStateType(StateType type) {
    switch (type) {
        case StateType::Standing: return kHitHigh;
        case StateType::Crouching: return kHitLow;
        case StateType::Air: return kHitAir;
        default: return kHitDown;
    }
}

}  // namespace

bool BoxesTouch(const Player& a, ClsnBoxes aBoxes, const Player& b, ClsnBoxes bBoxes) {
    // The positions are subtracted as floats and converted once, so the two fractions are not
    // dropped separately.
    return ClsnOverlap(aBoxes, bBoxes, Truncated(DrawnPosition(b) - DrawnPosition(a)), a.facing < 0,
                       b.facing < 0);
}

bool BoxesTouch(const Proj& proj, ClsnBoxes projBoxes, const Player& player,
                ClsnBoxes playerBoxes) {
    const Vec2i offset = Truncated(DrawnPosition(player) - Vec2f{proj.x, proj.y});
    return ClsnOverlap(projBoxes, playerBoxes, offset, proj.facing < 0, player.facing < 0);
}

bool HitReachesDepth(const Player& attacker, const Player& victim) {
    const auto within = [&](float distance, int width, int usualWidth) {
        // A width of -1 means the attacker's own constant applies. With a width of 10 and a victim
        // zWidth of 3 the reach is 13, and a distance of exactly 13 still counts.
        const int reach = (width == -1 ? usualWidth : width) + victim.consts.zWidth;
        return distance >= 0 && distance <= static_cast<float>(reach);
    };
    const HitDefRun& hit = attacker.hitDef;
    const float ahead = attacker.posZ - victim.posZ;
    return within(ahead, hit.attackWidthFront, attacker.consts.attackZWidthFront) ||
           within(-ahead, hit.attackWidthBack, attacker.consts.attackZWidthBack);
}

bool HitFlagsCover(int flags, const Player& victim) {
    const bool beingHit = victim.moveType == MoveType::BeingHit;
    if (beingHit && !(flags & kHitWhileHit)) return false;
    if ((flags & kHitOnlyWhileHit) && (!beingHit || victim.guardAlert)) return false;
    if (victim.ghFall && !(flags & kHitFalling)) return false;
    return (flags & FlagForStateType(victim.stateType)) != 0;
}

const HitOverride* HitOverrideFind(const Player& player, int attr) {
    // Slot order decides when several slots match.
    for (const HitOverride& slot : player.hitOverrides) {
        if (slot.active && HitAttrMatches(attr, slot.attr)) return &slot;
    }
    return nullptr;
}
