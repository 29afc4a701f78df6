// Runs controllers, written in a short form, through the real reader and the real state runner.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "game/script/state_runner.h"
#include "tests/support/duel.h"

// P1 stands at x 110 facing right, P2 at 210 facing left. Both know the idle states 0 to 9.
struct Scene : Duel {
    Scene();

    // Adds statedefs to P1's character.
    void Load(const std::string& states);
};

inline Player& P1() { return *PlayerInSlot(1); }
inline Player& P2() { return *PlayerInSlot(2); }
inline Player& Slot(int slot) { return *PlayerInSlot(slot); }

// Turns each line "Type | key = value | ..." into a controller group that always fires.
std::string Controllers(std::string_view lines);

struct ControllerCase {
    std::string lines;
    std::function<bool()> outcome;
    std::string warning = "";  // must be among the warnings; empty when there must be none
};
#define THEN(...) [] { return __VA_ARGS__; }

// Runs each case once as state 100, in a fresh scene.
struct Given {
    std::function<Player&(Scene&)> prepare;  // returns who is to run it

    void ExpectOutcomes(std::initializer_list<ControllerCase> cases) const;
};

// The same for P1 in a scene as it comes.
void ExpectOutcomes(std::initializer_list<ControllerCase> cases);
