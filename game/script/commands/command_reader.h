// Reads the input sequences that a character's command file names. Safe on any thread.
#pragma once

#include "game/world/commands.h"

struct TxtDef;

// Replaces the list. Failure sets the error text.
bool CmdReadList(TxtDef& def, CommandList& list);

// The names are needed only while the character's states are compiled.
inline void CmdFreeNames(CommandList& list) { list.names = {}; }
