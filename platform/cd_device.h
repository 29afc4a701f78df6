// Reads the audio of a disc in a drive, or of a .cue image. In a build without libcdio no device
// opens.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// A sector holds 588 frames of 16-bit stereo.
constexpr int kCdSectorValues = 588 * 2;

struct CdTrack {
    bool isAudio = false;
    int firstSector = 0;
    int endSector = 0;  // one past the last
};

struct CdDevice {
    std::shared_ptr<void> handle;
    std::vector<CdTrack> tracks;  // as they were when the device was opened; track 1 is first
};

// An empty name stands for the machine's first drive. Null without a drive or a disc.
std::unique_ptr<CdDevice> CdDeviceOpen(std::string_view name);

// Fills `values`, whose size is a number of whole sectors. One thread may read at a time.
bool CdDeviceRead(const CdDevice& device, int firstSector, std::span<int16_t> values);
