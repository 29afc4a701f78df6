// Moving about the select screen's grid. A cell is named by its index, counted row by row.
#pragma once

#include "lib/input/key_set.h"

// The motif's start cell for the side, or the first character's if that lies outside the grid.
int SelectStartCell(int side);

// Where a direction takes the cursor from that cell.
int SelectMoveCursor(int cell, MenuPress press);

// The cell of a random character, other than the one in `cell` unless there is no other.
int SelectRandomCell(int cell);
