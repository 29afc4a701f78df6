// Samples by group and number, and the WAV files and sound archives they come from. Sets may be
// loaded and freed on any thread. The readers write no error text.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lib/base/array.h"
#include "lib/base/stream.h"

struct PcmFormat {
    int rate = 22050;
    int bits = 8;
    int channels = 1;

    int BytesPerFrame() const { return channels * bits / 8; }
    bool IsPlayable() const {
        return rate > 0 && (bits == 8 || bits == 16) && (channels == 1 || channels == 2);
    }
    friend bool operator==(PcmFormat, PcmFormat) = default;
};

struct SndSample {
    PcmFormat format;
    std::vector<uint8_t> data;  // unsigned values in the machine's byte order, channels interleaved

    int Frames() const { return static_cast<int>(data.size() / format.BytesPerFrame()); }
};

struct SndSet {
    // Keyed by group and number. A channel shares the sample that it plays.
    Array<std::shared_ptr<const SndSample>> samples;
};

// Makes SndSetLoad read a file whole before parsing it.
void SndSetBufferedRead(bool buffered);

// An archive, or a WAV file as sound 0,0, by the extension. Null on failure.
std::unique_ptr<SndSet> SndSetLoad(std::string_view path);

// Each reads from the stream's position and leaves it there. Null on failure.
std::unique_ptr<SndSample> SndReadWav(Stream& stream);
std::unique_ptr<SndSet> SndReadArchive(Stream& stream);
