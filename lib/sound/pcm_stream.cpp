/*
 * Keeps a looping voice supplied from a ring that the writer fills ahead of it. Update compares
 * the voice's position with the last one seen, takes the difference off the buffered frames, and
 * silences what the voice would otherwise reach and repeat. Writing, asking for room and pausing
 * all begin with it, because the counts are only as fresh as the last Update. The voice starts
 * once it is held and a whole block is waiting, whichever comes last.
 */
#include "lib/sound/pcm_stream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kStreamPan = 128;
constexpr uint16_t kSignBit = 0x8000;

int RingFrames(const PcmStream& stream) { return stream.blockFrames * kPcmBlockCount; }

// Goes forward round the ring: with 16384 frames, from 16000 to 100 is 484. Equal positions give
// 0, never a whole lap.
int FramesBetween(const PcmStream& stream, int from, int to) {
    return (to - from + RingFrames(stream)) % RingFrames(stream);
}

// Lies strictly after the position: with blocks of 2048 frames, 2048 gives 4096. The result may
// equal the ring's length, which Store wraps.
int NextBlockStart(const PcmStream& stream, int position) {
    return (position / stream.blockFrames + 1) * stream.blockFrames;
}

// Stores signed 16-bit or unsigned 8-bit values in the mixer's form, wrapping round the ring.
// Without `data` it stores silence.
void Store(PcmStream& stream, int position, int frames, const uint8_t* data) {
    std::vector<uint8_t>& ring = stream.ring.data;
    const size_t frameSize = stream.ring.format.BytesPerFrame();
    const size_t valueSize = stream.ring.format.bits / 8;
    for (size_t i = 0; i < frames * frameSize; i += valueSize) {
        uint8_t& target = ring[(position * frameSize + i) % ring.size()];
        if (valueSize == 1) {
            target = data ? data[i] : kSignBit >> 8;
            continue;
        }
        uint16_t value = 0;
        if (data) std::memcpy(&value, data + i, sizeof value);
        // Flipping the sign bit maps -32768 to 0 and 0 to 0x8000, so the 0 used without data
        // becomes silence.
        value ^= kSignBit;
        std::memcpy(&target, &value, sizeof value);
    }
}

void Silence(PcmStream& stream, int position, int frames) {
    Store(stream, position, frames, nullptr);
}

void Update(PcmStream& stream) {
    if (!stream.started || stream.paused) return;  // a stopped voice does not tell its position
    const int position = std::max(stream.voice.Position(), 0);
    // A full lap between two calls would go unseen, so Update has to run more often than the ring
    // goes round.
    const int played = FramesBetween(stream, stream.lastPlayPosition, position);
    stream.bufferedFrames = std::max(stream.bufferedFrames - played, 0);
    stream.lastPlayPosition = position;

    // A change of the master volume rescales each voice, and loses its volume on the way through 0.
    stream.voice.SetVolume(stream.volume);

    // With nothing left, the voice still circles, and the block ahead of it is cleared on each
    // call.
    if (stream.bufferedFrames == 0) {
        Silence(stream, NextBlockStart(stream, position), stream.blockFrames);
    }
    if (stream.bufferedFrames < stream.blockFrames && !stream.tailSilenced) {
        // Reaches past the next block boundary by one more block. With blocks of 2048 frames and a
        // write position of 5000, the end is 6144 + 2048 = 8192, which makes 3192 silent frames.
        const int end = NextBlockStart(stream, stream.writePosition) + stream.blockFrames;
        Silence(stream, stream.writePosition, end - stream.writePosition);
        stream.tailSilenced = true;
    }
}

// One frame is always left free, so that a full ring does not look empty.
int RoomFrames(const PcmStream& stream) {
    // The distance between the positions says nothing about an empty ring. One block is held back
    // because the writer may have to start that far ahead of the voice.
    if (stream.bufferedFrames == 0) return RingFrames(stream) - stream.blockFrames;
    return std::max(FramesBetween(stream, stream.writePosition, stream.lastPlayPosition) - 1, 0);
}

void StartIfReady(PcmStream& stream) {
    if (stream.started || !stream.voice.IsHeld() || stream.bufferedFrames < stream.blockFrames) {
        return;
    }
    // A paused stream counts as started too, and its voice then waits for PcmStreamPause to resume
    // it.
    stream.started = true;
    stream.voice.SetVolume(stream.volume);
    if (!stream.paused) stream.voice.Start();
}

}  // namespace

PcmStream::PcmStream(PcmFormat format, int initialVolume)
    : ring{format, std::vector<uint8_t>(size_t{kPcmBlockBytes} * kPcmBlockCount)},
      blockFrames(kPcmBlockBytes / format.BytesPerFrame()),
      volume(initialVolume) {
    // The vector is filled with zeros, which in the mixer's unsigned form is the lowest value and
    // not silence.
    Silence(*this, 0, RingFrames(*this));
}

bool PcmStreamStartBuffered(PcmStream& stream) {
    if (stream.voice.IsHeld()) return true;
    if (!stream.voice.Load(stream.ring, VoiceUse::Music)) return false;
    stream.voice.SetLoop(true);
    stream.voice.SetPan(kStreamPan);
    StartIfReady(stream);
    return true;
}

bool PcmStreamWrite(PcmStream& stream, std::span<const uint8_t> data) {
    Update(stream);
    if (stream.bufferedFrames == 0 && stream.hasData) {
        // Everything has played, and the voice has moved on: write clear of where it is now.
        stream.writePosition = (stream.lastPlayPosition + stream.blockFrames) % RingFrames(stream);
    }
    const int frameSize = stream.ring.format.BytesPerFrame();
    // The ring is still untouched here, so a caller can offer the same data again later.
    if (std::ssize(data) > int64_t{RoomFrames(stream)} * frameSize) return false;

    const int frames = static_cast<int>(data.size()) / frameSize;
    if (frames == 0) return true;
    Store(stream, stream.writePosition, frames, data.data());
    stream.writePosition = (stream.writePosition + frames) % RingFrames(stream);
    stream.bufferedFrames += frames;
    stream.hasData = true;
    // The new data may have overwritten the silence, so it has to be laid again behind the new
    // end.
    stream.tailSilenced = false;
    StartIfReady(stream);
    return true;
}

int PcmStreamFreeBytes(PcmStream& stream) {
    Update(stream);
    const int frames = std::min(RoomFrames(stream), RingFrames(stream) - stream.blockFrames);
    return frames * stream.ring.format.BytesPerFrame();
}

int PcmStreamBuffered(PcmStream& stream) {
    Update(stream);
    return stream.bufferedFrames;
}

void PcmStreamPause(PcmStream& stream, bool paused) {
    // Has to come before the flag changes, as Update leaves a paused stream alone and the frames
    // played since the last call would be missed.
    Update(stream);
    stream.paused = paused;
    if (paused) {
        stream.voice.Stop();
    } else if (stream.started) {
        stream.voice.Start();
    }
}

void PcmStreamSetVolume(PcmStream& stream, int volume) {
    stream.volume = volume;
    stream.voice.SetVolume(volume);
}

void PcmStreamReset(PcmStream& stream) {
    // The voice goes first, so that it does not play the ring while the ring is cleared. The
    // volume is kept for the next use.
    stream.voice.Release();
    stream.writePosition = stream.lastPlayPosition = stream.bufferedFrames = 0;
    stream.paused = stream.started = stream.hasData = stream.tailSilenced = false;
    Silence(stream, 0, RingFrames(stream));
}
