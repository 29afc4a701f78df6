/*
 * Checks how screen elements are read from their keys, and how they are placed, layered, animated
 * and timed once the arena draws them. Pictures are found on the page by ink. Announcer texts are
 * read from the pool of system explods instead, so those tests can run without drawing.
 */
#include "game/hud/screen_elems.h"

#include "game/actors/explods.h"
#include "lib/base/txt.h"
#include "tests/hud/fight_screen.h"

using testing::ElementsAre;

namespace {

// Ends the round by the cause given, then waits until the win poses have lasted more than 60
// ticks, when the result text is on show.
void FinishRoundAs(RoundEnd end) {
    if (end == RoundEnd::KO) P(2).life = 0;
    if (end == RoundEnd::TimeOver) game->roundTimer = 1;
    TickUntil([] { return game->roundStateTime > 60 && game->roundState == RoundState::WinPoses; });
}

}  // namespace

TEST(ScreenElems, ASpriteHoldsOverAnActionAndThatOverAFont) {
    // Keys with a number missing do not count: "spr = 1" lets the action through, and "font = 1"
    // leaves no element, so its display time is not taken over either. Without a displaytime key,
    // a sprite gets 1 and an action -2.
    const struct {
        std::string keys;
        ScreenElemKind kind;
        int displayTime;
    } kCases[] = {
        {"e.font = 1,0\ne.anim = 5\ne.spr = 1,2", ScreenElemKind::Sprite, 1},
        {"e.font = 1,0\ne.anim = 5\ne.spr = 1", ScreenElemKind::Anim, -2},
        {"e.font = 1,0\ne.displaytime = 9", ScreenElemKind::Text, 9},
        {"e.font = 1\ne.displaytime = 9", ScreenElemKind::None, 0},
    };
    for (const auto& [keys, kind, displayTime] : kCases) {
        TxtDef def = TxtOpenText("[G]\n" + keys);
        // ScreenElemRead takes its keys from the group found here, so this has to come first.
        TxtFindGroup(def, "G");
        ScreenElem elem;
        ScreenElemRead(def, elem, "e");
        EXPECT_EQ(elem.kind, kind) << keys;
        EXPECT_EQ(elem.displayTime, displayTime) << keys;
    }
}

TEST(ScreenElems, KeepTheirLayoutOnTheLargePageAndTextItsSize) {
    for (const int scale : {1, 2}) {
        const FightScreen screen({{"Time",
                                   "pos = 100,20\nbg.spr = 2,2\nbg.offset = 15,-3\nbg.scale = 2,1\n"
                                   "counter.font = 1,0,1"},
                                  {"Face", "p1.pos = 30,40\np1.bg.anim = 1"}});
        if (scale == 2) FightScreen::UseLargePage();
        Arena::Start();
        // Three elements are drawn with a pool of two, which shows that they need not each hold a
        // slot at the same time.
        game->sysExplods = ExplodPoolNew(2);
        DrawFrame();
        const auto scaled = [=](int x, int y, int width, int height) {
            return VBufClipRect{x * scale, y * scale, (x + width) * scale - 1,
                                (y + height) * scale - 1};
        };
        // Position 100,20 plus offset 15,-3 gives 115,17, and the scale of 2,1 widens the 4-pixel
        // square to 8 by 4. The large page doubles all of these numbers.
        EXPECT_EQ(AreaOf(kSquare2), scaled(115, 17, 8, 4));
        EXPECT_EQ(AreaOf(kSquare0), scaled(30, 40, 4, 4));
        // The position is scaled but the glyphs are not: two of them, 3 wide and one column apart,
        // cover 7 columns and stand on row 20 * scale.
        EXPECT_EQ(AreaOf(kText),
                  (VBufClipRect{100 * scale, 20 * scale - 4, 100 * scale + 6, 20 * scale}));
    }
}

