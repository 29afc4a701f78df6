/*
 * Lets one side choose its members from the character grid and writes each into the team record.
 * Tick moves the newest cursor; once a palette comes from a button or from the automatic choice,
 * Confirm records the shown character, and a further cursor opens until the team is full. The
 * number of cursors thus doubles as the number of the member being picked, and one tick counter
 * paces both the random display and the automatic choice.
 */
#include "game/screens/select/team_picker.h"

#include <bit>

#include "game/audio/game_sound.h"
#include "game/host/controls.h"
#include "game/roster/char_palettes.h"
#include "game/roster/precache.h"
#include "game/screens/motif.h"
#include "game/screens/screen.h"
#include "game/screens/select/grid.h"
#include "game/screens/select/memory.h"
#include "game/world/game_vars.h"
#include "lib/base/random.h"
#include "lib/input/input.h"
#include "lib/sound/channels.h"

namespace {

constexpr int kAutomaticSwitchTime = 6;

// Buttons a to z are palettes 0 to 5, and 6 to 11 while Start is held.
std::optional<int> PressedPalette(MenuPress press) {
    const auto attacks = static_cast<unsigned>(press.buttons & kMenuAttack);
    if (attacks == 0) return std::nullopt;
    const bool shifted = InputIsHeld(kDefaultKeySets[press.player][kBtnStart]);
    return static_cast<int>(std::bit_width(attacks)) - kBtnA +
           (shifted ? kCharPaletteCount / 2 : 0);
}

// A team that takes turns has a list for each member.
void AddMember(TeamRecord& team, const SelectStep& step, TeamMode listMode, TeamMember member) {
    if (team.listCount == 0 || step.shape.mode == TeamMode::Turns) ++team.listCount;
    MemberList& list = team.lists[team.listCount - 1];
    list.teamMode = listMode;
    list.simul = listMode == TeamMode::Simul;
    // Uses the count before it grows: side 0 gets slots 1 and 3, side 1 gets 2 and 4. In Turns
    // each list starts anew, so all members of a side get the same slot.
    member.slot = step.side + 2 * list.count + 1;
    list.members[list.count++] = member;
    ++team.memberCount;
}

}  // namespace

TeamPicker::TeamPicker(const SelectStep& step, int player, TeamRecord& team)
    : step_(step), player_(player), team_(team) {
    if (SelectIsAutomatic()) switchesLeft_ = 20 + RandomBelow(20);
    AddCursor(SelectStartCell(step.side));
}

bool TeamPicker::Tick(MenuPress press) {
    // The other player's press is blanked instead of ending the tick, so the random display and
    // the clock run on.
    if (press.player != (step_.coop && PickingPartner() ? 1 - player_ : player_)) press = {};
    Cursor& cursor = cursors_.back();
    if (const int cell = SelectMoveCursor(cursor.cell, press); cell != cursor.cell) {
        cursor.cell = cursor.shownCell = cell;
        ScreenPlaySound(motif.select.sides[step_.side].moveSound);
    }

    std::optional<int> palette = PressedPalette(press);
    if (!palette && SelectIsAutomatic()) palette = AutomaticPalette();

    const bool rolling =
        SelectIsAutomatic() || game->selectCells[cursor.cell].charIndex == kRandomCell;
    if (rolling && TimeToSwitch()) ShowRandomCharacter(cursor);
    ++ticks_;

    // A press counts only on a character: on the random cell, once it shows one.
    if (!palette || game->selectCells[cursor.shownCell].charIndex < 0) return false;
    Confirm(cursor, *palette);
    if (std::ssize(cursors_) == step_.shape.members) return true;
    // The cell is copied into the call before push_back can move the vector's elements, which
    // would leave `cursor` dangling.
    AddCursor(cursor.cell);
    return false;
}

void TeamPicker::FadeFlash() { CountDown(flashTicks_); }

void TeamPicker::AddCursor(int cell) {
    cell = selectMemory[step_.side].cells[cursors_.size()].value_or(cell);
    cursors_.push_back({.cell = cell, .shownCell = cell, .inputSet = step_.side});
    // Must follow push_back, because PickingPartner counts the new cursor.
    if (step_.coop && PickingPartner()) cursors_.back().inputSet = 1 - step_.side;
}

bool TeamPicker::PickingPartner() const {
    return step_.shape.mode == TeamMode::Simul && cursors_.size() == 2;
}

bool TeamPicker::TimeToSwitch() const {
    const int period = SelectIsAutomatic() ? kAutomaticSwitchTime : motif.select.randomSwitchTime;
    // The sides switch half a period apart: with a period of 6, side 0 at ticks 0, 6, 12 and side
    // 1 at 3, 9, 15.
    return ticks_ % period == step_.side * (period / 2);
}

std::optional<int> TeamPicker::AutomaticPalette() {
    // The last switch still returns nothing, so its character is shown before it is taken. With 20
    // switches, side 0 makes the last at tick 114 and gets its palette at tick 115.
    if (switchesLeft_ > 0) {
        if (TimeToSwitch()) --switchesLeft_;
        return std::nullopt;
    }
    const int palette = RandomBelow(kCharPaletteCount);
    // Serves the next member, and also a retry when the shown cell held no character and Tick
    // refused the palette.
    switchesLeft_ = 10 + RandomBelow(10);
    return palette;
}

void TeamPicker::ShowRandomCharacter(Cursor& cursor) const {
    cursor.shownCell = SelectRandomCell(cursor.shownCell);
    if (SelectIsAutomatic()) cursor.cell = cursor.shownCell;

    const int owner = motif.select.randomSoundCancels ? step_.side : kNoOwner;
    SndPlaySystem(game->systemSounds.get(), motif.select.sides[step_.side].randomMoveSound, 0,
                  owner);
}

void TeamPicker::Confirm(Cursor& cursor, int palette) {
    const int charIndex = game->selectCells[cursor.shownCell].charIndex;
    ScreenPlaySound(motif.select.sides[step_.side].doneSound);
    AddMember(team_, step_, step_.shape.mode,
              {.charIndex = charIndex,
               .palette = CharReservePal(palette, charIndex),
               .inputSet = cursor.inputSet,
               .aiFlag = game->gameMode == GameMode::Watch || (PickingPartner() && !step_.coop)});

    // A continue comes back to the same character, a rematch to the random cell.
    selectMemory[step_.side].cells[cursors_.size() - 1] =
        game->humanSide != 0 ? cursor.shownCell : cursor.cell;
    cursor.confirmed = true;
    flashTicks_ = kFlashTicks;
    flashCell_ = cursor.shownCell;

    // Turns members after the first raise the list count, so only the first list is loaded ahead;
    // both members of a pair are in it.
    if (team_.listCount == 1) {
        PrecacheQueueChar(charIndex);
        PrecacheStart();
    }
}

void SelectMakeComputerTeam(const SelectStep& step, TeamRecord& team) {
    // Only the lists are marked Single. AddMember still sees Turns in the step, so a team of three
    // gets three lists of one member.
    const TeamMode mode = step.shape.mode == TeamMode::Turns ? TeamMode::Single : step.shape.mode;
    for (int member = 0; member < step.shape.members; ++member) {
        AddMember(team, step, mode,
                  {.charIndex = -1, .palette = -1, .inputSet = step.side, .aiFlag = true});
    }
}
