// Reads standard MIDI files. Allegro's player trusts every byte it is given, so a piece holds only
// events that were checked.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

constexpr int kMostMidiTracks = 32;

struct MidiPiece {
    int divisions = 0;                         // ticks per quarter note
    std::vector<std::vector<uint8_t>> tracks;  // each closed by an end-of-track event
};

// A track ends at its first damaged event. Null when the file is cut short or lasts no time.
std::unique_ptr<MidiPiece> SndReadMidi(std::span<const uint8_t> file);
std::unique_ptr<MidiPiece> SndLoadMidi(std::string_view path);
