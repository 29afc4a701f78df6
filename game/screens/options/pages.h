// The pages of the options screen and their rows.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/screens/options/panel.h"

enum class OptionAction {
    None,
    OpenInputPage,
    OpenTeamPage,
    LoadOrSave,
    RestoreDefaults,
    ConfigureKeys,
    ConfigurePads,
    DisableJoystick,
    RestoreTeamDefaults,
    Return,
};

// A value that left and right change. `player` matters only on the input page.
struct OptionValue {
    int& (*field)(int player) = nullptr;
    int (*stepped)(int value, int direction) = nullptr;
    std::string (*shown)(int value) = nullptr;
    void (*changed)() = nullptr;
};

struct OptionRow {
    std::string_view text;  // empty for a blank row
    OptionValue value;
    OptionAction action = OptionAction::None;
    int hotKey = 0;
};

struct OptionPage {
    OptionPanel panel;
    std::span<const OptionRow> rows;
};

extern const OptionPage kMainPage, kInputPage, kTeamPage;

// "(F1)" and the like; empty for no key.
std::string OptionHint(int hotKey);

int& OptionJoyType(int player);

// Turns the players' joysticks on and off as their types now say.
void OptionsApplyJoysticks();

// Lets the key sets take effect.
void OptionsSetUpInput();
