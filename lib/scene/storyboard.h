// A scripted sequence of scenes: logos, intros, endings and credits. Whoever plays one calls
// StoryTick once per tick, and StoryFade and StoryDraw for every frame that is drawn.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/scene/bg.h"

constexpr int kStoryLayerCount = 10;
constexpr int kStoryNoAction = -1;
constexpr int kStoryNeverEnds = -1;

struct StoryLayer {
    int action = kStoryNoAction;
    Vec2i offset;
    int startTime = 0;
};

struct StoryFading {
    int time = 0;
    bool white = false;
};

struct StoryScene {
    std::optional<std::string> bgm;  // absent lets the music play on; empty stops it
    bool bgmLoop = true;
    StoryFading fadeIn;
    StoryFading fadeOut;
    std::optional<Rgb565> clearColor;
    std::optional<VBufClipRect> window;
    std::shared_ptr<const BG> bg;  // as read; scenes that name the same one share it
    std::array<StoryLayer, kStoryLayerCount> layers;
    Vec2i layerAllPos;
    int endTime = 0;
};

struct StoryMusic {
    void (*play)(const std::string& path, bool loop) = nullptr;
    void (*stop)() = nullptr;
};

struct Storyboard {
    ~Storyboard();  // stops music that a scene started

    std::string folder;
    std::shared_ptr<SpriteSet> sprites;
    std::unique_ptr<AnimSet> anims;  // null when the file has no actions
    std::vector<StoryScene> scenes;
    StoryMusic music;  // for the player to fill in; silent without

    int scene = 0;
    int time = 0;  // ticks into the scene
    BG bg;         // the running copy of the scene's background
    std::array<Anim, kStoryLayerCount> layerAnims;
    std::array<bool, kStoryLayerCount> layerOn{};
    bool musicStarted = false;
};

// Reads the groups [<prefix>def] and [<prefix> ...], and leaves the storyboard at its start scene.
// Failure sets the library error text.
std::unique_ptr<Storyboard> StoryLoad(std::string_view path, std::string_view prefix);
std::unique_ptr<Storyboard> StoryRead(TxtDef def, std::string_view folder, std::string_view prefix);

// True when the storyboard has finished.
bool StoryTick(Storyboard& story);

// Sets the global palette effect, which the caller resets before and commits after.
void StoryFade(const Storyboard& story);

void StoryDraw(const Storyboard& story);
