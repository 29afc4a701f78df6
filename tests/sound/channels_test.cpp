/*
 * Plays sounds through the real mixer and judges them by what the simulated speakers hear: pitch,
 * level on each side, or silence. The device tests install the sound system themselves, with a
 * Speakers object in place first wherever something is to be installed. The Channels fixture
 * installs it with four voices and offers Loop, which starts an endless sound for an owner, and
 * HearAlone, which measures one such sound and waits until it has died away.
 */
#include "lib/sound/channels.h"

#include <gtest/gtest.h>

#include "lib/base/error.h"
#include "tests/support/sound_files.h"
#include "tests/support/speakers.h"

namespace {

constexpr GroupItem kLow{0, 0};
constexpr GroupItem kHigh{0, 1};
constexpr GroupItem kEmpty{0, 2};
// One frame at the highest rate an int can hold, so that a loop over it has next to no length.
constexpr GroupItem kOneFrame{0, 3};

std::unique_ptr<SndSet> MakeSet() {
    Stream stream = StreamOpenMemory(SoundArchiveFile({{0, 0, ToneWav(440, 1)},
                                                       {0, 1, ToneWav(1000, 1)},
                                                       {0, 2, WavFile("")},
                                                       {0, 3, WavFile("\x80", 0x7FFFFFFF)}}));
    return SndReadArchive(stream);
}

class Channels : public testing::Test {
protected:
    static constexpr int kVoices = 4;

    void SetUp() override {
        ASSERT_TRUE(SndInstall(kSoundDriverAuto, kSoundDriverAuto, kVoices));
        SndSetVolumes(kMaxVolume, kVolumeUnchanged);
    }

    // A missing sound yields kNoChannel, which is still passed to every setter and to the start,
    // so these must put up with it.
    int Loop(int owner, GroupItem sound, int volume = 200, int pan = 0) {
        const int channel = SndLoadOwned(owner, *set, sound);
        SndChannelSetVolume(channel, volume);
        SndChannelSetPan(channel, pan);
        SndChannelSetLoop(channel, true);
        SndChannelStart(channel);
        return channel;
    }

    Heard HearAlone(int volume, int pan) {
        Loop(1, kLow, volume, pan);
        Heard heard = speakers.AwaitTone(440).value();
        SndStopOwned(1);
        // Without this wait the end of one sound could leak into the next measurement.
        EXPECT_TRUE(speakers.AwaitSilence());
        return heard;
    }

