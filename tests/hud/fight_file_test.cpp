/*
 * Loads fight files that are broken in one place each and compares the error text, then checks
 * settings that are worked out from other keys or limited. The FightScreen writes a complete
 * data/fight.def and its files first, and the tests start from those.
 */
#include "game/hud/fight_data.h"
#include "tests/hud/fight_screen.h"

TEST(FightFile, NamesWhatItLacks) {
    const struct {
        std::string text, replacement, error;
    } kCases[] = {
        {"[Files]", "[Other]", "Missing files info"},
        {"common.snd", "other", "Can't read Files|common.snd"},
        {"screen.sff", "absent.sff", "Can't find file absent.sff"},
        {"screen.sff", "beep.snd", "Can't read beep.snd"},
        {"fightfx.sff = box.sff", "fightfx.sff = beep.snd", "Can't load beep.snd"},
        {"block.fnt", "box.sff", "Can't read font box.sff"},
        {"[Simul Lifebar]", "[Other]", "Missing simul lifebar info"},
        {"[WinIcon]", "[Other]", "Missing winicon info"},
    };
    const FightScreen screen({});
    const std::string whole = ReadFile("data/fight.def");
    for (const auto& [text, replacement, error] : kCases) {
        // Each case edits a fresh copy of the whole file, so faults do not add up. The text must
        // occur in it, since replace throws when find has returned npos.
        WriteFile("data/fight.def",
                  std::string(whole).replace(whole.find(text), text.size(), replacement));
        EXPECT_FALSE(FightDataLoad("data/fight.def"));
        EXPECT_EQ(errorText, error);
    }
}

TEST(FightFile, DerivesValuesFromOthers) {
    const FightScreen screen({{"Round",
                               "KO.time = 20\nover.hittime = 40\nround.time = 7\n"
                               "fight.time = 5\nfight.sndtime = 9"},
                              {"WinIcon", "useiconupto = 12"}});
    EXPECT_EQ(game->roundKOTextTime, 30);
    EXPECT_EQ(game->roundKOSndTime, 30);
    // No sound time was added for the round, so it follows round.time, while fight.sndtime wins
    // over fight.time below.
    EXPECT_EQ(game->roundSndTime, 7);
    EXPECT_EQ(game->roundFightSndTime, 9);
    // The 12 asked for is limited to 9.
    EXPECT_EQ(game->fightData->useIconUpTo, 9);
    EXPECT_EQ(game->fightFonts[2], game->font4x6);
}
