/*
 * Runs the option pages as a small state machine that is fed one tick of input at a time. An open
 * confirmation box takes the input first, then hot keys, then the cursor, value changes and
 * confirm on the current page. Activate turns a row's action into a page change, a box or a
 * request that the caller must carry out. Values are edited in place in the game's variables, so
 * leaving a page undoes nothing.
 */
#include "game/screens/options/options_menu.h"

#include <utility>

#include "game/audio/game_sound.h"
#include "game/host/options.h"
#include "game/screens/drawing.h"
#include "game/screens/motif.h"
#include "game/screens/screen.h"
#include "game/world/game_vars.h"
#include "lib/gfx/primitives.h"

namespace {

constexpr Vec2i kBoxCentre{kScreenCentreX, kScreenHeight / 2};

bool AnyJoystickInUse() { return game->joyEnabled[0] || game->joyEnabled[1]; }

void ChangeValue(const OptionValue& value, int player, int direction) {
    if (!value.field || direction == 0) return;
    int& field = value.field(player);
    // `changed` runs only for a real change: a volume already at 100 stays there when stepped
    // right, and nothing is applied.
    const int before = std::exchange(field, value.stepped(field, direction));
    if (field != before && value.changed) value.changed();
}

// The motif that is loaded stays in use, whichever the file names.
void LoadOptions() {
    // These must be copies, because OptionsRead can overwrite the fields they come from.
    const std::string folder = game->systemDefDir;
    const std::string name = game->systemDefName;
    OptionsRead();
    GameSetMotif(folder, name);
    SndApplyConfiguredVolumes();
}

void DrawBox(int halfHeight) {
    const Vec2i from = kBoxCentre - Vec2i{56, halfHeight};
    const Vec2i to = kBoxCentre + Vec2i{55, halfHeight};
    VBufFill(from.x, from.y, to.x, to.y, Rgb565FromUnits(1, 3, 8));
    VBufRect(from.x, from.y, to.x, to.y, kMenuGrey);
}

void PrintInBox(std::string_view text, Vec2i offset, Rgb565 color) {
    FontPrint(text, game->font6x9.get(), kBoxCentre + offset, kAlignCenter, color);
}

void DrawConfirmation(bool yes, int tick) {
    DrawBox(20);
    PrintInBox("Confirm", {0, -5}, kWhite);
    for (const bool answer : {false, true}) {
        const Vec2i offset{answer ? 24 : -24, 12};
        const Vec2i at = kBoxCentre + offset;
        if (answer == yes) ScreenDrawPulse(at - Vec2i{16, 10}, at + Vec2i{15, 3}, tick);
        PrintInBox(answer ? "Yes" : "No", offset, answer == yes ? kWhite : kMenuGrey);
    }
}

}  // namespace

// The Load/Save row starts on Load in every new menu, whatever was chosen last.
OptionsMenu::OptionsMenu() { game->optionsLoadSave = 0; }

OptionsMenu::Request OptionsMenu::Tick(const FrameInput& input) {
    if (std::exchange(ignoresNextTick_, false)) return Request::Stay;
    if (confirmation_) {
        AnswerConfirmation(input);
        return Request::Stay;
    }

    // Either form of escape ends up as the Esc key and so finds the page's Return row, whose hot
    // key it is.
    const int key = MenuPressedEscape(input) ? kKeyEsc : input.key;
    for (const OptionRow& row : page_->rows) {
        if (key != 0 && key == row.hotKey) return Activate(row.action, 0);
    }

    if (input.menu.buttons == 0) return Request::Stay;
    // The press that closes a notice may still move the cursor or change a value, but it doesn't
    // confirm a row.
    const bool closesNotice = !std::exchange(notice_, {}).empty();
    // A page with one column has one cursor, which both players move; with two, each player has
    // their own.
    const int column = page_->panel.columns > 1 ? input.menu.player : 0;
    MoveCursor(rows_[column], MenuStepDown(input.menu));
    const OptionRow& row = page_->rows[rows_[column]];
    ChangeValue(row.value, column, MenuStepRight(input.menu));
    return MenuPressedConfirm(input.menu) && !closesNotice ? Activate(row.action, column)
                                                           : Request::Stay;
}

