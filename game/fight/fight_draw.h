// The picture of a fight, back to front.
#pragma once

#include "lib/base/numeric.h"

// A skipped frame draws nothing, but still moves the bars and starts the texts that are due.
// `viewOrigin` is the camera plus the shake as the frame began.
void FightDraw(Vec2i viewOrigin);
