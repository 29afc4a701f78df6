/*
 * Plays short tunes of each supported kind through a music slot and judges the result by the tones
 * that reach the speakers. The fixture writes the same tune as MIDI, module, MP3 and CD track and
 * registers the plug-ins; a test then loads a name into the slot and waits for a tone or for
 * silence. While it waits, the fixture's hook keeps ticking the slot, so pauses, focus changes and
 * loops take effect without a game loop.
 */
#include "game/audio/bgm.h"

#include "game/audio/plugin_table.h"
#include "lib/base/error.h"
#include "tests/audio/audio_fixture.h"
#include "tests/support/music_files.h"

namespace {

class Music : public AudioFixture {
protected:
    // The base comes first because it allocates the game variables and starts the sound that the
    // rest relies on. The table has room for exactly the four plug-ins registered here.
    void SetUp() override {
        AudioFixture::SetUp();
        WriteFile("tune.mid", TuneMidi());
        WriteFile("tune.mod", TuneModule());
        WriteTuneDisc("disc");
        ASSERT_TRUE(WriteTuneMp3("tune.mp3"));

        // The MP3 plug-in once for each loop type.
        PluginTableAlloc(4);
        PluginRegister(ZARVO_MP3_PLUGIN ", mp3");
        PluginRegister("looptype=1, " ZARVO_MP3_PLUGIN ", seek");
        PluginRegister("looptype=2, " ZARVO_MP3_PLUGIN ", reload");
        // No library stands at this path, which lets a test ask for a kind that is registered but
        // can't be played.
        PluginRegister("plugins/missing.so, ogg");
        std::filesystem::copy("tune.mp3", "tune.seek");
        std::filesystem::copy("tune.mp3", "tune.reload");
    }

