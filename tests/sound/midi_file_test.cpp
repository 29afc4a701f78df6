/*
 * Feeds small hand-made MIDI files to SndReadMidi and compares the cleaned tracks byte for byte,
 * or expects null for files that must be refused. Each event is written as its delay, its status
 * and its data.
 */
#include "lib/sound/midi_file.h"

#include <gmock/gmock.h>

#include "tests/support/music_files.h"

namespace {

std::unique_ptr<MidiPiece> Read(const std::string& file) {
    return SndReadMidi(std::vector<uint8_t>(file.begin(), file.end()));
}

TEST(MidiFile, EveryTrackEndsProperlyWhateverItHeld) {
    // The delay of 9 gives every case a length; a piece that lasts no time is refused, as the next
    // test shows.
    const std::string note = Bytes({9, 0x90, 60, 100});
    const std::string end = Bytes({0, 0xFF, 0x2F, 0});
    const std::string tempo = Bytes({0, 0xFF, 0x51, 3, 7, 0xA1, 0x20});
    const struct {
        const char* name;
        std::string rest;
        std::string kept;
    } kCases[] = {
        {"no end", "", ""},
        {"running status", tempo + Bytes({0, 60, 0}), tempo + Bytes({0, 0x90, 60, 0})},
        {"half an event", Bytes({0, 0x80, 60}), ""},
        {"text past the end", Bytes({0, 0xFF, 0x01, 0x7F, 'x'}), ""},
        {"endless delay", std::string(9, '\xFF'), ""},
        {"short tempo", Bytes({0, 0xFF, 0x51, 0}), Bytes({0, 0xFF, 0x01, 0})},
        {"program 200", Bytes({0, 0xC0, 200}), Bytes({0, 0xC0, 127})},
    };
    // Reading stops at the first event that is cut short and an end event is added. Running status
    // is written out, even across the tempo event: 60, 0 becomes 0x90, 60, 0.
    for (const auto& [name, rest, kept] : kCases) {
        const auto piece = Read(MidiFile(note + rest));
        ASSERT_TRUE(piece) << name;
        const auto& track = piece->tracks.at(0);
        EXPECT_EQ(std::string(track.begin(), track.end()), note + kept + end) << name;
    }
}

TEST(MidiFile, RefusesWhatWouldCrashOrHangThePlayer) {
    EXPECT_FALSE(Read(MidiFile(Bytes({0, 0x90, 60, 100, 0, 0xFF, 0x2F, 0})))) << "lasts no time";
    EXPECT_FALSE(Read(MidiFile(Bytes({9, 0x90, 60, 100}), 0))) << "no divisions";
    const std::string tune = TuneMidi();
    // Every shorter beginning of a good file, from empty to one byte missing, has to be refused.
    for (size_t size = 0; size < tune.size(); ++size) EXPECT_FALSE(Read(tune.substr(0, size)));
}

}  // namespace
