/*
 * Stores a player's projectiles, moves them through flight and ending, and draws them with their
 * shadows. An update first asks whether a pause holds the projectile, then flies it or plays its
 * ending, and removes it once the ending has run out. Drawing uses the screen position and scale
 * stored on the projectile, so ProjUpdateScreenPos has to run after the movement and before the
 * drawing.
 */
#include "game/actors/projectiles.h"

#include "game/actors/after_images.h"
#include "game/actors/pause_rule.h"
#include "game/actors/placement.h"
#include "game/actors/player_draw.h"
#include "game/actors/shadow.h"

namespace {

void ProjRemove(ProjList& list, Proj& proj) {
    AfterImageRelease(proj.afterImage);
    ArrayRemove(list.items, ArraySlotOf(list.items, proj));
}

void Move(Proj& proj) {
    proj.x += proj.velX;
    proj.y += proj.velY;
}

// A projectile outside the range but heading back in is left alone: at -120 with a low bound of
// -100, a velocity of 3 is accepted and -3 is not.
bool LeavesRange(double position, float velocity, int low, int high) {
    return (position < low && velocity < 0) || (position > high && velocity > 0);
}

// Off the screen counts whichever way it is going, off the stage only when going further.
bool OutOfBounds(const Proj& proj) {
    const double screenX = double{proj.x} - game->cameraXInt;
    const double margin = proj.edgeBound;
    return screenX < -margin || screenX > kScreenWidth + margin ||
           LeavesRange(proj.x, proj.velX, proj.stageLeft, proj.stageRight) ||
           LeavesRange(proj.y, proj.velY, proj.heightLow, proj.heightHigh);
}

void Fly(Proj& proj) {
    // The move uses the old velocity. With velocity 4, factor 0.5 and acceleration 1 it travels 4
    // now and 3 next time. A horizontal velocity of exactly 0 keeps the last facing.
    Move(proj);
    proj.velX = proj.velX * proj.velMulX + proj.accelX;
    proj.velY = proj.velY * proj.velMulY + proj.accelY;
    if (proj.velX > 0) proj.facing = 1;
    if (proj.velX < 0) proj.facing = -1;

    if (OutOfBounds(proj)) return ProjEnterState(proj, ProjState::Removing);
    if (proj.missTimeLeft > 0) --proj.missTimeLeft;
    // A remove time of -1 sets no limit, while 0 ends the flight on its first update.
    if (proj.removeTime != -1 && proj.stateTime >= proj.removeTime) {
        ProjEnterState(proj, ProjState::Removing);
    }
}

int EndingAction(const Proj& proj) {
    switch (proj.state) {
        case ProjState::Removing: return proj.remAnim;
        case ProjState::Cancelled: return proj.cancelAnim;
        case ProjState::Hit: return proj.hitAnim;
        default: return -1;
    }
}

// False once there is nothing more to show. An endless action ends at once.
bool PlayEnding(Proj& proj) {
    Move(proj);
    const int action = EndingAction(proj);
    if (action == -1) return false;
    // Relies on ProjEnterState having set the state time to 0. Setting the state alone would skip
    // the ending's action and velocities. The move above still used the velocity from before the
    // change.
    if (proj.stateTime == 0) {
        proj.velX = proj.remVelX;
        proj.velY = proj.remVelY;
        AnimSetAction(proj.anim, action);
    }
    return proj.anim.time < AnimGetLength(proj.anim);
}

// False when the projectile is gone.
bool Advance(Proj& proj) {
    // A hit pause holds movement, age and state time, but the animation below keeps ticking.
    if (proj.hitPauseLeft > 0) {
        --proj.hitPauseLeft;
    } else {
        if (proj.state == ProjState::Flying) Fly(proj);
        // A second test and not an else, so that an ending begun by Fly starts in the same tick.
        if (proj.state != ProjState::Flying && !PlayEnding(proj)) return false;
        ++proj.age;
        ++proj.stateTime;
    }
    proj.anim.layer = DepthLayer(proj.sprPriority, proj.z);
    AnimTick(proj.anim);
    return true;
}

}  // namespace

Proj* ProjAdd(Player& owner, const Proj& proj, int action) {
    // The array keeps its own copy, so the stored projectile is the one to change from here on,
    // not the argument.
    const int slot = ArrayAdd(owner.projectiles.items, proj);
    if (slot == kNoSlot) return nullptr;
    Proj& stored = ArraySlotAt(owner.projectiles.items, slot);
    stored.anim = owner.anim;
    // The owner may be playing another character's animations, but the action number is meant for
    // its own character's set. The copied animation also brings the owner's progress, hence the
    // restart below.
    stored.anim.set = owner.charData->anims.get();
    AnimSetAction(stored.anim, action);
    AnimRestart(stored.anim);
    return &stored;
}

void ProjRemoveAll(ProjList& list) {
    // Removing inside the loop depends on ArrayRemove leaving the other items in their slots.
    for (Proj& proj : list.items) ProjRemove(list, proj);
}

int ProjCount(const ProjList& list) {
    int count = 0;
    for (const Proj& proj : list.items) count += proj.state == ProjState::Flying;
    return count;
}

int ProjCountById(const ProjList& list, int id) {
    int count = 0;
    for (const Proj& proj : list.items) count += proj.state == ProjState::Flying && proj.id == id;
    return count;
}

void ProjUpdate(ProjList& list) {
    for (Proj& proj : list.items) {
        proj.paused = FrozenByPause(proj);
        if (!proj.paused && !Advance(proj)) ProjRemove(list, proj);
    }
}

void ProjUpdateScreenPos(ProjList& list) {
    const int depthRange = game->stageScaleZ.bottom - game->stageScaleZ.top;
    for (Proj& proj : list.items) {
        // A stage without depth draws projectiles at scale 1 and does not use its top scale.
        proj.zScale = depthRange == 0 ? 1 : StageScaleAtDepth(proj.z, depthRange);
        // The scale works outward from the screen centre, so the distance from it is taken first
        // and the centre added back afterwards.
        const double fromCentre = double{proj.x} - game->cameraX - game->shakeX - kScreenCentreX;
        proj.screenX = FloatToInt(fromCentre * proj.zScale + kScreenCentreX);
        proj.screenY = FloatToInt(double{proj.y} * proj.zScale - game->cameraY - game->shakeY +
                                  game->stageZOffset + proj.z);
    }
}

void ProjDraw(const ProjList& list) {
    for (const Proj& proj : list.items) {
        AnimDrawScaled(proj.anim, {proj.screenX, proj.screenY}, ProjDrawScale(proj),
                       FacingFlip(proj.facing));
    }
}

void ProjDrawShadows(const ProjList& list) {
    for (const Proj& proj : list.items) {
        // A colour of 0 means that the projectile casts no shadow.
        if (proj.shadowColor == 0) continue;
        ShadowDraw({
            .anim = proj.anim,
            .screenX = static_cast<float>(proj.screenX),
            .y = proj.y,
            .fadeY = proj.y,
            .z = proj.z,
            .scale = ProjDrawScale(proj),
            .flip = FacingFlip(proj.facing),
            .color = proj.shadowColor,
        });
    }
}
