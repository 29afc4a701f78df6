/*
 * Reads single PCX pictures and sprite archives, and checks the decoded pixels, palettes, axes and
 * links. Good input comes from other programs or from the fixtures' archive builder; bad input is
 * mostly a good archive with one number overwritten or its end cut off. A refused file gives a
 * null set. Some tests run commands and use files in a temporary folder, others read from memory.
 */
#include "lib/gfx/sprite_reader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "lib/base/format.h"
#include "tests/gfx/fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int kFirstEntry = 512;
// The first archive entry has 32 bytes of its own before its picture begins. The damage cases
// below count their offsets from these two constants.
constexpr int kFirstPicture = kFirstEntry + 32;

std::shared_ptr<SpriteSet> ReadArchive(std::string_view bytes) {
    Stream stream = StreamOpenMemory(bytes);
    return SprReadStream(stream);
}

// True colour as red, green and blue, whatever the sprite's depth.
std::string TrueColor(const SpriteSet& set) {
    const Sprite& sprite = SprGet(set, 0);
    // At 24 bits the pixels already hold three bytes each; at other depths they are indexes into
    // the sprite's palette.
    if (sprite.bits == 24) return {sprite.pixels->begin(), sprite.pixels->end()};
    std::string bytes;
    for (const uint8_t index : *sprite.pixels) {
        bytes += ColorBytes(SprPalGet(set, sprite.palIndex).colors[index]);
    }
    return bytes;
}

// Holds one of each arrangement: sprite 0 asks to share a palette with nothing before it, 1 brings
// its own, 2 repeats the key of 1 and borrows its palette, 3 links to 0, and 4 reaches 0 by way of
// 3.
std::string SampleArchive() {
    return SpriteArchiveFile({
        {.key = {0, 0}, .picture = {2, 1, {1, 200}}, .axis = {-3, 4}, .samePalette = true},
        {.key = {0, 1}, .picture = {1, 1, {2}, UniformColors({9, 9, 9})}},
        {.key = {0, 1}, .picture = {1, 1, {3}, std::nullopt}, .samePalette = true},
        {.key = {5, 0}, .axis = {7, 8}, .link = 0},
        {.key = {9000, 1}, .axis = {1, 2}, .link = 3},
    });
}

TEST(SpriteReader, DecodesWhatOtherProgramsWrite) {
    // Needs ImageMagick's convert and Netpbm's ppmtopcx to be installed.
    const struct {
        const char* command;
        int bits;
    } kWriters[] = {
        {"convert in.ppm -type Palette out.pcx", 8},
        {"convert in.ppm -type TrueColor out.pcx", 24},
        {"ppmtopcx -quiet -8bit in.ppm > out.pcx", 8},
        {"ppmtopcx -quiet -24bit -xpos 5 -ypos 9 in.ppm > out.pcx", 24},
    };
    const TempFolder folder;
    const PalColors colors = TestColors();
    // The widths are odd, and PCX pads its lines to an even number of bytes, so the padding has to
    // be dropped.
    for (const int width : {1, 33, 151}) {
        std::string pixels;
        for (int i = 0; i < width * 40; ++i) {
            // Blocks of 100 equal pixels are longer than the 63 that one PCX run can hold, so they
            // span several runs.
            pixels += ColorBytes(colors[i / 100 % 2 ? 250 : i * 7 % 220]);  // runs, and noise
        }
        WriteFile("in.ppm", Format("P6 %d 40 255\n", width) + pixels);
        for (const auto& [command, bits] : kWriters) {
            SCOPED_TRACE(Format("%s, width %d", command, width));
            ASSERT_EQ(std::system(command), 0);
            // The writers made out.pcx, so this also checks that the file is found whatever the
            // case of its name.
            const auto set = SprReadFile("OUT.PCX");
            ASSERT_TRUE(set);
            EXPECT_EQ(SprGet(*set, 0).bits, bits);
            EXPECT_EQ(SprGet(*set, 0).width, width);
            EXPECT_TRUE(TrueColor(*set) == pixels);
        }
    }
}

