/*
 * Sets life, power, timer, wins or combo hits, draws a frame and checks where the pixels of a test
 * colour lie. The pieces of a layout are told apart by ink, so the rectangle around one colour
 * gives the place of a bar, icon or text, and kNowhere means it was not drawn. Each test builds
 * its FightScreen first, then loads or starts the arena, then changes the game. Values that move
 * over several ticks are also read directly from the player or the combo.
 */
#include "game/actors/combo.h"
#include "game/actors/services.h"
#include "game/hud/gauges.h"
#include "tests/hud/fight_screen.h"

using testing::ElementsAre;

namespace {

// The strips are 640 wide with the axis in the middle, so from column 100 they reach past both
// ends of the ranges used here, and clipping alone decides which columns show.
std::string Bar(std::string_view range) {
    return Format("p1.pos = 100,10\np1.range.x = %s\np1.front.spr = 1,0\np1.mid.spr = 1,1", range);
}

VBufClipRect Columns(int first, int last) { return {first, 10, last, 11}; }

// Leaves the shown values as the test has set them.
void DrawStill() {
    // DrawFrame runs a tick, which would otherwise move the shown values towards the real ones.
    game->slowPause = 1000;
    DrawFrame();
}

}  // namespace

TEST(Bars, LifeFillsFromTheFirstEndOfItsRange) {
    // The share is laid off from column 100 with both ends included: 500 of 1000 over 100 columns
    // gives 100 to 150, and 800 lets the red part go on from 151 to 180. One point of life still
    // shows a column, none shows nothing, and a maximum of zero must not be divided by. In the
    // last case 1,000,000,000 * 100 does not fit in 32 bits.
    const struct {
        const char* range;
        int front, red, most;
        VBufClipRect frontArea, midArea;
    } kCases[] = {
        {"0,100", 500, 800, 1000, Columns(100, 150), Columns(151, 180)},
        {"0,-100", 500, 800, 1000, Columns(50, 100), Columns(20, 49)},
        {"0,100", 1000, 1000, 1000, Columns(100, 200), kNowhere},
        {"0,100", 1, 1, 1000, Columns(100, 100), kNowhere},
        {"0,100", 0, 300, 1000, kNowhere, Columns(100, 130)},
        {"0,100", 0, 0, 0, kNowhere, kNowhere},
        {"0,100", 1'000'000'000, 0, 2'000'000'000, Columns(100, 150), kNowhere},
    };
    for (const auto& [range, front, red, most, frontArea, midArea] : kCases) {
        SCOPED_TRACE(Format("%s: %i, %i of %i", range, front, red, most));
        const FightScreen screen({{"Lifebar", Bar(range)}});
        Arena::Start();
        P(1).lifeBarFront = front;
        P(1).lifeBarRed = red;
        P(1).lifeMax = most;
        DrawStill();
        EXPECT_EQ(AreaOf(kFront), frontArea);
        EXPECT_EQ(AreaOf(kMid), midArea);
    }
}

TEST(Bars, PowerFillsItsShareOfTheColumns) {
    // The range 0,-99 covers 100 columns, 1 to 100, and the share is rounded down: 29 * 100 / 3000
    // is 0, so nothing shows, unlike the column that one point of life gets.
    const struct {
        int shown, most;
        VBufClipRect area;
    } kCases[] = {
        {1500, 3000, Columns(51, 100)},
        {3000, 3000, Columns(1, 100)},
        {29, 3000, kNowhere},
        {0, 0, kNowhere},
    };
    const FightScreen screen({{"Powerbar", Bar("0,-99")}});
    Arena::Start();
    for (const auto& [shown, most, area] : kCases) {
        P(1).powerBarShown = shown;
        P(1).powerMax = most;
        DrawStill();
        EXPECT_EQ(AreaOf(kFront), area) << shown;
    }
}

TEST(Bars, TheRedPartWaitsForTheFrontAndForTheEndOfTheHit) {
    const FightScreen screen({});
    Arena::Start();
    Player& player = P(1);
    const auto tick = [&](int count) {
        for (int i = 0; i < count; ++i) FightBarLifeTick(player);
        return std::array{player.lifeBarFront, player.lifeBarRed};
    };
    player.life = 700;
    EXPECT_THAT(tick(1), ElementsAre(1000 - 30 - 9, 1000));
    player.moveType = MoveType::BeingHit;
    // The front has arrived, but the hit is not over, so the red part still waits.
    EXPECT_THAT(tick(30), ElementsAre(700, 1000));
    player.moveType = MoveType::Idle;
    EXPECT_THAT(tick(1), ElementsAre(700, 970));
    player.life = 1000;
    EXPECT_THAT(tick(1), ElementsAre(740, 970));
    // From 740, seven more steps of 40 would reach 1020, so the front stops at the player's life,
    // and the red part is carried up with it.
    EXPECT_THAT(tick(7), ElementsAre(1000, 1000));
}

