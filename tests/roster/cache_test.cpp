#include "game/roster/opponents.h"
#include "game/roster/precache.h"
#include "lib/sound/sound.h"
#include "tests/roster/roster_fixture.h"

using testing::ExitedWithCode;

namespace {

using Cache = RosterTest;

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
    Use(3);
    EXPECT_EQ(Cached(), "abd") << "the bonus keeps b, though it was released first";
    CharCacheTouch(3, 4);
    Use(4);
    EXPECT_EQ(Cached(), "ade");
    EXPECT_EQ(CharGet(0), held);

    CharCacheFreeAll();
    EXPECT_EQ(Cached(), "");
    EXPECT_EQ(CharCacheRoom(), 3);
}

TEST_F(Cache, MustHoldAllWhoFightAtOnce) {
    AddCharacters("abc");
    ASSERT_TRUE(CharGet(0) && CharGet(1));
    EXPECT_EXIT(CharGet(2), ExitedWithCode(1), "Player cache too small");
    EXPECT_EXIT(CharRelease(2), ExitedWithCode(1), "Player cache freed too many");

    MakeTeam(0, 4, 1);
    MakeTeam(1, 1, 2);
    CharCacheFitTeams();
    EXPECT_EQ(game->playerCache, 3);
}

TEST_F(Cache, LearningOutlastsEvictionAndReplacesAnInvalidFile) {
    TestCharacter hero("hero");
    hero.SetFile("ai = hero.ai").files["hero.ai"] = "junk";
    Add(hero);
    ArrayAdd(CharGet(0)->aiStore.airMoves, {.situationCount = 1, .stateNo = 600}, 0, 600);
    EXPECT_EQ(TakeMessages(), "Ignoring invalid AI file: hero.ai\n");
    CharCacheFreeAll();

    EXPECT_TRUE(ArrayGet(CharGet(0)->aiStore.airMoves, 0, 600));
    EXPECT_EQ(TakeMessages(), "");
}

TEST_F(Cache, LearningIsNeverSavedOutsideTheCharactersFolder) {
    WriteFile("precious", "keep");
    std::filesystem::create_directories("chars/hero");
    std::filesystem::create_symlink("../../precious", "chars/hero/link.ai");
    std::filesystem::create_directory_symlink("../..", "chars/hero/out");
    const std::string names[] = {"../../precious", "..\\..\\PRECIOUS", "link.ai",
                                 "out/precious",   "../../fresh",      folder_.Path() / "precious"};
    for (const std::string& name : names) {
        CharGet(Add(TestCharacter("hero").SetFile("ai = " + name)));
        TakeMessages();
        CharCacheFreeAll();
        EXPECT_EQ(TakeMessages(), "Cannot save AI info for hero.def\n") << name;
    }
    EXPECT_EQ(ReadFile("precious"), "keep");
    EXPECT_FALSE(FileExists("fresh"));
}

TEST_F(Cache, NothingIsSavedOverAnArchiveOrWhenTheGameIsReadOnly) {
    const std::string archive = TestCharacter("z").SetFile("ai = .").WritePacked();
    const std::string bytes = ReadFile(archive);
    game->charList.push_back({.defName = "z.def", .folder = archive});
    Use(0);
    CharCacheFreeAll();
    EXPECT_EQ(ReadFile(archive), bytes);
    EXPECT_EQ(TakeMessages(), "Cannot save AI info for z.def\n");

    game->dirWritable = false;
    Use(Add(TestCharacter("hero").SetFile("ai = hero.ai")));
    CharCacheFreeAll();
    EXPECT_FALSE(FileExists("chars/hero/hero.ai"));
    EXPECT_EQ(TakeMessages(), "");
}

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

    static void Run() {
        EXPECT_TRUE(PrecacheStart());
        EXPECT_TRUE(PrecacheIsRunning());
        PrecacheWait();
        EXPECT_FALSE(PrecacheIsRunning());
    }
};

TEST_F(PrecacheThreads, QueuesFourAndLeavesThemCachedButFree) {
    Use(5);
    Queue({0, 1, 0, 5, 2, 3});
    EXPECT_FALSE(PrecacheQueueChar(4));
    Run();
    EXPECT_EQ(Cached(), "abcdf");
    EXPECT_EQ(CharCacheRoom(), 6);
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
    EXPECT_EQ(Cached(), "ac");
    EXPECT_THAT(ReadFile("zarvow.log"), testing::Not(testing::HasSubstr("d.def")));
}

TEST_F(PrecacheThreads, AFailureEndsTheRunAndIsReportedWhenTheCharacterIsNeeded) {
    std::filesystem::remove("chars/b/a.sff");
    Queue({0, 1, 2});
    Run();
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
        const CharData* mine = CharGet(1);
        Queue({2});
        PrecacheStart();
        if (round % 2 == 1) PrecacheStop();
        PrecacheWait();
        EXPECT_EQ(game->charList[1].charData.get(), mine);
        EXPECT_EQ(game->charList[1].refCount, 1);
        EXPECT_THAT(Cached(), testing::StartsWith(round % 2 == 1 ? "ab" : "abc"));
        CharCacheFreeAll();
    }
}

TEST_F(PrecacheThreads, OfATurnsTeamOnlyTheFirstOpponentIsLoaded) {
    game->humanSide = 1;
    MakeTeam(1, 2, 1);
    game->opponentList = {5, 4, 3, 2};
    EXPECT_TRUE(PrecacheQueueNextOpponents() && PrecacheQueueLaterOpponents());
    SelectAdvanceOpponents();
    EXPECT_TRUE(PrecacheQueueLaterOpponents());
    Run();
    EXPECT_EQ(Cached(), "df");
}

}  // namespace
