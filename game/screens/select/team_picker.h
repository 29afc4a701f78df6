// Picks the members of one side from the grid, one after the other.
#pragma once

#include <optional>
#include <vector>

#include "game/screens/select/script.h"
#include "lib/input/key_set.h"

class TeamPicker {
public:
    struct Cursor {
        int cell = 0;
        int shownCell = 0;  // differs while the cursor rests on the random cell
        int inputSet = 0;   // whose cursor it looks like, and who will control the member
        bool confirmed = false;
    };

    static constexpr int kFlashTicks = 5;

    // `player` makes the choices, except for a co-op partner. Members are added to `team`.
    TeamPicker(const SelectStep& step, int player, TeamRecord& team);

    // Takes either player's press. True once the last member is confirmed.
    bool Tick(MenuPress press);
    void FadeFlash();

    // Those confirmed so far, then the one that is moving.
    const std::vector<Cursor>& Cursors() const { return cursors_; }

    int FlashTicks() const { return flashTicks_; }
    int FlashCell() const { return flashCell_; }

private:
    void AddCursor(int cell);
    bool PickingPartner() const;
    bool TimeToSwitch() const;
    std::optional<int> AutomaticPalette();
    void ShowRandomCharacter(Cursor& cursor) const;
    void Confirm(Cursor& cursor, int palette);

    SelectStep step_;
    int player_;
    TeamRecord& team_;
    std::vector<Cursor> cursors_;
    int ticks_ = 0;
    int switchesLeft_ = 0;  // until the automatic choice
    int flashTicks_ = 0;
    int flashCell_ = 0;
};

// Gives the side its members, all computer-controlled and without characters as yet.
void SelectMakeComputerTeam(const SelectStep& step, TeamRecord& team);
