/*
 * Tests file access against real files: finding paths in any case, searching the game's folders,
 * replacing and creating files, reading streams from disk, memory and zip, and the texts left by a
 * fatal error. Tests that touch the disk work inside a temporary folder with relative names. The
 * zip tests build their archives with the zip command, which must be installed.
 */
#include "lib/base/file.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "lib/base/fatal.h"
#include "lib/base/file_faults.h"
#include "lib/base/log.h"
#include "lib/base/stream.h"
#include "platform/path.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

std::string RestOf(Stream& stream) {
    const std::vector<uint8_t> bytes = StreamReadRest(stream);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST(Path, IgnoresCaseAndSlashButPrefersTheExactName) {
    const TempFolder folder;
    for (const char* path : {"Chars/Hero/A.def", "Chars/Hero/a.def", "chars/other"}) {
        WriteFile(path, "");
    }
    // Both spellings of this file exist, and the exact one wins. A name that isn't there, like
    // New.ai below, keeps its own spelling while its folders are corrected.
    EXPECT_EQ(PathResolve("chars\\HERO\\a.def"), "Chars/Hero/a.def");
    EXPECT_EQ(PathResolve("Chars/hero/../HERO/A.DEF"), "Chars/Hero/../Hero/A.def");
    EXPECT_EQ(PathResolve("CHARS/hero/New.ai"), "Chars/Hero/New.ai");
    EXPECT_FALSE(FileExists("Chars/Hero"));
    EXPECT_FALSE(FileExists("/dev/zero"));
}

TEST(Path, InsideFollowsLinks) {
    const TempFolder folder;
    WriteFile("hero/sub/x", "");
    WriteFile("hero2/x", "");
    // Link targets are relative to hero/, so all three point out of the folder. The dangling one
    // counts as outside too, because writing through it would create a file in hero2.
    fs::create_symlink("../hero2/x", "hero/link");
    fs::create_symlink("../hero2/none", "hero/dangling");
    fs::create_directory_symlink("../hero2", "hero/away");
    for (const char* path : {"hero/new", "HERO\\sub/x"}) EXPECT_TRUE(PathIsInside(path, "hero/"));
    // The name hero2 begins with hero, so comparing the text alone would wrongly let it in.
    for (const char* path :
         {"hero2/x", "hero/../new", "hero/link", "hero/dangling", "hero/away/y"}) {
        EXPECT_FALSE(PathIsInside(path, "hero/")) << path;
    }
}

TEST(File, SearchesOwnerMotifRootAndData) {
    const TempFolder folder;
    const char* kFolders[] = {"own/", "motif/", "./", "data/"};
    for (const std::string place : kFolders) WriteFile(place + "sub/x.def", "");
    FileSetMotifFolder("motif/");
    for (const std::string place : kFolders) {
        const auto found = FileFindIn("c:sub/x.def", "own/");
        ASSERT_TRUE(found);
        EXPECT_EQ(found->folder, place + "sub/");
        // Removing what was found uncovers the next place, so the four rounds prove the whole
        // order of the search.
        fs::remove(found->path);
    }
    EXPECT_FALSE(FileFind("c:sub/x.def"));
    EXPECT_EQ(errorText, "Can't find file sub/x.def");
}

// A file that bears the draft's name is someone else's; the draft takes another name.
TEST(File, ReplacesOrCreatesBesideOtherFiles) {
    const TempFolder folder;
    WriteFile("a.txt", "old");
    WriteFile("a.txt.zarvo-new", "notes");
    EXPECT_TRUE(FileReplace("A.TXT", "new"));
    EXPECT_EQ(ReadFile("a.txt"), "new");
    EXPECT_EQ(ReadFile("a.txt.zarvo-new"), "notes");

    EXPECT_FALSE(FileCreate("a.txt", "newer"));
    EXPECT_EQ(ReadFile("a.txt"), "new");
    // The target doesn't exist, so a test that follows the link would take the name for free.
    // Creation must fail and leave nothing at the target.
    fs::create_symlink("nowhere", "link.txt");
    EXPECT_FALSE(FileCreate("link.txt", "x"));
    EXPECT_FALSE(fs::exists("nowhere"));
    EXPECT_TRUE(FileCreate("b.txt", "made"));
    EXPECT_EQ(ReadFile("b.txt"), "made");

    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename());
    // The full list shows that no draft is left behind.
    EXPECT_THAT(names,
                testing::UnorderedElementsAre("a.txt", "a.txt.zarvo-new", "b.txt", "link.txt"));
}

