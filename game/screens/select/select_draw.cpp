/*
 * Paints one frame of the select screen from the session's state. SelectDraw works from back to
 * front: background layer 0, faces, grid, flashes, cursors, names, stage line, team menus and
 * title, then background layer 1 and the messages on top. DrawBackLayer has to come first, as it
 * leaves the fine page selected for the rest. Blinking follows the session's fade clock.
 */
#include "game/screens/select/select_draw.h"

#include "game/hud/screen_elems.h"
#include "game/screens/drawing.h"
#include "game/screens/motif.h"
#include "game/screens/select/session.h"
#include "game/world/game_vars.h"
#include "lib/gfx/filters.h"
#include "lib/gfx/primitives.h"

namespace {

using Cursor = TeamPicker::Cursor;

// Indexed by the number of the MenuChoice, so the order must match that enum.
constexpr std::string_view kModeTitles[] = {
    "Arcade",   "Versus Mode",          "Team Arcade",   "Team Versus", "Team Cooperative",
    "Survival", "Survival Cooperative", "Training Mode", "Watch Mode",
};

const SelectInfo& info = motif.select;

void Show(const ScreenElem& elem, Vec2i at) { ScreenElemShowSystem(elem, at, kAnyElemLayer); }

const TextStyle& ChoiceStyle(const ChoiceFonts& fonts, bool active, int tick) {
    // Each active style lasts two ticks: 0 and 1 use the first, 2 and 3 the second, 4 the first
    // again.
    return active ? fonts.active[tick / 2 % 2] : fonts.resting;
}

Vec2i CellCorner(int cell) {
    // The remainder is the column and the quotient the row. With 5 columns, cell 12 is column 2,
    // row 2; for cells of 27 by 27 with a spacing of 2, that is 58 right of and below info.pos.
    return info.pos + Vec2i{cell % info.columns * (info.cellSize.x + info.cellSpacing),
                            cell / info.columns * (info.cellSize.y + info.cellSpacing)};
}

// Parallax exists only at single size, so this layer is drawn small and then doubled.
void DrawBackLayer(BG& background) {
    DisplaySelectPage(Detail::Plain);
    BGSetScale(background, 1);
    BGDrawLayer(background, 0);
    DisplaySelectPage(Detail::Fine);
    if (DisplayScale() > 1) GfxFilterPixelDouble(*game->screenPage, VBufCurrent());
}

void DrawFrontLayer(BG& background) {
    BGSetScale(background, DisplayScale());
    BGDrawLayer(background, 1);
}

void DrawGrid() {
    for (int index = 0; const SelectCell& cell : game->selectCells) {
        const Vec2i corner = CellCorner(index++);
        if (cell.charIndex != kEmptyCell || info.showEmptyBoxes) Show(info.cellBg, corner);
        if (cell.charIndex == kRandomCell) Show(info.cellRandom, corner + info.portrait.pos);
        ScreenDrawPortrait(cell, kSmallPortrait, info.portrait, corner);
    }
}

void DrawFace(const TeamPicker& picker, const SelectSideLayout& layout) {
    // The last cursor is the one that may still be moving, as in MovingCursor, so the face shows
    // the newest choice.
    ScreenDrawPortrait(game->selectCells[picker.Cursors().back().shownCell], kLargePortrait,
                       layout.face);
}

// The layout goes unused here and in DrawConfirmedCursors; it is there so that both fit the
// function pointer SelectDraw loops with.
void DrawFlash(const TeamPicker& picker, const SelectSideLayout&) {
    if (picker.FlashTicks() == 0) return;
    // White when first drawn, one tick into the flash.
    const int level = 255 * picker.FlashTicks() / (TeamPicker::kFlashTicks - 1);
    // The fill works in page pixels, so motif coordinates are scaled by hand. Its far corner is
    // part of the area, hence the - 1 below: a cell 27 wide at scale 2 covers from.x to from.x +
    // 53.
    const Vec2i from = CellCorner(picker.FlashCell()) * DisplayScale();
    const Vec2i to = from + info.cellSize * DisplayScale();
    VBufFillAdd(from.x, from.y, to.x - 1, to.y - 1, Rgb565FromBytes(level, level, level));
}

void DrawConfirmedCursors(const TeamPicker& picker, const SelectSideLayout&) {
    // The picture goes by the cursor's inputSet and not by the team's side, as one player may pick
    // for both sides.
    for (const Cursor& cursor : picker.Cursors()) {
        if (cursor.confirmed)
            Show(info.sides[cursor.inputSet].doneCursor, CellCorner(cursor.shownCell));
    }
}

const Cursor* MovingCursor(const SelectSession::Side& side) {
    // Null when the side has no picker or its last cursor is confirmed. The pointer leads into the
    // picker's own list, so use it only while drawing this frame.
    return side.picker && !side.picker->Cursors().back().confirmed ? &side.picker->Cursors().back()
                                                                   : nullptr;
}

void DrawMovingCursors(const SelectSession& session) {
    std::array cursors{MovingCursor(session.Sides()[0]), MovingCursor(session.Sides()[1])};
    // Two cursors on one cell would cover each other, so they take turns: side 0's is left out in
    // ticks 0 to 3, side 1's in 4 to 7.
    if (info.cursorBlink && cursors[0] && cursors[1] &&
        cursors[0]->shownCell == cursors[1]->shownCell) {
        cursors[session.Fade().Tick() / 4 % 2] = nullptr;
    }
    for (const Cursor* cursor : cursors) {
        if (cursor) Show(info.sides[cursor->inputSet].activeCursor, CellCorner(cursor->shownCell));
    }
}

void DrawNames(const TeamPicker& picker, const SelectSideLayout& layout) {
    Vec2i at = layout.nameOffset;
    for (const Cursor& cursor : picker.Cursors()) {
        const SelectCell& cell = game->selectCells[cursor.shownCell];
        ScreenPrint(cell.charIndex == kRandomCell ? std::string_view("Random") : cell.displayName,
                    layout.nameFont, at);
        at.y += kNameSpacing;
    }
}

void DrawStageLine(const StagePicker& stage, int tick) {
    const std::string text = stage.number == 0 ? "Stage: Random"
                                               : Format("Stage %i: %s", stage.number,
                                                        game->stageList[stage.number - 1].name);
    ScreenPrint(text, ChoiceStyle(info.stageFonts, !stage.chosen, tick), info.stagePos);
}

void DrawMemberIcons(const TeamMenu::Item& item, const TeamMenuLayout& layout, Vec2i at) {
    if (item.shape.mode == TeamMode::Single) return;
    // Every place up to the item's limit is drawn: 3 members with a limit of 4 show three full
    // icons and one empty.
    for (int member = 0; member < item.most; ++member) {
        Show(member < item.shape.members ? layout.valueIcon : layout.valueEmptyIcon,
             at + layout.valueSpacing * member);
    }
}

void DrawTeamMenu(const TeamMenu& menu, int side, int tick) {
    const TeamMenuLayout& layout = info.sides[side].teamMenu;
    // humanSide counts from 1. While it is 0, both menus carry the self title; at 1, the menu of
    // side 1 gets the enemy title.
    const bool forEnemy = game->humanSide != 0 && game->humanSide != side + 1;
    Show(layout.bg, layout.pos);
    Show(forEnemy ? layout.enemyTitle : layout.selfTitle, layout.pos);

    Vec2i at = layout.pos + layout.itemOffset;
    for (const TeamMenu::Item& item : menu.Items()) {
        // Compares addresses, so Items and Selected must refer to the same objects; with a copied
        // list no item would show as selected.
        const bool selected = &item == &menu.Selected();
        if (selected) Show(layout.itemCursor, at);
        ScreenPrint(item.text, ChoiceStyle(layout.itemFonts, selected, tick), at);
        DrawMemberIcons(item, layout, at);
        at += layout.itemSpacing;
    }
}

}  // namespace

void SelectDraw(const SelectSession& session) {
    const int tick = session.Fade().Tick();
    const auto forEachPicker = [&](void (*draw)(const TeamPicker&, const SelectSideLayout&)) {
        for (const int side : {0, 1}) {
            if (const auto& picker = session.Sides()[side].picker) draw(*picker, info.sides[side]);
        }
    };

    DrawBackLayer(*motif.selectBG);
    forEachPicker(DrawFace);
    DrawGrid();
    forEachPicker(DrawFlash);
    forEachPicker(DrawConfirmedCursors);
    DrawMovingCursors(session);
    forEachPicker(DrawNames);
    if (session.Stage()) DrawStageLine(*session.Stage(), tick);
    for (const int side : {0, 1}) {
        if (const auto& menu = session.Sides()[side].menu) DrawTeamMenu(*menu, side, tick);
    }
    ScreenPrint(kModeTitles[static_cast<int>(session.Mode())], info.titleFont, info.titleOffset);
    DrawFrontLayer(*motif.selectBG);
    ScreenDrawMessages();
}
