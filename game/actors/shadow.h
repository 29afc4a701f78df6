// The floor reflection and the shadow, which players, explods and projectiles cast alike.
#pragma once

#include "game/world/kinds.h"
#include "lib/anim/anim.h"

struct ShadowCaster {
    const Anim& anim;
    float screenX = 0;
    float y = 0;      // of its axis: 0 on the floor, negative above it
    float fadeY = 0;  // what the stage's fade range is measured against
    float z = 0;
    int offset = 0;  // lowers the line that the picture is mirrored in

    Vec2f scale{1, 1};
    float reflectionScaleY = scale.y;  // of the reflection's distance from the floor
    FlipFlags flip = FlipFlags::None;
    float angle = 0;

    int color = kStageShadowColor;
    int alphaSrc = kAlphaFull;  // a see-through caster leaves fainter marks
    int alphaDst = 0;
};

// Draws at once, unless shadows are switched off.
void ShadowDraw(const ShadowCaster& caster);
