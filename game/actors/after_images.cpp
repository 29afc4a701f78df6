/*
 * Keeps and draws the fading trails behind players and projectiles. The records come from a shared
 * pool in the game variables, where a record without an owner is free: one is taken, started with
 * its parameters and later released. Once per tick the update stores the owner's pose in the
 * record's ring of frames, and drawing walks back through that ring and adds recolored copies to
 * the owner's draw list. A record taken must be started before the next is taken, because only the
 * start marks it as used.
 */
#include "game/actors/after_images.h"

#include <algorithm>
#include <cstdint>

#include "game/actors/player_draw.h"
#include "game/actors/projectiles.h"
#include "game/world/slots.h"

namespace {

// How the owner of a trail is shown in this tick.
struct Pose {
    // Relative to the camera; Record adds the camera's position to it.
    Vec2f screen;
    Vec2f scale;
    int facing = 1;
    float angle = 0;
};

// Stores the pose in the slot at writePos. Adding the camera fixes the picture in the stage, so it
// stays behind as the view moves: camera 100, screen 60, facing -1, offset 5 and scale 2 give 150.
// A blank frame gets no sprite, and its other fields keep old values that must not be used.
void Record(AfterImage& trail, const Pose& pose, bool blank) {
    const AnimElem* elem = trail.owner->elem;
    AfterImageFrame& frame = trail.frames[trail.writePos];
    frame.sprite = blank || !elem ? kNoSlot : AnimGetSprite(*trail.owner);
    if (frame.sprite != kNoSlot) {
        frame.x = static_cast<float>(game->cameraXInt) + pose.screen.x +
                  static_cast<float>(pose.facing * elem->offset.x) * pose.scale.x;
        frame.y = static_cast<float>(game->cameraYInt) + pose.screen.y +
                  static_cast<float>(elem->offset.y) * pose.scale.y;
        frame.xscale = pose.scale.x;
        frame.yscale = pose.scale.y;
        frame.angle = static_cast<float>(pose.facing) * pose.angle;
        frame.flip = SprCombineFlip(FacingFlip(pose.facing), elem->flip);
        // A player's animation holds the layer of its last drawing, so a new priority or depth
        // reaches the trail only once the player has been drawn with it.
        frame.layer = trail.owner->layer;
    }

    // The oldest frame gives way when the ring is full. Since equal positions mean empty, a ring
    // of length 4 holds at most 3 frames.
    trail.writePos = (trail.writePos + 1) % trail.params.length;
    if (trail.writePos == trail.oldest) trail.oldest = (trail.oldest + 1) % trail.params.length;
}

// When its time is up a trail records blanks, and is over once they have pushed every picture out.
bool AfterImageUpdate(AfterImage& trail, const Pose& pose, bool advance) {
    const AfterImageParams& params = trail.params;
    // Counts from 0 at the first blank. With time 10, gap 2 and length 5, blanks begin once ticks
    // reaches 9 and the trail is over at 19. A time of -1 keeps this at -1, so such a trail
    // neither blanks nor ends. The 64-bit type keeps large parameters from overflowing.
    const int64_t overtime = params.time == -1 ? -1 : int64_t{trail.ticks} + 1 - params.time;
    if (overtime >= int64_t{params.timeGap} * params.length) return false;
    if (trail.ticks % params.timeGap == 0) Record(trail, pose, overtime >= 0);
    // While the owner is in a hit pause the count stands still, and the trail's time with it.
    if (advance) ++trail.ticks;
    return true;
}

RgbTerms Times(RgbTerms terms, int factor) {
    return {terms.red * factor, terms.green * factor, terms.blue * factor};
}

// Colours the copies of one drawing, newest first. All start from the first copy's colours.
class Fader {
public:
    explicit Fader(const AfterImageParams& params) : params_(params) {}

    int Copies() const { return copies_; }

    // Copy n, counted from 0, gets the base colors plus n times palAdd, multiplied by palMul to
    // the power n. With palAdd 10 and palMul 0.5 the third copy adds 20 and keeps a quarter. The
    // first is the plain base, and the sprite palettes of later copies are ignored.
    void ColorNext(Palette& palette, const Palette& spritePalette) {
        if (copies_ == 0) MakeBase(spritePalette.colors);
        PalSetSource(palette, base_);
        PalResetEffect(palette);
        PalApplyAdd(palette, Times(params_.palAdd, copies_));
        PalApplyMul(palette, {FloatToInt(mul_[0]), FloatToInt(mul_[1]), FloatToInt(mul_[2])});
        for (size_t channel = 0; channel < mul_.size(); ++channel) {
            mul_[channel] *= params_.palMul[channel];
        }
        ++copies_;
    }

private:
    // The order changes the result: brightness is added before the contrast multiplies, so 100
    // with brightness 30 and half contrast gives 65, not 80.
    void MakeBase(const PalColors& colors) {
        base_ = colors;
        PalGreyRange(base_, params_.palColor);
        if (params_.palInvertAll) PalInvertRange(base_);
        PalAddRange(base_, params_.palBright);
        PalMulRange(base_, params_.palContrast);
        PalAddRange(base_, params_.palPostBright);
    }

