// The stage of the match, and the camera's view of it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/world/bgm_records.h"
#include "game/world/hit_def_run.h"
#include "lib/base/numeric.h"

struct BG;

struct StageStart {
    int x = 0, y = 0, z = 0;
    int facing = 0;
};

struct StageShadow {
    int intensity = 128;
    int color = 0;  // a pixel
    float yScale = 0.4F;
    int fadeLow = 0, fadeHigh = 0;  // the heights between which it fades in
};

// Read from the stage's file, over these defaults.
struct StageVars {
    Vec2i stageCamStart;
    struct {
        int left = -75, right = 75;
    } stageBoundLR;
    struct {
        int high = -25, low = 0;
    } stageBoundHighLow;
    float stageVerticalFollow = 0.2F;
    int stageTension = 50;
    int stageFloorTension = 0;

    std::array<StageStart, 4> stageStart{};  // players 1 to 4
    struct {
        int left = 0, right = 0, top = 0, bottom = 0;
    } stagePlayerBounds;
    struct {
        int left = 0, right = 0;
    } stageScreenBound;
    struct {
        int top = 0, bottom = 0;
    } stageScaleZ;
    struct {
        float top = 1, bottom = 1;
    } stageScale;

    // The screen row of y = 0, which may follow a background element.
    int stageZOffset = 190;
    int stageZOffsetBase = 190;
    int stageZOffsetLink = -1;

    bool stageAutoTurn = false;
    bool stageResetBG = true;
    StageShadow stageShadow;
    int stageReflection = 0;

    BgmSlot matchBgm;
    std::shared_ptr<BG> stageBG;
};

struct CameraVars {
    float cameraX = 0, cameraY = 0;
    int cameraXInt = 0, cameraYInt = 0;
    float cameraTargetX = 0, cameraTargetY = 0;

    EnvShake envShake;
    int shakeX = 0, shakeY = 0;
};
