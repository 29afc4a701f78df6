/*
 * Reads WAV files and sound archives into samples in the mixer's unsigned form. An archive is a
 * chain of sub-headers, each followed by a complete WAV and holding the offset of the next, so
 * both kinds of file end up in ReadWav. One budget, set from the bytes that remain in the stream,
 * runs through a whole load and bounds the work that a damaged file can cause. The public readers
 * put the stream back where it was, whether they succeed or not.
 */
#include "lib/sound/sound_set.h"

#include <atomic>
#include <cstring>

namespace {

using namespace std::string_view_literals;

// The literal's suffix keeps the zero at the end, which makes the signature 12 bytes long.
constexpr auto kArchiveSignature = "VorlanexSnd\0"sv;
constexpr int kArchiveHeaderSize = 512;
constexpr int kFormatSize = 16;
constexpr int kPcmFormatTag = 1;

// A sub-header, a RIFF header and the header of an empty "data" chunk.
constexpr int kSmallestSound = 16 + 12 + 8;

std::atomic<bool> bufferedRead = false;

// Comes back shorter when the stream ends early, so comparing it with a full tag fails.
std::string ReadTag(Stream& stream, size_t size) {
    std::string tag(size, '\0');
    tag.resize(StreamRead(stream, tag.data(), size));
    return tag;
}

bool ReadFormatChunk(Stream& stream, int size, PcmFormat& format) {
    const int formatTag = StreamReadLE16(stream);
    format.channels = StreamReadLE16(stream);
    format.rate = StreamReadLE32(stream);
    StreamReadLE32(stream);  // bytes per second
    StreamReadLE16(stream);  // bytes per frame
    format.bits = StreamReadLE16(stream);
    // Of a chunk of 18 bytes, 16 have been read by now and 2 are skipped. An unplayable format
    // gives false, which ends the caller's loop before any data is read in that format.
    return formatTag == kPcmFormatTag && format.IsPlayable() &&
           (size <= kFormatSize || StreamSkip(stream, size - kFormatSize));
}

std::unique_ptr<SndSample> ReadDataChunk(Stream& stream, int size, PcmFormat format) {
    auto data =
        size < 0 ? std::nullopt : StreamReadBlock(stream, size - size % format.BytesPerFrame());
    if (!data) return nullptr;
    for (size_t i = 0; format.bits == 16 && i < data->size(); i += 2) {
        // Puts the little-endian bytes together and flips the sign bit: 00 80 is -32768 and
        // becomes 0. The copy then stores it in the machine's own order.
        const auto value = static_cast<uint16_t>(((*data)[i] | (*data)[i + 1] << 8) ^ 0x8000);
        std::memcpy(&(*data)[i], &value, sizeof value);
    }
    return std::make_unique<SndSample>(SndSample{format, std::move(*data)});
}

// Every chunk and every byte of sound is charged to `budget`, and reading fails when it runs out.
// With the file's size as the budget, links that lead over the same bytes again get nowhere.
std::unique_ptr<SndSample> ReadWav(Stream& stream, int64_t& budget) {
    if (ReadTag(stream, 4) != "RIFF") return nullptr;
    // Kept unsigned, so that a length with its top bit set does not put the end before the start.
    const auto formSize = static_cast<uint32_t>(StreamReadLE32(stream));
    const int64_t formEnd = StreamTell(stream) + formSize;
    if (ReadTag(stream, 4) != "WAVE") return nullptr;

    PcmFormat format;
    std::unique_ptr<SndSample> sample;
    for (bool goOn = true; goOn;) {
        const std::string id = ReadTag(stream, 4);
        const int size = StreamReadLE32(stream);
        if (StreamEof(stream)) break;

        if (id == "fmt ") {
            goOn = ReadFormatChunk(stream, size, format);
        } else if (id == "data") {
            // Uses the format read so far, which is the default one if no format chunk came first.
            // A later data chunk replaces the sample of an earlier one.
            sample = ReadDataChunk(stream, size, format);
            if (!sample) return nullptr;
            budget -= size;
        } else {
            // Failing to step over a chunk ends the loop but is no error by itself: a sample
            // already read is still returned.
            goOn = size > 0 && StreamSkip(stream, size) && StreamTell(stream) <= formEnd;
        }
        // The charge of 1 also makes chunks without contents use up the budget.
        if (--budget < 0) return nullptr;
    }
    return sample;
}

std::unique_ptr<SndSet> ReadArchive(Stream& stream) {
    const int64_t start = StreamTell(stream);
    int64_t budget = StreamRemaining(stream);
    if (budget < kArchiveHeaderSize) return nullptr;
    if (ReadTag(stream, kArchiveSignature.size()) != kArchiveSignature) return nullptr;

    StreamReadLE32(stream);  // version
    const int count = StreamReadLE32(stream);
    int offset = StreamReadLE32(stream);
    // Checked before the array grows, so a damaged count cannot ask for more entries than the file
    // has room for: 3600 bytes allow 100 sounds.
    if (count < 0 || count > budget / kSmallestSound) return nullptr;

    auto set = std::make_unique<SndSet>();
    ArrayGrow(set->samples, count);
    for (int i = 0; i < count; ++i) {
        if (offset < 0 || !StreamSeek(stream, start + offset)) return nullptr;
        // The next offset counts from the start of the archive. The last sound's is read but not
        // followed.
        offset = StreamReadLE32(stream);
        StreamReadLE32(stream);  // length
        const int group = StreamReadLE32(stream);
        const int number = StreamReadLE32(stream);
        // May leave the stream anywhere, which does no harm because the next round seeks first.
        auto sample = ReadWav(stream, budget);
        if (!sample) return nullptr;
        ArrayAdd(set->samples, std::move(sample), group, number);
    }
    return set;
}

std::optional<Stream> OpenSoundFile(std::string_view path) {
    auto stream = StreamOpenFile(path);
    if (!stream || !bufferedRead) return stream;
    // From here on the sound is parsed out of memory, and a file that cannot be read whole fails
    // before parsing begins.
    auto block = StreamReadBlock(*stream, stream->size);
    if (!block) return std::nullopt;
    return StreamOpenMemory(std::move(*block));
}

}  // namespace

void SndSetBufferedRead(bool buffered) { bufferedRead = buffered; }

std::unique_ptr<SndSet> SndSetLoad(std::string_view path) {
    const FileKind kind = FileGetKind(path);
    if (kind != FileKind::Wav && kind != FileKind::Snd) return nullptr;
    auto stream = OpenSoundFile(path);
    if (!stream) return nullptr;
    if (kind == FileKind::Snd) return SndReadArchive(*stream);

    auto sample = SndReadWav(*stream);
    if (!sample) return nullptr;
    auto set = std::make_unique<SndSet>();
    ArrayAddGrow(set->samples, std::move(sample), 0, 0);
    return set;
}

std::unique_ptr<SndSample> SndReadWav(Stream& stream) {
    const int64_t start = StreamTell(stream);
    int64_t budget = StreamRemaining(stream);
    auto sample = ReadWav(stream, budget);
    StreamSeek(stream, start);
    return sample;
}

std::unique_ptr<SndSet> SndReadArchive(Stream& stream) {
    const int64_t start = StreamTell(stream);
    auto set = ReadArchive(stream);
    StreamSeek(stream, start);
    return set;
}
