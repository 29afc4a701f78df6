// How the motif lays out the screens. The fight's share of it is in game/world/vars/system.h.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/screens/motif_keys.h"
#include "game/screens/select/layout.h"
#include "game/world/bgm_records.h"
#include "game/world/vars/run.h"
#include "lib/scene/bg.h"

// Exit must stay the last MenuChoice, since the count is derived from it. It sizes both itemNames
// and the table of title keys.
constexpr int kTitleItemCount = static_cast<int>(MenuChoice::Exit) + 1;

struct MenuSounds {
    GroupItem move, done, cancel;
};

struct TitleLayout {
    FadeTimes fade;
    Vec2i menuPos{159, 158};
    TextStyle itemFont, itemActiveFont;
    Vec2i itemSpacing{0, 13};
    std::array<std::string, kTitleItemCount> itemNames;  // an empty one hides its item
    int marginTop = 12, marginBottom = 8;
    int visibleItems = 5;
    bool boxCursorVisible = true;
    Vec2i boxCursorFrom{-32, -10}, boxCursorTo{32, 2};
    MenuSounds sounds;
};

struct VersusLayout {
    struct Side {
        PortraitPlace face;
        Vec2i namePos;
        TextStyle nameFont;
    };

    int time = 150;
    FadeTimes fade;
    std::array<Side, 2> sides;
};

// The file is read even when the storyboard is disabled, so a filled path does not mean that it
// should be shown; enabled decides.
struct MotifStoryboard {
    bool enabled = false;
    std::string file;
};

// The group readers write into the one global instance below. The three storyboards share a type
// because a single reader fills them through a member pointer.
struct Motif {
    std::string systemSprPath;

    BgmSpec titleBgm, selectBgm, vsBgm;
    TitleLayout title;
    MenuSounds optionSounds;
    SelectInfo select;
    VersusLayout versus;

    // Stays false when the motif has no Continue Screen group.
    bool continueEnabled = false;
    MotifStoryboard gameOver, defaultEnding, endCredits;

    std::unique_ptr<BG> titleBG, versusBG, selectBG, optionBG;  // null while unloaded
};

extern Motif motif;
