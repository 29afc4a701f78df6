/*
 * Fills the select screen's layout from the motif's keys, then sizes the game's cell table to
 * match. SelectInfoRead takes the general keys itself and hands narrower groups to the helpers for
 * the stage line and for each side, whose reader passes on those of the team menu. The table comes
 * last because it needs the rows and columns that ReadGrid has settled.
 */
#include "game/screens/select/layout.h"

#include <algorithm>

#include "game/world/game_vars.h"
#include "lib/base/error.h"

namespace {

// Limit on rows times columns, 131072, checked before the cell table is allocated.
constexpr int64_t kMostCells = 1 << 17;

// The three styles share the alignment of the one that `aligned` is.
void AlignAlike(ChoiceFonts& fonts, const TextStyle& aligned) {
    // `aligned` is itself one of the three, so one of these assignments just writes back its own
    // value.
    fonts.resting.align = fonts.active[0].align = fonts.active[1].align = aligned.align;
}

void ReadGrid(const MotifKeys& keys, SelectInfo& info) {
    keys.Read("rows", info.rows);
    keys.Read("columns", info.columns);
    // One bad dimension clears both, so two negatives cannot pass as a positive count: -2 by -3
    // would give 6 cells.
    if (info.rows <= 0 || info.columns <= 0) info.rows = info.columns = 0;
    keys.Read("wrapping", info.wrapping);
    keys.Read("pos", info.pos);
    keys.Read("showemptyboxes", info.showEmptyBoxes);
    keys.Read("moveoveremptyboxes", info.moveOverEmptyBoxes);
    keys.Read("p2.cursor.blink", info.cursorBlink);
    keys.Read("cell.size", info.cellSize);
    keys.Read("cell.spacing", info.cellSpacing);
    keys.Read("cell.bg", info.cellBg);
    keys.Read("cell.random", info.cellRandom);
    keys.Read("cell.random.switchtime", info.randomSwitchTime);
    // A time of 0 or less becomes one tick.
    info.randomSwitchTime = std::max(info.randomSwitchTime, 1);
    keys.Read("random.move.snd.cancel", info.randomSoundCancels);
    keys.Read("portrait.offset", info.portrait.pos);
    keys.Read("portrait.scale", info.portrait.scale);
}

void ReadStageLine(const MotifKeys& keys, SelectInfo& info) {
    keys.Read("pos", info.stagePos);
    keys.Read("active.font", info.stageFonts.active[0]);
    keys.Read("active2.font", info.stageFonts.active[1]);
    keys.Read("done.font", info.stageFonts.resting);
    // The stage line follows its first active style, whereas the team menu follows its resting
    // one.
    AlignAlike(info.stageFonts, info.stageFonts.active[0]);
    keys.Read("move.snd", info.stageMoveSound);
    keys.Read("done.snd", info.stageDoneSound);
}

void ReadTeamMenu(const MotifKeys& keys, TeamMenuLayout& menu) {
    keys.Read("pos", menu.pos);
    keys.Read("bg", menu.bg);
    keys.Read("selftitle", menu.selfTitle);
    keys.Read("enemytitle", menu.enemyTitle);
    keys.Read("move.snd", menu.moveSound);
    keys.Read("value.snd", menu.valueSound);
    keys.Read("done.snd", menu.doneSound);
    keys.Read("item.font", menu.itemFonts.resting);
    keys.Read("item.active.font", menu.itemFonts.active[0]);
    keys.Read("item.active2.font", menu.itemFonts.active[1]);
    AlignAlike(menu.itemFonts, menu.itemFonts.resting);
    keys.Read("item.offset", menu.itemOffset);
    keys.Read("item.spacing", menu.itemSpacing);
    keys.Read("item.cursor", menu.itemCursor);
    keys.Read("value.icon", menu.valueIcon);
    keys.Read("value.empty.icon", menu.valueEmptyIcon);
    keys.Read("value.spacing", menu.valueSpacing);
}

SelectSideLayout ReadSide(const MotifKeys& keys, int index) {
    SelectSideLayout side;
    keys.Read("cursor.startcell", side.startCell);
    // So 2,5 in the file ends as column 5, row 2, which is how the grid code reads a Vec2i.
    std::swap(side.startCell.x, side.startCell.y);  // the file gives the row first
    keys.Read("cursor.active", side.activeCursor);
    keys.Read("cursor.done", side.doneCursor);
    keys.Read("cursor.move.snd", side.moveSound);
    keys.Read("cursor.done.snd", side.doneSound);
    keys.Read("random.move.snd", side.randomMoveSound);
    side.face = keys.Under("face.").ReadPortrait("offset", index);
    keys.Read("name.offset", side.nameOffset);
    keys.Read("name.font", side.nameFont);
    ReadTeamMenu(keys.Under("teammenu."), side.teamMenu);
    return side;
}

}  // namespace

bool SelectInfoRead(TxtDef& def, SelectInfo& info) {
    const MotifKeys keys(def);
    info.fade = keys.ReadFade(1);
    keys.Read("title.offset", info.titleOffset);
    keys.Read("title.font", info.titleFont);
    keys.Read("cancel.snd", info.cancelSound);
    keys.Read("teammenu.move.wrapping", info.teamMenuWrapping);
    ReadGrid(keys, info);
    ReadStageLine(keys.Under("stage."), info);
    for (const int index : {0, 1}) info.sides[index] = ReadSide(keys.OfPlayer(index), index);

    // Widened before multiplying, since 70000 by 70000 would overflow a 32-bit int.
    const int64_t cellCount = int64_t{info.rows} * info.columns;
    if (cellCount > kMostCells) return ErrFail("Out of memory");
    // Replaces whatever cells were there before. On the failure above they stay as they were,
    // though `info` has been filled by then.
    game->selectCells.assign(cellCount, {});
    return true;
}
