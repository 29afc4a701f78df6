/*
 * Saves a learning store to a file and loads it back. Stats, Moments, Box and Move walk the fields
 * in one fixed order, and the Reader or Writer passed in decides whether a word is filled or
 * appended, so both directions share one layout. AIFileWrite builds the contents in memory before
 * it writes to the slot. AIFileRead checks the signature, format and engine version before it
 * reads the records, and returns false at the first thing that does not fit.
 */
#include "game/ai/store_file.h"

#include <unistd.h>

#include <algorithm>
#include <bit>

#include "lib/base/error.h"
#include "lib/base/file.h"
#include "lib/base/stream.h"
#include "lib/base/version.h"

// A 64-byte header, the ground moves and the air moves (each a count and the records), and the
// basic boxes. After the signature everything is 32-bit little-endian words.

namespace {

// The length is given because the signature includes its zero byte, at which a plain literal would
// be cut off.
constexpr std::string_view kSignature{"VorlanexAIB\0", 12};
constexpr int kFormatVersion = 256;
constexpr int kHeaderSize = 64;
constexpr int kEndOfCommands = -1;

// Once a bad command label has turned valid to false it stays so; ReadMoves asks for it after each
// record.
struct Reader {
    Stream& stream;
    bool valid = true;

    void Word(int& value) { value = StreamReadLE32(stream); }
    void Word(float& value) { value = std::bit_cast<float>(StreamReadLE32(stream)); }

    void Commands(IntList& list) {
        bool ended = false;
        // Reads one word more than the list holds, going on past the end mark, so that the fields
        // after it stay in step.
        for (size_t word = 0; word <= list.values.size(); ++word) {
            const int label = StreamReadLE32(stream);
            ended |= label == kEndOfCommands;
            if (!ended) valid &= label >= 0 && label < kCmdLabelCount && IntListAppend(list, label);
        }
    }
};

struct Writer {
    std::string bytes;

    void Word(int value) {
        // Lowest byte first, whatever the machine's own order: 256 becomes 00 01 00 00.
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    void Word(float value) { Word(std::bit_cast<int>(value)); }

    void Commands(const IntList& list) {
        for (const int label : list) Word(label);
        Word(kEndOfCommands);
        // Labels, end mark and padding together come to values.size() + 1 words, which is what the
        // Reader consumes.
        bytes.append((list.values.size() - list.count) * sizeof(int), '\0');
    }
};

// The layout of the records, stated once for reading and writing.

void Words(auto& file, auto&... values) { (file.Word(values), ...); }

void Stats(auto& file, auto&... stats) {
    (Words(file, stats.mean, stats.min, stats.max, stats.spread), ...);
}

void Moments(auto& file, auto& moments) {
    for (auto& moment : moments) Stats(file, moment.ticks, moment.x, moment.y);
}

void Box(auto& file, auto& box) { Stats(file, box.left, box.top, box.right, box.bottom); }

// The order here is the file format. Changing it without a new kFormatVersion would misread files
// saved earlier.
void Move(auto& file, auto& move) {
    for (auto& from : move.situations) {
        Words(file, from.stateNo, from.stateType, from.moveType, from.ctrl);
    }
    Words(file, move.situationCount, move.stateNo, move.stateType);
    file.Commands(move.commands);
    Stats(file, move.attackStart.ticks, move.attackStart.x, move.attackStart.y);
    Moments(file, move.attackEnd);
    Box(file, move.attackBox);
    Box(file, move.hurtBox);
    Words(file, move.hitFlag, move.guardFlag, move.attr, move.reversalAttr);
    Stats(file, move.damage);
    Moments(file, move.ctrlBack);
    Moments(file, move.moveEnd);
}

bool ReadHeader(Stream& stream) {
    if (StreamRemaining(stream) < kHeaderSize) return ErrFail("Error reading file header");
    std::string signature(kSignature.size(), '\0');
    StreamRead(stream, signature.data(), signature.size());
    if (signature != kSignature) return ErrFail("Not an AI file");
    if (StreamReadLE32(stream) != kFormatVersion) return ErrFail("Incorrect AI version");

    // Braces fix the order of evaluation, so the year is read before the month and the day.
    const Date date{StreamReadLE16(stream), StreamGetc(stream), StreamGetc(stream)};
    if (date != kEngineVersion) {
        return ErrFail("Incorrect ZARVO version for AI: %i.%02i.%02i", date.year, date.month,
                       date.day);
    }
    return StreamSeek(stream, kHeaderSize);
}

bool ReadMoves(Reader& file, Array<AIMove>& moves) {
    const int count = StreamReadLE32(file.stream);
    for (int index = 0; index < count; ++index) {
        AIMove move;
        Move(file, move);
        // MergeSituations later spans the first situationCount entries, so a count beyond the
        // array must not get in.
        const bool situated =
            move.situationCount >= 1 && move.situationCount <= std::ssize(move.situations);
        if (StreamEof(file.stream) || !file.valid || !situated) return false;
        if (ArrayAdd(moves, move, 0, move.stateNo) == kNoSlot) {
            return ErrFail("Out of AI learning space");
        }
    }
    // A negative count skips the loop and fails here.
    return count >= 0;
}

// An AI file of another version or with damaged moves is still the engine's own to replace; a file
// without the header is someone else's, whatever its name says.
bool IsAIFile(const FileSlot& slot) {
    std::string header(kHeaderSize, '\0');
    return slot.file &&
           pread(slot.file.Get(), header.data(), header.size(), 0) == std::ssize(header) &&
           header.starts_with(kSignature);
}

}  // namespace

bool AIFileRead(std::string_view path, AIStore& store) {
    store = {};
    std::optional<Stream> stream = StreamOpenFile(path);
    if (!stream || !ReadHeader(*stream)) return false;

    Reader file{*stream};
    if (!ReadMoves(file, store.groundMoves) || !ReadMoves(file, store.airMoves)) return false;
    // Read into a copy, so a file that ends early leaves the store's boxes cleared, although its
    // moves are already in.
    auto boxes = store.basicBoxes;
    for (AIBox& box : boxes) Box(file, box);
    if (StreamEof(*stream)) return false;
    store.basicBoxes = boxes;
    return true;
}

bool AIFileWrite(const FileSlot& slot, const AIStore& store) {
    if (slot.taken && !IsAIFile(slot)) return false;
    Writer file{std::string(kSignature)};
    file.Word(kFormatVersion);
    file.Word(kEngineVersion.year | kEngineVersion.month << 16 | kEngineVersion.day << 24);
    // Fills the rest of the header with zeros, so the ground move count lands where ReadHeader
    // seeks to.
    file.bytes.resize(kHeaderSize);

    for (const Array<AIMove>* moves : {&store.groundMoves, &store.airMoves}) {
        file.Word(moves->Used());
        for (const AIMove& move : *moves) Move(file, move);
    }
    for (const AIBox& box : store.basicBoxes) Box(file, box);
    return FileSlotWrite(slot, file.bytes);
}

bool AIFileWrite(std::string_view path, const AIStore& store) {
    const std::optional<FileSlot> slot = FileOpenSlot(path);
    return slot && AIFileWrite(*slot, store);
}
