/*
 * Runs the game as a chain of steps, each of which does its work and names its successor. A run
 * goes from the menu through selection to its matches, each with a versus screen before the fight,
 * and ends in EndOfRun, which picks where to start again. Steps pass nothing to each other
 * directly: menu choice, sides, match number and the continue and quit flags all live in the
 * game's variables. Quick versus and the demo take the same path but skip screens.
 */
#include "game/app/mode_loop.h"

#include "game/app/match_outcome.h"
#include "game/app/match_setup.h"
#include "game/audio/bgm.h"
#include "game/audio/game_sound.h"
#include "game/fight/match.h"
#include "game/fight/match_log.h"
#include "game/host/window.h"
#include "game/hud/training_menu.h"
#include "game/roster/char_palettes.h"
#include "game/roster/opponents.h"
#include "game/roster/precache.h"
#include "game/roster/teams.h"
#include "game/screens/fight_screens.h"
#include "game/screens/select/select_screen.h"
#include "game/screens/story_player.h"
#include "game/screens/system_file.h"
#include "game/screens/title/title_screen.h"
#include "game/screens/versus_screen.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"

namespace {

// Each step is a function that says which comes next.
enum class Step { Intro, Menu, Select, NextMatch, Versus, Fight, Reselect, EndOfRun, Exit };

// Quick versus shows none of the screens around the fight, and the demo those the motif enables.
bool Shows(bool inDemo) { return !game->quickVS && (!game->demoMode || inDemo); }

bool RunSelectScreen() {
    // A title without items chooses Arcade in nobody's name.
    return SelectScreenRun(game->menuChoice, game->menuChoicePlayer == 1 ? 1 : 0);
}

Step Intro() {
    if (!game->quickVS) StoryPlayIntro();
    return Step::Menu;
}

Step Menu() {
    // The command line has already settled everything, so the title is passed over.
    if (game->quickVS) {
        game->menuChoice = MenuChoice::Versus;
        return Step::Select;
    }
    TitleMenuRun();
    return game->menuChoice == MenuChoice::Exit ? Step::Exit : Step::Select;
}

Step Select() {
    PlayerPersistClearAll();
    game->matchNo = 0;
    // Quick versus takes neither branch, since its teams were set up before the loop.
    if (Shows(game->demoSelectEnabled)) {
        if (!RunSelectScreen()) return Step::Menu;
        // Needs the sides that the select screen has just settled.
        if (!RunLineUpOpponents()) return Step::EndOfRun;
    } else if (game->demoMode) {
        RunSetUpDemo();
        BgmStopSystem();
    }
    // Must follow the demo's setup, which clears the stage.
    RunDefaultStage();
    TrainingMenuReset();
    return Step::NextMatch;
}

Step NextMatch() {
    // matchNo counts within the run and is reset in Select; matchCount goes on across runs.
    ++game->matchNo;
    ++game->matchCount;
    MatchChooseOpponentsAndStage();
    // The character's intro is played only before the first match of a run with a human side.
    if (game->humanSide != 0 && game->matchNo == 1) {
        StoryPlay(HumanStoryboard(&CharEntry::introStoryboard));
    }
    return Step::Versus;
}

Step Versus() {
    // A screen that is not shown leads straight to the fight; one that returns false ends the run.
    return Shows(game->demoVsEnabled) && !VersusScreenRun() ? Step::EndOfRun : Step::Fight;
}

void PlayMatch() {
    game->barsDisplay = true;
    if (game->unloadSystem) SystemUnload();
    MatchLogBegin();
    if (!MatchLoad()) FatalExit();
    FightScreenRun();
    MatchLogRound();

    // Must come before the unloading, as its screens use the match. The storyboards wait until the
    // match is gone, and the system files come back last.
    const std::vector<std::string> storyboards = MatchConclude();
    MatchUnload();
    SndApplyConfiguredVolumes();  // a lost match muted the music
    for (const std::string& storyboard : storyboards) StoryPlay(storyboard);
    SystemReload();
}

Step Fight() {
    PlayMatch();
    // Tested before the opponents are advanced, so a continue meets the same team again.
    if (game->continueSelect) return Step::Reselect;
    if (game->humanSide == 0) return Step::EndOfRun;
    SelectAdvanceOpponents();
    // A lost run asks to quit, which ends it even with opponents left.
    return SelectOpponentsLeft() > 0 && !game->quitRequested ? Step::NextMatch : Step::EndOfRun;
}

// After a continue: other characters, perhaps, for the same match.
Step Reselect() {
    PlayerPersistClearAll();
    const bool chosen = RunSelectScreen();
    // Cleared whatever was chosen; left set, it would send the next fight back here even after a
    // win.
    game->continueSelect = false;
    if (!chosen) return Step::Menu;
    SelectPeekOpponentTeam();
    // matchNo stays, as this is the same match tried again.
    ++game->matchCount;
    return Step::Versus;
}

Step EndOfRun() {
    PrecacheAbandon();
    if (game->quickVS) return Step::Exit;
    CharResetPals();
    // A plain versus match returns to the select screen. Arcade, survival and the demo start over
    // from the intro.
    const bool rematch = game->humanSide == 0 && game->survivalSide == 0 && !game->demoMode;
    return rematch ? Step::Select : Step::Intro;
}

Step Take(Step step) {
    switch (step) {
        case Step::Intro: return Intro();
        case Step::Menu: return Menu();
        case Step::Select: return Select();
        case Step::NextMatch: return NextMatch();
        case Step::Versus: return Versus();
        case Step::Fight: return Fight();
        case Step::Reselect: return Reselect();
        case Step::EndOfRun: return EndOfRun();
        // Leaves the switch for the return below; the loop itself stops before taking this step.
        case Step::Exit: break;
    }
    return Step::Exit;
}

}  // namespace

void GameModeLoop() {
    // The window is checked between steps, so a step that is running has to return first.
    for (Step step = Step::Intro; step != Step::Exit && !WindowCloseRequested();) step = Take(step);
    BgmStopSystem();
}
