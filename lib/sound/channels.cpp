/*
 * Hands out a fixed set of channels to sound effects. SndLoadOwned picks a channel and readies it,
 * and the other calls then act on the number it returns. An owner stays noted on its channel after
 * the sound ends, until the channel is taken back or reused. Calls with kNoChannel go to a spare
 * voice, so callers can pass a failed load straight on.
 */
#include "lib/sound/channels.h"

#include <algorithm>
#include <array>

#include "lib/sound/sound.h"
#include "lib/sound/voice.h"

namespace {

constexpr int kChannelCount = 256;
constexpr int kLoadedVolume = 127;

struct SndChannel {
    int owner = kNoOwner;
    // Keeps the sample alive while the voice uses it, even if its set is gone.
    std::shared_ptr<const SndSample> sample;
    Voice voice;
};

std::array<SndChannel, kChannelCount> channels;
int stereoSign = 1;

bool IsPlaying(const SndChannel& channel) { return channel.voice.Position() != kVoiceFinished; }

// The voice lets go before the sample is dropped.
void Stop(SndChannel& channel) {
    channel.voice.Release();
    channel.sample.reset();
    channel.owner = kNoOwner;
}

void TakeBackFinishedVoices() {
    for (SndChannel& channel : channels) {
        if (!IsPlaying(channel)) Stop(channel);
    }
}

int IndexOf(const SndChannel* channel) {
    return channel == channels.end() ? kNoChannel : static_cast<int>(channel - channels.begin());
}

// The owner's channel comes first, even while it is playing. Otherwise the first channel that is
// not playing is taken, or kNoChannel if all are busy.
int ChooseChannel(int owner) {
    const int owned = SndChannelOfOwner(owner);
    return owned != kNoChannel ? owned : IndexOf(std::ranges::find_if_not(channels, IsPlaying));
}

// Apart from kNoChannel the number is not checked, so it must be one that a load returned.
Voice& VoiceOf(int channel) {
    static Voice neverHeld;
    return channel == kNoChannel ? neverHeld : channels[channel].voice;
}

}  // namespace

// Applies to later pan calls; sounds already panned stay where they are.
void SndSetReverseStereo(bool reversed) { stereoSign = reversed ? -1 : 1; }

int SndLoadOwned(int owner, const SndSet& set, GroupItem sound) {
    const int index = SndCanPlay() ? ChooseChannel(owner) : kNoChannel;
    if (index == kNoChannel) return kNoChannel;

    TakeBackFinishedVoices();
    const auto* sample = ArrayGet(set.samples, sound.group, sound.item);
    SndChannel& channel = channels[index];
    // A sound that the set lacks ends here before the channel is touched, so the owner's present
    // sound plays on.
    if (!sample || !channel.voice.Load(**sample, VoiceUse::Effect)) return kNoChannel;

    // Replaced only after the voice has loaded the new sample, so the old one outlives its use.
    channel.sample = *sample;
    channel.owner = owner;
    channel.voice.SetVolume(kLoadedVolume);
    channel.voice.SetPan(kVoiceCentre);
    return index;
}

int SndPlayOwned(int owner, const SndSet& set, GroupItem sound, int volume) {
    const int channel = SndLoadOwned(owner, set, sound);
    SndChannelSetVolume(channel, volume);
    SndChannelStart(channel);
    return channel;
}

void SndStopOwned(int owner) {
    if (owner == kNoOwner) {
        SndChannelStopAll();
    } else if (const int channel = SndChannelOfOwner(owner); channel != kNoChannel) {
        Stop(channels[channel]);
    }
}

bool SndIsPlayingOwned(int owner) {
    const int channel = SndChannelOfOwner(owner);
    // Finding the owner is not enough, as its last sound may have finished.
    return channel != kNoChannel && IsPlaying(channels[channel]);
}

int SndChannelOfOwner(int owner) {
    // Unowned channels hold kNoOwner too, so searching for it would find one of them.
    if (owner == kNoOwner || !SndCanPlay()) return kNoChannel;
    return IndexOf(std::ranges::find(channels, owner, &SndChannel::owner));
}

void SndChannelStart(int channel) { VoiceOf(channel).Start(); }

void SndChannelStopAll() { std::ranges::for_each(channels, Stop); }

void SndChannelSetVolume(int channel, int volume) { VoiceOf(channel).SetVolume(volume); }

void SndChannelSetPan(int channel, int pan) {
    // A pan of 200 is clamped to 127, and with reversed stereo lands 127 below the centre.
    VoiceOf(channel).SetPan(kVoiceCentre + std::clamp(pan, -kMaxPan, kMaxPan) * stereoSign);
}

void SndChannelSetLoop(int channel, bool loop) { VoiceOf(channel).SetLoop(loop); }

void SndChannelSetFreq(int channel, int hertz) { VoiceOf(channel).SetFrequency(hertz); }

int SndChannelGetFreq(int channel) { return VoiceOf(channel).Frequency(); }
