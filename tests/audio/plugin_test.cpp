/*
 * Covers the two halves of plug-in music: the table that maps file extensions to libraries, and
 * the output module that takes PCM from a plug-in and plays it. No plug-in feeds the output here;
 * the tests call its functions directly, in the order open, write, then questions about time and
 * room. Table and output outlive a single test, so the fixture shuts them down after each one.
 */
#include <gmock/gmock.h>

#include "game/audio/plugin_host.h"
#include "game/audio/plugin_output.h"
#include "game/audio/plugin_table.h"
#include "lib/base/error.h"
#include "tests/support/sound_files.h"
#include "tests/support/speakers.h"

namespace {

using testing::ElementsAre;

class Plugins : public testing::Test {
protected:
    void TearDown() override { PluginMusicShutdown(); }

    // Gives 0 when the output took the whole block and 1 when it had no room.
    int Write(const std::string& data) {
        return out.write(data.data(), static_cast<int>(data.size()));
    }

    const OutModule& out = OutModGet();
};

TEST_F(Plugins, RegisterWithOrWithoutALoopType) {
    const std::pair<const char*, PluginLoopType> kCases[] = {
        {"  a b.so , Mp3 ,  OGG", PluginLoopType::Replay},
        {"LoopType = 2, a b.so, mp3,ogg", PluginLoopType::Reload},
        {"looptype=7, a b.so, mp3,ogg", PluginLoopType::Replay},
        {"looptype, a b.so, mp3,ogg", PluginLoopType::Replay},
    };
    // The size equals the number of valid cases, so the refused lines must not use up an entry,
    // and one more registration at the end finds the table full.
    ASSERT_TRUE(PluginTableAlloc(std::size(kCases)));
    EXPECT_FALSE(PluginTableAlloc(9));
    for (const char* value : {"", "a.so", "looptype=1, a.so"}) {
        EXPECT_FALSE(PluginRegister(value)) << value;
    }
    for (const auto& [value, loopType] : kCases) {
        ASSERT_TRUE(PluginRegister(value)) << value;
        EXPECT_EQ(PluginTable().back().loopType, loopType) << value;
        EXPECT_EQ(PluginTable().back().libraryPath, "a b.so");
        EXPECT_THAT(PluginTable().back().extensions, ElementsAre("mp3", "ogg"));
    }
    EXPECT_FALSE(PluginRegister("full.so, wav"));
}

TEST_F(Plugins, AreFoundByTheWholeExtension) {
    PluginTableAlloc(2);
    // The extra "mp" and the trailing comma are there to catch matching by prefix or by an empty
    // extension, as "song.m" and "song." would show.
    PluginRegister("a.so, mp3, mp,");
    PluginRegister("b.so, mp3, ogg");
    EXPECT_EQ(PluginFindForFile("SONG.MP3"), 0);
    // The second argument is the entry where the search starts, so the first mp3 plug-in is passed
    // over.
    EXPECT_EQ(PluginFindForFile("song.mp3", 1), 1);
    // The dot in the folder name doesn't count, and neither does what follows the question mark.
    EXPECT_EQ(PluginFindForFile("v1.2/song.ogg?3", 0), 1);
    for (const char* name : {"song.m", "song.mp33", "song.", "mp3"}) {
        EXPECT_EQ(PluginFindForFile(name), kNoPlugin) << name;
    }
}

TEST_F(Plugins, ConfiguringNamesTheOneThatDoesNotLoad) {
    PluginTableAlloc(2);
    PluginRegister(ZARVO_MP3_PLUGIN ", mp3");
    EXPECT_TRUE(PluginConfigureAll());
    PluginRegister("plugins/none.so, ogg");
    EXPECT_FALSE(PluginConfigureAll());
    EXPECT_EQ(libErrorText, "Couldn't initialize plugin plugins/none.so!");
}

TEST_F(Plugins, OutputOpensOnlyFormatsItCanHold) {
    // The result is the length of an 8192-byte block in milliseconds: 8192 / 176400 bytes a second
    // gives 46, and 8192 / 8000 gives 1024.
    EXPECT_EQ(out.open(44100, 2, 16, 0, 0), 46);
    EXPECT_EQ(out.open(8000, 1, 8, 0, 0), 1024);
    const int kRefused[][3] = {
        {0, 2, 16}, {-1, 2, 16}, {8000, 0, 16}, {8000, 3, 16}, {8000, 2, 24}};
    for (const auto& [rate, channels, bits] : kRefused) {
        EXPECT_EQ(out.open(rate, channels, bits, 0, 0), -1)
            << rate << ' ' << channels << ' ' << bits;
    }
}

TEST_F(Plugins, OutputTakesWhatItSaysItHasRoomForAndKeepsTime) {
    out.open(8000, 2, 16, 0, 0);
    // One frame more than seven blocks is refused as a whole. At 32000 bytes a second the next
    // write is exactly one second, and the written time of 1000 shows that nothing of the refused
    // one was counted.
    EXPECT_EQ(Write(std::string(7 * 8192 + 4, 0)), 1);
    EXPECT_EQ(Write(std::string(32000, 0)), 0);
    EXPECT_EQ(out.getWrittenTime(), 1000);
    out.flush(5000);
    EXPECT_EQ(out.getWrittenTime(), 5000);
    // The second written earlier hasn't been played yet, so the output time lies 1000 behind the
    // written time.
    EXPECT_EQ(out.getOutputTime(), 4000);

    OutModSetLooping(false);
    EXPECT_TRUE(out.isPlaying());
    OutModSetLooping(true);
    EXPECT_FALSE(out.isPlaying()) << "fewer than six blocks are buffered";
    EXPECT_EQ(Write(std::string(out.canWrite(), 0)), 0);
    EXPECT_EQ(out.canWrite(), 0);
    EXPECT_TRUE(out.isPlaying());

    // The result is the previous state, not the new one.
    EXPECT_EQ(out.pause(1), 0);
    EXPECT_EQ(out.pause(1), 1);
}

TEST_F(Plugins, OutputFallsSilentWhenTheWriterFallsBehindAndPicksUpAgain) {
    Speakers speakers;
    ASSERT_TRUE(SndInstall(kSoundDriverAuto, kSoundDriverNone, 8));
    // Asking for room over and over is what a plug-in does while it plays.
    speakers.whileWaiting = [&] { out.canWrite(); };
    OutModSetMusicVolume(200);
    OutModStart();
    out.open(44100, 1, 16, 0, 0);
    for (const double hertz : {440, 700}) {
        // 0.6 seconds are 52920 bytes, which fit the seven blocks at once. The second tone has to
        // be heard although the output ran dry after the first.
        ASSERT_EQ(Write(TonePcm(hertz, 0.6)), 0);
        EXPECT_TRUE(speakers.AwaitTone(hertz));
        EXPECT_TRUE(speakers.AwaitSilence());
    }
}

TEST_F(Plugins, APausedOutputKeepsItsPlaceAndWhatIsStillToBePlayed) {
    Speakers speakers;
    ASSERT_TRUE(SndInstall(kSoundDriverAuto, kSoundDriverNone, 8));
    OutModSetMusicVolume(200);
    OutModStart();
    out.open(1000, 1, 8, 0, 0);  // the ring holds a minute
    ASSERT_EQ(Write(std::string(size_t{7} * 8192, '\xC0')), 0);
    while (out.getOutputTime() == 0) speakers.Listen();

    for (const int paused : {1, 0}) {
        out.pause(paused);
        // Neither pausing nor resuming may count the unplayed rest as played, which would bring
        // the two times together.
        EXPECT_LT(out.getOutputTime(), out.getWrittenTime()) << paused;
    }
}

}  // namespace
