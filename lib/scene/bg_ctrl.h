// Timed controllers, which show, hide, move and animate the elements of a background.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "lib/scene/bg_elem.h"

struct BGCtrl;
using BGCtrlEffect = void (*)(const BGCtrl& ctrl, BGElem& elem);

struct BGCtrl {
    BGCtrlEffect effect = nullptr;  // null for the types that do nothing
    std::vector<int> ctrlIds;       // empty for every element
    int timeStart = 0;              // -1 acts on the first tick after a reset
    int timeEnd = 0;
    int loopTime = -1;  // the timer goes back to 0 on reaching or passing it, unless it is -1
    int timer = 0;

    // Each type uses one of these.
    int value = 0;
    Vec2f xy{kUnsetFloat, kUnsetFloat};
    BGSine sine;
};

// "amplitude, period, time", each 0 when absent.
BGSine BGReadSine(TxtDef& def, std::string_view key);

// Failure sets the library error text.
bool BGReadCtrls(TxtDef def, std::string_view name, std::vector<BGCtrl>& ctrls);

void BGCtrlTick(BGCtrl& ctrl, std::span<BGElem> elems, bool firstTick);
