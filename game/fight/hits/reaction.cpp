/*
 * Turns a hit definition into the state number, velocities and timings of the victim's reaction.
 * HitReact notes the hit types and fall, then sends the victim down one of three paths: on its
 * feet, lying or in the air. Each path works out a velocity in the hit's own direction and hands
 * it to Blow::Send, the one place that turns it into the stage's direction. The order of writes
 * matters, since ghFall steers later choices.
 */
#include "game/fight/hits/reaction.h"

#include <algorithm>

#include "game/world/state_numbers.h"

namespace {

// Velocities are worked out as a hit definition writes them, negative x being away from the
// attacker.
struct Blow {
    Player& victim;
    const HitDefRun& hit;
    float away;  // turns such an x into the stage's direction, and back
    bool knocksOut;

    Vec2f Velocity(float x, float y) const {
        // An unset component keeps the victim's present speed. Its x is multiplied by away here
        // and again in Send, and as away is 1 or -1 for a unit facing, the original value comes
        // back.
        return {x == kUnsetFloat ? victim.velX * away : x, y == kUnsetFloat ? victim.velY : y};
    }

    void Send(int stateNo, Vec2f velocity, float cornerPush) const {
        victim.prevStateNo = std::exchange(victim.stateNo, stateNo);
        // For an attacker with facing 1, away is -1, so an x of -4 becomes a stage velocity of 4.
        victim.ghXVel = velocity.x * away;
        victim.ghYVel = velocity.y;
        victim.cornerPushBack = cornerPush;
    }
};

// A knockout sends the body further and higher.
void Boost(Vec2f& velocity, float extraX, float slowestRise) {
    // Only a body already moving away is pushed further, and one sent downwards is left alone.
    // With a slowestRise of -6, a y of 0 becomes -6 and a y of -5 becomes -7.
    if (velocity.x < 0) velocity.x -= extraX;
    if (velocity.y <= 0) velocity.y = std::min(velocity.y - 2, slowestRise);
}

HitReaction ReactOnFeet(const Blow& blow) {
    auto& [victim, hit, away, knocksOut] = blow;
    // Must come before the state number is picked, as it can turn a crouching victim into a
    // standing one.
    if (hit.forceStand || knocksOut) victim.stateType = StateType::Standing;
    const int stateNo = victim.stateType == StateType::Standing ? kStateHitStand : kStateHitCrouch;

    Vec2f velocity = blow.Velocity(hit.groundVelX, hit.groundVelY);
    // A knockout without lift starts slower: x of -6 becomes -3.96, and Boost then makes it -6.46
    // with a y of -6.
    if (knocksOut && hit.groundVelY == 0) velocity.x *= 0.66F;
    if (knocksOut) Boost(velocity, 2.5F, -6);
    // A falling victim needs some lift, however tiny: a y of exactly 0 would be given the ground
    // times below.
    if (victim.ghFall && velocity.y == 0) velocity.y = -0.001F;
    blow.Send(hit.groundType == HitType::Trip ? kStateTrip : stateNo, velocity,
              hit.groundCornerPush);

    victim.ghHitTime = velocity.y == 0 ? hit.groundHitTime : hit.airHitTime;
    if (velocity.y == 0) {
        victim.ghSlideTime = hit.groundSlideTime;
        if (victim.ghAnimType == HitAnimType::Back) victim.ghAnimType = HitAnimType::Hard;
    }
    return HitReaction::Ordinary;
}

HitReaction ReactLying(const Blow& blow) {
    auto& [victim, hit, away, knocksOut] = blow;
    blow.Send(kStateHitLying, blow.Velocity(hit.downVelX, hit.downVelY), hit.downCornerPush);
    // Without lift the victim stays down for downHitTime. Otherwise the result tells the caller
    // whether the lifted body may bounce.
    if (victim.ghYVel == 0) {
        victim.ghHitTime = hit.downHitTime;
        return HitReaction::Ordinary;
    }
    victim.ghYOff += 15;
    return hit.downBounce ? HitReaction::Ordinary : HitReaction::LiftedWithoutBounce;
}

HitReaction ReactInAir(const Blow& blow) {
    auto& [victim, hit, away, knocksOut] = blow;
    Vec2f velocity = blow.Velocity(hit.airVelX, hit.airVelY);
    if (knocksOut) Boost(velocity, 2, -3);
    blow.Send(hit.airType == HitType::Trip ? kStateTrip : kStateHitAir, velocity,
              hit.airCornerPush);

    victim.ghHitTime = hit.airHitTime;
    if (hit.airFall) victim.ghFall = 1;
    // Chosen again because airFall may just have set ghFall, after HitReact made its first choice.
    victim.ghAnimType = victim.ghFall ? hit.fallAnimType : hit.airAnimType;
    return HitReaction::Ordinary;
}

}  // namespace

HitReaction HitReact(Player& victim, const HitDefRun& hit, int attackerFacing, bool knocksOut) {
    victim.ghGroundType = hit.groundType;
    victim.ghAirType = hit.airType;
    if ((hit.hitFlag & kHitCausesFall) || knocksOut) victim.ghFall = 1;
    victim.ghAnimType = victim.ghFall ? hit.fallAnimType : hit.animType;

    const bool lying = victim.stateType == StateType::Lying;
    // A lying victim that is off the ground is treated as airborne.
    const bool inAir = victim.stateType == StateType::Air || (lying && victim.posY != 0);
    // The types, the fall and the animation type are already written at this point, so None means
    // only that no state or velocity was chosen.
    if (hit.reversalAttr != 0 || (inAir ? hit.airType : hit.groundType) == HitType::None) {
        return HitReaction::None;
    }
    const Blow blow{victim, hit, static_cast<float>(-attackerFacing), knocksOut};
    if (inAir) return ReactInAir(blow);
    return lying ? ReactLying(blow) : ReactOnFeet(blow);
}
