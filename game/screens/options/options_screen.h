// The screen on which the options and the controls are edited, loaded and saved.
#pragma once

void OptionsRun();
