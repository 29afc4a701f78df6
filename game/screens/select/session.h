// One visit of the select screen, without its drawing: it is fed the players' presses tick by tick.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/screens/screen.h"
#include "game/screens/select/script.h"
#include "game/screens/select/stage_picker.h"
#include "game/screens/select/team_menu.h"
#include "game/screens/select/team_picker.h"

class SelectSession {
public:
    struct Side {
        std::optional<TeamMenu> menu;      // while it is open
        std::optional<TeamPicker> picker;  // stays once the team is complete
        TeamRecord team;
    };

    // The character list must not be empty.
    SelectSession(MenuChoice mode, int chooser);
    SelectSession(const SelectSession&) = delete;

    // False on the last tick, by which the game has been given the result unless it was cancelled.
    bool Tick(const FrameInput& input);

    bool Cancelled() const { return cancelled_; }
    MenuChoice Mode() const { return mode_; }
    const ScreenFade& Fade() const { return fade_; }
    const std::array<Side, 2>& Sides() const { return sides_; }
    const std::optional<StagePicker>& Stage() const { return stage_; }

private:
    struct Script {
        std::vector<SelectStep> steps;
        size_t current = 0;

        bool Done() const { return current == steps.size(); }
    };

    void RunScript(int player, MenuPress press);
    bool RunStep(int player, MenuPress press);
    void HandOver();

    MenuChoice mode_;
    ScreenFade fade_;
    std::array<Script, 2> scripts_;  // by player
    std::array<Side, 2> sides_;
    std::optional<StagePicker> stage_;  // from when a player reaches it
    bool cancelled_ = false;
};
