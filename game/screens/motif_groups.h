// Reads the groups of the system definition file that describe the screens.
#pragma once

#include "lib/base/txt.h"

// Failure sets the error text.
bool MotifReadGroups(TxtDef& def);
