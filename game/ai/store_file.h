// The file in which a character's learned moves outlast the program. Safe on any thread.
#pragma once

#include <string_view>

#include "game/world/ai_store.h"
#include "lib/base/file.h"

// Replaces the store; after a failure it holds the moves that were read until then.
bool AIFileRead(std::string_view path, AIStore& store);

// Creates the file or replaces an AI file, even one that cannot be read. Anything else that is
// there, a file, a folder or a link, even to an AI file, is never written over: the write fails. On
// failure the old file stays as it was.
bool AIFileWrite(const FileSlot& slot, const AIStore& store);
bool AIFileWrite(std::string_view path, const AIStore& store);
