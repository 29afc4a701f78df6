#include "lib/gfx/pcx.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr int kHeaderColors = 16;
constexpr int kRunMark = 0xC0;  // the remaining bits are the length of the run
constexpr int kLongestRun = 0x3F;
constexpr int kPaletteMark = 12;
constexpr int kPaletteBytes = 3 * kPaletteSize;

// Takes single bytes from a stream without a request to it for each. Reads ahead.
class ByteReader {
public:
    explicit ByteReader(Stream& stream) : stream_(stream) {}

    // 0 after the end.
    uint8_t Next() {
        if (next_ == filled_ && !Refill()) return 0;
        return buffer_[next_++];
    }

    int NextWord() {
        const int low = Next();
        return low | Next() << 8;
    }

    void Skip(int count) {
        while (count-- > 0) Next();
    }

    bool Exhausted() const { return exhausted_; }
    int64_t Position() const { return StreamTell(stream_) - static_cast<int64_t>(filled_ - next_); }
    int64_t Remaining() const { return stream_.size - Position(); }

private:
    bool Refill() {
        next_ = 0;
        filled_ = StreamRead(stream_, buffer_.data(), buffer_.size());
        exhausted_ = filled_ == 0;
        return !exhausted_;
    }

    Stream& stream_;
    std::array<uint8_t, 2048> buffer_{};
    size_t next_ = 0;
    size_t filled_ = 0;
    bool exhausted_ = false;
};

struct Header {
    int bitsPerPlane = 0;
    int width = 0;
    int height = 0;
    PalColors colors{};
    int planes = 0;
    int bytesPerLine = 0;  // of one plane
};

void ReadColors(ByteReader& bytes, std::span<PalColor> colors) {
    for (PalColor& color : colors) color = {bytes.Next(), bytes.Next(), bytes.Next()};
}

Header ReadHeader(ByteReader& bytes) {
    Header header;
    bytes.Skip(3);
    header.bitsPerPlane = bytes.Next();
    const int left = bytes.NextWord();
    const int top = bytes.NextWord();
    header.width = bytes.NextWord() - left + 1;
    header.height = bytes.NextWord() - top + 1;
    bytes.Skip(4);
    ReadColors(bytes, std::span(header.colors).first(kHeaderColors));
    bytes.Skip(1);
    header.planes = bytes.Next();
    header.bytesPerLine = bytes.NextWord();
    bytes.Skip(60);
    return header;
}

// Whether that many bytes, packed as tightly as can be, could hold such a picture.
bool IsPossible(const Header& header, int64_t available) {
    const int64_t decoded = int64_t{header.bytesPerLine} * header.planes * header.height;
    return header.bitsPerPlane == 8 && (header.planes == 1 || header.planes == 3) &&
           header.width > 0 && header.height > 0 && header.bytesPerLine >= header.width &&
           decoded <= available * kLongestRun / 2;
}

// A run that passes the end of the line is cut there.
void DecodeLine(ByteReader& bytes, std::span<uint8_t> line) {
    for (size_t done = 0; done < line.size();) {
        const uint8_t code = bytes.Next();
        if (code < kRunMark) {
            line[done++] = code;
            continue;
        }
        const size_t length = std::min<size_t>(code & kLongestRun, line.size() - done);
        std::fill_n(&line[done], length, bytes.Next());
        done += length;
    }
}

std::vector<uint8_t> DecodeRows(ByteReader& bytes, const Header& header) {
    const size_t planes = header.planes;
    const size_t width = header.width;
    std::vector<uint8_t> line(planes * header.bytesPerLine);
    std::vector<uint8_t> pixels(planes * width * header.height);
    for (int y = 0; y < header.height && !bytes.Exhausted(); ++y) {
        DecodeLine(bytes, line);
        for (size_t plane = 0; plane < planes; ++plane) {
            const uint8_t* in = &line[plane * header.bytesPerLine];
            uint8_t* out = &pixels[y * width * planes + plane];
            for (size_t x = 0; x < width; ++x) out[x * planes] = in[x];
        }
    }
    return pixels;
}

// The mark normally follows the rows at once. One further on may be a stray byte of whatever comes
// after the picture, so it counts only with a whole palette behind it.
bool FindPaletteMark(ByteReader& bytes) {
    if (bytes.Remaining() > 0 && bytes.Next() == kPaletteMark) return true;
    while (bytes.Remaining() > kPaletteBytes && !bytes.Exhausted()) {
        if (bytes.Next() == kPaletteMark) return true;
    }
    return false;
}

std::optional<PcxPicture> Decode(ByteReader& bytes, bool wantColors) {
    const int64_t start = bytes.Position();
    const Header header = ReadHeader(bytes);
    if (!IsPossible(header, bytes.Remaining())) return std::nullopt;

    PcxPicture picture;
    picture.sprite = {.width = header.width,
                      .height = header.height,
                      .bits = 8 * header.planes,
                      .pixels = std::make_shared<std::vector<uint8_t>>(DecodeRows(bytes, header))};
    if (wantColors && header.planes == 1) picture.colors = header.colors;
    const bool hasPalette = picture.colors && FindPaletteMark(bytes);
    picture.bytesRead = bytes.Position() - start;
    if (hasPalette) ReadColors(bytes, *picture.colors);
    if (bytes.Exhausted()) return std::nullopt;
    return picture;
}

}  // namespace

std::optional<PcxPicture> PcxDecode(Stream& stream, bool wantColors) {
    const int64_t start = StreamTell(stream);
    ByteReader bytes(stream);
    auto picture = Decode(bytes, wantColors);
    StreamSeek(stream, start);
    return picture;
}
