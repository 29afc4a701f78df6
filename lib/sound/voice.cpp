/*
 * Gives each Voice one of Allegro's mixer voices, known by its number, and puts its mixer calls
 * under one mutex. That number also picks the entry in `descriptions` that tells the mixer what to
 * play. Load claims a voice and fills its entry; the other methods go through IfHeld and do
 * nothing without a voice or a running mixer.
 */
#include "lib/sound/voice.h"

#include <allegro.h>

#include <algorithm>
#include <mutex>

#include "lib/sound/sound.h"

namespace {

constexpr int kEffectPriority = 128;
// Ranks between the other two, so that a claim can displace an effect when voices run short, but
// not music.
constexpr int kClaimPriority = 254;
constexpr int kMusicPriority = 255;

// Allegro numbers its voices below this.
constexpr int kVoiceIds = 256;

std::mutex mixerMutex;
bool mixerRuns = false;

// The mixer keeps a pointer to the description of what each voice plays.
SAMPLE descriptions[kVoiceIds];

SAMPLE Describe(const SndSample& sample, int priority) {
    SAMPLE description{};
    description.bits = sample.format.bits;
    description.stereo = sample.format.channels == 2;
    description.freq = std::min(sample.format.rate, kHighestRate);
    description.priority = priority;
    // Counted in frames, not in bytes or single values.
    description.len = description.loop_end = sample.Frames();
    // The samples are not copied, so they have to outlive the voice's use of them.
    description.data = const_cast<uint8_t*>(sample.data.data());
    return description;
}

int ClaimVoice() {
    static uint8_t silence = 0x80;
    static const SAMPLE placeholder{
        .bits = 8, .freq = 8000, .priority = kClaimPriority, .len = 1, .data = &silence};
    return allocate_voice(&placeholder);
}

}  // namespace

void VoicesSetAvailable(bool available) {
    const std::lock_guard lock(mixerMutex);
    mixerRuns = available;
}

void VoicesSetMasterVolumes(int digiVolume, int midiVolume) {
    const std::lock_guard lock(mixerMutex);
    set_volume(digiVolume, midiVolume);
}

// The action runs with the mutex held, so it must not call another method that locks it.
template <class Action>
void Voice::IfHeld(Action action) const {
    if (!IsHeld()) return;
    const std::lock_guard lock(mixerMutex);
    if (mixerRuns) action();
}

bool Voice::Load(const SndSample& sample, VoiceUse use) {
    const std::lock_guard lock(mixerMutex);
    if (!mixerRuns) return false;
    // A voice that was displaced has lost its place in the mixer for good.
    if (IsHeld()) deallocate_voice(id_);
    id_ = ClaimVoice();
    // The voice held before has been given up by now, so a failed Load leaves none.
    if (!IsHeld()) return false;

    descriptions[id_] = Describe(sample, use == VoiceUse::Music ? kMusicPriority : kEffectPriority);
    // Also replaces the claim's priority with that of the sample.
    reallocate_voice(id_, &descriptions[id_]);
    return true;
}

void Voice::Release() {
    IfHeld([&] { deallocate_voice(id_); });
    // Forgotten even when the mixer has stopped, so that the number is not used again after a
    // restart.
    id_ = kNone;
}

void Voice::Start() {
    IfHeld([&] {
        if (descriptions[id_].len > 0) voice_start(id_);
    });
}

void Voice::Stop() {
    IfHeld([&] { voice_stop(id_); });
}

int Voice::Position() const {
    int position = kVoiceFinished;
    IfHeld([&] { position = voice_get_position(id_); });
    return position;
}

int Voice::Frequency() const {
    int hertz = 0;
    IfHeld([&] { hertz = voice_get_frequency(id_); });
    return hertz;
}

void Voice::SetVolume(int volume) {
    IfHeld([&] { voice_set_volume(id_, std::clamp(volume, 0, kMaxVolume)); });
}

void Voice::SetPan(int pan) {
    IfHeld([&] { voice_set_pan(id_, pan); });
}

void Voice::SetFrequency(int hertz) {
    IfHeld([&] { voice_set_frequency(id_, std::clamp(hertz, 1, kHighestRate)); });
}

void Voice::SetLoop(bool loop) {
    IfHeld([&] {
        // The mixer would run off the end of a loop that is shorter than one of its steps.
        const int64_t longestStep = kHighestRate / std::max(get_mixer_frequency(), 1);
        // If the highest rate were 192000 and the mixer ran at 44100, the step would be 4 frames:
        // a sample of 5 frames would loop and one of 4 would play once.
        const bool loops = loop && static_cast<int64_t>(descriptions[id_].len) > longestStep;
        voice_set_playmode(id_, loops ? PLAYMODE_LOOP : PLAYMODE_PLAY);
    });
}
