/*
 * Feeds presses to the options menu, the key assignment and the training menu, one tick per press,
 * and checks the settings they leave in the shared game state. The options menu also answers with
 * a Request saying what should happen next, which the tests compare as well. The menus change game
 * directly, so a test sets its starting values before it sends presses.
 */
#include <algorithm>

#include "game/host/controls.h"
#include "game/hud/training_menu.h"
#include "game/screens/options/key_config.h"
#include "game/screens/options/options_menu.h"
#include "game/screens/options/options_screen.h"
#include "lib/gfx/font.h"
#include "lib/gfx/page.h"
#include "tests/screens/screens.h"

namespace {

using Options = Screens;
using Request = OptionsMenu::Request;

TEST_F(Options, StepsEachValueWithinItsRange) {
    const struct {
        int row, from;
        const char *presses, *shown;
    } kCases[] = {
        {0, 4, "ll", "Easy 2"},  {0, 5, "r", "Hard 6"},  {0, 8, "r", "Hard 8"},
        {1, 40, "ll", "30%"},    {1, 290, "rr", "300%"}, {2, 80, "r", "99"},
        {2, 80, "rrr", "None"},  {2, -1, "ll", "80"},    {2, 40, "ll", "20"},
        {3, 0, "lll", "Slow 3"}, {3, 9, "r", "Fast 9"},  {4, 1, "ll", "Off"},
        {5, 99, "RR", "Max"},
    };
    for (const auto& [row, from, presses, shown] : kCases) {
        const OptionValue& value = kMainPage.rows[row].value;
        // The presses walk down to the row and then change it. Ranges stop at their ends, and
        // steps can be uneven: row 2 goes from 80 to 99 and then to None, which is stored as -1.
        value.field(0) = from;
        OptionsMenu menu;
        Feed(menu, std::string(row, 'd') + presses);
        EXPECT_EQ(value.shown(value.field(0)), shown) << kMainPage.rows[row].text;
    }
}

// A row's text begins at its column's left edge, and its value ends at the page's value column.
TEST_F(Options, LinesTheRowsUpInTheirColumns) {
    WriteFile("data/block.fnt", BlockFontFile());
    game->font6x9 = FontLoad("data/block.fnt");
    Page page(kScreenWidth, kScreenHeight);
    // Draws one row on a black page and returns the first and last inked column on the line just
    // above the panel's pos.y, or -1 twice if that line is blank.
    const auto inkFrom = [&](const OptionPage& options, int column, const PanelRow& row) {
        std::ranges::fill(page.pixels, kBlack);
        PanelDrawRow(options.panel, column, 0, row, 0);
        std::vector<int> columns;
        for (int x = 0; x < page.width; ++x) {
            if (page.pixels[(options.panel.pos.y - 1) * page.width + x] != kBlack) {
                columns.push_back(x);
            }
        }
        return columns.empty() ? std::pair{-1, -1} : std::pair{columns.front(), columns.back()};
    };
    const struct {
        const OptionPage& page;
        int column, textLeft, valueRight;
    } kCases[] = {
        {kMainPage, 0, 69, 69 + 180},
        {kInputPage, 0, 29, 29 + 130},
        {kInputPage, 1, 29 + 130, 29 + 260},
        {kTeamPage, 0, 49, 49 + 220},
    };
    VBufSelect(page);
    for (const auto& [options, column, textLeft, valueRight] : kCases) {
        EXPECT_EQ(inkFrom(options, column, {.text = "Life"}).first, textLeft)
            << options.panel.title;
        EXPECT_EQ(inkFrom(options, column, {.value = "Disabled"}).second, valueRight)
            << options.panel.title << " " << column;
    }
}

TEST_F(Options, RestoresDefaultsOnlyOnYes) {
    game->difficulty = 8;
    OptionsMenu menu;
    // Two ups wrap from the first row to the one before the last. The question opens on No:
    // confirming that, moving to Yes and back, or pressing Esc on Yes leaves the 8 in place, and
    // Esc closes the question but not the menu.
    EXPECT_EQ(Feed(menu, "uuaaarlaar!"), Request::Stay);
    EXPECT_EQ(game->difficulty, 8);
    Feed(menu, "ara");
    EXPECT_EQ(game->difficulty, 4);
    EXPECT_EQ(Feed(menu, "da"), Request::Leave);
}

TEST_F(Options, OpensItsPagesAndComesBackToTheSameRow) {
    game->noJoy = true;
    OptionsMenu menu;
    Feed(menu, "d");
    menu.Tick(Key(kKeyF2));
    Feed(menu, "ddauurdr!r");
    EXPECT_EQ(game->team1VS2Life, 210);
    EXPECT_EQ(game->teamLoseOnKO, 1);
    // The last r acts on the life row, where the cursor stood before F2 opened the page.
    EXPECT_EQ(game->lifePercent, 110);

    menu.Tick(Key(kKeyF1));
    // F2 asks for pad configuration once a pad is enabled; until then the menu stays.
    EXPECT_EQ(menu.Tick(Key(kKeyF2)), Request::Stay);
    Feed(menu, "DR");
    EXPECT_THAT(game->joyEnabled, testing::ElementsAre(false, true));
    EXPECT_EQ(menu.Tick(Key(kKeyF2)), Request::ConfigurePads);
    EXPECT_EQ(Feed(menu, "a"), Request::ConfigureKeys);
}

TEST_F(Options, TheBackgroundStandsStillWhileFramesAreSkipped) {
    ASSERT_TRUE(Load());
    BGReset(*motif.optionBG);
    game->speedUp = true;
    game->skipMode = 1;  // every other frame is drawn
    int frames = 0;
    OptionsBackdrop().Run([&](const FrameInput&) { return ++frames < 6; }, [](int) {});
    EXPECT_EQ(motif.optionBG->tick, 3);
}

TEST_F(Options, AssignsKeysInTurnAndTakesThemBackOnEsc) {
    const auto configure = [](std::initializer_list<int> keys) {
        KeyConfig config(KeyConfig::Device::Keyboard);
        for (const int key : keys) {
            // An Esc inside the list comes during an assignment: it takes the new keys back and
            // the screen goes on. The Esc after the loop closes the screen.
            EXPECT_TRUE(config.Tick(Key(key)) && config.Tick(Key(key | kDeviceRelease)));
        }
        EXPECT_FALSE(config.Tick(Key(kKeyEsc)));
    };
    const KeySet& keys = game->keySets[kKeyboardKeys + 1];
    // Keys are asked for in a different order than they are stored: 17, 18 and 19 land at indices
    // 3, 4 and 2. Space leaves a button without a key. The spare is copied before configuring
    // because keys refers to the live set.
    const KeySet assigned{
        0, 16, 19, 17, 18, 20, 21, kNoKey, 23, 24, 25, kKeyEnter, keys[kBtnSpare]};
    configure({kKeyF2, 16, 17, 18, 19, 20, 21, kKeySpace, 23, 24, 25, kKeyEnter});
    EXPECT_EQ(keys, assigned);
    configure({kKeyRight, kKeyEnter, 30, 31, kKeyEsc});
    EXPECT_EQ(keys, assigned);
    configure({kKeyF4});
    EXPECT_EQ(keys[kBtnC], 156);
}

TEST_F(Options, AssignsPadButtonsToThePadsInUse) {
    game->joyEnabled = {true, false};
    KeyConfig config(KeyConfig::Device::Pad);
    for (const int key : {kKeyF3, kKeyF4}) config.Tick(Key(key));
    for (const int pad : {int{kPadDown}, int{kPadFirstButton}, 14}) config.Tick({.pad = pad});
    config.Tick(Key(kKeyEsc));
    EXPECT_EQ(game->keySets[kPadKeysInUse][kBtnUp], 14);
    EXPECT_EQ(game->keySets[kPadKeys + 1][kBtnStart], 43);
    // Player 2's pad is switched off, so the set in use has no code although 43 is stored for it.
    EXPECT_EQ(game->keySets[kPadKeysInUse + 1][kBtnStart], kNoPadCode);
}

TEST_F(Options, TheTrainingMenuSetsUpTheDummyWhilePaused) {
    Arena::Start();
    game->gameMode = GameMode::Training;
    // press takes its scan codes from this table, so the game's default keys have to match it.
    game->keySets[kDefaultKeys] = kDefaultKeySets[0];
    TrainingMenuReset();
    const auto press = [](std::initializer_list<Button> buttons) {
        for (const Button button : buttons) {
            if (TrainingMenuKey(kDefaultKeySets[0][button])) return true;
        }
        return TrainingMenuKey(0);
    };
    EXPECT_FALSE(press({kBtnA}));

    game->paused = true;
    EXPECT_FALSE(press({kBtnUp, kBtnLeft, kBtnUp, kBtnRight, kBtnRight}));
    EXPECT_EQ(P(2).trainButtonJam, 7);
    EXPECT_EQ(P(2).trainMaxDist, 150);
    EXPECT_EQ(P(2).trainMinDist, 100);
    EXPECT_TRUE(P(2).aiControlled);

    // Starting at level 8 lets a single step right show that the level comes round to 1.
    P(2).aiLevel = 8;
    press({kBtnDown, kBtnDown, kBtnRight, kBtnDown, kBtnRight});
    EXPECT_EQ(P(2).aiLevel, 1);
    press({kBtnDown, kBtnRight});
    EXPECT_FALSE(P(2).aiControlled);
    EXPECT_TRUE(press({kBtnB}));
}

}  // namespace
