/*
 * Lists a disc's tracks through libcdio and reads their sectors as 16-bit samples. CdDeviceOpen
 * turns the name into a drive or image, describes each track once and hands back the result;
 * CdDeviceRead then works from the stored handle alone, without consulting the track list. Without
 * ZARVO_CD_AUDIO both are stubs that fail.
 */
#include "platform/cd_device.h"

#ifdef ZARVO_CD_AUDIO

#include <cdio/cdio.h>
#include <cdio/logging.h>

#include <filesystem>

#include "platform/path.h"

namespace {

CdIo_t* OpenDrive(std::string_view name) {
    if (name.empty()) return cdio_open(nullptr, DRIVER_DEVICE);

    const std::string path = PathResolve(name);
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) return cdio_open_cue(path.c_str());
    if (std::filesystem::is_block_file(path, error)) return cdio_open(path.c_str(), DRIVER_DEVICE);
    return nullptr;
}

CdTrack DescribeTrack(const CdIo_t* drive, track_t track) {
    const lsn_t first = cdio_get_track_lsn(drive, track);
    const lsn_t last = cdio_get_track_last_lsn(drive, track);
    // A track without a usable range stays in the list as an empty non-audio entry, so track n is
    // still at index n - 1.
    if (first < 0 || last < first) return {};
    // libcdio's last sector still belongs to the track, hence the 1: sectors 0 to 299 become 0 and
    // 300.
    return {cdio_get_track_format(drive, track) == TRACK_FORMAT_AUDIO, first, last + 1};
}

}  // namespace

std::unique_ptr<CdDevice> CdDeviceOpen(std::string_view name) {
    // The library's own handler ends the program on an error.
    cdio_log_set_handler([](cdio_log_level_t, const char*) {});
    CdIo_t* drive = OpenDrive(name);
    if (!drive) return nullptr;

    auto device = std::make_unique<CdDevice>();
    // Owned from here on, so the early return below closes the drive too.
    device->handle.reset(drive, cdio_destroy);
    const track_t count = cdio_get_num_tracks(drive);
    if (count == 0 || count > CDIO_CD_MAX_TRACKS) return nullptr;
    for (track_t track = 1; track <= count; ++track) {
        device->tracks.push_back(DescribeTrack(drive, track));
    }
    return device;
}

bool CdDeviceRead(const CdDevice& device, int firstSector, std::span<int16_t> values) {
    // libcdio counts in sectors: 2352 values make two.
    return cdio_read_audio_sectors(static_cast<const CdIo_t*>(device.handle.get()), values.data(),
                                   firstSector,
                                   values.size() / kCdSectorValues) == DRIVER_OP_SUCCESS;
}

#else

std::unique_ptr<CdDevice> CdDeviceOpen(std::string_view) { return nullptr; }

bool CdDeviceRead(const CdDevice&, int, std::span<int16_t>) { return false; }

#endif
