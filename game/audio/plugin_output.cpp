/*
 * The output module that plug-ins send their decoded sound to, backed by a single buffered stream.
 * A plug-in opens it with a format and writes into it, but nothing is heard until the game calls
 * OutModStart. Closing empties the stream and keeps it for the next file; quitting destroys it.
 * The state is shared between the plug-in's calls and the game's, so the functions that use it
 * take the mutex, which is not recursive: they must not call one another.
 */
#include "game/audio/plugin_output.h"

#include <algorithm>
#include <mutex>
#include <optional>

#include "lib/sound/pcm_stream.h"
#include "lib/sound/sound.h"
#include "platform/message_box.h"

namespace {

struct Output {
    std::optional<PcmStream> stream;
    int64_t bytesWritten = 0;  // since it was opened
    int timeOffset = 0;
    int musicVolume = 0;
    bool looping = false;
    // Outlives a change of stream, so that one opened later knows whether to start at once.
    bool started = false;
    bool heldOpen = false;
};

std::mutex outputMutex;
Output output;

// Needs a stream.
int BytesToTime(int64_t bytes) {
    // The caller holds the mutex. At 44100 Hz, 16 bits and stereo a frame has 4 bytes, so 176400
    // bytes are 1000 ms. The product is worked out in 64 bits, since long pieces would overflow an
    // int.
    const PcmFormat format = output.stream->ring.format;
    return static_cast<int>(bytes * 1000 / (int64_t{format.rate} * format.BytesPerFrame()));
}

int OutModOpen(int rate, int channels, int bits, int /*bufferTime*/, int /*prebufferTime*/) {
    const PcmFormat format{rate, bits, channels};
    if (!format.IsPlayable() || rate > kHighestRate) return -1;

    const std::lock_guard lock(outputMutex);
    // A stream of the same format is kept with whatever it still holds, which lets a looping file
    // restart without a break.
    if (!output.stream || output.stream->ring.format != format) {
        output.stream.emplace(format, output.musicVolume);
        // If the format changes during a restart, no further OutModStart follows, so the new
        // stream has to be started here.
        if (output.started) PcmStreamStartBuffered(*output.stream);
    }
    output.bytesWritten = 0;
    output.timeOffset = 0;
    // The length of one block in milliseconds; a negative value would mean failure.
    return BytesToTime(kPcmBlockBytes);
}

void OutModClose() {
    const std::lock_guard lock(outputMutex);
    if (output.heldOpen) return;
    // The next file stays silent until OutModStart is called again.
    output.started = false;
    if (output.stream) PcmStreamReset(*output.stream);
}

void OutModQuit() {
    const std::lock_guard lock(outputMutex);
    output.started = false;
    output.stream.reset();
}

int OutModWrite(const char* data, int size) {
    const std::lock_guard lock(outputMutex);
    if (!output.stream || size < 0) return 1;
    const std::span bytes(reinterpret_cast<const uint8_t*>(data), size);
    // 1 reports failure. Only accepted bytes are counted, so the reported times keep step with the
    // sound.
    if (!PcmStreamWrite(*output.stream, bytes)) return 1;
    output.bytesWritten += size;
    return 0;
}

int OutModCanWrite() {
    const std::lock_guard lock(outputMutex);
    return output.stream ? PcmStreamFreeBytes(*output.stream) : 0;
}

int OutModIsPlaying() {
    const std::lock_guard lock(outputMutex);
    if (!output.stream) return 0;
    const int buffered = PcmStreamBuffered(*output.stream);
    if (!output.looping) return buffered > 0;
    // A looping file is reported as finished early, while there is still sound to cover the
    // restart. With 8 blocks of 1024 frames, that is once fewer than 6144 frames are buffered.
    // Before the first write it counts as playing, or an empty buffer would look like the end.
    return output.bytesWritten == 0 ||
           buffered >= (kPcmBlockCount - 2) * output.stream->blockFrames;
}

int OutModPause(int paused) {
    const std::lock_guard lock(outputMutex);
    if (!output.stream) return paused;
    const bool wasPaused = output.stream->paused;
    PcmStreamPause(*output.stream, paused != 0);
    // Plug-ins get the previous state back, not the new one.
    return wasPaused;
}

void OutModSetVolume(int volume) {
    const std::lock_guard lock(outputMutex);
    if (!output.stream) return;
    // Any other value changes the stream alone; the stored music volume stays.
    PcmStreamSetVolume(*output.stream,
                       volume == kPluginCurrentVolume ? output.musicVolume : volume);
}

void OutModFlush(int time) {
    const std::lock_guard lock(outputMutex);
    // Makes the written time equal to the new position. After 5000 ms written, a seek to 2000 sets
    // the offset to -3000, and another 1000 ms then reads as 3000.
    if (output.stream) output.timeOffset = time - BytesToTime(output.bytesWritten);
}

int OutModGetWrittenTime() {
    const std::lock_guard lock(outputMutex);
    return output.stream ? BytesToTime(output.bytesWritten) + output.timeOffset : 0;
}

int OutModGetOutputTime() {
    const std::lock_guard lock(outputMutex);
    if (!output.stream) return 0;
    const int bufferedBytes =
        PcmStreamBuffered(*output.stream) * output.stream->ring.format.BytesPerFrame();
    // What is still buffered has not been heard yet. With 5000 ms written, 200 ms buffered and an
    // offset of -3000, the position is 1800.
    return BytesToTime(output.bytesWritten) - BytesToTime(bufferedBytes) + output.timeOffset;
}

// Functions with nothing to do are given empty bodies, so a plug-in can call any of them.
OutModule outModule{
    .version = 0x10,
    .description = "Internal Allegro BGM output driverv1.0 (x86)",
    .id = 0x1029a,
    .configure = [](PluginWindow*) {},
    .about = [](PluginWindow*) { MessageBoxShow("Info", "Internal Allegro BGM output driver"); },
    .init = [] {},
    .quit = OutModQuit,
    .open = OutModOpen,
    .close = OutModClose,
    .write = OutModWrite,
    .canWrite = OutModCanWrite,
    .isPlaying = OutModIsPlaying,
    .pause = OutModPause,
    .setVolume = OutModSetVolume,
    .setPan = [](int) {},
    .flush = OutModFlush,
    .getOutputTime = OutModGetOutputTime,
    .getWrittenTime = OutModGetWrittenTime,
};

}  // namespace

OutModule& OutModGet() { return outModule; }

void OutModStart() {
    const std::lock_guard lock(outputMutex);
    // Remembered even without a stream, in which case OutModOpen starts the one it creates.
    output.started = true;
    if (output.stream) PcmStreamStartBuffered(*output.stream);
}

void OutModSetLooping(bool looping) {
    const std::lock_guard lock(outputMutex);
    output.looping = looping;
}

void OutModHoldOpen(bool held) {
    const std::lock_guard lock(outputMutex);
    output.heldOpen = held;
}

void OutModSetMusicVolume(int volume) {
    const std::lock_guard lock(outputMutex);
    // Callers may go out of range, as the fade in BgmTick does when it drops below 0.
    output.musicVolume = std::clamp(volume, 0, kMaxVolume);
    if (output.stream) PcmStreamSetVolume(*output.stream, output.musicVolume);
}

int OutModGetMusicVolume() {
    const std::lock_guard lock(outputMutex);
    return output.musicVolume;
}
