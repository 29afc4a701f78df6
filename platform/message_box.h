// The box in which errors and help reach the user.
#pragma once

#include <string_view>

// Writes title and text to standard error. When nobody is likely to read that (it is not a
// terminal) and there is a display, also shows them in a window and waits until it is dismissed.
// Setting ZARVO_NO_DIALOG suppresses the window.
void MessageBoxShow(std::string_view title, std::string_view text);
