// Small WAV files and sound archives, as bytes.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

// 22050 in four bytes is 22 56 00 00 in hex.
inline std::string LittleEndianBytes(int64_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

inline std::string RiffChunk(std::string_view id, std::string_view data) {
    return std::string(id) + LittleEndianBytes(std::ssize(data), 4) + std::string(data);
}

inline std::string WavFormatChunk(int rate, int bits, int channels, int formatTag = 1) {
    // Bytes for one moment of all channels: 2 channels of 16 bits make 4, and 44100 of those a
    // second make 176400. The product is taken in 64 bits so that a large rate can't overflow an
    // int.
    const int frameSize = channels * bits / 8;
    return RiffChunk("fmt ", LittleEndianBytes(formatTag, 2) + LittleEndianBytes(channels, 2) +
                                 LittleEndianBytes(rate, 4) +
                                 LittleEndianBytes(int64_t{rate} * frameSize, 4) +
                                 LittleEndianBytes(frameSize, 2) + LittleEndianBytes(bits, 2));
}

inline std::string WavOfChunks(const std::string& chunks) {
    return RiffChunk("RIFF", "WAVE" + chunks);
}

inline std::string WavFile(std::string_view data, int rate = 22050, int bits = 8,
                           int channels = 1) {
    return WavOfChunks(WavFormatChunk(rate, bits, channels) + RiffChunk("data", data));
}

// A sine wave at half of full scale, as signed 16-bit values at 44100 Hz.
inline std::string TonePcm(double hertz, double seconds, int channels = 1) {
    std::string pcm;
    for (int frame = 0; frame < std::lround(seconds * 44100); ++frame) {
        const double level = std::sin(2 * std::numbers::pi * hertz * frame / 44100);
        // Each channel gets the same value, interleaved frame by frame.
        for (int i = 0; i < channels; ++i) pcm += LittleEndianBytes(std::lround(16384 * level), 2);
    }
    return pcm;
}

// The defaults give 2205 frames holding 22 whole waves, so the sound starts and ends close to
// zero.
inline std::string ToneWav(double hertz = 440, double seconds = 0.05) {
    return WavFile(TonePcm(hertz, seconds), 44100, 16);
}

struct ArchivedSound {
    int group = 0;
    int number = 0;
    std::string wav = ToneWav();
};

inline std::string SoundArchiveFile(const std::vector<ArchivedSound>& sounds) {
    std::string file = "VorlanexSnd";
    // Zeros fill up the signature, so that the count lands at offset 16 and the place of the first
    // sound at 20.
    file.resize(16);
    file += LittleEndianBytes(std::ssize(sounds), 4) + LittleEndianBytes(512, 4);
    file.resize(512);
    for (const auto& [group, number, wav] : sounds) {
        // The whole right side is worked out before anything is added, so the size is still that
        // of the file up to this header. For a first sound with the default WAV of 4454 bytes, the
        // next header is at 512 + 16 + 4454 = 4982.
        file += LittleEndianBytes(std::ssize(file) + 16 + std::ssize(wav), 4) +
                LittleEndianBytes(std::ssize(wav), 4) + LittleEndianBytes(group, 4) +
                LittleEndianBytes(number, 4) + wav;
    }
    return file;
}