// Another file swapped in for the draft just before the rename must not be put in the file's
// place: the old file stays, or the name stays free, and the other file keeps its contents.
TEST(File, AFileSwappedForTheDraftIsNotPutInPlace) {
    const struct {
        const char* old;  // null: nothing at the name
        bool (*save)(std::string_view, std::string_view);
    } kSaves[] = {{"old", FileReplace}, {nullptr, FileCreate}};
    for (const auto& [old, save] : kSaves) {
        const TempFolder folder;
        WriteFile("away/notes", "my notes");
        // The open handle stays with the notes wherever they are moved, so their link count can be
        // read afterwards.
        const FileHandle notes = FileOpen("away/notes", "rb");
        if (old) WriteFile("a.txt", old);
        // Only the first rename triggers the swap, which exchanges the draft and the notes in one
        // step; later calls change nothing.
        FileSetRenameHook([met = false]() mutable {
            if (!std::exchange(met, true)) {
                renameat2(AT_FDCWD, "away/notes", AT_FDCWD, "a.txt.zarvo-new", RENAME_EXCHANGE);
            }
            return 0;
        });
        EXPECT_FALSE(save("a.txt", "new")) << old;
        FileSetRenameHook({});

        EXPECT_EQ(fs::exists("a.txt"), old != nullptr);
        if (old) {
            EXPECT_EQ(ReadFile("a.txt"), old);
        }
        struct stat kept {};
        ASSERT_EQ(fstat(fileno(notes.get()), &kept), 0);
        // One link means that the notes were neither deleted nor given a second name.
        EXPECT_EQ(kept.st_nlink, 1U) << old;
        EXPECT_EQ(ReadFile("a.txt.zarvo-new"), "my notes") << old;
    }
}

TEST(File, Names) {
    EXPECT_EQ(FileGetKind("a.Xm"), FileKind::Module);
    // A leading dot begins the name and not an extension.
    EXPECT_EQ(FileGetKind(".zip"), FileKind::Other);
    EXPECT_EQ(FileJoinPath("chars/a", "x"), "chars/a/x");
    EXPECT_EQ(FileJoinPath("chars\\", "x"), "chars\\x");
    EXPECT_EQ(FileJoinPath("chars", "c:x"), "c:x");
    EXPECT_EQ(FileSplitPath("a/b\\c").folder, "a/b\\");
}

TEST(Stream, FilesAndMemoryEndAlike) {
    const TempFolder folder;
    WriteFile("bytes", "\x01\x02\x03\x04\x05");
    Stream streams[] = {*StreamOpenFile("bytes"), StreamOpenMemory(ReadFile("bytes"))};
    for (Stream& bytes : streams) {
        EXPECT_EQ(StreamReadLE32(bytes), 0x04030201);
        EXPECT_FALSE(StreamEof(bytes));
        // One byte is left, too few for this read. Only the failed read sets the end mark; with
        // that byte still waiting, the check above finds it unset.
        EXPECT_EQ(StreamReadLE16(bytes), -1);
        EXPECT_TRUE(StreamEof(bytes));
        EXPECT_TRUE(StreamSeek(bytes, 3));
        // Position 6 lies past the five bytes. This and the oversized read must both leave the
        // position at 3, where the last two bytes are.
        EXPECT_FALSE(StreamSeek(bytes, 6));
        EXPECT_FALSE(StreamReadBlock(bytes, INT64_MAX));
        EXPECT_EQ(RestOf(bytes), "\x04\x05");
    }
}

