/*
 * Builds a font from a stream that holds a signature, the offsets of a PCX strip and of a text,
 * and those two parts. FontParse reads the strip first; ReadDefinition then takes the cell size
 * from the text, and ReadMap the glyphs, whose default width is the cell's. A missing part gives
 * no font at all.
 */
#include <algorithm>
#include <bit>
#include <charconv>

#include "lib/base/text.h"
#include "lib/base/txt.h"
#include "lib/gfx/font.h"
#include "lib/gfx/signature.h"
#include "lib/gfx/sprite_reader.h"

namespace {

constexpr int kFontVersion = 0x100;
constexpr int kFontHeaderSize = 64;
constexpr std::string_view kHexPrefix = "0x";

// The text starts with the prefix. No digits, or too many, read as 0.
int TakeHex(std::string_view& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // from_chars takes no prefix itself, and leaves the value alone when it fails.
    text = {std::from_chars(text.data() + kHexPrefix.size(), end, value, 16).ptr, end};
    return static_cast<int>(value);
}

std::optional<int> TakeNumber(std::string_view& text) {
    text = StrTrimLeft(text);
    return StrStartsWithNoCase(text, kHexPrefix) ? TakeHex(text) : StrTakeInt(text);
}

// The line must not be empty. A plain character is removed together with the separator after it.
unsigned TakeCharacterCode(std::string_view& line) {
    if (line.starts_with(kHexPrefix)) return TakeHex(line);
    const auto code = static_cast<unsigned char>(line.front());
    line.remove_prefix(std::min<size_t>(2, line.size()));
    return code;
}

void ReadMap(TxtDef& def, Font& font) {
    int totalWidth = 0;
    for (auto line = TxtFirstLine(def); line; line = TxtNextLine(def)) {
        const unsigned code = TakeCharacterCode(*line);
        // Braces evaluate from left to right, so x is read before the width. With cells 8 wide, a
        // first line without numbers gives 0 and 8, a second with 20 and 5 gives those, and a
        // third without numbers starts at 13, the sum of the widths.
        const Font::Glyph glyph{TakeNumber(*line).value_or(totalWidth),
                                TakeNumber(*line).value_or(font.cellW)};
        // A code past the table is dropped, but its width still counts toward later defaults.
        if (code < font.glyphs.size()) font.glyphs[code] = glyph;
        totalWidth += glyph.width;
    }
    font.glyphs[' '].width = font.cellW;
}

// The strip is painted in the top bank of its palette. Renumbered to start at 0, it can be shown
// through any bank.
std::shared_ptr<SpriteSet> CutIntoBanks(const SpriteSet& image, int bankSize) {
    const int topBank = kPaletteSize - bankSize;
    const Palette& whole = SprPalGet(image, 0);
    auto banked = std::make_shared<SpriteSet>();
    // With 16 colours to a bank, topBank is 240: colours 240-255 become palette 0, 224-239 palette
    // 1, and 0-15 palette 15. A power of two lets the steps end exactly at 0.
    for (int first = topBank; first >= 0; first -= bankSize) {
        Palette bank;
        std::copy_n(&whole.colors[first], bankSize, bank.colors.begin());
        SprSetAddPal(*banked, bank, {0, SprPalCount(*banked)});
    }
    SprSetAddPal(*banked, whole, {0, SprPalCount(*banked)});

    Sprite strip = SprGet(image, 0);
    auto pixels = std::make_shared<std::vector<uint8_t>>(*strip.pixels);
    // With topBank 240, index 243 becomes 3, and those below 240 become 0.
    for (uint8_t& index : *pixels) index = static_cast<uint8_t>(std::max(index - topBank, 0));
    strip.pixels = pixels;
    SprSetAddSprite(*banked, strip, {0, 0});
    return banked;
}

bool ReadDefinition(TxtDef& def, Font& font) {
    if (!TxtFindGroup(def, "def")) return false;
    int colors = 0;
    TxtScanValue(def, "size", "%i,%i", font.cellW, font.cellH);
    TxtScanValue(def, "spacing", "%i,%i", font.spacingX, font.spacingY);
    TxtScanValue(def, "offset", "%i,%i", font.offsetX, font.offsetY);
    TxtGetInt(def, "colors", colors);
    if (font.cellW == 0 || font.cellH == 0 || colors < 1 || colors > kPaletteSize) return false;

    if (!TxtFindGroup(def, "map")) return false;
    ReadMap(def, font);

    if (colors == 1) return true;
    if (SprPalCount(*font.image) == 0) return false;
    // Rounded up to a power of two, 10 colours make banks of 16.
    font.image = CutIntoBanks(*font.image, static_cast<int>(std::bit_ceil<unsigned>(colors)));
    return true;
}

}  // namespace

std::unique_ptr<Font> FontLoad(std::string_view path) {
    auto stream = StreamOpenFile(path);
    return stream ? FontParse(*stream) : nullptr;
}

std::unique_ptr<Font> FontParse(Stream& stream) {
    if (stream.size < kFontHeaderSize || !GfxReadSignature(stream, "VorlanexFnt", kFontVersion)) {
        return nullptr;
    }
    const int imageOffset = StreamReadLE32(stream);
    StreamSkip(stream, 4);
    const int textOffset = StreamReadLE32(stream);

    auto font = std::make_unique<Font>();
    if (StreamSeek(stream, imageOffset)) font->image = SprReadPcxStream(stream);
    if (!font->image || !StreamSeek(stream, textOffset)) return nullptr;
    TxtDef def = TxtOpenStream(stream);
    return ReadDefinition(def, *font) ? std::move(font) : nullptr;
}
