/*
 * Checks how learned moves are merged into a store and how a store is written to and read from its
 * file. Moves made by Move() go in through AIMoveLearn, and AIFileWrite and AIFileRead carry them
 * to disk and back. The file tests then look at single words, or overwrite them, at offsets
 * counted from the first ground move. Those offsets are shared by the layout and damage tests, so
 * a change of format has to be followed in both.
 */
#include "game/ai/store.h"

#include <gmock/gmock.h>

#include <cstring>

#include "game/ai/store_file.h"
#include "lib/base/error.h"
#include "tests/support/gfx_files.h"
#include "tests/support/temp_folder.h"

namespace {

// The header takes 64 bytes and the number of ground moves another 4. A move is 301 words of 4
// bytes.
constexpr size_t kFirstMove = 68;
constexpr size_t kMoveSize = 1204;

// A move seen once has the same mean, smallest and largest tick.
AIMove Move(int stateNo, int attackStart = 10) {
    AIMove move{.situationCount = 1, .stateNo = stateNo, .commands = {{3, 4}, 2}};
    move.attackStart.ticks = {static_cast<float>(attackStart), attackStart, attackStart};
    return move;
}

int WordOfFirstMove(const std::string& file, int word) {
    int value = 0;
    // Copies the bytes out because the text need not be aligned for an int.
    std::memcpy(&value, &file.at(kFirstMove + 4 * word), sizeof value);
    return value;
}

}  // namespace

TEST(AIStore, BlendsASampleInByATwentieth) {
    AIMove known = Move(200, 20);
    known.guardFlag = 4;
    AIMove sample = Move(200, 10);
    sample.situations[0].stateNo = 11;
    // Both outcomes are filled in the sample, but the merge names only the hit, so the guarded
    // figure must stay behind.
    sample.ctrlBack[kAIHit].ticks.mean = sample.ctrlBack[kAIGuarded].ticks.mean = 30;
    AIMoveMerge(known, sample, kAIHit);

    // The mean goes from 20 a twentieth of the way to 10, which is 19.5, while the smallest and
    // largest take in both values at once.
    EXPECT_THAT(known.attackStart.ticks, testing::FieldsAre(19.5F, 10, 20, 0.5F));
    EXPECT_EQ(known.situationCount, 2);
    EXPECT_EQ(known.commands.count, 1);
    EXPECT_EQ(known.guardFlag, -1);
    // The known move had no figure for a hit, so 30 is taken over whole. Blended into 0 it would
    // have become 1.5.
    EXPECT_EQ(known.ctrlBack[kAIHit].ticks.mean, 30);
    EXPECT_EQ(known.ctrlBack[kAIGuarded].ticks.mean, 0);
}

TEST(AIStore, DropsTheMovesThatDoNotFit) {
    AIStore full, more;
    // Forty moves fill the air list, so the one merged in afterwards finds no room.
    for (int stateNo = 0; stateNo < 40; ++stateNo) AIMoveLearn(full.airMoves, Move(stateNo), {});
    AIMoveLearn(more.airMoves, Move(600), {});
    AIStoreMerge(full, more);
    EXPECT_EQ(ArrayGet(full.airMoves, 0, 600), nullptr);
}

TEST(AIFile, HasItsFixedLayoutAndReadsBack) {
    const TempFolder folder;
    AIStore store;
    AIMove move = Move(200);
    move.guardFlag = 12;
    move.damage.max = 77;
    move.moveEnd[kAIHit].y.min = -5;
    AIMoveLearn(store.groundMoves, move, {});
    AIMoveLearn(store.airMoves, Move(600), {});
    ASSERT_TRUE(AIFileWrite("a.ai", store));

    const std::string file = ReadFile("a.ai");
    // Each of the two lists is a count followed by its moves, and 256 more bytes close the file.
    ASSERT_EQ(file.size(), 64 + 2 * (4 + kMoveSize) + 256);
    // The length is given because the text contains zero bytes, at which a plain literal would
    // end.
    EXPECT_EQ(file.substr(0, 21), std::string("VorlanexAIB\0\0\1\0\0\xD2\x07\x04\x0E\0", 21));
    // The two commands lie in words 131 and 132, and the -1 in word 133 marks the end of the list.
    const std::pair<int, int> kWords[] = {{128, 1},  {129, 200}, {132, 4},  {133, -1},
                                          {142, 10}, {222, 12},  {227, 77}, {298, -5}};
    for (const auto& [word, value] : kWords) EXPECT_EQ(WordOfFirstMove(file, word), value) << word;

    AIStore reread;
    ASSERT_TRUE(AIFileRead("a.ai", reread) && AIFileWrite("b.ai", reread));
    EXPECT_EQ(ReadFile("b.ai"), file);
}

