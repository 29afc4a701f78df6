// Background music from any source: MIDI, a tracker module, a plug-in or a CD track. Only a file of
// an unknown kind is an error; whatever else cannot be played is silence.
#pragma once

#include <string_view>

#include "game/world/bgm_records.h"
#include "lib/base/txt.h"

// Reads `key` and `key`.loop. False when the key is missing.
bool BgmReadParam(TxtDef& def, BgmSpec& music, std::string_view key);

// Replaces what the slot holds, to be started by BgmPlay. Only plug-in music heeds `loop`; the
// other kinds always repeat.
bool BgmOpen(BgmSlot& slot, std::string_view fileName, bool loop);
void BgmPlay(BgmSlot& slot);

// Opens and plays. A looping piece that is asked for again goes on unbroken.
bool BgmLoad(BgmSlot& slot, std::string_view fileName, bool loop, int volumeOffset);
void BgmStop(BgmSlot& slot);

// On the slot that the screens and storyboards share.
bool BgmPlaySystem(std::string_view fileName, bool loop);
void BgmStopSystem();

void BgmPause(BgmSlot& slot);
void BgmResume(BgmSlot& slot);
bool BgmIsPaused(const BgmSlot& slot);

// Due every frame: follows the window's focus and keeps plug-in music going.
void BgmTick(BgmSlot& slot);
