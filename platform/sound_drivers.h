// The sound devices that a configuration can name, and the Linux drivers that stand in for them.
#pragma once

#include <string>
#include <vector>

constexpr int kSoundDriverNone = 0;
constexpr int kSoundDriverAuto = -1;
constexpr int kSoundDriverInvalid = -2;

constexpr int SoundDriverId(int a, int b, int c, int d) { return a << 24 | b << 16 | c << 8 | d; }

// Plays MIDI through the digital mixer, from a set of instrument patches.
constexpr int kSoundDriverWavetable = SoundDriverId('D', 'I', 'G', 'I');

// Allegro's drivers to try for a configured device, the best first.
std::vector<int> SoundDigiDriversFor(int device);
std::vector<int> SoundMidiDriversFor(int device);

// The path of an index of the installed instrument patches, in the form that the wavetable driver
// reads; empty when there are none. ZARVO_PATCHES names a patch list to use in place of freepats'.
std::string SoundPatchIndex();
