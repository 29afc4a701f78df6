/*
 * Lets the player set up the dummy from a table of pages, one for each way of controlling it. A
 * Row ties a label and its choices to functions that read and write the setting as a choice index.
 * TrainingMenuKey turns an input event into a move through trainRow and trainValue, then writes
 * trainValue into the selected row. That state is kept in the game, where the functions that
 * supply the lines to draw find it too.
 */
#include "game/hud/training_menu.h"

#include <algorithm>
#include <span>

#include "game/world/slots.h"
#include "lib/input/codes.h"

namespace {

struct Row {
    const char* label;
    std::span<const char* const> choices;
    int (*get)(const Player& dummy);
    void (*set)(Player& dummy, int choice);
};

constexpr const char* kControls[] = {"Cooperative", "AI", "Manual"};
constexpr const char* kGuardModes[] = {"None", "Auto"};
constexpr const char* kDummyModes[] = {"Stand", "Crouch", "Jump", "W Jump"};
constexpr const char* kDistances[] = {"Any", "Close", "Medium", "Far"};
constexpr const char* kJamButtons[] = {"None", "A", "B", "C", "X", "Y", "Z", "Start"};
constexpr const char* kLevels[] = {"1", "2", "3", "4", "5", "6", "7", "8"};

enum Distance { kAny, kClose, kMedium, kFar };

// By Distance; 0 is no limit.
constexpr struct {
    int farthest, nearest;
} kDistanceLimits[] = {{0, 0}, {50, 0}, {150, 100}, {0, 280}};

// Works the choice back out of the two limits. Any has to be tested first, because Far has no
// upper limit either: a farthest of 0 with a nearest of 280 fails all the tests and comes out as
// Far.
int GetDistance(const Player& dummy) {
    if (dummy.trainMaxDist == 0 && dummy.trainMinDist == 0) return kAny;
    if (dummy.trainMaxDist == kDistanceLimits[kClose].farthest) return kClose;
    return dummy.trainMaxDist == kDistanceLimits[kMedium].farthest ? kMedium : kFar;
}

void SetDistance(Player& dummy, int distance) {
    dummy.trainMaxDist = kDistanceLimits[distance].farthest;
    dummy.trainMinDist = kDistanceLimits[distance].nearest;
}

// The parameter first is the field's value for choice 0. The AI level starts at 1, so level 5 is
// choice 4, and choice 7 stores level 8.
template <auto field, int first = 0>
constexpr Row FieldRow(const char* label, std::span<const char* const> choices) {
    return {label, choices, [](const Player& dummy) { return dummy.*field - first; },
            [](Player& dummy, int choice) { dummy.*field = choice + first; }};
}

// Chooses the page.
constexpr Row kControlRow{"Dummy control", kControls, [](const Player&) { return game->trainPage; },
                          [](Player&, int choice) { game->trainPage = choice; }};

// Each page begins with the control row, which is row 0. Since the page is changed from there,
// trainRow remains valid on the new page however short that is.
constexpr Row kCooperativeRows[] = {
    kControlRow,
    FieldRow<&Player::trainGuardMode>("Guard mode", kGuardModes),
    FieldRow<&Player::trainDummyMode>("Dummy mode", kDummyModes),
    {"Distance", kDistances, GetDistance, SetDistance},
    FieldRow<&Player::trainButtonJam>("Button jam", kJamButtons),
};
constexpr Row kAIRows[] = {kControlRow, FieldRow<&Player::aiLevel, 1>("AI Level", kLevels)};
constexpr Row kManualRows[] = {kControlRow};

// By DummyControl.
constexpr std::span<const Row> kPages[] = {kCooperativeRows, kAIRows, kManualRows};

int HumanIndex() { return game->menuChoicePlayer == 0 ? 0 : 1; }
Player* Dummy() { return PlayerInSlot(OppositeSide(HumanIndex() + 1)); }

int ChoiceOf(const Row& row, const Player& dummy) {
    return std::clamp(row.get(dummy), 0, static_cast<int>(row.choices.size()) - 1);
}

int StepAround(int value, int step, size_t count) {
    // Adding count keeps the remainder from going negative: with 4 choices, a step of -1 from 0
    // gives 3.
    return (value + step + static_cast<int>(count)) % static_cast<int>(count);
}

void Navigate(std::span<const Row> rows, Player& dummy, int button) {
    if (button == kBtnLeft || button == kBtnRight) {
        const size_t choices = rows[game->trainRow].choices.size();
        game->trainValue = StepAround(game->trainValue, button == kBtnLeft ? -1 : 1, choices);
        BtnReleaseAll(dummy.buttonQueue);
    } else if (button == kBtnUp || button == kBtnDown) {
        game->trainRow = StepAround(game->trainRow, button == kBtnUp ? -1 : 1, rows.size());
        // The new row's present choice must be taken over here, or TrainingMenuKey would go on to
        // write the old row's value into it.
        game->trainValue = ChoiceOf(rows[game->trainRow], dummy);
    }
}

}  // namespace

void TrainingMenuReset() {
    // Row 0 chooses the page, so the next TrainingMenuKey call that finds the menu open writes
    // page 0, unless that call itself steps left or right.
    game->trainRow = game->trainValue = 0;
    game->trainMenuOpen = game->gameMode == GameMode::Training;
}

bool TrainingMenuKey(int inputEvent) {
    Player* dummy = Dummy();
    if (!game->paused || !dummy) return false;
    const KeySet& keys = game->keySets[kDefaultKeys + HumanIndex()];
    const int button = inputEvent == 0 ? kBtnNone : KeySetFindButton(keys, inputEvent);
    if (button == kBtnZ && game->gameMode == GameMode::Training) {
        game->trainMenuOpen = !game->trainMenuOpen;
    }
    if (!game->trainMenuOpen) return false;

    // A page that is chosen now takes control of the dummy in the next call.
    const int page = game->trainPage;
    dummy->aiControlled = page != kDummyManual;
    if (dummy->aiControlled) dummy->trainDummyCtrl = page;

    Navigate(kPages[page], *dummy, button);
    // Written on every call that gets this far, even without a button, so trainValue must always
    // belong to trainRow.
    kPages[page][game->trainRow].set(*dummy, game->trainValue);
    return (button >= kBtnA && button <= kBtnZ) || inputEvent == kKeyEsc;
}

int TrainingMenuRowCount() {
    return Dummy() ? static_cast<int>(kPages[game->trainPage].size()) : 0;
}

TrainingMenuLine TrainingMenuGetLine(int row) {
    const Row& setting = kPages[game->trainPage][row];
    return {setting.label, setting.choices[ChoiceOf(setting, *Dummy())]};
}
