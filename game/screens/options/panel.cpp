/*
 * Draws a framed panel and its rows of text, in one column or in one for each player. Frame,
 * headings and rows are placed relative to the first row's text, while the title keeps a fixed
 * place on the screen. The panel has to be drawn before its rows, which its fill would otherwise
 * cover.
 */
#include "game/screens/options/panel.h"

#include "game/screens/drawing.h"
#include "game/world/game_vars.h"
#include "lib/gfx/primitives.h"

namespace {

constexpr Rgb565 kDimmedColor = Rgb565FromUnits(12, 24, 12);
constexpr Rgb565 kHintColor = Rgb565FromUnits(8, 52, 8);

int ColumnWidth(const OptionPanel& panel) { return panel.size.x / panel.columns; }

}  // namespace

void PanelDraw(const OptionPanel& panel) {
    const Vec2i from = panel.pos - Vec2i{15, 14};
    const Vec2i to = panel.pos + panel.size + Vec2i{14, -1};
    VBufFillSub(from.x, from.y, to.x, to.y, Rgb565FromUnits(16, 24, 8));
    VBufRectSub(from.x - 1, from.y - 1, to.x + 1, to.y + 1, Rgb565FromUnits(8, 12, 4));

    const Font* font = game->font6x9.get();
    FontPrint(panel.title, font, {kScreenCentreX, 20}, kAlignCenter, kWhite);
    if (panel.columns == 1) return;
    for (const int player : {0, 1}) {
        // Centres each heading over its column: with columns 130 wide, at 65 and 195.
        const Vec2i at = panel.pos + Vec2i{ColumnWidth(panel) * (2 * player + 1) / 2, -3};
        FontPrint(player == 0 ? "PLAYER 1" : "PLAYER 2", font, at, kAlignCenter, kWhite);
    }
}

void PanelDrawRow(const OptionPanel& panel, int column, int row, const PanelRow& content,
                  int tick) {
    const int width = ColumnWidth(panel);
    const Vec2i at = panel.pos + Vec2i{column * width, row * panel.rowHeight};
    if (content.selected) ScreenDrawPulse(at + Vec2i{-5, -10}, at + Vec2i{width + 4, 3}, tick);

    // The last column has no neighbour to keep clear of: at width 130 and gutter 18, values end at
    // 112 in the first column and at 130 in the second.
    const int gutter = column + 1 < panel.columns ? panel.gutter : 0;
    const Vec2i valueAt = at + Vec2i{width - gutter, 0};
    const Font* font = game->font6x9.get();
    const Rgb565 color = content.dimmed ? kDimmedColor : content.selected ? kWhite : kMenuGrey;
    FontPrintLeft(content.text, font, at, color);
    FontPrint(content.value, font, valueAt, kAlignRight, color);
    // Shares the value's place, so a row with both would print one over the other.
    FontPrint(content.hint, font, valueAt, kAlignRight, kHintColor);
}
