/*
 * Checks how loaded characters stay in the cache and leave it, how what their AI learned reaches
 * the disk when they go, and how precaching works alongside the main thread. The tests share the
 * global game that the fixture sets up in an empty folder. A character is added to the list,
 * loaded with CharGet, then released or freed with the whole cache, which is when its learning is
 * saved. After that the files on disk, the messages and the letters of those still cached are
 * compared.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <thread>

#include "game/ai/store_file.h"
#include "game/roster/opponents.h"
#include "game/roster/precache.h"
#include "lib/sound/sound.h"
#include "tests/roster/roster_fixture.h"
#include "tests/support/rename_faults.h"

using testing::ExitedWithCode;

namespace {

using Cache = RosterTest;

// Loading and releasing at once leaves the character cached with nobody holding it, so that it may
// be evicted. A failed load ends only this helper, before the release, and the calling test goes
// on.
void Use(int index, int bonus = 0) {
    ASSERT_TRUE(CharGet(index)) << errorText;
    CharRelease(index, bonus);
}

TEST_F(Cache, EvictsTheOldestThatNobodyHolds) {
    AddCharacters("abcde");
    game->playerCache = 3;
    const CharData* held = CharGet(0);
    Use(1, 4);
    Use(2);
    // The cache of three is full: a is held and b has its bonus, so c must go to let d in.
    Use(3);
    EXPECT_EQ(Cached(), "abd") << "the bonus keeps b, though it was released first";
    // With the same bonus as b but given later, d now outlives b, so e takes the place of b.
    CharCacheTouch(3, 4);
    Use(4);
    EXPECT_EQ(Cached(), "ade");
    EXPECT_EQ(CharGet(0), held);

    // Character a is still held here, twice over, yet freeing all drops it too. The pointer in
    // held must not be followed after this.
    CharCacheFreeAll();
    EXPECT_EQ(Cached(), "");
    EXPECT_EQ(CharCacheRoom(), 3);
}

TEST_F(Cache, MustHoldAllWhoFightAtOnce) {
    AddCharacters("abc");
    ASSERT_TRUE(CharGet(0) && CharGet(1));
    // Both places of the fixture's cache are held, so nothing can be evicted for c. Each exit
    // happens in a child process, which leaves the game here as it was for the lines that follow.
    EXPECT_EXIT(CharGet(2), ExitedWithCode(1), "Player cache too small");
    EXPECT_EXIT(CharRelease(2), ExitedWithCode(1), "Player cache freed too many");

    // One list of a side fights at a time: one of the four single members here and the two
    // partners there need 1 + 2 places, not 6.
    MakeTeam(0, 4, 1);
    MakeTeam(1, 1, 2);
    CharCacheFitTeams();
    EXPECT_EQ(game->playerCache, 3);
}

// An AI file as the engine writes it, with one ground move.
std::string LearnedFile() {
    AIStore store;
    ArrayAdd(store.groundMoves, {.situationCount = 1, .stateNo = 200}, 0, 200);
    EXPECT_TRUE(AIFileWrite("learned", store));
    const std::string bytes = ReadFile("learned");
    // The file is only wanted for its bytes, and must not lie about in the folder of the test that
    // asked for them.
    std::filesystem::remove("learned");
    return bytes;
}

TEST_F(Cache, LearningOutlastsEvictionInAFileCreatedOrReplaced) {
    std::string otherVersion = LearnedFile();
    otherVersion[16] = '\xD1';  // 2001
    const struct {
        const char* name;  // in the definition
        const char* onDisk;
        std::string before;  // empty: no file
        const char* messages;
    } kFiles[] = {
        {"hero.ai", "hero.ai", "", ""},
        {"Learned.AI", "learned.ai", LearnedFile(), ""},
        {"old.ai", "old.ai", otherVersion, "Ignoring invalid AI file: old.ai\n"},
    };
    for (const auto& [name, onDisk, before, messages] : kFiles) {
        // Each row starts from an empty folder, so that the names found at the end are its own.
        std::filesystem::remove_all("chars");
        const TestCharacter hero = TestCharacter("hero").SetFile("ai = " + std::string(name));
        const int index = Add(hero);
        std::set<std::string> names{onDisk};
        for (const auto& file : hero.files) names.insert(file.first);
        if (!before.empty()) {
            WriteFile("chars/hero/" + std::string(onDisk), before);
            // A second name for the same file. Writing into the old file in place would change the
            // bytes under this name too, while renaming a new file over the first name leaves them
            // alone.
            std::filesystem::create_hard_link("chars/hero/" + std::string(onDisk),
                                              "chars/hero/keep");
            names.insert("keep");
        }
        // This move exists only in memory until the cache is freed, so finding it after the next
        // load proves that it went through the file.
        ArrayAdd(CharGet(index)->aiStore.airMoves, {.situationCount = 1, .stateNo = 600}, 0, 600);
        CharCacheFreeAll();
        EXPECT_EQ(TakeMessages(), messages) << name;

        EXPECT_TRUE(ArrayGet(CharGet(index)->aiStore.airMoves, 0, 600)) << name;
        EXPECT_EQ(TakeMessages(), "") << name;
        CharCacheFreeAll();
        std::set<std::string> found;
        for (const auto& file : std::filesystem::directory_iterator("chars/hero")) {
            found.insert(file.path().filename());
        }
        // No temporary file may stay behind, and Learned.AI must replace learned.ai instead of
        // adding a second spelling beside it.
        EXPECT_EQ(found, names) << name;
        if (!before.empty()) {
            EXPECT_EQ(ReadFile("chars/hero/keep"), before) << "written beside, then renamed";
        }
    }
}

// What a folder holds, links followed; a folder is there with no bytes.
std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        contents[entry.path()] = entry.is_regular_file() ? ReadFile(entry.path()) : "";
    }
    return contents;
}

TEST_F(Cache, LearningIsNeverSavedOverAnythingButAnAIFile) {
    TestCharacter hero("hero");
    hero.SetFile("st0 = more.st").SetFile("pal1 = a.act");
    hero.SetFile("sound = a.snd").SetFile("stcommon = common.cns");  // neither in the folder
    hero.files["more.st"] = StateText(1);
    hero.files["a.act"] = PaletteFile(TestColors());
    hero.files["readme.txt"] = "by me";
    hero.Write();
    WriteFile("data/common.cns", StateText(2));
    std::filesystem::create_directory("chars/hero/sub");
    std::filesystem::create_symlink("hero.def", "chars/hero/link.ai");
    // This name shares its bytes with the constants file, so writing through it would damage a.cns
    // although the name looks like that of an AI file.
    std::filesystem::create_hard_link("chars/hero/a.cns", "chars/hero/hard.ai");

    const struct {
        const char* name;
        // Whether loading finds a file of that name and rejects it as AI data, which adds a
        // message before the one about saving. The folder and the files that are merely named give
        // none, but saving to them is refused all the same.
        bool isThere;
    } kNames[] = {
        {"hero.def", true},     {"HERO.DEF", true}, {"a.cns", true},       {"./A.SFF", true},
        {"sub/../a.air", true}, {"a.cmd", true},    {"More.st", true},     {"a.act", true},
        {"link.ai", true},      {"hard.ai", true},  {"readme.txt", true},  {"sub", false},
        {"a.snd", false},       {"A.SND", false},   {"common.cns", false}, {"intro.def", false},
    };
    for (const auto& [name, isThere] : kNames) {
        const int index = Add(TestCharacter(hero).SetFile("ai = " + std::string(name)));
        game->charList[index].introStoryboard = "intro.def";  // as the select file reads [Arcade]
        const auto before = Contents("chars");
        ASSERT_TRUE(CharGet(index)) << errorText;
        CharCacheFreeAll();

        // Comparing the whole folder also catches a new file, such as an intro.def made where
        // there was none.
        EXPECT_EQ(Contents("chars"), before) << name;
        const std::string invalid = Format("Ignoring invalid AI file: %s\n", name);
        EXPECT_EQ(TakeMessages(), (isThere ? invalid : "") + "Cannot save AI info for hero.def\n")
            << name;
    }
    EXPECT_EQ(ReadFile("data/common.cns"), StateText(2));
}

TEST_F(Cache, LearningIsNeverSavedOutsideTheCharactersFolder) {
    WriteFile("precious", "keep");
    std::filesystem::create_directories("chars/hero");
    std::filesystem::create_symlink("../../precious", "chars/hero/link.ai");
    // This leads back to the top of the test folder, so out/precious is the outside file reached
    // through a linked folder.
    std::filesystem::create_directory_symlink("../..", "chars/hero/out");
    // The outside file by a relative path, with backslashes and other case, through a link and by
    // its full path, and one outside file that does not exist yet.
    const std::string names[] = {"../../precious", "..\\..\\PRECIOUS", "link.ai",
                                 "out/precious",   "../../fresh",      folder_.Path() / "precious"};
    for (const std::string& name : names) {
        CharGet(Add(TestCharacter("hero").SetFile("ai = " + name)));
        // What loading says about these files is dropped, so that the next check sees only what
        // saving says.
        TakeMessages();
        CharCacheFreeAll();
        EXPECT_EQ(TakeMessages(), "Cannot save AI info for hero.def\n") << name;
    }
    EXPECT_EQ(ReadFile("precious"), "keep");
    EXPECT_FALSE(FileExists("fresh"));
}

TEST_F(Cache, NothingIsSavedInOrBesideAnArchiveOrWhenTheGameIsReadOnly) {
    WriteFile("chars/z.ai", LearnedFile());
    // Taken from the archive as if it were a folder, these are the folder itself, its definition,
    // the archive, the learned file next to it and a name inside.
    for (const char* name : {".", "z.def", "../z.zip", "../z.ai", "z.ai"}) {
        const std::string archive =
            TestCharacter("z").SetFile("ai = " + std::string(name)).WritePacked();
        game->charList.push_back({.defName = "z.def", .folder = archive});
        const auto before = Contents("chars");
        Use(static_cast<int>(game->charList.size()) - 1);
        CharCacheFreeAll();
        EXPECT_EQ(Contents("chars"), before) << name;
        EXPECT_EQ(TakeMessages(), "Cannot save AI info for z.def\n") << name;
    }

    game->dirWritable = false;
    Use(Add(TestCharacter("hero").SetFile("ai = hero.ai")));
    CharCacheFreeAll();
    EXPECT_FALSE(FileExists("chars/hero/hero.ai"));
    // A read-only game skips the save without a word, unlike the refused saves above.
    EXPECT_EQ(TakeMessages(), "");
}

TEST_F(Cache, ALearningSaveThatCannotRenameIsReportedAndKeepsTheOldFile) {
    const std::string path = "chars/hero/hero.ai";
    const std::string before = LearnedFile();
    for (const RenameFault& fault : kRenameFaults) {
        std::filesystem::remove_all("chars");
        const int index = Add(TestCharacter("hero").SetFile("ai = hero.ai"));
        WriteFile(path, before);
        ArrayAdd(CharGet(index)->aiStore.airMoves, {.situationCount = 1, .stateNo = 600}, 0, 600);
        {
            // The fault lasts only as long as this object, so the save must happen inside the
            // block and the checks after it.
            const FaultyRename renames(fault, path);
            CharCacheFreeAll();
        }
        EXPECT_EQ(TakeMessages(), "Cannot save AI info for hero.def\n") << fault.name;
        ExpectNothingChanged(fault, path, before);
    }
}

// A second thread swaps the AI file, again and again, for a link to a file outside the character's
// folder and for a text file, and back. It only ever swaps, so that whatever is lost, a save lost.
TEST_F(Cache, ALearningSaveReplacesNothingButTheAIFileThatItChecked) {
    const std::string config = "[Options]\nLife = 100\n";
    WriteFile("data/zarvo.cfg", config);
    WriteFile("away/notes", "my notes");
    // The target is a full path because the link is moved between folders, where a relative one
    // would point elsewhere.
    std::filesystem::create_symlink(folder_.Path() / "data/zarvo.cfg", "away/link");
    // The open handle reaches the notes whatever name they have at the end, even if a save had
    // removed their last one.
    const FileHandle notes = FileOpen("away/notes", "rb");
    const std::string path = "chars/hero/hero.ai";
    const int index = Add(TestCharacter("hero").SetFile("ai = hero.ai"));
    WriteFile(path, LearnedFile());

    std::jthread swapper([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            for (const char* standIn : {"away/link", "away/link", "away/notes", "away/notes"}) {
                renameat2(AT_FDCWD, standIn, AT_FDCWD, path.c_str(), RENAME_EXCHANGE);
            }
        }
    });
    for (int save = 0; save < 200; ++save) {
        ASSERT_TRUE(CharGet(index)) << errorText;
        CharCacheFreeAll();
    }
    // The swaps must have ended before the checks, or the link count and contents could be read in
    // the middle of one.
    swapper.request_stop();
    swapper.join();

    EXPECT_EQ(ReadFile("data/zarvo.cfg"), config);
    struct stat kept {};
    ASSERT_EQ(fstat(fileno(notes.get()), &kept), 0);
    // A rename over the notes would have taken away their only name and left a count of 0.
    EXPECT_EQ(kept.st_nlink, 1U) << "the notes must keep their name";
    std::string text(64, '\0');
    // A failed read gives -1, which is raised to 0 here, as it would turn into a huge size
    // otherwise.
    text.resize(std::max<ssize_t>(pread(fileno(notes.get()), text.data(), text.size(), 0), 0));
    EXPECT_EQ(text, "my notes");
}

// Six characters, a to f, and a cache with room for all of them; a test that is about room makes
// the cache smaller.
class PrecacheThreads : public RosterTest {
protected:
    PrecacheThreads() {
        game->precacheSetting = true;
        game->playerCache = 6;
        AddCharacters("abcdef");
    }

    static void Queue(std::initializer_list<int> indexes) {
        for (const int index : indexes) EXPECT_TRUE(PrecacheQueueChar(index)) << index;
    }

    // No loading goes on once the wait returns, so checks made after this cannot race with it.
    static void Run() {
        EXPECT_TRUE(PrecacheStart());
        EXPECT_TRUE(PrecacheIsRunning());
        PrecacheWait();
        EXPECT_FALSE(PrecacheIsRunning());
    }
};

TEST_F(PrecacheThreads, QueuesFourAndLeavesThemCachedButFree) {
    Use(5);
    // The second 0 and the cached 5 are accepted without using up a place, so 0, 1, 2 and 3 fill
    // the four and 4 is refused.
    Queue({0, 1, 0, 5, 2, 3});
    EXPECT_FALSE(PrecacheQueueChar(4));
    Run();
    EXPECT_EQ(Cached(), "abcdf");
    EXPECT_EQ(CharCacheRoom(), 6);
    // The run has used up the queue, so there is nothing to start.
    EXPECT_FALSE(PrecacheStart());

    game->precacheSetting = false;
    EXPECT_FALSE(PrecacheQueueChar(4));
}

TEST_F(PrecacheThreads, LoadsNoMoreThanTheCacheHasRoomFor) {
    game->playerCache = 2;
    CharGet(0);
    Use(1);
    Queue({2, 3});
    Run();
    // Character a is held, and c takes the place of b. Loading d would only push out c again, so d
    // is not even begun, as the log shows.
    EXPECT_EQ(Cached(), "ac");
    EXPECT_THAT(ReadFile("zarvow.log"), testing::Not(testing::HasSubstr("d.def")));
}

TEST_F(PrecacheThreads, AFailureEndsTheRunAndIsReportedWhenTheCharacterIsNeeded) {
    std::filesystem::remove("chars/b/a.sff");
    Queue({0, 1, 2});
    Run();
    // The run ends at b, so c is not loaded although its files are sound. The error text stays
    // empty until somebody asks for b.
    EXPECT_EQ(Cached(), "a");
    EXPECT_EQ(errorText, "");
    EXPECT_FALSE(CharGet(1));
    EXPECT_EQ(errorText, "Can't load a.sff\nError loading chars/b/b.def");
}

TEST_F(PrecacheThreads, TheMainThreadMayCarryOnMeanwhile) {
    SndSetEnabled(true);
    TestCharacter noisy("b");
    noisy.SetFile("sound = a.snd").files["a.snd"] = SoundArchiveFile({{5, 1}});
    noisy.Write();
    for (int round = 0; round < 20; ++round) {
        Queue({0, 1});
        PrecacheStart();
        // Character b may be loading in the background at this moment. Whoever loads it, there
        // must be one copy, the one handed out here, and one holder.
        const CharData* mine = CharGet(1);
        Queue({2});
        PrecacheStart();
        if (round % 2 == 1) PrecacheStop();
        PrecacheWait();
        EXPECT_EQ(game->charList[1].charData.get(), mine);
        EXPECT_EQ(game->charList[1].refCount, 1);
        // A stop may come before or after c is loaded, so the odd rounds promise only a and b.
        EXPECT_THAT(Cached(), testing::StartsWith(round % 2 == 1 ? "ab" : "abc"));
        CharCacheFreeAll();
    }
}

TEST_F(PrecacheThreads, OfATurnsTeamOnlyTheFirstOpponentIsLoaded) {
    game->humanSide = 1;
    MakeTeam(1, 2, 1);
    // Two teams of two: f and e, then d and c. Only the first of each is loaded.
    game->opponentList = {5, 4, 3, 2};
    EXPECT_TRUE(PrecacheQueueNextOpponents() && PrecacheQueueLaterOpponents());
    SelectAdvanceOpponents();
    // After the advance d and c are the next team and no later one exists, which counts as success
    // and adds nothing.
    EXPECT_TRUE(PrecacheQueueLaterOpponents());
    Run();
    EXPECT_EQ(Cached(), "df");
}

}  // namespace
