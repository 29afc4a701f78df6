/*
 * Draws one of two things over a paused match, depending on whether the training menu is open. The
 * menu asks for its row count and then for each row's label and value, marks the selected row by
 * color, and changes no setting itself.
 */
#include "game/hud/pause_menu.h"

#include "game/host/display.h"
#include "game/hud/training_menu.h"
#include "game/world/game_vars.h"
#include "lib/gfx/primitives.h"

namespace {

constexpr Rgb565 kGrey = Rgb565FromUnits(24, 48, 24);
constexpr Rgb565 kYellow = Rgb565FromUnits(31, 63, 0);
constexpr Rgb565 kPaleYellow = Rgb565FromUnits(31, 63, 25);

// A double frame, with the page showing through at half its brightness.
void DrawBox(Vec2i from, Vec2i to, Rgb565 tint) {
    VBufRect(from.x, from.y, to.x, to.y, Rgb565FromUnits(16, 20, 10));
    VBufRect(from.x + 1, from.y + 1, to.x - 1, to.y - 1, Rgb565FromUnits(30, 48, 24));
    VBufFillAddHalf(from.x + 2, from.y + 2, to.x - 2, to.y - 2, tint);
}

// It fits its text, so it has the same size on either page.
void DrawPauseBox() {
    // On a page 320 wide, x is 158 and the box runs from 132 to 184.
    const int x = VBufCurrent().width / 2 - 2;
    DrawBox({x - 26, 26}, {x + 26, 46}, Rgb565FromUnits(3, 0, 0));
    FontPrint("PAUSED", game->font6x9.get(), {x, 40}, kAlignCenter, kWhite);
}

void PrintShadowed(std::string_view text, Vec2i position, int alignment, Rgb565 color) {
    // Positions are scaled to the page, but the shadow's offset stays one pixel. The shadow goes
    // first so that the text covers it.
    const Vec2i at = position * DisplayScale();
    FontPrint(text, game->font6x9.get(), at + Vec2i{1, 1}, alignment, kBlack);
    FontPrint(text, game->font6x9.get(), at, alignment, color);
}

void TrainingMenuDraw() {
    DrawBox(Vec2i{79, 29} * DisplayScale(), Vec2i{241, 151} * DisplayScale(),
            Rgb565FromUnits(0, 0, 3));
    PrintShadowed("Training Menu", {159, 40}, kAlignCenter, kWhite);
    // The count is 0 without a dummy, which keeps TrainingMenuGetLine from being called when it
    // has nobody to read from.
    for (int row = 0; row < TrainingMenuRowCount(); ++row) {
        const TrainingMenuLine line = TrainingMenuGetLine(row);
        const bool selected = row == game->trainRow;
        const int y = 60 + 20 * row;
        PrintShadowed(line.label, {90, y}, kAlignLeft, selected ? kWhite : kGrey);
        PrintShadowed(line.value, {180, y}, kAlignLeft, selected ? kPaleYellow : kYellow);
    }
}

}  // namespace

void PauseMenuDraw() {
    if (game->trainMenuOpen) {
        TrainingMenuDraw();
    } else {
        DrawPauseBox();
    }
}
