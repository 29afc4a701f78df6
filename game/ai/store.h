// Adding what was observed to what is known.
#pragma once

#include <optional>

#include "game/world/ai_store.h"

// The sample weighs a twentieth. With an outcome, only that outcome's attack end and return of
// control are taken from it.
void AIMoveMerge(AIMove& known, const AIMove& sample, std::optional<AIOutcome> outcome);

// Merges the sample into the list's move of that state, or adds it. A full list drops it.
void AIMoveLearn(Array<AIMove>& moves, const AIMove& sample, std::optional<AIOutcome> outcome);

// Neither takes over the basic boxes. A full list drops what it has no room for, rather than end
// the game over what was learned.
void AIStoreMerge(AIStore& destination, const AIStore& source);
void AIStoreCopy(AIStore& destination, const AIStore& source);
