// One short tune in every kind of music file: a low note and then a high one, about half a second
// each.
#pragma once

#include <cstdlib>
#include <string>

#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

constexpr double kTuneLow = 260;
constexpr double kTuneHigh = 390;

inline std::string Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

inline std::string MidiFile(const std::string& events, int divisions = 96) {
    return "MThd" + Bytes({0, 0, 0, 6, 0, 0, 0, 1, 0, divisions}) + "MTrk" +
           Bytes({0, 0, 0, static_cast<int>(events.size())}) + events;
}

inline std::string TuneMidi() {
    constexpr int kOcarina = 79;
    return MidiFile(Bytes(
        {0, 0xC0, kOcarina, 0, 0x90, 60, 127, 96, 60, 0, 0, 67, 127, 96, 67, 0, 0, 0xFF, 0x2F, 0}));
}

// A looped sine of 32 values, played at two periods in a pattern of eight rows.
inline std::string TuneModule() {
    std::string file(1084 + 1024, '\0');
    file.replace(42, 8, Bytes({0, 16, 0, 64, 0, 0, 0, 16}));
    file[950] = 1;
    file.replace(1080, 4, "M.K.");
    file.replace(1084, 4, Bytes({0x01, 0xAC, 0x10, 0}));
    file.replace(1084 + 4 * 16, 4, Bytes({0x01, 0x1D, 0x10, 0}));
    file.replace(1084 + 7 * 16, 4, Bytes({0, 0, 0x0D, 0}));
    for (int i = 0; i < 32; ++i) {
        file += static_cast<char>(std::lround(120 * std::sin(i * std::numbers::pi / 16)));
    }
    return file;
}

// A whole number of CD sectors.
inline std::string TunePcm() { return TonePcm(kTuneLow, 0.6, 2) + TonePcm(kTuneHigh, 0.6, 2); }

inline bool WriteTuneMp3(const std::string& name) {
    WriteFile("tune.wav", WavFile(TunePcm(), 44100, 16, 2));
    return std::system(("lame --quiet tune.wav " + name).c_str()) == 0;
}

// Track 1 is data, and track 2 the tune.
inline void WriteTuneDisc(const std::string& name) {
    constexpr size_t kOneSecond = size_t{75} * 2352;
    WriteFile(name + ".bin", std::string(4 * kOneSecond, '\x55') + TunePcm());
    WriteFile(name + ".cue", "FILE \"" + name +
                                 ".bin\" BINARY\n"
                                 "TRACK 01 MODE1/2352\nINDEX 01 00:00:00\n"
                                 "TRACK 02 AUDIO\nINDEX 01 00:04:00\n");
}
