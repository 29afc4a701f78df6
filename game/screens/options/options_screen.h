// The screen on which the options and the controls are edited, loaded and saved.
#pragma once

#include <functional>

#include "game/host/frame.h"

void OptionsRun();

// The frames of the options screen's pages and of its key configuration, which share OptionBG and a
// clock: until `tick` returns false, each page is drawn between the background's two layers.
class OptionsBackdrop {
public:
    // The background stands still while frames are skipped.
    void Run(const std::function<bool(const FrameInput&)>& tick,
             const std::function<void(int tick)>& drawPage);

private:
    int tick_ = 0;
};
