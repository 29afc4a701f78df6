// Shows both sides before a match, while the precacher loads them.
#pragma once

#include "game/screens/motif.h"
#include "game/screens/screen.h"

class VersusTiming {
public:
    // False on the last tick.
    bool Tick(const FrameInput& input);

    bool Cancelled() const { return cancelled_; }
    int Brightness() const { return fade_.Brightness(); }

private:
    ScreenFade fade_{motif.versus.fade};
    bool cancelled_ = false;
};

// False when it was cancelled.
bool VersusScreenRun();