TEST(ScreenElems, AnActionRepeatsAndPlaysOnThroughSkippedFramesAndSuperPauses) {
    const FightScreen screen({{"Time", "bg.anim = 1"}});
    Arena::Start();
    // The pause outlasts the whole test, so every step of the action below happens during it.
    game->superPauseParams.time = 100;
    game->sysExplods = ExplodPoolNew(1);
    std::string shown;
    for (const bool drawn : {true, true, true, true, true, false, true, false, true}) {
        // DrawFrame leaves skipDraw set, so a plain Tick counts as a skipped frame.
        drawn ? DrawFrame() : Tick();
        shown += !drawn                         ? '-'
                 : AreaOf(kSquare0) != kNowhere ? '0'
                 : AreaOf(kSquare1) != kNowhere ? '1'
                                                : '?';
    }
    // The action lasts four ticks, two for each square. The skipped sixth and eighth frames still
    // use up a tick, so the ninth is back at the first square.
    EXPECT_EQ(shown, "00110-1-0");
}

TEST(ScreenElems, OnlyThoseOfLayerZeroAreBehindTheFighters) {
    for (const int layer : {0, 1, 2}) {
        const FightScreen screen(
            {{"Time", Format("pos = 145,200\nbg.spr = 2,0\nbg.layerno = %i", layer)}});
        Arena::Start();
        DrawFrame();
        // The square lies where a fighter's body covers it, so none of its pixels remain when it
        // is drawn first.
        EXPECT_EQ(AreaOf(kSquare0) == kNowhere, layer == 0);
    }
}

TEST(Announcer, ShowsEachTextAtItsTimeForItsTime) {
    const FightScreen screen({{"Round",
                               "round.time = 5\nround.default.font = 1,0\n"
                               "round.default.text = Round %%i\nround.default.displaytime = 20\n"
                               "round2.font = 1,0\nround2.text = not yet\n"
                               "fight.font = 1,0\nfight.displaytime = 3\n"
                               "KO.font = 1,0\nKO.time = 2\nKO.displaytime = 3"}});
    // After Load the round's intro is still ahead, so the first text to wait for is the round's.
    Arena::Load();
    game->skipDraw = true;
    const auto waitForText = [] { TickUntil([] { return !TextsOnShow().empty(); }); };
    const auto waitForNone = [] { return TickUntil([] { return TextsOnShow().empty(); }); };

    waitForText();
    EXPECT_THAT(TextsOnShow(), ElementsAre("Round 1"));
    EXPECT_EQ(game->introTicks, 5 + 2);
    // TickUntil returns the ticks it took: a display time of 20 is over on the 21st.
    EXPECT_EQ(waitForNone(), 21);
    waitForText();
    EXPECT_THAT(TextsOnShow(), ElementsAre("Fight!"));
    waitForNone();
    P(2).life = 0;
    game->roundOverWaitTime = 30;
    waitForText();
    EXPECT_THAT(TextsOnShow(), ElementsAre("K.O"));
    EXPECT_EQ(game->roundStateTime, 2 + 10 + 1);
}

TEST(Announcer, ResultTextsAreCheckedFormats) {
    // Each result supplies a fixed set of names, and whatever the format asks beyond that stays as
    // written. With one name, "%s%s%n%i" fills the first %s and keeps the rest, and a draw
    // supplies nothing, so its %i stays.
    const struct {
        size_t fighters;
        RoundEnd end;
        const char *element, *format, *text;
    } kCases[] = {
        {2, RoundEnd::KO, "win", "%s wins", "p1 wins"},
        {2, RoundEnd::KO, "win", "%s%s%n%i", "p1%s%n%i"},
        {3, RoundEnd::KO, "win2", "%s and %s", "p1 and p3"},
        {2, RoundEnd::TimeOver, "draw", "%i draws", "%i draws"},
    };
    for (const auto& [fighters, end, element, format, text] : kCases) {
        const FightScreen screen(
            {{"Round", Format("%s.font = 1,0\n%s.text = %s", element, element, format)}}, fighters);
        Arena::Start();
        FinishRoundAs(end);
        EXPECT_THAT(TextsOnShow(), ElementsAre(text));
    }
}
