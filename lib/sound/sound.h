// Starting and stopping the sound devices, and the master volumes. Until SndInstall has succeeded,
// everything in this folder that would make a sound does nothing. Main thread only, unless noted.
#pragma once

#include <string_view>

#include "platform/sound_drivers.h"

constexpr int kMaxVolume = 255;
constexpr int kVolumeUnchanged = -1;

// The device of that name in the configuration, or kSoundDriverInvalid.
int SndDigiCardFromName(std::string_view name);
int SndMidiCardFromName(std::string_view name);

// A positive `voiceLimit` is the number of effects that can sound at once. Allegro must be running.
// Failure sets InitError::Sound.
bool SndInstall(int digiCard, int midiCard, int voiceLimit);
void SndRemove();

void SndSetEnabled(bool enabled);
bool SndIsEnabled();  // any thread
bool SndCanPlay();    // installed and enabled

// Each is clamped to 0..kMaxVolume, unless it is kVolumeUnchanged.
void SndSetVolumes(int digiVolume, int midiVolume);

constexpr int SndHalveVolume(int volume) { return volume / 2; }
