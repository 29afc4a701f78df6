// What the fight data file defines: the files of the fight screen and the timing of a round.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/world/screen_elem.h"
#include "lib/base/numeric.h"

struct AnimSet;
struct FightData;
struct Font;
struct SndSet;
struct SpriteSet;

constexpr GroupItem kNoSound{-1, 0};

struct FightFiles {
    std::shared_ptr<SpriteSet> fightSprites, fightFxSprites;
    std::shared_ptr<AnimSet> fightAnims, fightFxAnims;
    std::shared_ptr<SndSet> fightSounds, commonSounds;
    std::array<std::shared_ptr<Font>, 10> fightFonts;

    // The layout of bars, faces and texts, which only game/hud knows.
    std::shared_ptr<FightData> fightData;

    // By side and member list: the faces of those who wait their turn.
    std::array<std::array<std::shared_ptr<SpriteSet>, 4>, 2> teammateFaces;
};

// All times are in ticks from the start of their phase.
struct RoundTiming {
    int timeFramesPerCount = 60;
    int roundMatchWins = 2;
    int roundMaxDrawGames = 1;

    int roundStartWaitTime = 30;
    int roundIntroTime = 70;
    int roundTextTime = 0, roundSndTime = 0;
    int roundFightTextTime = 0, roundFightSndTime = 0;
    int roundCtrlTime = 0;
    int roundKOTextTime = 10, roundKOSndTime = 10;
    int roundSlowTime = 60;
    int roundOverWaitTime = 0;
    int roundOverHitTime = 10;
    int roundOverWinTime = 45;
    int roundWinTime = 60;
    int roundOverTime = 150;
};

struct ComboParams {
    Vec2i pos{10, 80};
    int startX = -40;
    int displayTime = 90;
    int counterFont = -1, counterBank = 0;
    bool counterShake = false;
    int textFont = 0, textBank = 0;
    Vec2i textOffset;
    std::string text = "%i Hit!";
};
