// The menu that sets up the dummy while a training match is paused.
#pragma once

#include <string_view>

// At the start of a match. The menu is open in training only.
void TrainingMenuReset();

// Takes an input event, or 0. True when it should resume the match.
bool TrainingMenuKey(int inputEvent);

struct TrainingMenuLine {
    std::string_view label, value;
};

// Of the current page.
int TrainingMenuRowCount();
TrainingMenuLine TrainingMenuGetLine(int row);
