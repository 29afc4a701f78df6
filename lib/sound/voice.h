// One voice of the mixer. Voices may be used from different threads, each by one at a time.
#pragma once

#include "lib/sound/sound_set.h"

// The mixer's fixed-point arithmetic overflows a little above this.
constexpr int kHighestRate = 500000;

constexpr int kVoiceCentre = 127;  // 0 is left, 255 right
constexpr int kVoiceFinished = -1;

// When the mixer is full, a new sound displaces the oldest effect, but never music.
enum class VoiceUse { Effect, Music };

// Brackets the time in which the mixer runs. Outside it no voice can be had.
void VoicesSetAvailable(bool available);

// The master volumes scale every voice, so they change under the same lock.
void VoicesSetMasterVolumes(int digiVolume, int midiVolume);

// While none is held, the setters do nothing.
class Voice {
public:
    Voice() = default;
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice() { Release(); }

    // Takes a voice if need be and readies it to play the sample once, which must outlive its use.
    bool Load(const SndSample& sample, VoiceUse use);
    void Release();
    bool IsHeld() const { return id_ != kNone; }

    void Start();
    void Stop();

    // In frames. kVoiceFinished unless it is playing: stopped, at its end, displaced or not held.
    int Position() const;
    int Frequency() const;

    void SetVolume(int volume);
    void SetPan(int pan);
    void SetFrequency(int hertz);
    void SetLoop(bool loop);

private:
    static constexpr int kNone = -1;

    template <class Action>
    void IfHeld(Action action) const;

    int id_ = kNone;
};
