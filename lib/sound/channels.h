// The channels that sound effects play on. A sound may have an owner, whose next sound takes the
// same channel and so cuts it off. Main thread only.
#pragma once

#include "lib/base/numeric.h"
#include "lib/sound/sound_set.h"

constexpr int kNoOwner = -1;
constexpr int kNoChannel = -1;  // every operation accepts it, and does nothing
constexpr int kMaxPan = 127;    // right; left is negative

void SndSetReverseStereo(bool reversed);

// Readies the sound on the owner's channel or a free one: centred, at half volume and its own
// frequency, to play once. kNoChannel when sound is off, the set lacks it or nothing is free.
int SndLoadOwned(int owner, const SndSet& set, GroupItem sound);

// Loads and starts.
int SndPlayOwned(int owner, const SndSet& set, GroupItem sound, int volume);

// kNoOwner stops every channel.
void SndStopOwned(int owner);
bool SndIsPlayingOwned(int owner);
int SndChannelOfOwner(int owner);

void SndChannelStart(int channel);
void SndChannelStopAll();

// Volume and pan are clamped to their ranges.
void SndChannelSetVolume(int channel, int volume);
void SndChannelSetPan(int channel, int pan);
void SndChannelSetLoop(int channel, bool loop);
void SndChannelSetFreq(int channel, int hertz);
int SndChannelGetFreq(int channel);