void OptionsMenu::Open(const OptionPage& page, int row) {
    // Keeps the main page's row for the way back. Blank rows are skipped below: the input page,
    // opened at 0, starts on row 1.
    if (page_ == &kMainPage) mainRow_ = rows_[0];
    page_ = &page;
    while (page.rows[row].text.empty()) ++row;
    rows_ = {row, row};
    notice_ = {};
}

void OptionsMenu::MoveCursor(int& row, int down) const {
    if (down == 0) return;
    // Steps at least once, then on over blank rows: from Team Mode Config, row 7, down leads past
    // 8 to Load/Save, row 9. On a page without any text this loop would never end.
    do {
        row = MenuWrap(row, down, static_cast<int>(page_->rows.size()));
    } while (page_->rows[row].text.empty());
    ScreenPlaySound(motif.optionSounds.move);
}

OptionsMenu::Request OptionsMenu::Activate(OptionAction action, int player) {
    // With both joysticks off, the row does nothing and makes no sound, in keeping with its dimmed
    // look in Draw.
    if (action == OptionAction::ConfigurePads && !AnyJoystickInUse()) action = OptionAction::None;
    if (action != OptionAction::None) {
        const MenuSounds& sounds = motif.optionSounds;
        ScreenPlaySound(action == OptionAction::Return ? sounds.cancel : sounds.done);
    }

    switch (action) {
        case OptionAction::None: break;
        case OptionAction::OpenInputPage: Open(kInputPage, 0); break;
        case OptionAction::OpenTeamPage: Open(kTeamPage, 0); break;
        case OptionAction::LoadOrSave: LoadOrSave(); break;
        // Opens the box with No under the cursor; an empty optional, not false, means that it is
        // closed.
        case OptionAction::RestoreDefaults: confirmation_ = false; break;
        case OptionAction::ConfigureKeys: return Request::ConfigureKeys;
        case OptionAction::ConfigurePads: return Request::ConfigurePads;
        case OptionAction::DisableJoystick:
            OptionJoyType(player) = 0;
            OptionsApplyJoysticks();
            break;
        case OptionAction::RestoreTeamDefaults:
            game->team1VS2Life = 200;
            game->teamLoseOnKO = 0;
            break;
        case OptionAction::Return:
            if (page_ == &kMainPage) return Request::Leave;
            Open(kMainPage, mainRow_);
    }
    return Request::Stay;
}

void OptionsMenu::LoadOrSave() {
    const bool save = game->optionsLoadSave != 0;
    (save ? OptionsWrite : LoadOptions)();
    notice_ = save ? "Options Saved" : "Options Loaded";
    // The tick after a load or save is dropped whole, so a press in it neither closes the notice
    // nor activates a row.
    ignoresNextTick_ = true;
}

void OptionsMenu::AnswerConfirmation(const FrameInput& input) {
    if (const int right = MenuStepRight(input.menu)) confirmation_ = right > 0;
    const bool escaped = MenuPressedEscape(input);
    if (!escaped && !MenuPressedConfirm(input.menu)) return;

    // Escape means No even while Yes is under the cursor.
    const bool yes = *confirmation_ && !escaped;
    confirmation_.reset();
    ScreenPlaySound(yes ? motif.optionSounds.done : motif.optionSounds.cancel);
    if (!yes) return;
    OptionsSetDefaults();
    SndApplyConfiguredVolumes();
}

void OptionsMenu::Draw(int tick) const {
    const OptionPanel& panel = page_->panel;
    PanelDraw(panel);
    for (int column = 0; column < panel.columns; ++column) {
        for (int index = 0; const OptionRow& row : page_->rows) {
            const OptionValue& value = row.value;
            PanelDrawRow(
                panel, column, index,
                {.text = row.text,
                 .value = value.field ? value.shown(value.field(column)) : "",
                 .hint = column + 1 == panel.columns ? OptionHint(row.hotKey) : "",
                 .selected = index == rows_[column],
                 .dimmed = row.action == OptionAction::ConfigurePads && !AnyJoystickInUse()},
                tick);
            // Blank rows count as well, so they keep their height in the panel.
            ++index;
        }
    }

    if (confirmation_) DrawConfirmation(*confirmation_, tick);
    if (!notice_.empty()) {
        DrawBox(12);
        PrintInBox(notice_, {0, 4}, kWhite);
    }
}
