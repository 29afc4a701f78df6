// Sound that is produced while it plays: a ring of blocks on a looping voice, written ahead of the
// play position and silenced where the writer falls behind. One thread may use a stream at a time.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lib/sound/sound_set.h"
#include "lib/sound/voice.h"

constexpr int kPcmBlockBytes = 8192;
constexpr int kPcmBlockCount = 8;

struct PcmStream {
    // The format must be playable.
    PcmStream(PcmFormat format, int initialVolume);

    SndSample ring;
    Voice voice;
    int blockFrames;
    int volume;

    // In frames.
    int writePosition = 0;
    int lastPlayPosition = 0;
    int bufferedFrames = 0;  // written and not yet played

    bool paused = false;
    bool started = false;
    bool hasData = false;
    bool tailSilenced = false;  // the silence that follows the written data is in place
};

// Takes a voice, which starts as soon as one block is buffered. False when there is none.
bool PcmStreamStartBuffered(PcmStream& stream);

// Takes unsigned 8-bit or signed 16-bit values. False when they do not all fit: none were taken.
bool PcmStreamWrite(PcmStream& stream, std::span<const uint8_t> data);

// Asking either of these, or writing, is also what keeps old data from being played again.
int PcmStreamFreeBytes(PcmStream& stream);
int PcmStreamBuffered(PcmStream& stream);

void PcmStreamPause(PcmStream& stream, bool paused);
void PcmStreamSetVolume(PcmStream& stream, int volume);

// Gives the voice back and drops what is buffered.
void PcmStreamReset(PcmStream& stream);