TEST(Stream, ReadsStoredAndDeflatedZipEntries) {
    const TempFolder folder;
    const std::string big(100000, 'z');
    WriteFile("Sub/Big.txt", big);
    WriteFile("small", "hello");
    // The first entry is compressed and the second, with -0, merely stored.
    ASSERT_EQ(std::system("zip -q9 a.zip Sub/Big.txt && zip -q0 a.zip small"), 0);

    auto stream = StreamOpenZip("A.ZIP", "sub\\big.TXT");
    ASSERT_TRUE(stream);
    EXPECT_EQ(RestOf(*stream), big);
    EXPECT_FALSE(StreamZipLoadEntry(*stream, "absent"));
    // A failed load must leave the stream empty instead of still holding the entry before it.
    EXPECT_EQ(RestOf(*stream), "");
    EXPECT_TRUE(StreamZipLoadEntry(*stream, "SMALL"));
    EXPECT_EQ(RestOf(*stream), "hello");
    EXPECT_FALSE(StreamOpenZip("small", "x"));
}

TEST(Stream, RefusesZipEntriesThatLie) {
    const TempFolder folder;
    WriteFile("entry", std::string(1000, 'z'));
    ASSERT_EQ(std::system("zip -q good.zip entry"), 0);
    const struct {
        size_t offset;  // in the local header; the central one has it 2 further on
        std::string bytes;
    } kLies[] = {{14, "crc!"}, {22, "\xFF\xFF\xFF\x0F"}, {22, "\x01\x01"}};
    for (const auto& [offset, bytes] : kLies) {
        std::string zip = ReadFile("good.zip");
        // Both headers get the same lie, so a refusal can't come merely from their disagreeing.
        for (const size_t at : {offset, zip.find("PK\x01\x02") + offset + 2}) {
            zip.replace(at, bytes.size(), bytes);
        }
        WriteFile("bad.zip", zip);
        Stream stream = StreamOpenZip("bad.zip", "").value();
        EXPECT_FALSE(StreamZipLoadEntry(stream, "entry")) << offset;
    }
}

TEST(Stream, RefusesAZipEntryThatUnpacksOutOfAllProportion) {
    const TempFolder folder;
    WriteFile("entry", "");
    // Growing the empty file gives 33 MiB of zeros, which pack into a tiny entry.
    std::filesystem::resize_file("entry", 33 << 20);
    ASSERT_EQ(std::system("zip -q bomb.zip entry"), 0);
    Stream stream = StreamOpenZip("bomb.zip", "").value();
    EXPECT_FALSE(StreamZipLoadEntry(stream, "entry"));
}

TEST(Fatal, ShowsEveryTextAndClosesTheLog) {
    const TempFolder folder;
    const auto fail = [] {
        // The percent sign arrives as an argument and must reach the log as it is, not be
        // formatted again.
        LogPrintf("Loading %s...", "50%d");
        ErrSetInitCode(InitError::Graphics);
        ErrFail("Broken");
        ErrAppend("\nError in %s", "file");
        LibErrFail("Deep");
        FatalOutOfMemory();
    };
    // The exit happens in a child process, so the test lives on and can read the log that the
    // child closed.
    EXPECT_EXIT(fail(), testing::ExitedWithCode(1),
                "Z.A.R.V.O Error\nLibrary \\(built in\\) message: Can't init graphics.\n\n"
                "Error message: Broken\nError in file\n\nLibrary error message: Deep\n\n"
                "Out of memory error.");
    EXPECT_EQ(ReadFile("zarvow.log"),
              "\n\n-----------------------------------\nZ.A.R.V.O ver 2002.04.14 status log\n"
              "-----------------------------------\nLoading 50%d...Exit with an error.\n"
              "\nLog file successfully closed.\n");
}
