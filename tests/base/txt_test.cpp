#include "lib/base/txt.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "lib/base/error.h"
#include "lib/base/txt_edit.h"
#include "tests/support/temp_folder.h"

TEST(Txt, RecognisesKeyLines) {
    const struct {
        const char* line;
        std::optional<std::string_view> value;
    } kCases[] = {
        {"life=1000", "1000"},
        {"  LIFE\t =  1000  ; full", "1000"},
        {"life = \"a;b\"", "\"a"},
        {"life = a = b", "a = b"},
        {"life 1000", ""},
        {"life", std::nullopt},
        {"lifebar = 3", std::nullopt},
        {"[Next]\nlife = 1", std::nullopt},
    };
    for (const auto& [line, value] : kCases) {
        TxtDef def = TxtOpenText(Format(" [Data] ; comment\n%s", line));
        ASSERT_TRUE(TxtFindGroup(def, "DATA"));
        EXPECT_EQ(TxtGetValue(def, "life"), value) << line;
    }
}

TEST(Txt, WalksGroupsAndRepeatedKeys) {
    TxtDef def = TxtOpenText("top = 1\n[State 10]\nt = a\n[Open\nt = b\n[State 10]\n[Other]");
    EXPECT_EQ(TxtGetValue(def, "top"), "1");
    EXPECT_FALSE(TxtFindGroup(def, "State 1"));
    EXPECT_EQ(TxtCountGroups(def, "state "), 2);

    ASSERT_TRUE(TxtFindGroup(def, "state 10"));
    EXPECT_EQ(TxtGetValue(def, "t"), "a");
    TxtDef copy = def;
    EXPECT_EQ(TxtGetNextValue(def, "t"), "b");
    EXPECT_EQ(TxtGetNextValue(def, "t"), std::nullopt);
    EXPECT_EQ(TxtNextLine(copy), "[Open");

    EXPECT_EQ(TxtNextGroup(def), "[State 10]");
    EXPECT_EQ(TxtFirstLine(def), std::nullopt);
    EXPECT_EQ(TxtNextGroup(def), "[Other]");
    EXPECT_EQ(TxtNextGroup(def), std::nullopt);
}

TEST(Txt, ALongLineIsSeveralAndItsCommentEndsWithThePiece) {
    TxtDef def = TxtOpenText(";" + std::string(254, '-') + "key = 1");
    EXPECT_EQ(TxtGetValue(def, "key"), "1");
}

TEST(Txt, ScansListsWhoseCommasFollowAtOnce) {
    const struct {
        const char* text;
        int count;
        float second;
    } kCases[] = {
        {"3,4.5", 2, 4.5F}, {" 3, 4", 2, 4}, {"3 ,4", 1, -1}, {"3,", 1, -1}, {"x", 0, -1}};
    for (const auto& expected : kCases) {
        int first = 0;
        float second = -1;
        EXPECT_EQ(TxtScanf(expected.text, "%i,%f", first, second), expected.count) << expected.text;
        EXPECT_EQ(second, expected.second) << expected.text;
    }
    std::string word;
    TxtScanf("ab,cd ef", "%s", word);
    EXPECT_EQ(word, "ab,cd");
}

TEST(Txt, QuotedValues) {
    TxtDef def = TxtOpenText("name = \"Hello world\"\nbare = \"");
    std::string text;
    EXPECT_TRUE(TxtGetQuoted(def, "name", text, 5));
    EXPECT_EQ(text, "Hello");
    EXPECT_FALSE(TxtGetQuoted(def, "bare", text, 5));
    EXPECT_EQ(errorText, "String value for bare must be in quotes");
    EXPECT_FALSE(TxtGetQuoted(def, "none", text, 5));
    EXPECT_EQ(errorText, "Cannot find parameter: none");
}

TEST(TxtEdit, ChangesValuesAndKeepsEverythingElse) {
    const TempFolder folder;
    WriteFile(
        "a.cfg",
        "; top\n[A]\r\nLife = 1\r\n\r\n[B]\r\n  Life = 100   ;life\r\nTime=9 ;t\r\nodd 1 ;x=y");
    auto def = TxtOpenEditable("A.CFG");
    ASSERT_TRUE(def && TxtFindGroup(*def, "b"));
    EXPECT_TRUE(TxtSetValuef(*def, "life", "%i", 75));
    EXPECT_TRUE(TxtSetValuef(*def, "time", "%i", 1234));
    EXPECT_FALSE(TxtSetValue(*def, "odd", "2"));
    EXPECT_FALSE(TxtSetValue(*def, "missing", "2"));
    EXPECT_EQ(TxtGetValue(*def, "life"), "100");
    ASSERT_TRUE(TxtSave(*def, "A.CFG"));
    EXPECT_EQ(ReadFile("a.cfg"),
              "; top\n[A]\r\nLife = 1\r\n\r\n[B]\r\n  Life = 75    ;life\r\nTime=1234;t\r\n"
              "odd 1 ;x=y\r\n");
}

// The size limit stands for a full disk when its signal is ignored, and for a kill when it is not.
TEST(TxtEdit, AFailedOrKilledSaveLeavesTheOldFile) {
    const TempFolder folder;
    const std::string contents = "[A]\nkey = 1\n" + std::string(200, ';') + "\n";
    WriteFile("a.cfg", contents);
    const auto save = [](sighandler_t onLimit) {
        const auto def = TxtOpenEditable("a.cfg");
        const rlimit limit{100, 100};
        std::signal(SIGXFSZ, onLimit);
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(TxtSave(*def, "a.cfg") ? 0 : 7);
    };
    EXPECT_EXIT(save(SIG_IGN), testing::ExitedWithCode(7), "");
    EXPECT_EXIT(save(SIG_DFL), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(ReadFile("a.cfg"), contents);
    EXPECT_TRUE(TxtSave(*TxtOpenEditable("a.cfg"), "a.cfg"));
}
