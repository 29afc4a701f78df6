// Builds the bytes of small pictures, sprite archives, palettes and fonts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/base/numeric.h"
#include "lib/gfx/color.h"

// Every index has a 16-bit colour of its own, and only index 0 is black.
inline PalColors TestColors() {
    // The low hex digit of the index goes to red and the high one to green, in steps of 16 that
    // outlast the cut to 5 or 6 bits, so these two alone keep the indexes apart. Blue wraps round
    // at 256: index 255 gives 240, 240, 216.
    PalColors colors;
    for (int i = 0; i < kPaletteSize; ++i) {
        colors[i] = {static_cast<uint8_t>(i % 16 * 16), static_cast<uint8_t>(i / 16 * 16),
                     static_cast<uint8_t>(i * 40)};
    }
    return colors;
}

// How that index of TestColors looks on a page.
inline Rgb565 TestColor(int index) {
    const PalColor color = TestColors()[index];
    return Rgb565FromBytes(color.red, color.green, color.blue);
}

inline PalColors UniformColors(PalColor color) {
    PalColors colors;
    colors.fill(color);
    return colors;
}

struct TestPicture {
    int width = 1;
    int height = 1;
    // The braces give one pixel of value 1, which fits the size of 1 by 1; parentheses would give
    // one pixel of value 0.
    std::vector<uint8_t> pixels{1};  // row by row
    // Without colours, PcxFile leaves out the palette at the end of the file.
    std::optional<PalColors> colors = TestColors();
};

inline TestPicture SolidPicture(int width, int height, uint8_t index = 1) {
    return {width, height, std::vector<uint8_t>(width * height, index)};
}

struct TestSprite {
    GroupItem key;
    TestPicture picture;
    Vec2i axis;
    bool samePalette = false;
    std::optional<int> link;  // the index of the sprite whose pixels it shows
};

// Little-endian.
inline void PutNumber(std::string& bytes, size_t offset, int size, int64_t value) {
    // The string must already reach past offset + size, as at() throws beyond its end. The shift
    // keeps the sign, so an axis of -1 in two bytes becomes FF FF.
    for (int i = 0; i < size; ++i) bytes.at(offset + i) = static_cast<char>(value >> 8 * i);
}

inline std::string ColorBytes(PalColor color) {
    return {static_cast<char>(color.red), static_cast<char>(color.green),
            static_cast<char>(color.blue)};
}

inline std::string PcxFile(const TestPicture& picture) {
    std::string bytes = "\x0A\x05\x01\x08";
    bytes.resize(128);
    // The header holds the last column and row, not the size: a picture 3 wide stores 2.
    PutNumber(bytes, 8, 2, picture.width - 1);
    PutNumber(bytes, 10, 2, picture.height - 1);
    PutNumber(bytes, 65, 1, 1);
    PutNumber(bytes, 66, 2, picture.width);
    for (const uint8_t index : picture.pixels) {
        // In PCX data a byte with its two top bits set is a run length, so such an index needs a
        // run of one before it: 255 is written as C1 FF, but 16 as plain 10.
        if (index >= 0xC0) bytes += '\xC1';
        bytes += static_cast<char>(index);
    }
    if (!picture.colors) return bytes;
    // This byte marks the 768 bytes of palette that end the file.
    bytes += '\x0C';
    for (const PalColor color : *picture.colors) bytes += ColorBytes(color);
    return bytes;
}

inline std::string SpriteArchiveFile(const std::vector<TestSprite>& sprites) {
    std::string bytes = "VorlanexSpr";
    bytes.resize(512);
    PutNumber(bytes, 12, 4, 0x01000100);
    PutNumber(bytes, 20, 4, std::ssize(sprites));
    PutNumber(bytes, 24, 4, 512);
    for (const TestSprite& sprite : sprites) {
        // A linked sprite stores no pixels, so its length field is 0 and the header alone stands
        // for it.
        const std::string picture = sprite.link ? "" : PcxFile(sprite.picture);
        std::string header(32, '\0');
        // Where the next header starts, counted before this one is added. A first sprite with a
        // picture of 100 bytes gives 512 + 32 + 100 = 644; the last sprite gives the length of the
        // file.
        PutNumber(header, 0, 4, std::ssize(bytes) + std::ssize(header) + std::ssize(picture));
        PutNumber(header, 4, 4, std::ssize(picture));
        PutNumber(header, 8, 2, sprite.axis.x);
        PutNumber(header, 10, 2, sprite.axis.y);
        PutNumber(header, 12, 2, sprite.key.group);
        PutNumber(header, 14, 2, sprite.key.item);
        PutNumber(header, 16, 2, sprite.link.value_or(0));
        PutNumber(header, 18, 1, sprite.samePalette);
        bytes += header + picture;
    }
    return bytes;
}

inline std::string PaletteFile(const PalColors& colors) {
    std::string bytes;
    // The file runs backwards: colour 255 comes first and colour 0 last.
    for (int i = kPaletteSize - 1; i >= 0; --i) bytes += ColorBytes(colors[i]);
    return bytes;
}

// The text holds the [Def] and [Map] groups.
inline std::string FontFile(const TestPicture& strip, std::string_view text) {
    const std::string picture = PcxFile(strip);
    std::string bytes = "VorlanexFnt";
    bytes.resize(64);
    PutNumber(bytes, 12, 4, 0x100);
    PutNumber(bytes, 16, 4, 64);
    // The text follows the picture directly, so its place depends on the length of the PCX data.
    PutNumber(bytes, 24, 4, 64 + std::ssize(picture));
    return bytes + picture + std::string(text);
}

// Every visible ASCII character is a full cell, one column apart from the next. Bank n of its 128
// prints in TestColor(255 - 2 * n).
inline std::string BlockFontFile(int cellW = 3, int cellH = 5) {
    std::string text = "[Def]\nsize = " + std::to_string(cellW) + "," + std::to_string(cellH) +
                       "\nspacing = 1,1\ncolors = 2\n[Map]\n";
    const std::string digits = "0123456789abcdef";
    for (int code = '!'; code <= '~'; ++code) {
        // All characters share the strip's column 0, which is why one solid cell is enough. '!' is
        // 33, so its line is "0x21 0".
        text += std::string("0x") + digits[code / 16] + digits[code % 16] + " 0\n";
    }
    return FontFile(SolidPicture(cellW, cellH, 255), text);
}
