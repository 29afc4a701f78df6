// The starter game without a window, in a copy of its own that is the current folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/world/game_vars.h"
#include "tests/support/temp_folder.h"

struct SidePlan {
    std::vector<int> characters;  // indexes into the character list
    TeamMode teamMode = TeamMode::Single;
    int aiLevel = 8;  // 0 leaves the side to the keys
};

struct MatchPlan {
    unsigned seed = 1;
    std::array<SidePlan, 2> sides;
    int stage = 0;
    bool survival = false;  // side 2 is then drawn anew for every round
    int drawEvery = 1;      // frames
};

struct MatchReport {
    int winner = 0;
    int frames = 0;
    uint64_t digest = 0;   // of every player's state, place and life in every frame
    std::string problems;  // warnings, and fighters that got stuck
};

class StarterGame {
public:
    // The cache holds no more than a match needs, and precaching is on.
    explicit StarterGame(int doubleRes = 0);
    StarterGame(const StarterGame&) = delete;
    StarterGame& operator=(const StarterGame&) = delete;
    ~StarterGame();

    // Goes through single, Simul, Turns and survival play as the seed counts up.
    static MatchPlan PlanForSeed(unsigned seed);

    static MatchReport Play(const MatchPlan& plan);

    // Play, step by step.
    static void Begin(const MatchPlan& plan);
    static void Frame(bool drawn);
    static void End();

private:
    TempFolder folder_;
};