    // Only a reference, so the trail has to outlive the fader, as it does in AfterImageDraw.
    const AfterImageParams& params_;
    PalColors base_;
    // Kept as floats so that rounding does not build up from copy to copy; each is rounded only
    // when applied.
    std::array<float, 3> mul_{kPalUnit, kPalUnit, kPalUnit};
    int copies_ = 0;
};

// Rotation is tested first, since a turned frame may be scaled as well.
DrawMode ModeOf(const AfterImageFrame& frame) {
    if (frame.angle != 0) return DrawMode::Rotated;
    return frame.xscale == 1 && frame.yscale == 1 ? DrawMode::Unscaled : DrawMode::Scaled;
}

void DrawFrame(const AfterImage& trail, AfterImageFrame& frame, Vec2i viewOrigin, int layerCap,
               Fader& fader) {
    SpriteSet& sprites = *trail.owner->sprites;
    const int palIndex = SprGet(sprites, frame.sprite).palIndex;
    // Leaves before ColorNext, so a sprite without a palette does not use up a step of the fade.
    if (palIndex == kNoSlot) return;
    fader.ColorNext(frame.palette, SprPalGet(sprites, palIndex));

    const AfterImageParams& params = trail.params;
    // ColorNext has already counted this copy, so the newest lies one layer below the cap or its
    // own layer, whichever is lower, and each older one a layer further down. The record points at
    // the frame's own palette, which lets every copy have different colors.
    const DrawRecord record{
        .layer = std::min(layerCap, frame.layer) - fader.Copies(),
        .sprites = &sprites,
        .spriteIndex = frame.sprite,
        .palette = &frame.palette,
        .position = {FloatToInt(double{frame.x} - viewOrigin.x),
                     FloatToInt(double{frame.y} - viewOrigin.y)},
        .mode = ModeOf(frame),
        .blend = Blend::FromTrans(params.trans, params.alphaSrc, params.alphaDst),
        .scale = {frame.xscale, frame.yscale},
        .angle = frame.angle,
        .flip = frame.flip,
    };
    DrawListAdd(*trail.owner->drawList, record);
}

// Every frameGap-th frame, from the newest back.
void AfterImageDraw(AfterImage& trail, Vec2i viewOrigin, int layerCap) {
    const int length = trail.params.length;
    // Adding the length before the remainder keeps it from going negative: positions 2 and 3 in a
    // ring of 8 give 7.
    const int stored = (trail.writePos - trail.oldest + length) % length;
    Fader fader(trail.params);
    // With 7 frames stored and a gap of 3, the frames of age 3 and 6 are drawn. Blanks are skipped
    // without advancing the fade.
    for (int age = trail.params.frameGap; age <= stored; age += trail.params.frameGap) {
        AfterImageFrame& frame = trail.frames[(trail.writePos - age + length) % length];
        if (frame.sprite != kNoSlot) DrawFrame(trail, frame, viewOrigin, layerCap, fader);
    }
}

Pose PoseOf(const Player& player) {
    return {{player.screenX, player.screenY},
            PlayerDrawScale(player),
            player.facing,
            player.angleDraw ? player.drawAngle : 0};
}

// Leaves the angle at 0, so the trail of a projectile is not drawn rotated.
Pose PoseOf(const Proj& proj) {
    return {.screen = {static_cast<float>(proj.screenX), static_cast<float>(proj.screenY)},
            .scale = ProjDrawScale(proj),
            .facing = proj.facing};
}

// Works for players and projectiles alike through the PoseOf overloads. A trail that is over goes
// back to the pool and the owner's pointer becomes null.
template <class Owner>
void UpdateTrailOf(Owner& owner, int hitPauseTime) {
    if (owner.afterImage &&
        !AfterImageUpdate(*owner.afterImage, PoseOf(owner), hitPauseTime == 0)) {
        AfterImageRelease(owner.afterImage);
    }
}

}  // namespace

// Gives the first free record, or null when all are in use. It does not mark the record;
// AfterImageStart does that by setting the owner.
AfterImage* AfterImagePoolTake() {
    const auto free = std::ranges::find(game->afterImages, nullptr, &AfterImage::owner);
    return free == game->afterImages.end() ? nullptr : &*free;
}

// Going by the users leaves none of them pointing at a record that another may take.
void AfterImagePoolReleaseAll() {
    for (Player& player : AllPlayers()) {
        AfterImageRelease(player.afterImage);
        for (Proj& proj : player.projectiles.items) AfterImageRelease(proj.afterImage);
    }
}

int AfterImagePoolCountUsed() {
    int count = 0;
    for (const AfterImage& trail : game->afterImages) count += trail.owner != nullptr;
    return count;
}

// Equal positions make the ring empty, so frames of an earlier user are not drawn. The owner is
// kept by address and must not move or go away before the release.
void AfterImageStart(AfterImage& trail, const AfterImageParams& params, const Anim& owner) {
    trail.owner = &owner;
    trail.params = params;
    trail.oldest = trail.writePos = trail.ticks = 0;
}

// Takes the pointer by reference to clear it along with the record's owner, so the user cannot
// reach a record that is free again. A null pointer is fine.
void AfterImageRelease(AfterImage*& trail) {
    if (trail) trail->owner = nullptr;
    trail = nullptr;
}

// A paused projectile is left out altogether, whereas a hit pause still updates the trail without
// advancing its time.
void PlayerUpdateAfterImages(Player& player) {
    UpdateTrailOf(player, player.hitPauseTime);
    for (Proj& proj : player.projectiles.items) {
        if (!proj.paused) UpdateTrailOf(proj, proj.hitPauseLeft);
    }
}

// The owner's current priority is the cap for its copies, so lowering it moves even frames stored
// earlier behind the owner.
void PlayerDrawAfterImages(const Player& player, Vec2i viewOrigin) {
    if (player.afterImage) AfterImageDraw(*player.afterImage, viewOrigin, player.sprPriority);
    for (const Proj& proj : player.projectiles.items) {
        if (proj.afterImage) AfterImageDraw(*proj.afterImage, viewOrigin, proj.sprPriority);
    }
}
