/*
 * Plays one MIDI piece at a time through Allegro. `description` points into the track data of
 * `playing`, so the piece is held for as long as Allegro may read it, and is released only after
 * playback stops.
 */
#include "lib/sound/midi.h"

#include <allegro.h>

#include "lib/sound/sound.h"

namespace {

// Keeps the track index in SndPlayMidiLooped within Allegro's array.
static_assert(kMostMidiTracks <= MIDI_TRACKS);

std::shared_ptr<MidiPiece> playing;
MIDI description;  // of `playing`, for Allegro

}  // namespace

// The piece must not be null. The old piece is stopped before `description` is overwritten, since
// Allegro may still be reading it.
void SndPlayMidiLooped(std::shared_ptr<MidiPiece> piece) {
    if (!SndCanPlay()) return;
    SndStopMidi();
    playing = std::move(piece);
    description = {.divisions = playing->divisions};
    for (size_t i = 0; i < playing->tracks.size(); ++i) {
        description.track[i].data = playing->tracks[i].data();
        description.track[i].len = static_cast<int>(playing->tracks[i].size());
    }
    play_midi(&description, TRUE);
}

void SndStopMidi() {
    if (playing) stop_midi();
    playing.reset();
}

// Stops playback only if this piece is the one playing, then clears the caller's pointer.
void SndDestroyMidi(std::shared_ptr<MidiPiece>& piece) {
    if (piece == playing) SndStopMidi();
    piece.reset();
}

void SndPauseMidi() {
    if (playing) midi_pause();
}

void SndResumeMidi() {
    if (playing) midi_resume();
}
