// The one record of everything that modules share while the game runs.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/world/vars/actors.h"
#include "game/world/vars/config.h"
#include "game/world/vars/fight_data.h"
#include "game/world/vars/frame.h"
#include "game/world/vars/match.h"
#include "game/world/vars/options.h"
#include "game/world/vars/run.h"
#include "game/world/vars/stage.h"
#include "game/world/vars/system.h"

// The parts are destroyed last to first, so those that point into others come late.
struct GameVars : EngineConfig,
                  VideoConfig,
                  SoundConfig,
                  CommandLineVars,
                  OptionVars,
                  TrainingMenuVars,
                  InputVars,
                  DebugVars,
                  FrameVars,
                  SystemFiles,
                  PostMatchVars,
                  DemoConfig,
                  FightFiles,
                  RoundTiming,
                  RosterVars,
                  RunVars,
                  StageVars,
                  CameraVars,
                  MatchVars,
                  RoundVars,
                  ActorVars {
    ComboParams comboParams;
    std::string workingDir;
    bool dirWritable = false;
};

// Exists from GameAllocVars to GameFreeVars.
extern GameVars* game;

void GameAllocVars();
void GameFreeVars();

// Creates the pages and pools that the configuration asks for, and seeds the random generator.
bool GameInitVars();

void GameSetMotif(std::string_view folder, std::string_view name);

// The win screen, the continue screen, the survival results and the select screen: the camera
// stands still and no round is running.
inline bool GameInSceneScreen() { return game->screenMode >= ScreenMode::WinScreen; }
inline bool GameInPlayScreen() { return game->screenMode != ScreenMode::None; }

// False while the user has paused the game, and in the frames that slow motion holds back.
inline bool GameTimePasses() { return !game->paused && game->slowPause == 0; }

// The Pause or SuperPause that is running, or null.
inline PauseParams* GameActivePause() {
    if (game->pauseKind == PauseKind::None) return nullptr;
    return game->pauseKind == PauseKind::Pause ? &game->pauseParams : &game->superPauseParams;
}
