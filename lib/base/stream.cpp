/*
 * Offers one way of reading from a disk file, a memory block or a zip entry. An entry is inflated
 * whole into the block, so reads come from either the file or the block, at a shared cursor. Reads
 * are cut to what remains, and one that asks for more sets endOfData, which stays set until a seek
 * or a newly loaded block clears it.
 */
#include "lib/base/stream.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#include "lib/base/text.h"
#include "platform/path.h"

namespace {

// Deflate packs a thousand to one, so a small archive could fill the memory honestly. No large
// picture, sound or text that somebody drew, recorded or wrote packs nearly as well.
bool IsBomb(const unz_file_info& entry) {
    // Up to 32 MiB passes at any ratio and more than 512 MiB never does. Between them the limit is
    // 200 times the packed size: 1 MiB may claim 200 MiB, while 10 KiB may still claim 32 MiB.
    constexpr size_t kAlwaysAllowed = size_t{32} << 20;
    constexpr size_t kNeverAllowed = size_t{512} << 20;
    constexpr size_t kBestRatio = 200;
    return entry.uncompressed_size >
           std::clamp(entry.compressed_size * kBestRatio, kAlwaysAllowed, kNeverAllowed);
}

std::string ComparableEntryName(std::string_view name) {
    std::string comparable = StrLower(name);
    std::ranges::replace(comparable, '\\', '/');
    return comparable;
}

// Tries the exact name first, then compares without regard to case or kind of slash, where the
// first match in archive order wins. Success leaves the archive positioned at the entry, which
// InflateCurrentEntry relies on.
bool LocateEntry(unzFile archive, std::string_view entryName) {
    if (unzLocateFile(archive, std::string(entryName).c_str(), 1) == UNZ_OK) return true;

    const std::string wanted = ComparableEntryName(entryName);
    for (int status = unzGoToFirstFile(archive); status == UNZ_OK;
         status = unzGoToNextFile(archive)) {
        unz_file_info info;
        // Zeroed, and filled to one byte less than its size, so that a cut name still ends in a
        // zero.
        char name[512] = {};
        unzGetCurrentFileInfo(archive, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
        if (ComparableEntryName(name) == wanted) return true;
    }
    return false;
}

// The block grows with what really inflates, not with what the entry claims.
std::optional<std::vector<uint8_t>> InflateCurrentEntry(unzFile archive) {
    unz_file_info info;
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        IsBomb(info) || unzOpenCurrentFile(archive) != UNZ_OK) {
        return std::nullopt;
    }
    std::vector<uint8_t> block;
    uint8_t chunk[16384];
    int count = 0;
    while ((count = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) {
        block.insert(block.end(), chunk, chunk + count);
    }
    // minizip reports a wrong checksum only on closing, so the entry is closed before the result
    // is judged. A negative count is a read error, and a differing size means truncated data.
    const bool checksumHolds = unzCloseCurrentFile(archive) == UNZ_OK;
    if (count < 0 || !checksumHolds || block.size() != info.uncompressed_size) return std::nullopt;
    return block;
}

void HoldBlock(Stream& stream, std::vector<uint8_t> block) {
    // Set before the seek, which checks its position against the size.
    stream.size = std::ssize(block);
    stream.block = std::move(block);
    StreamSeek(stream, 0);
}

// Takes at most 4 bytes; those not asked for stay 0, so 34 12 in hex reads as 0x1234 and 16-bit
// values are never negative. Four FF bytes also give -1, so only endOfData tells that value from a
// failed read.
int ReadLittleEndian(Stream& stream, size_t byteCount) {
    uint8_t bytes[4] = {};
    if (StreamRead(stream, bytes, byteCount) < byteCount) return -1;
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

}  // namespace

std::optional<Stream> StreamOpenFile(std::string_view path) {
    Stream stream;
    stream.file = FileOpen(path, "rb");
    struct stat status {};
    if (!stream.file || fstat(fileno(stream.file.get()), &status) != 0) return std::nullopt;
    stream.size = status.st_size;
    return stream;
}

Stream StreamOpenMemory(std::vector<uint8_t> block) {
    Stream stream;
    HoldBlock(stream, std::move(block));
    return stream;
}

Stream StreamOpenMemory(std::string_view bytes) {
    return StreamOpenMemory(std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::optional<Stream> StreamOpenZip(std::string_view archivePath, std::string_view entryName) {
    unzFile archive = FileExists(archivePath) ? unzOpen(PathResolve(archivePath).c_str()) : nullptr;
    if (!archive) return std::nullopt;

    Stream stream;
    stream.zipArchive.reset(archive, unzClose);
    // A missing or refused entry still returns the stream, empty but with its archive open, so
    // that another entry can be loaded. Only an archive that does not open gives no stream.
    StreamZipLoadEntry(stream, entryName);
    return stream;
}

bool StreamZipHasEntry(Stream& stream, std::string_view entryName) {
    return stream.zipArchive && LocateEntry(stream.zipArchive.get(), entryName);
}

bool StreamZipLoadEntry(Stream& stream, std::string_view entryName) {
    if (!StreamZipHasEntry(stream, entryName)) return false;
    auto block = InflateCurrentEntry(stream.zipArchive.get());
    // Replaced only on success; otherwise the earlier block and cursor stay as they were.
    if (block) HoldBlock(stream, std::move(*block));
    return block.has_value();
}

size_t StreamRead(Stream& stream, void* buffer, size_t count) {
    size_t taken = std::min<size_t>(count, StreamRemaining(stream));
    if (taken > 0 && stream.file) {
        taken = std::fread(buffer, 1, taken, stream.file.get());
    } else if (taken > 0) {
        std::memcpy(buffer, stream.block.data() + stream.cursor, taken);
    }
    stream.cursor += static_cast<int64_t>(taken);
    // Reading exactly the remaining bytes does not set this. With 10 left, asking for 10 leaves it
    // clear, while asking for 11 returns 10 and sets it.
    if (taken < count) stream.endOfData = true;
    return taken;
}

std::optional<std::vector<uint8_t>> StreamReadBlock(Stream& stream, int64_t count) {
    // Checked before allocating, so a false length in the data cannot demand more memory than the
    // stream has bytes. The cursor does not move on refusal.
    if (count < 0 || count > StreamRemaining(stream)) {
        stream.endOfData = true;
        return std::nullopt;
    }
    std::vector<uint8_t> block(count);
    if (StreamRead(stream, block.data(), block.size()) < block.size()) return std::nullopt;
    return block;
}

std::vector<uint8_t> StreamReadRest(Stream& stream) {
    std::vector<uint8_t> block(StreamRemaining(stream));
    // Shrinks the block if the file delivers less than its recorded size.
    block.resize(StreamRead(stream, block.data(), block.size()));
    return block;
}

int StreamGetc(Stream& stream) { return ReadLittleEndian(stream, 1); }

int StreamReadLE16(Stream& stream) { return ReadLittleEndian(stream, 2); }

int StreamReadLE32(Stream& stream) { return ReadLittleEndian(stream, 4); }

bool StreamSeek(Stream& stream, int64_t position) {
    // Cleared even when the seek then fails, in which case the cursor stays put. A position equal
    // to the size is allowed.
    stream.endOfData = false;
    if (position < 0 || position > stream.size) return false;
    if (stream.file && fseeko(stream.file.get(), position, SEEK_SET) != 0) return false;
    stream.cursor = position;
    return true;
}
