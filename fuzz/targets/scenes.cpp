// Animations, backgrounds and storyboards: read, ticked and drawn.
#include "fuzz/small_game.h"
#include "fuzz/target.h"
#include "lib/anim/anim.h"
#include "lib/base/txt.h"
#include "lib/gfx/page.h"
#include "lib/gfx/sprite_reader.h"
#include "lib/scene/storyboard.h"
#include "tests/support/temp_folder.h"

namespace {

// Drawing costs by the pixel, and a small page has as many edges as a large one.
struct SmallPage : Page {
    // Selecting itself means that declaring one is enough to direct the drawing that follows. It
    // has to stay in scope until that drawing is done.
    SmallPage() : Page(80, 60) { VBufSelect(*this); }
};

// Takes the animation by value, so its ticking leaves the caller's copy alone. The offsets run
// from -20 to 97 and the element numbers start at -1, to ask for places outside the action as well
// as inside it.
void PlayAction(Anim anim, int number) {
    AnimStartAction(anim, number);
    for (int tick = 0; tick < 40; ++tick) {
        AnimTick(anim);
        AnimGetElemAtOffset(anim, tick * 3 - 20);
        AnimGetElemStart(anim, tick - 1);
        // Ticks and lookups happen 40 times, drawing at ticks 0, 8, 16, 24 and 32.
        if (tick % 8 != 0) continue;
        AnimDraw(anim, {40, 50});
        AnimDrawScaled(anim, {40, 50}, {1.5F, 0.5F}, FlipFlags::H);
        AnimDrawRotated(anim, {40, 50}, 60, {1, 1}, FlipFlags::V);
    }
    // Jumps straight to elements -1 to 7, whether or not the action has that many.
    for (int elem = -1; elem < 8; ++elem) {
        AnimSetActionElem(anim, number, elem);
        AnimTick(anim);
    }
}

bool UseAnimations(const std::string& input) {
    // Read once per process and shared by later runs. It is the first sprite archive under chars
    // by name, and there must be one for front().
    static const auto sprites = SprReadFile(FindFiles("chars", ".sff").front().string());
    const auto set = AnimReadSet(TxtOpenText(input), {1.5F, 2});
    if (!set) return false;
    const SmallPage page;
    for (const AnimAction& action : set->actions) {
        // The animation holds bare pointers to the set and the sprites, both of which outlive the
        // call.
        PlayAction({set.get(), sprites.get()}, action.number);
    }
    return true;
}

Seeds AnimationSeeds() {
    Seeds seeds = ReadFiles(kStarterGame, ".air");
    // Cuts a long file at the first "[Begin" from position 3000 on, so the last action kept is
    // whole. If there is none, find gives npos and the seed stays as it is.
    for (std::string& seed : seeds) seed = seed.substr(0, seed.find("[Begin", 3000));
    return seeds;
}

bool UseBackground(const std::string& input) {
    static const auto sprites = SprReadFile("data/box.sff");
    const auto bg = BGRead(TxtOpenText(input), "stages/", "BG", sprites.get());
    if (!bg) return false;
    const SmallPage page;
    BGReset(*bg);
    for (int tick = 0; tick < 120; ++tick) {
        BGTick(*bg);
        if (tick % 15 != 0) continue;
        // Over the eight drawings, from tick 0 to 105, the camera moves from -200 to 220 across
        // and from -30 to 180 down.
        const auto travel = static_cast<float>(tick);
        // Tick 60 is one of the drawn ticks, so one drawing is made at double scale.
        BGSetScale(*bg, tick == 60 ? 2 : 1);
        BGSetCamera(*bg, {travel * 4 - 200, travel * 2 - 30}, {-120, -travel});
        for (const int layer : {0, 1}) BGDrawLayer(*bg, layer);
    }
    return true;
}

bool UseStoryboard(const std::string& input) {
    const auto story = StoryRead(TxtOpenText(input), "data/story/", "scene");
    if (!story) return false;
    Page page(320, 240);
    VBufSelect(page);
    // Ends when StoryTick reports true, or after 1000 ticks for a storyboard that goes on longer.
    for (int tick = 0; tick < 1000 && !StoryTick(*story); ++tick) {
        // The order matters: the reset clears the last tick's fade, StoryFade sets this tick's,
        // and the commit puts it into effect before any drawing.
        PalGlobalReset();
        StoryFade(*story);
        PalGlobalCommit();
        if (tick % 200 == 2) StoryDraw(*story);
    }
    return true;
}

Seeds SceneSeeds(const char* folder) {
    Seeds seeds = ReadFiles(folder, ".def");
    // Read by its full path in the source tree, since the current folder is the temporary game.
    // Backgrounds and storyboards share this seed.
    seeds.push_back(ReadFile(ZARVO_SOURCE_DIR "/fuzz/scene.def"));
    return seeds;
}

constexpr FuzzTarget kTargets[] = {
    {"animations", InputKind::Text, UseAnimations, AnimationSeeds},
    {"backgrounds", InputKind::Text, UseBackground, [] { return SceneSeeds("stages"); }},
    {"storyboards", InputKind::Text, UseStoryboard, [] { return SceneSeeds("data/story"); }},
};

}  // namespace

std::span<const FuzzTarget> SceneTargets() { return kTargets; }
