// What the system definition file, the motif, defines for the screens around the fight.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/world/bgm_records.h"
#include "game/world/screen_elem.h"

struct AnimSet;
struct Font;
struct SndSet;
struct SpriteSet;

struct SystemFiles {
    std::string systemDefDir = "data/";  // changed only through GameSetMotif
    std::string systemDefName = "system.def";
    std::string selectDefPath;

    std::shared_ptr<SpriteSet> systemSprites;
    std::shared_ptr<AnimSet> systemAnims;
    std::shared_ptr<SndSet> systemSounds;
    std::array<std::shared_ptr<Font>, 10> systemFonts;
    BgmSlot systemBgm;

    std::string logoStoryboard;
    std::string introStoryboard;
};

// The win screen or the survival results: a text over the fighters in their poses.
struct PostMatchScreen {
    bool enabled = false;
    ScreenElem text;
    int fadeIn = 0, showTime = 0, fadeOut = 0;
};

struct PostMatchVars {
    PostMatchScreen winScreen;
    PostMatchScreen survResults;
    int survResultsRoundsToWin = 0;
};

constexpr int kNoDemo = -1;

struct DemoConfig {
    int demoIntroWaitCycles = 0;
    int demoTitleWaitTime = kNoDemo;
    bool demoSelectEnabled = false;
    bool demoVsEnabled = false;
    int demoFightEndTime = 0;
    bool demoFightPlayBgm = false;
    bool demoBarsDisplay = false;
    bool demoDebugInfo = false;
};
