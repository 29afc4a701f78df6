// One way to read bytes, whether they lie in a file, in memory or in a zip archive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/base/file.h"

struct Stream {
    FileHandle file;  // null when the bytes are in `block`
    std::vector<uint8_t> block;
    int64_t size = 0;
    int64_t cursor = 0;
    bool endOfData = false;  // a read asked for more than was left; a seek clears it
    std::shared_ptr<void> zipArchive;
};

std::optional<Stream> StreamOpenFile(std::string_view path);
Stream StreamOpenMemory(std::vector<uint8_t> block);
Stream StreamOpenMemory(std::string_view bytes);

// Fails only when the archive does not open: a missing or damaged entry reads as empty.
std::optional<Stream> StreamOpenZip(std::string_view archivePath, std::string_view entryName);

bool StreamZipHasEntry(Stream& stream, std::string_view entryName);

// Inflates another entry of the stream's archive, found in any case and with either kind of slash.
// When it is missing, its size or checksum is false, or it is absurdly large for what it packs to,
// the stream keeps what it had.
bool StreamZipLoadEntry(Stream& stream, std::string_view entryName);

// The number of bytes read, which is short at the end of the data.
size_t StreamRead(Stream& stream, void* buffer, size_t count);

// Exactly that many bytes. A count that the stream cannot satisfy fails before anything is
// allocated.
std::optional<std::vector<uint8_t>> StreamReadBlock(Stream& stream, int64_t count);
std::vector<uint8_t> StreamReadRest(Stream& stream);

// Unsigned little-endian values, -1 at the end. To read a record, read its fields and then ask
// StreamEof once.
int StreamGetc(Stream& stream);
int StreamReadLE16(Stream& stream);
int StreamReadLE32(Stream& stream);

// The end itself is a valid position. Beyond it the seek fails and the cursor stays.
bool StreamSeek(Stream& stream, int64_t position);

inline bool StreamSkip(Stream& stream, int64_t count) {
    return StreamSeek(stream, stream.cursor + count);
}
inline int64_t StreamTell(const Stream& stream) { return stream.cursor; }
inline int64_t StreamRemaining(const Stream& stream) { return stream.size - stream.cursor; }
inline bool StreamEof(const Stream& stream) { return stream.endOfData; }
