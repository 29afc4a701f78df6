/*
 * Builds a SpriteSet from a sprite archive or from one PCX picture. The archive reader follows the
 * chain of entry headers by their offsets and remembers each entry, so that a later link can find
 * the pixels of an earlier one. Pictures are decoded only as wanted sprites need them, and
 * palettes join the set as they are met. Borrowing a palette means taking the set's newest, so
 * entries have to be handled in chain order.
 */
#include "lib/gfx/sprite_reader.h"

#include <algorithm>
#include <atomic>
#include <unordered_set>

#include "lib/gfx/pcx.h"
#include "lib/gfx/signature.h"

namespace {

constexpr int kArchiveVersion = 0x01000100;
constexpr int kArchiveHeaderSize = 512;
constexpr int kEntryHeaderSize = 32;

std::atomic<bool> bufferedReading = false;

// An archive is a chain of these, each followed by its PCX picture unless it is a link.
struct Entry {
    GroupItem key;
    Vec2i axis;
    bool samePalette = false;
    int64_t pictureStart = 0;
    int owner = 0;              // the entry that holds its pixels: itself, or where its links end
    int paletteOwner = 0;       // the latest entry, up to this one, that brings a palette
    int spriteIndex = kNoSlot;  // once some sprite of the set shows this entry's picture
};

int ReadSigned16(Stream& stream) { return static_cast<int16_t>(StreamReadLE16(stream)); }
// Offsets are unsigned: 0x80000000 becomes 2147483648, not a negative position, and the 64-bit
// sums made from it cannot wrap.
int64_t ReadOffset(Stream& stream) { return static_cast<uint32_t>(StreamReadLE32(stream)); }

void GivePalette(SpriteSet& set, Sprite& sprite, const PalColors& colors) {
    sprite.palIndex = SprSetAddPal(set, Palette(colors), {0, SprPalCount(set)});
}

class ArchiveReader {
public:
    explicit ArchiveReader(Stream& stream) : stream_(stream), start_(StreamTell(stream)) {}
    ArchiveReader(const ArchiveReader&) = delete;
    // Every way out of a read, failure included, puts the stream back where the archive starts.
    ~ArchiveReader() { StreamSeek(stream_, start_); }

    // Stops early once it has `limit` sprites.
    template <class Filter>
    std::shared_ptr<SpriteSet> Read(Filter isWanted, size_t limit) {
        if (!ReadHeader()) return nullptr;
        // Entries after the stop are not looked at, so damage there goes unnoticed.
        while (std::ssize(entries_) < count_ && static_cast<size_t>(SprCount(*set_)) < limit) {
            if (!ReadEntry()) return nullptr;
            if (isWanted(entries_.back().key) && !AddSprite(entries_.back())) return nullptr;
        }
        return set_;
    }

private:
    bool ReadHeader() {
        const int64_t size = StreamRemaining(stream_);
        if (size < kArchiveHeaderSize) return false;
        if (!GfxReadSignature(stream_, "VorlanexSpr", kArchiveVersion)) return false;
        StreamSkip(stream_, 4);
        count_ = StreamReadLE32(stream_);
        nextOffset_ = ReadOffset(stream_);
        // An archive of 100000 bytes gets 400000 + 1048576. A subset may decode one picture
        // several times for its palette, and each time counts.
        budget_ = 4 * size + (1 << 20);
        // A file of 6400 bytes has room for 200 entry headers of 32 bytes, so a count of 201 is
        // refused.
        return count_ >= 0 && count_ <= size / kEntryHeaderSize;
    }

    bool ReadEntry() {
        // An offset met twice means that the chain loops, which fails the whole read.
        if (!visitedOffsets_.insert(nextOffset_).second) return false;
        Entry entry{.pictureStart = start_ + nextOffset_ + kEntryHeaderSize};
        if (entry.pictureStart > stream_.size) return false;

        StreamSeek(stream_, start_ + nextOffset_);
        nextOffset_ = ReadOffset(stream_);
        const bool isLink = StreamReadLE32(stream_) <= 0;
        // Braces evaluate from left to right, so x is read before y; function arguments would
        // leave the order open.
        entry.axis = {ReadSigned16(stream_), ReadSigned16(stream_)};
        entry.key = {ReadSigned16(stream_), ReadSigned16(stream_)};
        const int link = ReadSigned16(stream_);
        entry.samePalette = StreamGetc(stream_) != 0;

        const int index = static_cast<int>(entries_.size());
        if (!isLink) {
            entry.owner = index;
            if (index == 0) entry.samePalette = false;  // it has nobody to borrow from
            if (!entry.samePalette) paletteOwner_ = index;
            entry.paletteOwner = paletteOwner_;
        } else {
            // Only earlier entries can be linked to, so there are no cycles and their owner is
            // already final: if 2 links to 1 and 1 to 0, entry 2 gets owner 0. A bad link fails
            // the read only when its sprite is wanted.
            entry.owner = link >= 0 && link < index ? entries_[link].owner : kNoSlot;
        }
        entries_.push_back(entry);
        return !StreamEof(stream_);
    }

