// The layout of the fight screen, as the fight data file gives it, in 320x240 coordinates.
#pragma once

#include <array>

#include "game/world/kinds.h"
#include "game/world/screen_elem.h"
#include "game/world/vars/fight_data.h"

struct FightBar {
    Vec2i pos;
    int rangeX1 = 0, rangeX2 = 0;  // from `pos`; the bar fills from the first toward the second
    std::array<ScreenElem, 3> bg;
    ScreenElem mid, front;
};

// A face or a name on its backing.
struct FightPlate {
    Vec2i pos;
    ScreenElem bg, content;
};

// What is shown of one fighter.
struct FighterLayout {
    FightBar lifebar;
    FightPlate face, name;
};

struct TeammateLayout {
    Vec2i pos, spacing;
    ScreenElem bg, face, ko;
};

struct WinIconLayout {
    Vec2i pos, iconOffset;
    ScreenElem counter;
    std::array<ScreenElem, 8> byType;  // by WinType
    ScreenElem perfect;
};

// What is shown of one side.
struct SideLayout {
    FightBar powerbar;
    ScreenElem powerCounter;
    TeammateLayout teammates;
    WinIconLayout winIcons;
};

struct Announcement {
    ScreenElem elem;
    GroupItem sound = kNoSound;
};

struct RoundLayout {
    Vec2i pos;
    ScreenElem everyRound;  // its text is a format for the round's number
    std::array<Announcement, 9> numbered;
    Announcement fight, ko, doubleKO, timeOver;
    ScreenElem win, win2, draw;  // their texts are formats for names
};

struct FightData {
    // By slot less 1. Only simul play has a third and a fourth fighter.
    using Fighters = std::array<FighterLayout, kTeamSlots>;
    Fighters single, simul, turns;

    std::array<SideLayout, 2> sides;
    std::array<GroupItem, 10> levelSounds;
    FightPlate time;
    int useIconUpTo = 0;
    RoundLayout round;
};
