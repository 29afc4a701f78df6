/*
 * Moves cursors over the select grid, using the size and rules in the motif and the cells the game
 * holds. Cell indices become column and row for the arithmetic and are turned back for the caller.
 */
#include "game/screens/select/grid.h"

#include "game/screens/motif.h"
#include "game/screens/screen.h"
#include "game/world/game_vars.h"
#include "lib/base/random.h"

namespace {

bool InGrid(Vec2i at) {
    return at.x >= 0 && at.x < motif.select.columns && at.y >= 0 && at.y < motif.select.rows;
}

int CellAt(Vec2i at) { return at.y * motif.select.columns + at.x; }

}  // namespace

int SelectStartCell(int side) {
    const Vec2i start = motif.select.sides[side].startCell;
    return InGrid(start) ? CellAt(start) : game->charList.front().cellIndex;
}

int SelectMoveCursor(int cell, MenuPress press) {
    const SelectInfo& info = motif.select;
    const Vec2i step{MenuStepRight(press), MenuStepDown(press)};
    Vec2i at{cell % info.columns, cell / info.columns};
    // Passes over empty cells unless moveOverEmptyBoxes is set. Coming back to the start ends the
    // loop, so a line with nothing else in it, or a press without a direction, leaves the cursor
    // in place.
    do {
        at += step;
        if (!InGrid(at) && !info.wrapping) return cell;
        at = {MenuWrap(at.x, 0, info.columns), MenuWrap(at.y, 0, info.rows)};
    } while (CellAt(at) != cell && !info.moveOverEmptyBoxes &&
             game->selectCells[CellAt(at)].charIndex == kEmptyCell);
    return CellAt(at);
}

int SelectRandomCell(int cell) {
    const int count = static_cast<int>(game->charList.size());
    const int last = game->selectCells[cell].charIndex;
    // A step of 1 to count - 1 cannot land on the last character again: from 3 of 5, it gives 4,
    // 0, 1 or 2.
    const int next =
        last < 0 ? RandomBelow(count) : MenuWrap(last, 1 + RandomBelow(count - 1), count);
    return game->charList[next].cellIndex;
}
