/*
 * Plays a loaded storyboard. StoryTick moves the clock, enters scenes and advances the layers and
 * background; StoryFade and StoryDraw only read that state for the frame. Since StoryTick raises
 * the time last, a frame drawn afterwards shows the tick numbered time - 1. At least one StoryTick
 * has to come before the first fade or draw, because it is what sets up the scene.
 */
#include "lib/scene/storyboard.h"

#include "lib/base/file.h"
#include "lib/gfx/primitives.h"

namespace {

// Does no range check; StoryRead makes sure that the start scene exists.
const StoryScene& CurrentScene(const Storyboard& story) { return story.scenes[story.scene]; }

bool SceneIsOver(const Storyboard& story) {
    const int endTime = CurrentScene(story).endTime;
    return endTime != kStoryNeverEnds && story.time >= endTime;
}

bool IsFinished(const Storyboard& story) {
    return SceneIsOver(story) && story.scene + 1 == std::ssize(story.scenes);
}

// Music that this storyboard did not start is left alone.
void StopMusic(const Storyboard& story) {
    if (story.musicStarted && story.music.stop) story.music.stop();
}

void BeginScene(Storyboard& story) {
    const StoryScene& scene = CurrentScene(story);
    story.layerOn = {};
    // The scene's BG is shared and const, so ticking works on a copy, and a scene that returns to
    // the same background starts it afresh.
    story.bg = scene.bg ? *scene.bg : BG{};
    BGReset(story.bg);

    if (!scene.bgm) return;
    StopMusic(story);
    if (scene.bgm->empty() || !story.music.play) return;
    story.music.play(FileJoinPath(story.folder, *scene.bgm), scene.bgmLoop);
    story.musicStarted = true;
}

// A layer that keeps its action from one scene to the next plays on without restarting.
void TickLayers(Storyboard& story) {
    for (int index = 0; index < kStoryLayerCount; ++index) {
        const StoryLayer& layer = CurrentScene(story).layers[index];
        Anim& anim = story.layerAnims[index];
        if (layer.action != kStoryNoAction && layer.startTime == story.time) {
            // The result decides whether the layer shows. As layerOn is cleared on entering a
            // scene, a layer stays hidden until its startTime.
            story.layerOn[index] = AnimSetAction(anim, layer.action);
        }
        if (story.layerOn[index]) AnimTick(anim);
    }
}

// `ticks` is the distance from the end of the fade at which nothing shows.
void ApplyFade(const StoryFading& fade, int ticks) {
    int factor = fade.time == 0 ? kPalUnit : IntDivide(ticks * kPalUnit, fade.time);
    if (fade.white) factor = 2 * kPalUnit - factor;
    if (factor > kPalUnit) {
        const int glare = factor - kPalUnit;
        PalGlobalSetAdd({glare, glare, glare});
    } else {
        PalGlobalSetMul({factor, factor, factor});
    }
}

}  // namespace

Storyboard::~Storyboard() { StopMusic(*this); }

bool StoryTick(Storyboard& story) {
    if (IsFinished(story)) return true;
    if (SceneIsOver(story)) {
        ++story.scene;
        story.time = 0;
    }
    // Also true on the very first call, so the start scene is entered the same way as later ones.
    if (story.time == 0) BeginScene(story);
    TickLayers(story);
    BGTick(story.bg);
    // Follows BGTick so that the positions used for drawing include this tick's movement.
    BGSetCamera(story.bg, {});
    ++story.time;
    return IsFinished(story);
}

void StoryFade(const Storyboard& story) {
    const StoryScene& scene = CurrentScene(story);
    const int ticksLeft = scene.endTime - story.time;
    const bool fadesOut = scene.fadeOut.time > 0 && scene.endTime != kStoryNeverEnds;
    // The fade-out wins where both fades overlap. On the scene's last frame ticksLeft is 0 and the
    // picture is fully faded.
    if (fadesOut && ticksLeft < scene.fadeOut.time) {
        ApplyFade(scene.fadeOut, ticksLeft);
    } else if (story.time - 1 <= scene.fadeIn.time) {
        // The first frame has a time of 1, so the fade-in starts from 0.
        ApplyFade(scene.fadeIn, story.time - 1);
    }
}

void StoryDraw(const Storyboard& story) {
    const StoryScene& scene = CurrentScene(story);
    if (scene.clearColor) VBufClear(*scene.clearColor);
    const VBufClipRect previous = VBufSaveClip();
    if (const auto& box = scene.window) VBufSetClip(box->x1, box->y1, box->x2, box->y2);

    // The animated layers lie between background layers 0 and 1, with higher indices drawn over
    // lower ones.
    BGDrawLayer(story.bg, 0);
    for (int index = 0; index < kStoryLayerCount; ++index) {
        if (!story.layerOn[index]) continue;
        AnimDraw(story.layerAnims[index], scene.layerAllPos + scene.layers[index].offset);
    }
    BGDrawLayer(story.bg, 1);
    VBufRestoreClip(previous);
}
