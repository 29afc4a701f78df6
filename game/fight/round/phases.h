// The course of a round: start, intro, fight, over, win poses.
#pragma once

// One tick. True when the round has ended: either the next one is set up or the match is over.
bool RoundTick();