    // `entry` must be the element inside entries_, not a copy, because its address is compared
    // with the owner's.
    bool AddSprite(const Entry& entry) {
        if (entry.owner == kNoSlot) return false;
        Entry& owner = entries_[entry.owner];

        // A link to a picture that a subset left out also needs the palette that picture borrows.
        const bool leftOut = owner.spriteIndex == kNoSlot && &owner != &entry;
        // If entry 1 borrows from 0 and entry 2 links to 1, a subset of just 2 decodes 0 for its
        // palette, drops that picture, then decodes 1, which takes the palette added last.
        if (leftOut && owner.samePalette && !Decode(entries_[owner.paletteOwner])) return false;

        std::optional<Sprite> sprite =
            owner.spriteIndex == kNoSlot ? Decode(owner) : SprGet(*set_, owner.spriteIndex);
        if (!sprite) return false;
        // A link shows the owner's picture but keeps its own axis and key.
        sprite->xAxis = entry.axis.x;
        sprite->yAxis = entry.axis.y;
        owner.spriteIndex = SprSetAddSprite(*set_, std::move(*sprite), entry.key);
        return true;
    }

    // Adds the picture's palette to the set, or gives it the one added last.
    std::optional<Sprite> Decode(const Entry& entry) {
        const int lastPalette = SprPalCount(*set_) - 1;
        StreamSeek(stream_, entry.pictureStart);
        // While the set has no palette there is nothing to borrow, so the picture's own is asked
        // for even if it is marked as borrowing.
        auto picture = PcxDecode(stream_, lastPalette < 0 || !entry.samePalette);
        if (!picture || picture->bytesRead > budget_) return std::nullopt;
        budget_ -= picture->bytesRead;

        if (picture->colors) {
            GivePalette(*set_, picture->sprite, *picture->colors);
        } else if (picture->sprite.bits == 8) {
            picture->sprite.palIndex = lastPalette;
        }
        return picture->sprite;
    }

    Stream& stream_;
    const int64_t start_;  // where offsets count from
    int count_ = 0;
    int64_t nextOffset_ = 0;
    int paletteOwner_ = 0;
    std::unordered_set<int64_t> visitedOffsets_;
    std::vector<Entry> entries_;
    std::shared_ptr<SpriteSet> set_ = std::make_shared<SpriteSet>();

    // The picture bytes still to be read. Pictures that overlap could otherwise make a small file
    // unpack to any size.
    int64_t budget_ = 0;
};

}  // namespace

std::shared_ptr<SpriteSet> SprReadFile(std::string_view path) {
    const FileKind kind = FileGetKind(path);
    auto stream = StreamOpenFile(path);
    if (!stream || (kind != FileKind::Sff && kind != FileKind::Pcx)) return nullptr;
    if (bufferedReading) stream = StreamOpenMemory(StreamReadRest(*stream));
    return kind == FileKind::Sff ? SprReadStream(*stream) : SprReadPcxStream(*stream);
}

std::shared_ptr<SpriteSet> SprReadStream(Stream& stream) {
    return ArchiveReader(stream).Read([](GroupItem) { return true; }, SIZE_MAX);
}

std::shared_ptr<SpriteSet> SprReadSubsetFile(std::string_view path,
                                             std::span<const GroupItem> wanted) {
    auto stream = StreamOpenFile(path);
    return stream ? SprReadSubsetStream(*stream, wanted) : nullptr;
}

std::shared_ptr<SpriteSet> SprReadSubsetStream(Stream& stream, std::span<const GroupItem> wanted) {
    const auto isWanted = [&](GroupItem key) { return std::ranges::count(wanted, key) > 0; };
    return ArchiveReader(stream).Read(isWanted, wanted.size());
}

std::shared_ptr<SpriteSet> SprReadPcxStream(Stream& stream) {
    auto picture = PcxDecode(stream, true);
    if (!picture) return nullptr;
    auto set = std::make_shared<SpriteSet>();
    if (picture->colors) GivePalette(*set, picture->sprite, *picture->colors);
    SprSetAddSprite(*set, std::move(picture->sprite), {0, 0});
    return set;
}

void SprReadSetBuffered(bool buffered) { bufferedReading = buffered; }
