// A whole match without a window, between tiny characters written inline. Tests hold buttons or
// enter states, run ticks and look at the players.
//
// A fighter is a box 20 wide and 60 high with 1000 life. Action 200 adds an attack box reaching 40
// ahead, and action 300 is a small projectile. The built-in states do the least they can, and a
// state written in the test replaces the one here.
#pragma once

#include <string>
#include <vector>

#include "game/world/slots.h"
#include "tests/support/temp_folder.h"

struct Fighter {
    std::string states;
    std::string commands;  // [Command] groups and state -1
    std::string actions;
};

class Arena {
public:
    // Players 1 to 4. The first two start 40 apart, at x 140 and 180, facing each other.
    explicit Arena(const std::vector<Fighter>& fighters);
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena();

    // What an arena plays: the characters p1 to p4, the stage "plain" and an empty fight screen.
    static void WriteFiles(const std::vector<Fighter>& fighters);

    // Makes the side's members fight one after the other. Before Load.
    static void TakeTurns(int side);

    // Load stops at the first tick of the round; Start runs on until the players have control.
    static void Load();
    static void Start();

private:
    TempFolder folder_;
};

inline Player& P(int slot) { return *PlayerInSlot(slot); }

void Tick(int count = 1);

// The number of ticks it took; it gives up after `most`.
template <class Condition>
int TickUntil(Condition condition, int most = 3000) {
    int ticks = 0;
    for (; ticks < most && !condition(); ++ticks) Tick();
    return ticks;
}

void Hold(int slot, Button button);
void Release(int slot, Button button);

// State 200 and the like: an attack of ten ticks that runs the controller on its first.
std::string AttackState(int stateNo, std::string_view type, std::string_view keys,
                        std::string_view statedefKeys = "");

// As a command would: takes control away.
void Enter(int slot, int stateNo);

std::string Messages();
