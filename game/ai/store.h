// How what is seen of a move joins what was already known of it.
#pragma once

#include <optional>

#include "game/world/ai_store.h"

// The two are of one state. Given an outcome, the attack's end and the return of control are taken
// from the sample for that outcome alone.
void AIMoveMerge(AIMove& known, const AIMove& sample, std::optional<AIOutcome> outcome = {});

// Merges the sample into the list's move of that state, or adds it. A full list drops it.
void AIMoveLearn(Array<AIMove>& moves, const AIMove& sample, std::optional<AIOutcome> outcome = {});

// The moves only: the basic boxes stay as they are.
void AIStoreMerge(AIStore& known, const AIStore& source);
