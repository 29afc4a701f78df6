/*
 * Builds WAV files and sound archives in memory, damages some of them, and checks what the readers
 * store or refuse. ReadWav and ReadArchive wrap the bytes in a stream and give null on failure.
 * WithInt overwrites one number in a good file, so that a refusal can be put down to that number
 * alone. The last test goes through real files, where the name decides which reader is used.
 */
#include "lib/sound/sound_set.h"

#include <gmock/gmock.h>

#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;

std::unique_ptr<SndSample> ReadWav(const std::string& bytes) {
    Stream stream = StreamOpenMemory(bytes);
    return SndReadWav(stream);
}

std::unique_ptr<SndSet> ReadArchive(const std::string& bytes) {
    Stream stream = StreamOpenMemory(bytes);
    return SndReadArchive(stream);
}

// Takes the bytes by value, so the good file stays intact for the next case. The offset must lie
// within them, or replace throws.
std::string WithInt(std::string bytes, size_t offset, int value) {
    return bytes.replace(offset, 4, LittleEndianBytes(value, 4));
}

TEST(Wav, StoresSixteenBitValuesUnsignedAndSkipsOtherChunks) {
    // The length is given because the literal holds zero bytes, at which it would otherwise end.
    const std::string data("\x00\x00\xFF\x7F\x00\x80\xFF\xFF", 8);
    const auto sample =
        ReadWav(WavOfChunks(RiffChunk("LIST", "info") + WavFormatChunk(8000, 16, 2) +
                            RiffChunk("data", data) + RiffChunk("cue ", "tail")));
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->format, (PcmFormat{8000, 16, 2}));
    EXPECT_EQ(sample->Frames(), 2);
    // Each value is moved up by 0x8000 and kept low byte first: 0x0000 becomes 0x8000, 0x7FFF
    // becomes 0xFFFF and 0x8000 becomes 0x0000. Eight bytes at two channels of two bytes make two
    // frames.
    EXPECT_THAT(sample->data, ElementsAre(0x00, 0x80, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0x7F));
}

TEST(Wav, WithoutAFormatChunkIsEightBitMono) {
    const auto sample = ReadWav(WavOfChunks(RiffChunk("data", "abc")));
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->format, (PcmFormat{22050, 8, 1}));
    EXPECT_THAT(sample->data, ElementsAre('a', 'b', 'c'));
}

TEST(Wav, RefusesWhatIsUnsupportedCutShortOrImpossible) {
    const std::string good = WavFile("abcdef");
    const std::pair<const char*, std::string> kCases[] = {
        {"24 bits", WavFile("abcdef", 8000, 24)},
        {"3 channels", WavFile("abcdef", 8000, 8, 3)},
        {"rate 0", WavFile("abcdef", 0)},
        {"floats", WavOfChunks(WavFormatChunk(8000, 16, 1, 3) + RiffChunk("data", "abcd"))},
        {"empty chunk first", WavOfChunks(RiffChunk("LIST", "") + RiffChunk("data", "abcd"))},
        {"huge data", WithInt(good, 40, 0x7FFFFFFF)},
        {"negative data", WithInt(good, 40, -8)},
    };
    for (const auto& [name, bytes] : kCases) EXPECT_FALSE(ReadWav(bytes)) << name;
    // No shorter beginning of the file may pass, not even one that lacks only the last byte of its
    // data.
    for (size_t size = 0; size < good.size(); ++size) {
        EXPECT_FALSE(ReadWav(good.substr(0, size))) << size;
    }
}

TEST(SoundArchive, IsReadFromTheStreamsPositionAndTheFirstOfTwinsWins) {
    Stream stream = StreamOpenMemory(
        "pad" +
        SoundArchiveFile({{5, 1, WavFile("a")}, {-3, 0, WavFile("")}, {5, 1, WavFile("c")}}));
    // The archive starts at byte 3, so its links have to be counted from there and not from the
    // start of the stream.
    StreamSeek(stream, 3);
    const auto set = SndReadArchive(stream);
    ASSERT_TRUE(set);
    EXPECT_EQ(StreamTell(stream), 3);
    // The second {5, 1} still takes a place; only the lookup prefers the first.
    EXPECT_EQ(set->samples.Used(), 3);
    EXPECT_THAT((*ArrayGet(set->samples, 5, 1))->data, ElementsAre('a'));
    EXPECT_TRUE(ReadArchive(SoundArchiveFile({})));
}

TEST(SoundArchive, RefusesFalseCountsAndLinks) {
    const std::string good = SoundArchiveFile({{1, 1}, {1, 2}});
    // Shows that the untouched archive loads, so each refusal below comes from its one change. The
    // count stands at offset 16 and the first sound's link at 512. A link of 512 leads back to the
    // same sound, which a count of 100 would otherwise read again and again.
    ASSERT_TRUE(ReadArchive(good));
    const std::pair<const char*, std::string> kCases[] = {
        {"signature", std::string(good).replace(11, 1, "!")},
        {"one sound too many", WithInt(good, 16, 3)},
        {"huge count", WithInt(good, 16, 0x7FFFFFFF)},
        {"negative count", WithInt(good, 16, -1)},
        {"link backwards", WithInt(good, 512, -100)},
        {"sound linked to itself", WithInt(WithInt(good, 512, 512), 16, 100)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"short header", SoundArchiveFile({}).substr(0, 511)},
    };
    for (const auto& [name, bytes] : kCases) EXPECT_FALSE(ReadArchive(bytes)) << name;
}

TEST(SndSetLoad, GoesByTheExtension) {
    const TempFolder folder;
    WriteFile("beep.wav", ToneWav());
    WriteFile("beep.mp3", ToneWav());
    WriteFile("set.snd", SoundArchiveFile({{7, 2}}));
    for (const bool buffered : {false, true}) {
        SndSetBufferedRead(buffered);
        // The file on disk is beep.wav, so case must not matter. A lone WAV becomes sound 0, 0,
        // while the same bytes named .mp3 are refused.
        const auto single = SndSetLoad("BEEP.WAV");
        const auto archive = SndSetLoad("set.snd");
        EXPECT_TRUE(single && ArrayGet(single->samples, 0, 0));
        EXPECT_TRUE(archive && ArrayGet(archive->samples, 7, 2));
        EXPECT_FALSE(SndSetLoad("beep.mp3"));
        EXPECT_FALSE(SndSetLoad("missing.snd"));
    }
}

}  // namespace
