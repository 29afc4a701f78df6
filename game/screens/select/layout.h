// The [Select Info] group of the motif.
#pragma once

#include <array>

#include "game/screens/motif_keys.h"

// A line of text that blinks between two styles while it is being chosen.
struct ChoiceFonts {
    TextStyle resting{.font = 0};
    std::array<TextStyle, 2> active{resting, resting};
};

struct TeamMenuLayout {
    Vec2i pos;
    ScreenElem bg, selfTitle, enemyTitle;
    GroupItem moveSound, valueSound, doneSound;
    ChoiceFonts itemFonts;
    Vec2i itemOffset, itemSpacing;
    ScreenElem itemCursor;
    ScreenElem valueIcon, valueEmptyIcon;
    Vec2i valueSpacing;
};

struct SelectSideLayout {
    Vec2i startCell;  // column and row
    ScreenElem activeCursor, doneCursor;
    GroupItem moveSound, doneSound, randomMoveSound;
    PortraitPlace face;
    Vec2i nameOffset;
    TextStyle nameFont;
    TeamMenuLayout teamMenu;
};

struct SelectInfo {
    FadeTimes fade;
    Vec2i titleOffset;
    TextStyle titleFont;
    GroupItem cancelSound;

    int rows = 0, columns = 0;
    Vec2i pos;
    Vec2i cellSize;
    int cellSpacing = 0;
    ScreenElem cellBg, cellRandom;
    PortraitPlace portrait;  // within its cell
    bool wrapping = false;
    bool showEmptyBoxes = false;
    bool moveOverEmptyBoxes = false;
    bool cursorBlink = false;
    int randomSwitchTime = 4;
    bool randomSoundCancels = false;

    Vec2i stagePos;
    ChoiceFonts stageFonts;
    GroupItem stageMoveSound, stageDoneSound;

    bool teamMenuWrapping = false;
    std::array<SelectSideLayout, 2> sides;
};

// Reads the selected group, and makes the game's cells, all empty. Failure sets the error text.
bool SelectInfoRead(TxtDef& def, SelectInfo& info);
