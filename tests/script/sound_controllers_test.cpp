/*
 * Plays, pans and stops sounds through controllers and reads the result back from the mixer's
 * voices. Before a case, withSound stops what the last one left looping, then loads sound 1, 2 for
 * P1's character and 5, 0 as a common sound. The checks ask for a single voice, so a sound that
 * starts beside the old one instead of replacing it fails the case.
 */
#include "game/audio/game_sound.h"
#include "tests/script/scene.h"
#include "tests/support/sound_files.h"
#include "tests/support/speakers.h"

namespace {

// The one voice in use, as the mixer has it. Sounds loop here, so that they outlast the check.
int OnlyVoice() {
    int found = -1;
    for (int voice = 0; voice < DIGI_VOICES; ++voice) {
        if (!voice_check(voice)) continue;
        EXPECT_EQ(found, -1);
        found = voice;
    }
    return found;
}

bool Silent() { return OnlyVoice() == -1; }

// The mixer rounds what it is given.
bool HasVolume(int volume) {
    return !Silent() && std::abs(voice_get_volume(OnlyVoice()) - volume) <= 2;
}
bool HasHertz(int hertz) {
    return !Silent() && std::abs(voice_get_frequency(OnlyVoice()) - hertz) <= 1;
}
bool HasPan(int pan) { return !Silent() && voice_get_pan(OnlyVoice()) == kMaxPan + pan; }

TEST(Controllers, Sounds) {
    Speakers speakers;
    ASSERT_TRUE(SndInstall(kSoundDriverAuto, kSoundDriverNone, 8));
    WriteFile("own.snd", SoundArchiveFile({{1, 2}}));
    WriteFile("common.snd", SoundArchiveFile({{5, 0}}));

    // P1 faces left, 110 pixels from the left edge.
    const auto withSound = [](Scene& scene) -> Player& {
        SndChannelStopAll();
        game->soundEnabled = game->stereoEffects = true;
        game->panningWidth = 148;
        game->wavVolume = 100;
        game->commonSounds = SndSetLoad("common.snd");
        scene.red->sounds = SndSetLoad("own.snd");
        scene.red->volume = 40;
        P1().facing = -1;
        return P1();
    };
    const std::string play = "PlaySnd | value = 1, 2 | loop = 1 | channel = 3";
    // Volume is wavVolume plus half the character's volume plus half the controller's: 100 + 20 +
    // 10 = 130; the common sound F5 leaves out the character's part and gets 110. Facing left, pan
    // = 30 shifts the sound 15 to the left, from -5 to -20. A freqmul of .001 would give 44 Hz and
    // is raised to 100. PlaySnd needs an F to reach the common sounds, whereas SuperPause needs an
    // S for the character's own.
    Given{withSound}.ExpectOutcomes({
        {play + " | volume = 20", THEN(HasVolume(130) && HasHertz(44100) && HasPan(-5) &&
                                       SndIsPlayingOwned(SndPlayerOwnerId(P1(), 3)))},
        {"PlaySnd | value = F5 | loop = 1 | volume = 20", THEN(HasVolume(110))},
        {"PlaySnd | value = 5, 0", THEN(Silent())},
        {play + " | pan = 30", THEN(HasPan(-20))},
        {play + " | pan = 30 | abspan = -100", THEN(HasPan(30))},
        {play + " | freqmul = .5", THEN(HasHertz(22050))},
        {play + " | freqmul = .001", THEN(HasHertz(100))},
        {play + " | freqmul = 0", THEN(HasHertz(44100)), "Non-positive freqmul."},
        {play + "\n" + play + " | volume = 20", THEN(HasVolume(130))},
        {play + "\n" + play + " | volume = 20 | lowpriority = 1", THEN(HasVolume(120))},
        {"PlaySnd | value = 1, 2 | loop = 1 | channel = 32", THEN(!Silent()),
         "Illegal playsnd channel."},
        {"PlaySnd | value = -2", THEN(Silent()), "Illegal playsnd groupno."},
        {play + "\nSndPan | channel = 3 | abspan = 0 | pan = -100", THEN(HasPan(30))},
        {play + "\nSndPan | channel = -1", THEN(HasPan(-5)),
         "attemted to pan illegal channel number -1"},
        {play + "\nStopSnd | channel = 3", THEN(Silent())},
        {play + "\nStopSnd | channel = -1", THEN(Silent())},
        {play + "\nStopSnd | channel = 32", THEN(!Silent()), "stopped illegal channel number 32"},
        {"SuperPause | sound = S1, 2", THEN(HasVolume(120))},
        {"SuperPause | sound = 5, 0", THEN(HasVolume(100))},
    });
}

}  // namespace
