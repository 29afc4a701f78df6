/*
 * Plays CD audio by reading sectors and streaming them as ordinary sound. A feeder asks the track
 * source for block after block, and the source reads them from the open drive. The repeat flag is
 * how the control functions reach a track that is already playing.
 */
#include "game/audio/cd_player.h"

#include <algorithm>
#include <atomic>

#include "lib/sound/pcm_feeder.h"
#include "lib/sound/sound.h"
#include "platform/cd_device.h"

namespace {

std::unique_ptr<CdDevice> drive;
std::atomic<bool> repeats = false;
std::unique_ptr<PcmFeeder> feeder;

// Starts over only from the track's end, so neither a stop nor a read error can restart it.
struct TrackSource {
    CdTrack track;
    int sector = track.firstSector;

    size_t operator()(std::span<int16_t> block) {
        if (sector == track.endSector && repeats) sector = track.firstSector;
        // Only whole sectors are read. With room for 10 and 3 left on the track, the block gets 3,
        // and the next call either starts over or returns 0.
        const int count =
            std::min(static_cast<int>(block.size()) / kCdSectorValues, track.endSector - sector);
        const auto values = block.first(static_cast<size_t>(count) * kCdSectorValues);
        if (count == 0 || !CdDeviceRead(*drive, sector, values)) return 0;
        sector += count;
        return values.size();
    }
};

}  // namespace

void CdOpen(std::string_view device) {
    if (!drive) drive = CdDeviceOpen(device);
}

void CdClose() {
    // The feeder reads through the drive, so it has to go first.
    CdStop();
    drive.reset();
}

int CdTrackCount() { return drive ? static_cast<int>(drive->tracks.size()) : 0; }

bool CdIsAudioTrack(int track) {
    // Without a drive the count is 0, so the range check fails before the drive is touched.
    return track >= 1 && track <= CdTrackCount() && drive->tracks[track - 1].isAudio;
}

bool CdPlayTrack(int track, bool loop) {
    // A feeder that has finished no longer counts as playing, and CdStop then clears it away for
    // the new one.
    if ((feeder && feeder->IsPlaying()) || !CdIsAudioTrack(track)) return false;
    CdStop();
    repeats = loop;
    feeder = PcmFeeder::Start(TrackSource{drive->tracks[track - 1]}, kMaxVolume);
    return feeder != nullptr;
}

void CdStop() { feeder.reset(); }

void CdPause() {
    // CdResume does not set this again, so the track ends for good at its last sector.
    repeats = false;
    if (feeder) feeder->Pause(true);
}

void CdResume() {
    if (feeder) feeder->Pause(false);
}
