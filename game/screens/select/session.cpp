/*
 * Takes the players through their scripts tick by tick and, once the screen has faded out, gives
 * the game its teams and stage. The fade-out waits until both scripts are done and no flash is
 * left. Menus, pickers and the stage line are made when their step first runs, and the drawing
 * code reads them between ticks.
 */
#include "game/screens/select/session.h"

#include "game/roster/char_cache.h"
#include "game/roster/char_palettes.h"
#include "game/screens/motif.h"
#include "game/screens/select/memory.h"
#include "game/world/game_vars.h"

bool SelectIsAutomatic() { return game->demoMode || game->stressTest != 0; }

SelectSession::SelectSession(MenuChoice mode, int chooser) : mode_(mode), fade_(motif.select.fade) {
    const auto steps = SelectScripts(mode, chooser);
    scripts_ = {Script{steps[0]}, Script{steps[1]}};
    SelectEnterMode(mode, chooser);
    CharResetPals();
}

bool SelectSession::Tick(const FrameInput& input) {
    fade_.Advance();
    // Checked before the rest, so a cancel during the fade-out still keeps HandOver from running.
    cancelled_ = input.key == kKeyEsc || (SelectIsAutomatic() && input.AnyPress());
    if (cancelled_) return false;

    for (const int player : {0, 1}) RunScript(player, input.menu);
    bool flashing = false;
    for (const Side& side : sides_) flashing |= side.picker && side.picker->FlashTicks() > 0;
    // Asked again every tick, because StartOut ignores the call until the fade-in is over.
    if (scripts_[0].Done() && scripts_[1].Done() && !flashing) fade_.StartOut();

    // After the scripts, so that a flash has counted down once before it is first drawn.
    for (Side& side : sides_) {
        if (side.picker) side.picker->FadeFlash();
    }
    if (!fade_.OutFinished()) return true;
    HandOver();
    return false;
}

// The press that finishes a step is spent, and does not reach the next one.
void SelectSession::RunScript(int player, MenuPress press) {
    // The next step starts in the same tick with a blank press. In Arcade, the press that
    // completes the cells also gets the computer's team made, and the script is done.
    for (Script& script = scripts_[player]; !script.Done() && RunStep(player, press); press = {}) {
        ++script.current;
    }
}

// True when the step is finished.
bool SelectSession::RunStep(int player, MenuPress press) {
    Script& script = scripts_[player];
    const SelectStep& step = script.steps[script.current];
    Side& side = sides_[step.side];
    const MenuPress ownPress = press.player == player ? press : MenuPress{};

    switch (step.kind) {
        case SelectStep::Kind::TeamMenu:
            if (!side.menu) side.menu.emplace(step);
            if (!side.menu->Tick(ownPress)) return false;
            // Relies on every menu having a step after it, and must come before the reset that
            // destroys the menu.
            script.steps[script.current + 1].shape = side.menu->Selected().shape;
            side.menu.reset();
            return true;
        case SelectStep::Kind::Cells:
            if (!side.picker) side.picker.emplace(step, player, side.team);
            return side.picker->Tick(press);
        case SelectStep::Kind::ComputerTeam: SelectMakeComputerTeam(step, side.team); return true;
        case SelectStep::Kind::Stage:
            // Shared by both scripts: whoever comes first makes it, and a player arriving after
            // the choice finishes at once. Automatic play starts with it chosen, at number 0.
            if (!stage_) stage_ = StagePicker{.chosen = SelectIsAutomatic()};
            stage_->Tick(ownPress);
            return stage_->chosen;
    }
    return true;
}

void SelectSession::HandOver() {
    game->teams = {sides_[0].team, sides_[1].team};
    CharCacheFitTeams();
    // Modes without a stage step leave the path alone.
    if (stage_) game->stageDefPath = stage_->File();
}
