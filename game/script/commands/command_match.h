// Turns a player's button events into its input history, and recognises commands in that.
#pragma once

#include "game/world/commands.h"
#include "lib/input/button_queue.h"

void CmdPackHeld(CmdHistory& history, const BtnQueue& queue);

// Once per tick, with the queue's oldest event or 0. Button presses of consecutive ticks become one
// entry, written in the first tick without an event.
void CmdPushEvent(const BtnQueue& queue, CmdHistory& history, int event, int time);

// Activates the commands that the entries added since the last call complete, and those that are
// only a held input. Ordinary commands come from the list in use, "recovery" always from the own.
void CmdMatchAll(CmdState& state, const CommandList& inUse, const CommandList& own,
                 CmdHistory& history, int tick);

// Counts the active commands down by a tick, though not below `floor`.
void CmdStateTick(CmdState& state, int floor);
