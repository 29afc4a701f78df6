// The stage line of the select screen: one choice, which either player may make.
#pragma once

#include <string>

#include "lib/input/key_set.h"

struct StagePicker {
    int number = 0;  // in the stage list, counted from 1; 0 is a random one
    bool chosen = false;

    void Tick(MenuPress press);
    std::string File() const;
};

// One of the stage list, or the configured start stage when that is empty.
std::string RandomStageFile();
