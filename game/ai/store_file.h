// The file in which a character's learning outlasts the program. Safe on any thread.
#pragma once

#include <string_view>

#include "game/world/ai_store.h"

// Replaces the store. After a failure it holds the sound moves that came before the fault.
bool AIFileRead(std::string_view path, AIStore& store);

// A failure leaves the old file whole.
bool AIFileWrite(std::string_view path, const AIStore& store);