    // The low tone must come before the high one, so a second call succeeds only if the tune has
    // begun again.
    bool HearsTune() { return speakers.AwaitTone(kTuneLow) && speakers.AwaitTone(kTuneHigh); }
};

class MusicThreads : public Music, public testing::WithParamInterface<std::string> {};

TEST_P(MusicThreads, SoundsLoopsPausesResumesAndStops) {
    ASSERT_TRUE(BgmLoad(slot, GetParam(), true, 0));
    ASSERT_TRUE(HearsTune());
    ASSERT_TRUE(HearsTune()) << "loops";
    ASSERT_TRUE(speakers.AwaitTone(kTuneLow)) << "loops again";
    BgmPause(slot);
    EXPECT_TRUE(speakers.AwaitSilence());
    BgmResume(slot);
    EXPECT_TRUE(speakers.AwaitTone(kTuneHigh));
    BgmStop(slot);
    EXPECT_TRUE(speakers.AwaitSilence());

    // Stopped before its first frame, and then left paused for the shut-down.
    BgmLoad(slot, GetParam(), true, 0);
    BgmStop(slot);
    BgmLoad(slot, GetParam(), true, 0);
    EXPECT_TRUE(HearsTune());
    BgmPause(slot);
}

// The capitals differ from the names written in SetUp, so these also check that music is found
// regardless of case.
const std::string kTunes[] = {
    "Tune.MID",   "Tune.MOD", "Tune.MP3", "tune.seek", "tune.reload",
#ifdef ZARVO_CD_AUDIO
    "sound/2.da",
#endif
};

INSTANTIATE_TEST_SUITE_P(Kinds, MusicThreads, testing::ValuesIn(kTunes));

TEST_F(Music, MidiFindsItsDrumsAndAStandInForAProgramThatHasNoPatch) {
    // Status 0x99 starts a note on MIDI's drum channel; 96 ticks later the same note with velocity
    // 0 ends it. The second piece first selects program 127 with 0xC0.
    const std::string snare = Bytes({0, 0x99, 38, 127, 96, 38, 0});
    const std::string gunshot = Bytes({0, 0xC0, 127, 0, 0x90, 60, 127, 96, 60, 0});
    for (const std::string& events : {snare, gunshot}) {
        WriteFile("one.mid", MidiFile(events));
        BgmLoad(slot, "one.mid", true, 0);
        EXPECT_TRUE(speakers.AwaitSound());
        BgmStop(slot);
        EXPECT_TRUE(speakers.AwaitSilence());
    }
}

TEST_F(Music, AModuleGoesOnWhileTheMainThreadIsBusy) {
    // An empty hook means that nothing ticks the slot while the test waits, so the module has to
    // keep sounding and loop by itself.
    speakers.whileWaiting = [] {};
    BgmLoad(slot, "tune.mod", true, 0);
    EXPECT_TRUE(HearsTune() && HearsTune());
}

TEST_F(Music, APluginPlaysOnceWhenAskedAtTheSlotsVolume) {
    // Played without looping, the piece ends by itself, and waiting for that silence keeps one
    // measurement out of the next.
    const auto levelAt = [&](int volumeOffset) {
        BgmLoad(slot, "tune.mp3", false, volumeOffset);
        const double level = Heard::LevelOf(speakers.AwaitTone(kTuneLow).value().left);
        EXPECT_TRUE(speakers.AwaitSilence());
        return level;
    };
    const double lowered = levelAt(-200);
    EXPECT_NEAR(lowered / levelAt(0), 0.5, 0.03);
}

TEST_F(Music, WhatCannotBePlayedIsSilenceAndOnlyAnUnknownKindAnError) {
    for (const char* name : {"junk.mid", "junk.xm", "junk.mp3"}) WriteFile(name, "not music");
    // With no disc to open, the two .da names below must be silent too.
    game->cdaDevice = "missing.cue";
    for (const char* name : {"none.mid", "none.s3m", "none.mp3", "junk.mid", "junk.xm", "junk.mp3",
                             "tune.ogg", "0.da", "2.da"}) {
        EXPECT_TRUE(BgmLoad(slot, name, true, 0)) << name;
        EXPECT_TRUE(speakers.Listen().IsSilent()) << name;
    }
    // Without voices the load still succeeds; only the warning on the clipboard tells of it.
    game->modVoices = 0;
    EXPECT_TRUE(BgmLoad(slot, "tune.mod", true, 0));
    EXPECT_EQ(ClipLine(game->messageClipboard, 0), "Warning: could not allocate mod voices");
    EXPECT_TRUE(speakers.AwaitSilence());

    EXPECT_FALSE(BgmOpen(slot, "tune.flac", true));
    EXPECT_EQ(errorText, "Music file not supported: tune.flac");
    EXPECT_FALSE(BgmLoad(slot, "tune.flac", true, 0));
    EXPECT_EQ(errorText, "Error loading BGM: tune.flac");
}

TEST_F(Music, ALoopingPieceThatIsAskedForAgainIsNotReopened) {
    BgmLoad(slot, "tune.mid", true, 0);
    const auto first = slot.midi;
    BgmLoad(slot, "TUNE.mid", true, 0);
    EXPECT_EQ(slot.midi, first);
    // The same file without looping must be opened afresh, even though it is already playing.
    BgmLoad(slot, "tune.mid", false, 0);
    EXPECT_NE(slot.midi, first);
}

TEST_F(Music, FollowsTheFocusButKeepsAPauseOfItsOwn) {
    game->pauseBgmOnDefocus = true;
    BgmLoad(slot, "tune.mod", true, 0);
    game->windowActive = false;
    // The tick notices the lost focus and pauses the music. The resume that follows must not
    // override that while the window is inactive.
    BgmTick(slot);
    BgmResume(slot);
    EXPECT_TRUE(speakers.AwaitSilence());
    game->windowActive = true;
    EXPECT_TRUE(HearsTune());

    BgmPause(slot);
    for (const bool active : {false, true}) {
        game->windowActive = active;
        EXPECT_TRUE(speakers.AwaitSilence());
    }
}

#ifdef ZARVO_CD_AUDIO
TEST_F(Music, ACdPlaysOnlyAudioTracksOneAtATime) {
    // Track 1 is refused as not being audio, while 0 still leads to the tune.
    BgmLoad(slot, "1.da", true, 0);
    EXPECT_FALSE(slot.playing);
    BgmLoad(slot, "0.da", true, 0);
    EXPECT_TRUE(HearsTune());
    // A track is refused while another one plays, which is why the same request succeeds after
    // CdStop.
    EXPECT_FALSE(CdPlayTrack(2, false));
    CdStop();
    EXPECT_FALSE(CdPlayTrack(3, false));
    EXPECT_TRUE(CdPlayTrack(2, false));
    EXPECT_TRUE(HearsTune());
    EXPECT_TRUE(speakers.AwaitSilence());
}
#endif

TEST(BgmSpec, IsTheFirstWordAndLoopsUnlessTold) {
    TxtDef def = TxtOpenText("a.bgm = my song.mid\nb.bgm = b.xm\nb.bgm.loop = 0");
    BgmSpec music;
    EXPECT_TRUE(BgmReadParam(def, music, "b.bgm"));
    EXPECT_FALSE(music.loop);
    // The spec still holds loop = 0 from b.bgm, so reading a key without a loop setting has to put
    // it back to true. A missing key likewise clears the old file name.
    EXPECT_TRUE(BgmReadParam(def, music, "a.bgm"));
    EXPECT_EQ(music.fileName, "my");
    EXPECT_TRUE(music.loop);
    EXPECT_FALSE(BgmReadParam(def, music, "c.bgm"));
    EXPECT_EQ(music.fileName, "");
}

}  // namespace
