/*
 * Picks Allegro's digital and MIDI drivers, starts them and keeps the switches that the players
 * ask before making a sound. A device name becomes a card number, StartDrivers turns that into a
 * list of candidates, and the first one detected is used. The voices are then divided between
 * effects and music before the drivers are installed. SndRemove takes things down in the opposite
 * direction, players first and drivers last.
 */
#include "lib/sound/sound.h"

#include <allegro.h>

#include <algorithm>
#include <atomic>
#include <optional>

#include "lib/base/error.h"
#include "lib/base/text.h"
#include "lib/sound/channels.h"
#include "lib/sound/midi.h"
#include "lib/sound/mod_player.h"
#include "lib/sound/voice.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr int kInitialVolume = 127;

// For a MIDI driver that has no number of its own.
constexpr int kDefaultMidiVoices = 9;

bool installed = false;
// Atomic because SndIsEnabled may be asked on any thread. `installed` is a plain flag, so
// SndCanPlay belongs to the main thread.
std::atomic<bool> soundEnabled = false;

struct Driver {
    int id = kSoundDriverNone;
    int voices = 0;
};

// For the prefix and one digit: 'A' for device 0, and so on.
std::optional<int> DeviceLetter(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + 1 || !StrStartsWithNoCase(name, prefix) ||
        !CharIsDigit(name.back())) {
        return std::nullopt;
    }
    // A name ending in 2 gives 'A' + 2 = 'C'.
    return 'A' + name.back() - '0';
}

int CommonCardFromName(std::string_view name) {
    if (StrEqualNoCase(name, "none")) return kSoundDriverNone;
    return StrEqualNoCase(name, "auto") ? kSoundDriverAuto : kSoundDriverInvalid;
}

// Having no candidates is success, with no driver.
std::optional<Driver> Detect(const std::vector<int>& candidates, int (*detectVoices)(int)) {
    if (candidates.empty()) return Driver{};
    for (const int id : candidates) {
        const int voices = detectVoices(id);
        // A negative count also passes as a driver that was found; StartDrivers replaces it for
        // MIDI.
        if (voices != 0) return Driver{id, voices};
    }
    // Having candidates of which none answers is a failure, unlike having no candidates.
    return std::nullopt;
}

bool StartDrivers(int digiCard, int midiCard, int voiceLimit) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler untracked;  // Allegro's ALSA driver never frees a few small blocks
#endif
    // Allegro takes the patch path from its configuration, so this has to be in place before the
    // drivers are set up.
    const std::string settings = "[sound]\npatches=" + SoundPatchIndex() + "\n";
    override_config_data(settings.data(), static_cast<int>(settings.size()));

    auto digi = Detect(SoundDigiDriversFor(digiCard), detect_digi_driver);
    if (!digi) return false;
    auto midi = Detect(SoundMidiDriversFor(midiCard), detect_midi_driver);
    if (!midi) return false;
    if (midi->voices < 0 || midi->voices > MIDI_VOICES) midi->voices = kDefaultMidiVoices;

    // The wavetable's voices come out of the mixer's, on top of those for effects.
    const bool usesMixer = midi->id == kSoundDriverWavetable;
    // Without a digital driver there is no mixer to play the wavetable.
    if (usesMixer && digi->id == kSoundDriverNone) return false;
    // If the mixer had 64 voices and the wavetable took 24, at most 40 would be left for effects.
    digi->voices = std::min(digi->voices, DIGI_VOICES - (usesMixer ? midi->voices : 0));
    if (voiceLimit > 0) digi->voices = std::min(digi->voices, voiceLimit);

    // Allegro heeds the reservation only when it is made before install_sound.
    reserve_voices(digi->voices, midi->voices);
    if (install_sound(digi->id, midi->id, nullptr) != 0) return false;
    // Running with MIDI alone is a success, but then no Voice can be loaded.
    VoicesSetAvailable(digi->id != kSoundDriverNone);
    return true;
}

int ClampVolume(int volume) {
    // The marker for an unchanged volume is -1, which clamping would turn into 0 and so into
    // silence.
    return volume == kVolumeUnchanged ? volume : std::clamp(volume, 0, kMaxVolume);
}

}  // namespace

int SndDigiCardFromName(std::string_view name) {
    // The length check keeps the two prefixes apart: "dxa1" is one character too long for "dx".
    if (const auto letter = DeviceLetter(name, "dx")) return SoundDriverId('D', 'X', *letter, ' ');
    if (const auto letter = DeviceLetter(name, "dxa")) return SoundDriverId('A', 'X', *letter, ' ');
    if (StrEqualNoCase(name, "waveoutA")) return SoundDriverId('W', 'O', 'A', ' ');
    if (StrEqualNoCase(name, "waveoutB")) return SoundDriverId('W', 'O', 'B', ' ');
    return CommonCardFromName(name);
}

int SndMidiCardFromName(std::string_view name) {
    if (const auto letter = DeviceLetter(name, "mid")) return SoundDriverId('W', '3', '2', *letter);
    if (StrEqualNoCase(name, "mapper")) return SoundDriverId('W', '3', '2', 'M');
    if (StrEqualNoCase(name, "digmid")) return kSoundDriverWavetable;
    return CommonCardFromName(name);
}

bool SndInstall(int digiCard, int midiCard, int voiceLimit) {
    if (installed) return false;
    if (!StartDrivers(digiCard, midiCard, voiceLimit)) {
        ErrSetInitCode(InitError::Sound);
        return false;
    }
    installed = true;
    soundEnabled = true;
    // Has an effect only once `installed` is set.
    SndSetVolumes(kInitialVolume, kInitialVolume);
    return true;
}

void SndRemove() {
    if (!installed) return;
    SndStopMidi();
    ModPlayerRemove();
    SndChannelStopAll();
    // Once this returns, no thread is inside a mixer call made through a Voice, and later ones do
    // nothing, so the drivers can go.
    VoicesSetAvailable(false);
    remove_sound();
    installed = false;
    soundEnabled = false;
}

void SndSetEnabled(bool enabled) { soundEnabled = enabled; }

bool SndIsEnabled() { return soundEnabled; }

bool SndCanPlay() { return installed && soundEnabled; }

void SndSetVolumes(int digiVolume, int midiVolume) {
    if (installed) VoicesSetMasterVolumes(ClampVolume(digiVolume), ClampVolume(midiVolume));
}
