// The engine's own menus have fixed places for their texts; the starter game's fonts and motif must
// fit them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/host/display.h"
#include "game/hud/pause_menu.h"
#include "game/hud/training_menu.h"
#include "game/screens/options/pages.h"
#include "game/screens/title/title_menu.h"
#include "lib/gfx/page.h"
#include "tests/support/starter_game.h"

namespace {

// Where the current page holds something other than black, column by column.
struct Ink {
    // Both stay -1 on a black page.
    int left = -1, right = -1;
    int widestGap = 0;  // of blank columns between inked ones

    Ink() {
        const Page& page = VBufCurrent();
        // Blanks before the first ink and after the last are not counted as gaps. Ink in columns
        // 3, 4 and 8 gives left 3, right 8 and a widest gap of 3.
        for (int x = 0, blank = 0; x < page.width; ++x) {
            bool inked = false;
            for (int y = 0; y < page.height; ++y) inked = inked || page.Row(y)[x] != kBlack;
            if (!inked) {
                ++blank;
                continue;
            }
            if (left < 0) left = x;
            if (right >= 0) widestGap = std::max(widestGap, blank);
            right = x;
            blank = 0;
        }
    }
};

Ink InkOfRow(const OptionPage& options, int column, const PanelRow& row) {
    // The page is wiped first so that only this row is measured.
    std::ranges::fill(VBufCurrent().pixels, kBlack);
    PanelDrawRow(options.panel, column, 0, row, 0);
    // Builds a new Ink, whose constructor scans the page just drawn.
    return {};
}

// Each value that left and right reach, from the lowest up, and those that only the configuration
// file can set.
std::vector<std::string> ShownValues(const OptionRow& row) {
    const OptionValue& value = row.value;
    // Refers to the live setting, which the steps below change; it has to be put back before
    // returning. Both loops rely on a step at either limit returning the value unchanged.
    int& field = value.field(0);
    const int before = field;
    while (value.stepped(field, -1) != field) field = value.stepped(field, -1);
    std::vector<std::string> shown{value.shown(field)};
    while (value.stepped(field, 1) != field) {
        field = value.stepped(field, 1);
        shown.push_back(value.shown(field));
    }
    field = before;

    std::vector<int> fromTheFile;
    if (row.text == "Joystick Type") fromTheFile = {4, 5, 6, 7, 8, 20, 21, 22, 23};
    if (row.text == "If player KOed") fromTheFile = {2};
    // These are only turned into text and never stored in the setting.
    for (const int file : fromTheFile) shown.push_back(value.shown(file));
    return shown;
}

// A value stays clear of its row's text, and player 1's values of player 2's texts beside them,
// by more than the space between two words.
TEST(StarterMenus, ValuesOfTheOptionsStandApartFromTheTexts) {
    const StarterGame starterGame;
    Page page(kScreenWidth, kScreenHeight);
    VBufSelect(page);
    // The text has two words, so its widest gap is the space between them, provided that letters
    // stand closer together than words.
    const int wordSpace = InkOfRow(kInputPage, 1, {.text = "Joystick Type"}).widestGap;
    EXPECT_GT(wordSpace, 0);

    for (const OptionPage* options : {&kMainPage, &kInputPage, &kTeamPage}) {
        const OptionPanel& panel = options->panel;
        // Where the first column ends and, on a page with two, the second begins.
        const int columnEnd = panel.pos.x + panel.size.x / panel.columns;
        for (const OptionRow& row : options->rows) {
            if (!row.value.field) continue;
            // Text and value are drawn separately, since in a joint picture their inks could not
            // be told apart.
            const Ink text = InkOfRow(*options, 0, {.text = row.text});
            const Ink nextText = InkOfRow(*options, 1, {.text = row.text});
            if (panel.columns > 1) {
                EXPECT_GE(nextText.left, columnEnd);
            }
            for (const std::string& value : ShownValues(row)) {
                const Ink ink = InkOfRow(*options, 0, {.value = value});
                // Counts the blank columns in between: text ending at 40 and a value starting at
                // 50 leave 9. A value that draws nothing has left at -1 and fails here too.
                EXPECT_GT(ink.left - text.right - 1, wordSpace) << row.text << " " << value;
                EXPECT_LT(ink.right, columnEnd) << value;
                if (panel.columns > 1) {
                    EXPECT_GT(nextText.left - ink.right - 1, wordSpace) << value;
                }
            }
        }
    }
}

TEST(StarterMenus, TheTrainingMenuHoldsEveryValueInsideItsFrame) {
    for (const int doubleRes : {0, 4}) {
        const StarterGame starterGame(doubleRes);
        StarterGame::Begin({.sides = {{{.characters = {0}}, {.characters = {1}}}}});
        game->gameMode = GameMode::Training;
        game->menuChoicePlayer = 0;
        game->paused = true;
        TrainingMenuReset();
        const int scale = DisplayScale();
        EXPECT_EQ(scale, doubleRes == 0 ? 1 : 2);
        // A colour that marks untouched pixels. The page is filled with it before each drawing, so
        // anything that spills over the frame shows.
        const Rgb565 around = Rgb565FromUnits(4, 8, 4);
        const auto expectInsideTheFrame = [&] {
            Page& page = VBufCurrent();
            std::ranges::fill(page.pixels, around);
            PauseMenuDraw();
            // The corners belong to the frame and grow with the scale: at scale 2 they are 158, 58
            // and 482, 302. The two rings of the frame stay one pixel wide each.
            const Vec2i outer = Vec2i{79, 29} * scale, outerEnd = Vec2i{241, 151} * scale;
            // The frame's colours are read from its lower left corner, and every other pixel of
            // the two rings must then match them.
            const Rgb565 outerFrame = page.Row(outerEnd.y)[outer.x];
            const Rgb565 innerFrame = page.Row(outerEnd.y - 1)[outer.x + 1];
            EXPECT_NE(outerFrame, around);
            for (int y = 0; y < page.height; ++y) {
                for (int x = 0; x < page.width; ++x) {
                    const auto within = [&](int margin) {
                        return x >= outer.x + margin && x <= outerEnd.x - margin &&
                               y >= outer.y + margin && y <= outerEnd.y - margin;
                    };
                    const Rgb565 expected = !within(0)   ? around
                                            : !within(1) ? outerFrame
                                                         : innerFrame;
                    // Inside both rings the menu may draw what it likes.
                    if (within(2)) continue;
                    // Being in a lambda, a failed assertion ends only this scan and the test goes
                    // on with the next choice.
                    ASSERT_EQ(page.Row(y)[x], expected)
                        << x << "," << y << ": " << TrainingMenuGetLine(game->trainRow).value;
                }
            }
        };

        const KeySet& keys = game->keySets[kDefaultKeys];
        EXPECT_EQ(TrainingMenuRowCount(), 5);
        for (int page = 0; page < 3; ++page) {
            for (int row = 0; row < TrainingMenuRowCount(); ++row) {
                const int choices = row == 0 ? 1 : 8;  // as many as the longest row has
                for (int choice = 0; choice < choices; ++choice) {
                    expectInsideTheFrame();
                    if (row > 0) TrainingMenuKey(keys[kBtnRight]);
                }
                // After the last row this leads back to row 0, where the right key turns the page
                // instead of changing a value.
                TrainingMenuKey(keys[kBtnDown]);
            }
            TrainingMenuKey(keys[kBtnRight]);  // to the next page
        }
        // Three pages were turned, so the menu must have come round to the first.
        EXPECT_EQ(game->trainPage, 0);
        StarterGame::End();
    }
}

TEST(StarterMenus, TheTitleShowsEveryItemAboveItsBottomBar) {
    const StarterGame starterGame;
    const TitleLayout& title = motif.title;
    const int items = static_cast<int>(TitleVisibleItems().size());
    // The position check below covers the full menu only if no item is hidden.
    EXPECT_EQ(items, kTitleItemCount);
    EXPECT_GE(title.visibleItems, items);
    constexpr int kBottomBarTop = kScreenHeight - 7;
    // The last item lies items - 1 spacings below the first, so with three items it would be two
    // spacings down. Its bottom margin must still end above the bar.
    EXPECT_LT(title.menuPos.y + (items - 1) * title.itemSpacing.y + title.marginBottom,
              kBottomBarTop);
}

}  // namespace
