/*
 * Copies a standard MIDI file event by event into a MidiPiece, so that no byte of a track reaches
 * the player unread. A span serves as the cursor: taking bytes shortens it from the front, and an
 * empty result means that the input ran out. SndReadMidi checks the header, walks the chunks and
 * gives the contents of each track to a TrackCopier of its own. The copier alternates between a
 * delay and an event until one of them fails, then closes the track.
 */
#include "lib/sound/midi_file.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "lib/base/stream.h"

namespace {

using Bytes = std::span<const uint8_t>;

constexpr uint8_t kStatusBit = 0x80;
constexpr uint8_t kSystemExclusive = 0xF0;
constexpr uint8_t kSystemEscape = 0xF7;
constexpr uint8_t kMeta = 0xFF;
constexpr uint8_t kMetaText = 0x01;
constexpr uint8_t kMetaEndOfTrack = 0x2F;
constexpr uint8_t kMetaTempo = 0x51;
constexpr size_t kTempoSize = 3;

// Each moves `bytes` past what it takes.
std::optional<Bytes> Take(Bytes& bytes, size_t count) {
    if (count > bytes.size()) return std::nullopt;
    const Bytes taken = bytes.first(count);
    bytes = bytes.subspan(count);
    return taken;
}

// Seven bits to a byte, in up to four bytes.
std::optional<uint32_t> TakeQuantity(Bytes& bytes) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const auto byte = Take(bytes, 1);
        if (!byte) break;
        // The bytes 0x81 0x48 give 1, then 1 << 7 | 72 = 200. Four bytes yield at most 28 bits, so
        // the value cannot overflow.
        value = value << 7 | (byte->front() & ~kStatusBit);
        if (byte->front() < kStatusBit) return value;
    }
    // Reached when the input runs out, and also when a fourth byte still announces another.
    return std::nullopt;
}

// A quantity and then that many bytes. If the bytes fall short, the quantity has been taken all
// the same.
std::optional<Bytes> TakeCounted(Bytes& bytes) {
    const auto size = TakeQuantity(bytes);
    return size ? Take(bytes, *size) : std::nullopt;
}

uint32_t BigEndian(Bytes bytes) {
    uint32_t value = 0;
    for (const uint8_t byte : bytes) value = value << 8 | byte;
    return value;
}

bool StartsWith(Bytes bytes, std::string_view tag) {
    return bytes.size() >= tag.size() && std::ranges::equal(bytes.first(tag.size()), tag);
}

// Returns only the contents, so the tag has to be looked at with StartsWith before the call. A
// length that reaches past the input fails.
std::optional<Bytes> TakeChunk(Bytes& bytes) {
    const auto header = Take(bytes, 8);
    return header ? Take(bytes, BigEndian(header->last(4))) : std::nullopt;
}

// Good for one Copy, which moves the finished track out. TakesTime means something only after
// that.
class TrackCopier {
public:
    explicit TrackCopier(Bytes events) : rest_(events) {}

    std::vector<uint8_t> Copy() {
        // An event that fails has appended nothing after its delay, and a delay that fails leaves
        // a 0 in its place. Either way exactly one delay precedes the closing event.
        while (CopyDelay() && CopyEvent()) {
        }
        track_.insert(track_.end(), {kMeta, kMetaEndOfTrack, 0});
        return std::move(track_);
    }

    bool TakesTime() const { return takesTime_; }

private:
    void Append(Bytes bytes) { track_.insert(track_.end(), bytes.begin(), bytes.end()); }

    bool CopyDelay() {
        const Bytes before = rest_;
        const auto delay = TakeQuantity(rest_);
        if (!delay) {
            track_.push_back(0);
            return false;
        }
        // Copies the delay just as the file spells it: the bytes by which the cursor moved.
        Append(before.first(before.size() - rest_.size()));
        takesTime_ |= *delay > 0;
        return true;
    }

    bool CopyEvent() {
        if (rest_.empty()) return false;
        // A byte below 0x80 is already the first value of an event that repeats the last channel
        // status, so it is left in place. Before the first channel event that status is 0, which
        // fails the range check below and ends the track.
        const uint8_t status = rest_[0] < kStatusBit ? runningStatus_ : Take(rest_, 1)->front();
        if (status == kMeta) return CopyMetaEvent();
        if (status == kSystemExclusive || status == kSystemEscape) {
            return TakeCounted(rest_) && CopyBlankEvent();
        }
        return status >= kStatusBit && status < kSystemExclusive && CopyChannelEvent(status);
    }

    bool CopyChannelEvent(uint8_t status) {
        const bool hasOneValue = status >= 0xC0 && status < 0xE0;  // program and channel pressure
        const auto values = Take(rest_, hasOneValue ? 1 : 2);
        if (!values) return false;
        // The status is written out even where the file left it implied, so the copy can be longer
        // than the original.
        track_.push_back(status);
        // A value of 128 or more would read as a status byte; 200 becomes 127.
        for (const uint8_t value : *values) track_.push_back(std::min<uint8_t>(value, 127));
        runningStatus_ = status;
        return true;
    }

    bool CopyMetaEvent() {
        const auto type = Take(rest_, 1);
        const auto data = TakeCounted(rest_);
        // The file's own end-of-track event stops the copying here, and Copy then writes the
        // closing one.
        if (!type || !data || type->front() == kMetaEndOfTrack) return false;
        if (type->front() != kMetaTempo || data->size() != kTempoSize) return CopyBlankEvent();
        track_.insert(track_.end(), {kMeta, kMetaTempo, kTempoSize});
        Append(*data);
        return true;
    }

    // Stands in for an event that makes no sound, whose delay still counts.
    bool CopyBlankEvent() {
        track_.insert(track_.end(), {kMeta, kMetaText, 0});
        return true;
    }

    Bytes rest_;
    std::vector<uint8_t> track_;
    uint8_t runningStatus_ = 0;
    bool takesTime_ = false;
};

}  // namespace

std::unique_ptr<MidiPiece> SndReadMidi(Bytes file) {
    constexpr size_t kRiffWrapperSize = 20;
    if (StartsWith(file, "RIFF")) Take(file, kRiffWrapperSize);
    const auto header = StartsWith(file, "MThd") ? TakeChunk(file) : std::nullopt;
    if (!header || header->size() < 6) return nullptr;

    const uint32_t format = BigEndian(header->subspan(0, 2));
    const uint32_t trackCount = BigEndian(header->subspan(2, 2));
    auto piece = std::make_unique<MidiPiece>();
    piece->divisions = std::abs(static_cast<int16_t>(BigEndian(header->subspan(4, 2))));
    // A track count of 0 passes, but then no track takes time and the result is null in the end.
    if (format > 1 || trackCount > kMostMidiTracks || piece->divisions == 0) return nullptr;

    // The player would spin for ever on a looping piece of no length.
    bool takesTime = false;
    // Chunks with other tags are stepped over without being counted. Each round takes at least a
    // chunk's header, so the loop ends even if the promised tracks never come.
    while (piece->tracks.size() < trackCount) {
        const bool isTrack = StartsWith(file, "MTrk");
        const auto chunk = TakeChunk(file);
        if (!chunk) return nullptr;
        if (!isTrack) continue;
        TrackCopier copier(*chunk);
        piece->tracks.push_back(copier.Copy());
        takesTime |= copier.TakesTime();
    }
    return takesTime ? std::move(piece) : nullptr;
}

std::unique_ptr<MidiPiece> SndLoadMidi(std::string_view path) {
    auto stream = StreamOpenFile(path);
    return stream ? SndReadMidi(StreamReadRest(*stream)) : nullptr;
}