TEST(AIFile, IsRefusedWhenDamaged) {
    const TempFolder folder;
    AIStore store;
    AIMove move = Move(200);
    // Nine commands fill words 131 to 139 and leave word 140 for the closing -1, which the last
    // damage case overwrites.
    move.commands.count = 9;
    AIMoveLearn(store.groundMoves, move, {});
    ASSERT_TRUE(AIFileWrite("good.ai", store));
    const struct {
        size_t offset;
        int value;
        const char* error;
    } kDamage[] = {
        {0, 0, "Not an AI file"},
        {12, 1, "Incorrect AI version"},
        {16, 0x020107D1, "Incorrect ZARVO version for AI: 2001.01.02"},
        {64, -2, ""},
        {64, 1000000, ""},
        {kFirstMove + 4 * 128, 0, ""},
        {kFirstMove + 4 * 128, 33, ""},
        {kFirstMove + 4 * 131, 128, ""},
        {kFirstMove + 4 * 140, 1, ""},
    };
    for (const auto& [offset, value, error] : kDamage) {
        std::string file = ReadFile("good.ai");
        PutNumber(file, offset, 4, value);
        WriteFile("bad.ai", file);
        // Cleared so that an expected empty text means this read reported nothing, not that an old
        // message was compared.
        errorText.clear();
        EXPECT_FALSE(AIFileRead("bad.ai", store)) << offset;
        EXPECT_EQ(errorText, error);
    }

    AIStore full;
    for (int stateNo = 0; stateNo < 80; ++stateNo) AIMoveLearn(full.groundMoves, Move(stateNo), {});
    ASSERT_TRUE(AIFileWrite("full.ai", full));
    std::string oneTooMany = ReadFile("full.ai");
    std::string extra = oneTooMany.substr(kFirstMove, kMoveSize);
    // The copied move gets state 80, which none of the moves 0 to 79 has, so it needs a place of
    // its own. The count in the header of the list is raised to 81 to match.
    PutNumber(extra, 4 * 129, 4, 80);
    oneTooMany.insert(kFirstMove + 80 * kMoveSize, extra);
    PutNumber(oneTooMany, 64, 4, 81);
    const std::pair<std::string, const char*> kFiles[] = {
        {ReadFile("good.ai").substr(0, 63), "Error reading file header"},
        {oneTooMany, "Out of AI learning space"},
    };
    for (const auto& [file, error] : kFiles) {
        WriteFile("bad.ai", file);
        errorText.clear();
        EXPECT_FALSE(AIFileRead("bad.ai", store)) << error;
        EXPECT_EQ(errorText, error);
    }
}

TEST(AIFile, IsWrittenOverNothingButAnAIFile) {
    const TempFolder folder;
    AIStore store;
    AIMoveLearn(store.groundMoves, Move(200), {});
    ASSERT_TRUE(AIFileWrite("good.ai", store));
    const std::string good = ReadFile("good.ai");
    std::string otherVersion = good;
    // Reading refuses this version, yet writing may replace it, because it is still recognizable
    // as an AI file.
    PutNumber(otherVersion, 16, 2, 2001);
    const struct {
        std::string before;
        bool replaced;
    } kFiles[] = {
        {good.substr(0, 64), true},  // a header and no moves
        {otherVersion, true},
        {good.substr(0, 63), false},
        {"README" + good.substr(6), false},
        {"", false},
    };
    for (const auto& [before, replaced] : kFiles) {
        WriteFile("x.ai", before);
        EXPECT_EQ(AIFileWrite("x.ai", store), replaced) << before.substr(0, 6);
        EXPECT_EQ(ReadFile("x.ai"), replaced ? good : before) << before.substr(0, 6);
    }
    WriteFile("x.ai", good);
    // A file that already has this name beside the target must come through the write unchanged.
    WriteFile("x.ai.zarvo-new", "a palette");
    ASSERT_TRUE(AIFileWrite("x.ai", store));
    EXPECT_EQ(ReadFile("x.ai.zarvo-new"), "a palette");
    std::filesystem::create_directory("folder.ai");
    std::filesystem::create_symlink("nowhere", "link.ai");
    WriteFile("old.ai", otherVersion);
    // The target of this link could be replaced under its own name. Through a link the write is
    // refused, and the target stays as it was.
    std::filesystem::create_symlink("old.ai", "old-link.ai");
    for (const char* path : {"folder.ai", "link.ai", "old-link.ai"})
        EXPECT_FALSE(AIFileWrite(path, store)) << path;
    EXPECT_FALSE(std::filesystem::exists("nowhere"));
    EXPECT_EQ(ReadFile("old.ai"), otherVersion);
}
