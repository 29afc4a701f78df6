// The run that was chosen in the title menu: its mode, its teams and whom they can meet.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/world/select_data.h"
#include "game/world/team.h"

enum class GameMode { Normal = 0, Survival = 1, Watch = 2, Training = 3 };

enum class MenuChoice {
    Arcade,
    Versus,
    TeamArcade,
    TeamVersus,
    TeamCoop,
    Survival,
    SurvivalCoop,
    Training,
    Watch,
    Options,
    Exit,
};

// AfterMatch is the continue screen or the survival results.
enum class ScreenMode { None = 0, Fight = 4, WinScreen = 5, AfterMatch = 6, Select = 7 };

enum class PostMatchState { FadeIn, Show, FadeOut };

struct RunVars {
    MenuChoice menuChoice = MenuChoice::Arcade;
    int menuChoicePlayer = 0;
    GameMode gameMode = GameMode::Normal;
    ScreenMode screenMode = ScreenMode::None;
    bool quitRequested = false;  // leave the current screen
    bool continueSelect = false;
    bool introPlayed = false;

    std::array<int, 4> sideId{1, 2};
    int humanSide = 0;     // 0 unless a human plays against a line of opponents
    int survivalSide = 0;  // 0 outside survival
    std::array<TeamRecord, 2> teams{};
    std::array<MemberList, 2> fightSides{};

    int matchNo = 0;     // of this run
    int matchCount = 0;  // since start-up
    std::string stageDefPath;
    std::string stageMusicOverride;

    PostMatchState postMatchState = PostMatchState::FadeIn;
    int postMatchTime = 0;

    bool demoMode = false;
    int demoTimer = 0;
    int demoCycle = 0;
};

struct RosterVars {
    std::vector<CharEntry> charList;
    std::vector<SelectCell> selectCells;
    std::vector<StageEntry> stageList;

    std::vector<int> opponentList;  // the arcade order, as indexes into the character list
    int opponentPos = 0;
    std::array<int, 10> arcadeMaxMatches{}, teamMaxMatches{};
};