TEST(SpriteReader, CutsRunsDropsPaddingAndFallsBackOnHeaderColours) {
    // C9 01 is a run of nine ones, cut at the end of the first line of 4 bytes. C0 09 is a run of
    // length zero and adds nothing, so the second line is 2, 3, 4, 5. The fourth byte of each line
    // is padding, as the picture is 3 wide.
    std::string bytes = PcxFile({3, 2, {}, std::nullopt}) + "\xC9\x01" + "\x02\xC0\x09\x03\x04\x05";
    PutNumber(bytes, 66, 2, 4);
    // Header colours start at byte 16, three bytes each, so this sets entry 1 to 1, 2, 3. The file
    // has no palette at its end, and so these are used.
    PutNumber(bytes, 16 + 3, 3, 0x030201);
    Stream stream = StreamOpenMemory(bytes);
    const auto set = SprReadPcxStream(stream);
    ASSERT_TRUE(set);
    EXPECT_EQ(*SprGet(*set, 0).pixels, (Bytes{1, 1, 1, 2, 3, 4}));
    EXPECT_EQ(SprPalGet(*set, 0).colors, (PalColors{PalColor{}, {1, 2, 3}}));
}

TEST(SpriteReader, ArchiveSharesPalettesAndPixels) {
    Stream stream = StreamOpenMemory("prefix" + SampleArchive());
    // Offsets inside an archive count from where the stream stands, not from its beginning, and
    // reading puts the stream back there.
    StreamSeek(stream, 6);
    const auto set = SprReadStream(stream);
    ASSERT_TRUE(set);
    EXPECT_EQ(StreamTell(stream), 6);

    std::vector<int> palettes;
    for (const Sprite& sprite : *set->sprites) palettes.push_back(sprite.palIndex);
    EXPECT_EQ(palettes, (std::vector{0, 1, 1, 0, 0}));
    EXPECT_EQ(SprPalGet(*set, 0).colors, TestColors());
    EXPECT_EQ(SprPalFindIndex(*set, {0, 1}), 1);
    // Two sprites have this key, and the first one wins.
    EXPECT_EQ(SprFindIndex(*set, {0, 1}), 1);
    EXPECT_EQ(SprGet(*set, 0).xAxis, -3);
    EXPECT_EQ(SprGet(*set, 3).xAxis, 7);
    // Compares the pointers: a link shares the pixels of its target, while its axis is its own.
    EXPECT_EQ(SprGet(*set, 4).pixels, SprGet(*set, 0).pixels);
}

TEST(SpriteReader, SubsetFollowsLinksToSpritesItLeavesOut) {
    Stream stream = StreamOpenMemory(SampleArchive());
    // The first key links to sprite 3 and on to sprite 0, neither of them asked for. The second
    // key does not exist and is passed over without failing the read.
    const GroupItem wanted[] = {{9000, 1}, {9000, 0}};
    const auto set = SprReadSubsetStream(stream, wanted);
    ASSERT_TRUE(set);
    ASSERT_EQ(SprCount(*set), 1);
    const Sprite& portrait = *SprGetByKey(*set, {9000, 1});
    EXPECT_EQ(*portrait.pixels, (Bytes{1, 200}));
    EXPECT_EQ(portrait.yAxis, 2);
    EXPECT_EQ(SprPalGet(*set, portrait.palIndex).colors, TestColors());
}

TEST(SpriteReader, SubsetCopesWithPicturesThatBorrowTheirPalette) {
    const PalColors grey = UniformColors({9, 9, 9});
    Stream stream = StreamOpenMemory(SpriteArchiveFile({
        {.key = {0, 0}},
        {.key = {0, 1}, .picture = {1, 1, {2}, grey}},
        {.key = {0, 2}, .picture = {1, 1, {3}, std::nullopt}, .samePalette = true},
        {.key = {12, 0}, .link = 2},  // its group looks like the mark of a palette
    }));
    // The link leads to a sprite that borrows the palette of {0, 1}, which is not in the list, so
    // that palette must be fetched all the same.
    const GroupItem withLink[] = {{0, 0}, {12, 0}};
    const auto set = SprReadSubsetStream(stream, withLink);
    ASSERT_TRUE(set);
    EXPECT_EQ(SprPalGet(*set, SprGetByKey(*set, {12, 0})->palIndex).colors, grey);

    const GroupItem borrower[] = {{0, 2}};
    EXPECT_TRUE(SprReadSubsetStream(stream, borrower));
}

