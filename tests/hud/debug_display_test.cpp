/*
 * Calls the debug drawing directly on a cleared page and finds its output by colour. Boxes are
 * checked by their edges and one inner pixel, the text by the last row that a colour reaches.
 */
#include "game/hud/debug_display.h"

#include "game/actors/lifecycle.h"
#include "game/actors/services.h"
#include "lib/gfx/primitives.h"
#include "tests/hud/fight_screen.h"

namespace {

TEST(DebugDisplay, BoxesAreMirroredAndKeepTheirPlaceOnTheLargePage) {
    constexpr Rgb565 kRed = Rgb565FromUnits(31, 0, 0);
    for (const int scale : {1, 2}) {
        const FightScreen screen({});
        if (scale == 2) FightScreen::UseLargePage();
        Arena::Start();
        PlayerChangeAnim(P(2), 200);
        Tick();
        for (const ClsnDisplay display : {ClsnDisplay::Outlines, ClsnDisplay::Filled}) {
            // The page is cleared for each display mode, so that red left by the outlines cannot
            // pass for a filling.
            game->clsnDisplay = display;
            VBufClear(kBlack);
            DebugDrawBoxes();
            const VBufClipRect area = AreaOfColor(kRed);
            EXPECT_EQ(area.y1, 140 * scale);
            EXPECT_EQ(area.y2, 160 * scale);
            EXPECT_NEAR(area.x2, 170 * scale, 1) << "it ends at the owner's body box";
            const int inside = 155 * scale;
            // This pixel lies within the box, away from its edges, so it is red just when the box
            // is filled.
            EXPECT_EQ(VBufCurrent().Row(inside)[inside] == kRed, display == ClsnDisplay::Filled);
        }
    }
}

TEST(DebugDisplay, MarksBorrowedStatesAndStopsAtADisabledPlayer) {
    constexpr Rgb565 kYellow = Rgb565FromUnits(31, 63, 15);
    const FightScreen screen({});
    Arena::Start();
    game->debugMode = true;
    game->debugSlot = 1;
    const auto lastRowOf = [](Rgb565 color) {
        VBufClear(kBlack);
        DebugDrawText();
        return AreaOfColor(color).y2;
    };
    EXPECT_EQ(lastRowOf(kWhite), 223);

    P(1).customStates = P(2).states;
    P(1).customStateOwner = 2;
    // The mark for borrowed states takes the bottom line, so white text now ends 7 rows higher, at
    // 216.
    EXPECT_EQ(lastRowOf(kYellow), 223);
    EXPECT_EQ(lastRowOf(kWhite), 216);

    PlayerEnableSet(1, false);
    // With the player disabled the text breaks off earlier, and white ends at row 201.
    EXPECT_EQ(lastRowOf(kWhite), 201);
}

}  // namespace
