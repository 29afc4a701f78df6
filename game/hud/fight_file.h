// Reads the fight data file, which defines the fight screen and the timing of a round.
#pragma once

#include <string_view>

// Also creates the two explod pools. Failure sets the error text.
bool FightDataLoad(std::string_view path);
void FightDataFree();