    // The speakers must exist before SetUp installs the driver; the set is declared after them and
    // is therefore destroyed first.
    Speakers speakers;
    std::unique_ptr<SndSet> set = MakeSet();
};

TEST(SoundDevices, AreNamedInAnyCase) {
    EXPECT_EQ(SndDigiCardFromName("DX2"), SoundDriverId('D', 'X', 'C', ' '));
    EXPECT_EQ(SndDigiCardFromName("dxa0"), SoundDriverId('A', 'X', 'A', ' '));
    EXPECT_EQ(SndDigiCardFromName("None"), kSoundDriverNone);
    EXPECT_EQ(SndMidiCardFromName("MID3"), SoundDriverId('W', '3', '2', 'D'));
    EXPECT_EQ(SndMidiCardFromName("AUTO"), kSoundDriverAuto);
    // One digit must follow "dx" or "dxa": none, or two as in "dx10", makes the name invalid, and
    // so does an empty name.
    for (const char* name : {"dx", "dx10", "dxa", "digmid", ""}) {
        EXPECT_EQ(SndDigiCardFromName(name), kSoundDriverInvalid) << name;
    }
}

TEST(SoundDevices, WithoutPatchesOnlyMidiFails) {
    const Speakers speakers;
    setenv("ZARVO_PATCHES", "missing.cfg", 1);
    EXPECT_FALSE(SndInstall(kSoundDriverAuto, kSoundDriverWavetable, 8));
    EXPECT_EQ(ErrGetInitCode(), InitError::Sound);
    // Succeeds although the patches are still missing, since no MIDI driver is asked for.
    EXPECT_TRUE(SndInstall(SndDigiCardFromName("dx0"), kSoundDriverNone, 0));
}

TEST(SoundDevices, WithoutACardNothingStartsAndNothingPlays) {
    const Speakers speakers;
    // An empty ALSA configuration defines no device to open.
    WriteFile("alsa.conf", "");
    EXPECT_FALSE(SndInstall(kSoundDriverAuto, kSoundDriverAuto, 8));
    EXPECT_FALSE(SndInstall(kSoundDriverAuto, kSoundDriverNone, 8));
    EXPECT_FALSE(SndInstall(kSoundDriverNone, kSoundDriverAuto, 8));
    SndSetEnabled(true);
    EXPECT_EQ(SndPlayOwned(1, *MakeSet(), kLow, 100), kNoChannel);
}

TEST_F(Channels, VolumeScalesWithTheChannelAndTheMaster) {
    // 300 has to be cut to the maximum. Taken as it is, it would make the next ratio 128 / 300 =
    // 0.43, outside the tolerance around 0.5.
    const double full = Heard::LevelOf(HearAlone(300, 0).left);
    EXPECT_NEAR(Heard::LevelOf(HearAlone(128, 0).left) / full, 0.5, 0.03);
    SndSetVolumes(64, kVolumeUnchanged);
    EXPECT_NEAR(Heard::LevelOf(HearAlone(255, 0).left) / full, 0.25, 0.03);
}

TEST_F(Channels, PanChoosesTheSide) {
    const auto rightShare = [&](int pan) {
        const Heard heard = HearAlone(200, pan);
        const double right = Heard::LevelOf(heard.right);
        return right / (Heard::LevelOf(heard.left) + right);
    };
    // The right side's share is (127 + pan) / 255, so a pan of 100 gives 227 / 255. Reversed
    // stereo negates the pan: 127 - 100 = 27.
    EXPECT_NEAR(rightShare(0), 127 / 255.0, 0.02);
    EXPECT_NEAR(rightShare(100), 227 / 255.0, 0.02);
    SndSetReverseStereo(true);
    EXPECT_NEAR(rightShare(100), 27 / 255.0, 0.02);
}

TEST_F(Channels, FrequencySetsThePitch) {
    const int channel = Loop(1, kLow);
    EXPECT_EQ(SndChannelGetFreq(channel), 44100);
    // One and a half times 44100, which raises 440 Hz to 660 Hz.
    SndChannelSetFreq(channel, 66150);
    EXPECT_TRUE(speakers.AwaitTone(660));
}

TEST_F(Channels, WavFilesFromSoxPlayAtTheirPitch) {
    for (const std::string format : {"-b 8 -c 1 -r 11025", "-b 8 -c 2 -r 22050",
                                     "-b 16 -c 1 -r 22050", "-b 16 -c 2 -r 48000"}) {
        ASSERT_EQ(std::system(("sox -n " + format + " a.wav synth 0.5 sine 600 vol 0.5").c_str()),
                  0);
        const auto loaded = SndSetLoad("a.wav");
        ASSERT_TRUE(loaded) << format;
        // Played without a loop, so the silence and the freed owner below must come about by
        // themselves.
        SndPlayOwned(1, *loaded, {0, 0}, 200);
        EXPECT_TRUE(speakers.AwaitTone(600)) << format;
        EXPECT_TRUE(speakers.AwaitSilence()) << format;
        EXPECT_FALSE(SndIsPlayingOwned(1)) << format;
    }
}

TEST_F(Channels, AnOwnersNextSoundCutsOffItsLastUnlessItIsMissing) {
    const int channel = Loop(1, kLow);
    // The sound is looked up before the owner's old one is stopped, so a failed request leaves the
    // old one playing.
    EXPECT_EQ(Loop(1, {9, 9}), kNoChannel);
    EXPECT_TRUE(SndIsPlayingOwned(1));
    EXPECT_EQ(Loop(1, kHigh), channel);
    EXPECT_TRUE(speakers.AwaitTone(1000));
    EXPECT_NE(Loop(kNoOwner, kHigh), channel);
    // For stopping, kNoOwner means everybody: owner 1's loop must fall silent as well.
    SndStopOwned(kNoOwner);
    EXPECT_TRUE(speakers.AwaitSilence());
}

TEST_F(Channels, EffectsHaveTheirVoicesBesideMidiAndOneMoreDisplacesOne) {
    const auto countPlaying = [] {
        int count = 0;
        for (int owner = 1; owner <= kVoices + 1; ++owner) count += SndIsPlayingOwned(owner);
        return count;
    };
    for (int owner = 1; owner <= kVoices; ++owner) Loop(owner, kLow);
    EXPECT_EQ(countPlaying(), kVoices);
    // All four voices are taken, so the fifth owner gets in at the cost of one earlier loop and
    // the count stays at four.
    Loop(kVoices + 1, kLow);
    EXPECT_TRUE(SndIsPlayingOwned(kVoices + 1));
    EXPECT_EQ(countPlaying(), kVoices);
}

TEST_F(Channels, TinySamplesAndFreedSetsDoNotUpsetTheMixer) {
    Loop(1, kEmpty);
    Loop(2, kOneFrame);
    // Volume 0 keeps this extreme rate out of what the speakers hear, while the mixer still has to
    // step through it.
    SndChannelSetFreq(Loop(3, kLow, 0), INT_MAX);
    Loop(4, kHigh);
    // Frees the samples while loops are running; the 1000 Hz tone must still be heard afterwards.
    set.reset();
    EXPECT_TRUE(speakers.AwaitTone(1000));
    EXPECT_FALSE(SndIsPlayingOwned(1));
    EXPECT_FALSE(SndIsPlayingOwned(2));
}

}  // namespace