TEST(SpriteReader, ExtensionDecidesTheFormat) {
    const TempFolder folder;
    // The contents are the same under all three names, so just the extension can make the
    // difference.
    for (const char* name : {"a.sff", "a.pcx", "a.dat"}) WriteFile(name, SampleArchive());
    for (const bool buffered : {true, false}) {
        SprReadSetBuffered(buffered);
        EXPECT_TRUE(SprReadFile("a.sff"));
        EXPECT_FALSE(SprReadFile("a.pcx"));
        EXPECT_FALSE(SprReadFile("a.dat"));
    }
}

TEST(SpriteReader, RefusesImpossibleArchives) {
    // Each case overwrites one number in a fresh sample. The circle, for instance, makes the first
    // entry name itself as the next one, and the negative width puts the picture's left edge at
    // 50, beyond its right edge.
    const struct {
        const char* fault;
        int offset;
        int size;
        int value;
    } kCases[] = {
        {"signature", 11, 1, 'x'},
        {"version", 12, 4, 0x02000100},
        {"count", 20, 4, 0x7FFFFFFF},
        {"negative count", 20, 4, -1},
        {"offset", 24, 4, -16},
        {"chain in a circle", kFirstEntry, 4, kFirstEntry},
        {"first sprite a link", kFirstEntry + 4, 4, 0},
        {"depth", kFirstPicture + 3, 1, 4},
        {"negative width", kFirstPicture + 4, 2, 50},
        {"huge size", kFirstPicture + 8, 4, -1},
        {"huge height", kFirstPicture + 10, 2, -1},
        {"planes", kFirstPicture + 65, 1, 2},
        {"lines shorter than the width", kFirstPicture + 66, 2, 0},
    };
    for (const auto& [fault, offset, size, value] : kCases) {
        std::string bytes = SampleArchive();
        PutNumber(bytes, offset, size, value);
        EXPECT_FALSE(ReadArchive(bytes)) << fault;
    }

    const std::string whole = SpriteArchiveFile({{}, {.link = 0}, {.picture = SolidPicture(4, 4)}});
    // A marker byte and 256 colours of 3 bytes.
    constexpr size_t kPaletteBytes = 769;
    for (size_t size = 0; size < whole.size(); ++size) {
        // A cut right before the last palette leaves a whole picture that falls back on its header
        // colours. Any other cut must be refused.
        const bool endsBeforeOptionalPalette = size == whole.size() - kPaletteBytes;
        EXPECT_EQ(ReadArchive(whole.substr(0, size)) != nullptr, endsBeforeOptionalPalette) << size;
    }
}

TEST(SpriteReader, RefusesLinksToNoEarlierSprite) {
    // The link belongs to sprite 1, so these name nothing, itself, a later sprite and one far past
    // the end; 0 would be the one good target.
    for (const int link : {-1, 1, 2, 32767}) {
        EXPECT_FALSE(ReadArchive(SpriteArchiveFile({{}, {.link = link}, {}}))) << link;
    }
}

TEST(SpriteReader, TakesNoMemoryForAPictureThatTheFileCannotHold) {
    const auto peakMegabytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux reports this in kilobytes. It is a peak that does not fall again, so the growth is
        // measured, not the value itself.
        return usage.ru_maxrss / 1024;
    };
    const auto before = peakMegabytes();
    // One byte per pixel would come to 900 million bytes.
    EXPECT_FALSE(ReadArchive(SpriteArchiveFile({{.picture = {30000, 30000, {1}}}})));
    EXPECT_LT(peakMegabytes() - before, 50);
}

// Every picture here claims all the bytes after it, so together they are far larger than the file.
TEST(SpriteReader, RefusesPicturesThatOverlap) {
    // Each claims 100000 bytes of pixels, and the 110000 bytes at the end are enough for one
    // alone. 199 of them would unpack to almost 20 million.
    const TestSprite headerOnly{.picture = {1000, 100, {}, std::nullopt}, .samePalette = true};
    std::vector<TestSprite> sprites(200, headerOnly);
    sprites.front() = {};
    EXPECT_FALSE(ReadArchive(SpriteArchiveFile(sprites) + std::string(110000, '\1')));
}

}  // namespace
