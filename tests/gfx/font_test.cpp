/*
 * Builds small fonts from a strip picture and definition text held in memory, prints with them,
 * and compares the page with rows of characters. Digits supplies a strip whose columns can be told
 * apart, so a wrong column shows as a wrong digit. Printed selects a fresh page before it prints,
 * which keeps one expectation from leaking into the next.
 */
#include "lib/gfx/font.h"

#include <gtest/gtest.h>

#include "tests/gfx/fixtures.h"

namespace {

std::unique_ptr<Font> Parse(const TestPicture& strip, std::string_view text) {
    Stream stream = StreamOpenMemory(FontFile(strip, text));
    return FontParse(stream);
}

// Each column of the strip shows its own number, from 1.
std::unique_ptr<Font> Digits(const std::string& def, const std::string& map) {
    return Parse({6, 1, {1, 2, 3, 4, 5, 6}},
                 "[Def]\nsize = 2,1\ncolors = 1\n" + def + "\n[Map]\n" + map);
}

// Colour 9 shows up just where the text is printed flat, with kNoBank; otherwise the strip's own
// digits appear.
Rows Printed(const Font& font, std::string_view text, Vec2i at, int alignment = kAlignLeft,
             int bank = 0, int height = 1) {
    Page page(14, height);
    VBufSelect(page);
    FontPrint(text, &font, at, alignment, TestColor(9), bank);
    return Picture(page);
}

TEST(Font, MapGivesColumnsAndWidths) {
    const auto font = Digits("", "A\nB 2 1\nC\n0xE9 0x5 1\n0x20 0 5\n0x1234 0 1\nL -1 3\nR 5 3\n");
    ASSERT_TRUE(font);
    // C has no numbers, so it starts where B ended, at column 3, with the cell's width of 2. The
    // space advances by 2, not by its mapped 5, and the unmapped ? takes no room.
    EXPECT_EQ(Printed(*font, "ABC \xE9?A", {}), Rows{"12345..612...."});
    EXPECT_EQ(Printed(*font, "LRA", {}), Rows{".126..12......"}) << "glyphs beyond the strip";

    const auto tall = Parse({2, 1, {1, 2}}, "[def]\nsize = 2,2\ncolors = 1\n[map]\nA\n");
    // The position names the cell's bottom row: a cell 2 high printed at row 1 starts at row 0.
    EXPECT_EQ(Printed(*tall, "A", {0, 1}, kAlignLeft, 0, 2),
              (Rows{"12............", ".............."}))
        << "a cell taller than the strip";
}

TEST(Font, LaysTextOut) {
    const auto font = Digits("spacing = 1,1", "A\nB 2 3\n");
    ASSERT_TRUE(font);
    // Right alignment makes column 10 the last one used: 2 + 1 + 3 columns fill 5 to 10.
    EXPECT_EQ(Printed(*font, "AB", {10, 0}, kAlignRight), Rows{".....12.345..."});
    EXPECT_EQ(Printed(*font, "A\rB", {7, 0}, kAlignCenter), Rows{"....12.345...."});
    EXPECT_EQ(Printed(*font, "A\tA", {-1, 0}), Rows{"2..........12."});
    EXPECT_EQ(Printed(*font, "AB\nA", {13, 0}, kAlignRight, kNoBank, 3),
              (Rows{"........99.999", "..............", "............99"}));
    // The widest line counts: 2 for A, 2 for the space, 3 for B and two gaps of 1 make 9.
    EXPECT_EQ(FontTextWidth(*font, "A\nA B\nB"), 9);
    EXPECT_EQ(FontTextWidth(*font, ""), 0);

    // The offset moves the glyph 3 to the right but 2 upwards, from row 2 to row 0.
    EXPECT_EQ(Printed(*Digits("offset = 3,2", "A"), "A", {0, 2}, kAlignLeft, 0, 3)[0],
              "...12.........");
}

TEST(Font, BanksCountDownFromTheTopOfThePalette) {
    const auto font =
        Parse({4, 1, {252, 253, 255, 100}}, "[def]\nsize = 4,1\ncolors = 3\n[map]\nA\n");
    ASSERT_TRUE(font);
    EXPECT_EQ(Printed(*font, "A", {}, kAlignLeft, 62), Rows{".57..........."});
    EXPECT_EQ(Printed(*font, "A", {}, kAlignLeft, 64), Rows{".13..........."}) << "whole palette";
    EXPECT_EQ(Printed(*font, "A", {}, kAlignLeft, 65), Rows{".............."});
}

TEST(Font, RefusesIncompleteFiles) {
    for (const char* text :
         {"[def]\nsize = 1,1\ncolors = 1\n", "[map]\nA\n", "[def]\nsize = 1\ncolors = 1\n[map]\n",
          "[def]\nsize = 1,1\n[map]\n", "[def]\nsize = 1,1\ncolors = 257\n[map]\n"}) {
        EXPECT_FALSE(Parse({}, text)) << text;
    }
    for (const int field : {0, 12, 16, 24}) {
        std::string bytes = BlockFontFile();
        PutNumber(bytes, field, 4, 0x7FFFFFFF);
        Stream stream = StreamOpenMemory(bytes);
        EXPECT_FALSE(FontParse(stream)) << field;
    }
}

}  // namespace
