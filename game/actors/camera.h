// The camera keeps the outermost fighters on the screen and follows the highest one.
#pragma once

void CameraSetPos(float x, float y);

// Runs once per player as well as once per tick, so more helpers make the camera ease faster.
// Stages are tuned to that.
void CameraUpdate();
