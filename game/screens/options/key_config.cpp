/*
 * Lets two players rebind their keys or pad buttons on a page with a column for each. The
 * constructor copies both key sets out of the game, presses edit just those copies, and the exit
 * row writes them back. Tick either moves the cursor and activates rows or, while an assignment is
 * pending, passes the input to Assign, which fills one row after another.
 */
#include "game/screens/options/key_config.h"

#include "game/host/controls.h"
#include "game/screens/drawing.h"
#include "game/screens/motif.h"
#include "game/screens/options/pages.h"
#include "game/screens/screen.h"
#include "game/world/game_vars.h"
#include "lib/input/keyboard.h"

namespace {

using Device = KeyConfig::Device;

constexpr std::string_view kRows[] = {"Config all", "Up",    "Down",    "Left", "Right",
                                      "A",          "B",     "C",       "X",    "Y",
                                      "Z",          "Start", "Default", "Exit"};
// Indexes kRows, so the two must change together: 0 is the whole set, 1 to 11 are buttons, 12
// resets and 13 exits.
enum Row { kRowAll, kFirstButtonRow, kLastButtonRow = 11, kRowDefault, kRowExit, kRowCount };

constexpr struct {
    int key, player, row;
} kHotKeys[] = {
    {kKeyF1, 0, kRowAll},     {kKeyF2, 1, kRowAll},   {kKeyF3, 0, kRowDefault},
    {kKeyF4, 1, kRowDefault}, {kKeyEsc, 1, kRowExit},
};

constexpr std::string_view kPrompts[] = {"Press a key to assign to entry",
                                         "Press spacebar to disable entry", "Press esc to cancel"};
constexpr int kTicksPerPrompt = 150;

Button ButtonOfRow(int row) { return kAssignableButtons[row - kFirstButtonRow]; }
int FirstKeySet(Device device) { return device == Device::Pad ? kPadKeys : kKeyboardKeys; }
int NoCode(Device device) { return device == Device::Pad ? kNoPadCode : kNoKey; }

// A pad's directions and first buttons come in the order of the rows.
int DefaultCode(Device device, int player, int row) {
    // The pads' codes lie kPadCodesPerPad apart, so row 1 of the second player becomes code 1 of
    // the second pad, shown as B-01.
    return device == Device::Pad ? player * kPadCodesPerPad + row
                                 : kDefaultKeySets[player][ButtonOfRow(row)];
}

std::string CodeName(Device device, int code) {
    if (code == 0 || code == NoCode(device)) return "Not used";
    if (device == Device::Keyboard) return std::string(KbKeyName(code));
    return Format("%c-%02i", static_cast<char>('A' + code / kPadCodesPerPad),
                  code % kPadCodesPerPad);
}

int HotKeyOf(int player, int row) {
    for (const auto& hotKey : kHotKeys) {
        if (hotKey.player == player && hotKey.row == row) return hotKey.key;
    }
    return 0;
}

}  // namespace

KeyConfig::KeyConfig(Device device)
    : device_(device),
      keys_{game->keySets[FirstKeySet(device)], game->keySets[FirstKeySet(device) + 1]} {}

bool KeyConfig::Tick(const FrameInput& input) {
    // While presses are being collected, hot keys and cursor are out of reach, so Esc cancels the
    // assignment instead of leaving the page.
    if (assignment_) {
        Assign(input);
        return true;
    }
    for (const auto& hotKey : kHotKeys) {
        if (input.key == hotKey.key) return Activate(hotKey.player, hotKey.row);
    }

    // The remainder drops the pad's number, so the page can be steered from either pad; anything
    // but a press counts as 0.
    const int padBit = DeviceEventIsPress(input.pad) ? input.pad % kPadCodesPerPad : 0;
    if (input.key == kKeyEnter || padBit >= kPadFirstButton) return Activate(player_, row_);

    const auto pressed = [&](int key, int bit) { return input.key == key || padBit == bit; };
    const int down = pressed(kKeyDown, kPadDown) - pressed(kKeyUp, kPadUp);
    const int right = pressed(kKeyRight, kPadRight) - pressed(kKeyLeft, kPadLeft);
    row_ = MenuWrap(row_, down, kRowCount);
    if (right != 0) player_ = right > 0 ? 1 : 0;
    if (down != 0 || right != 0) ScreenPlaySound(motif.optionSounds.move);
    return true;
}

bool KeyConfig::Activate(int player, int row) {
    if (row == kRowExit) {
        ScreenPlaySound(motif.optionSounds.cancel);
        Apply();
        return false;
    }
    ScreenPlaySound(motif.optionSounds.done);
    if (row == kRowDefault) {
        for (int entry = kFirstButtonRow; entry <= kLastButtonRow; ++entry) {
            keys_[player][ButtonOfRow(entry)] = DefaultCode(device_, player, entry);
        }
        return true;
    }
    const bool all = row == kRowAll;
    // The copy of the key set lets Esc undo a whole run. F2, for one, stores rows 0 to 11 and puts
    // the cursor on row 1, whereas a single button's row is both first and last.
    assignment_ = {row, all ? kLastButtonRow : row, keys_[player]};
    player_ = player;
    row_ = all ? kFirstButtonRow : row;
    return true;
}

void KeyConfig::Assign(const FrameInput& input) {
    const int event = device_ == Device::Pad ? input.pad : input.key;
    if (input.key == kKeyEsc) {
        keys_[player_] = assignment_->before;
    } else if (input.key == kKeySpace || DeviceEventIsPress(event)) {
        // Space clears the entry on either device, so it can't itself be assigned, and neither can
        // Esc, which is caught above.
        keys_[player_][ButtonOfRow(row_)] = input.key == kKeySpace ? NoCode(device_) : event;
        ScreenPlaySound(motif.optionSounds.move);
        // Compares the row just filled, then steps on: after row 11 of a full run the cursor is at
        // 12, and goes back to `firstRow` below.
        if (row_++ < assignment_->lastRow) return;
    } else {
        return;
    }
    row_ = assignment_->firstRow;
    assignment_.reset();
}

void KeyConfig::Apply() const {
    // Until here the game keeps its old bindings. The sets must be stored before the calls below
    // put them into effect.
    for (const int player : {0, 1}) game->keySets[FirstKeySet(device_) + player] = keys_[player];
    GameRefreshPadSets();
    OptionsSetUpInput();
}

void KeyConfig::Draw(int tick) const {
    const OptionPanel panel{.title = device_ == Device::Pad ? "JOYSTICK CONFIG" : "KEY CONFIG",
                            .pos = {29, 42},
                            .size = {260, 192},
                            .columns = 2,
                            .rowHeight = 12,
                            .gutter = 18};
    PanelDraw(panel);
    for (const int player : {0, 1}) {
        for (int row = 0; row < kRowCount; ++row) {
            const bool isButton = row >= kFirstButtonRow && row <= kLastButtonRow;
            // Drawn one row lower than its index, since the players' headings take the place of
            // row 0.
            PanelDrawRow(
                panel, player, row + 1,
                {.text = kRows[row],
                 .value = isButton ? CodeName(device_, keys_[player][ButtonOfRow(row)]) : "",
                 .hint = OptionHint(HotKeyOf(player, row)),
                 .selected = player == player_ && row == row_},
                tick);
        }
    }
    if (!assignment_) return;
    // Each prompt stays for 150 ticks: 0 to 149 show the first, 300 to 449 the third, and 450
    // starts over.
    FontPrint(kPrompts[tick / kTicksPerPrompt % std::ssize(kPrompts)], game->font6x9.get(),
              {kScreenCentreX, 227}, kAlignCenter, kWhite);
}