TEST(Bars, EachSideUsesTheLayoutOfItsTeamMode) {
    const auto both = [](int square) {
        return Format("p1.bg.spr = 2,%i\np2.bg.spr = 2,%i\np2.pos = 100,0\n", square, square);
    };
    const FightScreen screen(
        {{"Face", both(0)},
         {"Simul Face", both(1) + "p4.bg.spr = 2,1\np4.pos = 100,10"},
         {"Turns Face", both(2) + "p1.teammate.pos = 0,50\np1.teammate.ko.spr = 2,3"}},
        4);
    // Side one takes turns while side two fights as a pair, so a side that used the other's layout
    // would show up in the wrong ink or stretch an area. The squares of p2 and p4 cover rows 0 to
    // 3 and 10 to 13, hence one area from 0 to 13.
    Arena::TakeTurns(1);
    Arena::Start();
    DrawFrame();
    EXPECT_EQ(AreaOf(kSquare0), kNowhere);
    EXPECT_EQ(AreaOf(kSquare1), (VBufClipRect{100, 0, 103, 13}));
    EXPECT_EQ(AreaOf(kSquare2), (VBufClipRect{0, 0, 3, 3}));
    EXPECT_EQ(AreaOf(kSquare3), kNowhere);

    P(1).life = 0;
    TickUntil([] { return game->roundNo == 2 && game->roundState == RoundState::Fight; });
    DrawFrame();
    EXPECT_EQ(AreaOf(kSquare3), (VBufClipRect{0, 50, 3, 53}));
}

TEST(Bars, TheTimerShowsCountsOrOneSignForNoLimit) {
    // Counts are rounded down: 5999 / 60 is 99 and 59 / 60 is 0. Zero ticks per count must give
    // "0" without a division.
    const struct {
        int ticks, perCount;
        const char* text;
    } kCases[] = {{99 * 60 + 59, 60, "99"}, {59, 60, "0"}, {-1, 60, "o"}, {500, 0, "0"}};
    for (const auto& [ticks, perCount, text] : kCases) {
        // A display time of 2 keeps the text in the pool after the frame, where TextsOnShow looks
        // for it.
        const FightScreen screen({{"Time", "counter.font = 1,0\ncounter.displaytime = 2"}});
        Arena::Load();
        game->roundTimer = ticks;
        game->timeFramesPerCount = perCount;
        DrawFrame();
        EXPECT_THAT(TextsOnShow(), ElementsAre(text));
    }
}

TEST(Bars, WinIconsTellHowEachRoundWasWonUntilACounterTakesOver) {
    const FightScreen screen({{"WinIcon",
                               "useiconupto = 2\np1.pos = 50,10\np1.iconoffset = 10,0\n"
                               "p1.t.spr = 2,0\np1.suicide.spr = 2,1\n"
                               "p1.perfect.spr = 2,2\np1.perfect.offset = 0,5\n"
                               "p1.counter.font = 1,0,1"}});
    // Leaves room for three wins without ending the match.
    game->roundMatchWins = 5;
    Arena::Start();
    const auto winRound = [](int ownLife, int otherLife) {
        const int round = game->roundNo;
        PlayerSetLife(P(1), ownLife);
        PlayerSetLife(P(2), otherLife);
        // When neither life is zero, the round ends on time five ticks later, and the higher life
        // wins.
        game->roundTimer = 5;
        TickUntil([=] { return game->roundNo > round && game->roundState == RoundState::Fight; });
        DrawFrame();
    };
    winRound(900, 800);
    winRound(1000, 0);
    EXPECT_EQ(AreaOf(kSquare0), (VBufClipRect{50, 10, 53, 13}));
    // The second icon is one iconoffset further on, at 50 + 10, and the perfect mark lies over it,
    // 5 rows lower. The loser's life was set to zero without a blow, which shows as the suicide
    // icon.
    EXPECT_EQ(AreaOf(kSquare1), (VBufClipRect{60, 10, 63, 13}));
    EXPECT_EQ(AreaOf(kSquare2), (VBufClipRect{60, 15, 63, 18}));
    winRound(1000, 0);
    EXPECT_EQ(AreaOf(kSquare1), kNowhere);
    // The third win exceeds useiconupto, so one 3x5 digit standing on row 10 replaces the icons.
    EXPECT_EQ(AreaOf(kText), (VBufClipRect{50, 6, 52, 10}));
}

TEST(ComboCounter, SlidesInFromTheSecondHitOnAndIsMirroredForSideTwo) {
    for (const int side : {1, 2}) {
        const FightScreen screen(
            {{"Combo", "counter.font = 1,0\ntext.font = 1,0\ntext.text = %s\ntext.offset = 2,0"}});
        Arena::Start();
        FightComboAdd(side, 1);
        EXPECT_EQ(game->comboInfo[side - 1].shownCount, 0);
        FightComboAdd(side, 1199);
        EXPECT_EQ(game->comboInfo[side - 1].shownCount, 999);
        Tick();
        // The counter starts at -40 and is bound for 10, so the first step is an eighth of those
        // 50 columns, rounded down, plus one: 7.
        EXPECT_EQ(game->comboInfo[side - 1].x, -40 + 50 / 8 + 1);

        Tick(40);
        DrawFrame();
        const VBufClipRect area = AreaOf(kText);
        if (side == 1) {
            EXPECT_EQ(area, (VBufClipRect{10, 76, 10 + 3 * 3 + 2 + 6, 80}));
        } else {
            EXPECT_NEAR(area.x2, 319 - 10, 1);
        }
        Tick(70);
        EXPECT_EQ(game->comboInfo[side - 1].shownCount, 0);
    }
}

TEST(PauseBox, IsCentredOnEitherPage) {
    for (const int width : {320, 640}) {
        const FightScreen screen({});
        if (width == 640) FightScreen::UseLargePage();
        Arena::Start();
        game->paused = true;
        DrawFrame();
        // Only the centre depends on the page: the box stays 53 by 21 pixels, at columns 132 to
        // 184 or 292 to 344.
        EXPECT_EQ(AreaOfColor(Rgb565FromUnits(16, 20, 10)),
                  (VBufClipRect{width / 2 - 28, 26, width / 2 + 24, 46}));
    }
}
