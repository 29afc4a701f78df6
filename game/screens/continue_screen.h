// After a lost arcade match: the losers on the dimmed stage, and the question whether to go on.
#pragma once

#include "game/host/frame.h"

class ContinuePrompt {
public:
    // False on the last frame of the fade-out.
    bool Tick(const FrameInput& input);

    bool SaysYes() const { return yes_; }
    int Frame() const { return frame_; }
    int Brightness() const;

private:
    bool yes_ = true;
    int frame_ = -1;
    int fadeOutFrames_ = 0;  // 0 until the answer is confirmed
};

// True for yes. The match must still be loaded.
bool ContinueScreenRun();
