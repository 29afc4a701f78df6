// The MIDI player, which plays one piece at a time.
#pragma once

#include <memory>

#include "lib/sound/midi_file.h"

// Repeats the whole piece, and shares it until it is stopped or replaced.
void SndPlayMidiLooped(std::shared_ptr<MidiPiece> piece);
void SndStopMidi();

// Lets go of the piece, and stops it if it is the one playing.
void SndDestroyMidi(std::shared_ptr<MidiPiece>& piece);

void SndPauseMidi();
void SndResumeMidi();
