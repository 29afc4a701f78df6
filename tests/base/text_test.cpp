#include "lib/base/text.h"

#include <gmock/gmock.h>

#include "lib/base/clipboard.h"
#include "lib/base/format.h"
#include "lib/base/numeric.h"

TEST(Format, FollowsPrintf) {
    EXPECT_EQ(Format("%4i|%-4d|%02i|%+i|0x%X|%c|%%", 7, 7, 4, 1, 255, 'o'),
              "   7|7   |04|+1|0xFF|o|%");
    EXPECT_EQ(Format("%.2f %f %ld", 0.983F, 6.0, 3), "0.98 6.000000 3");
    EXPECT_EQ(Format("[%5s][%-5s][%.2s]%s", "ab", "ab", "abc", "%d"), "[   ab][ab   ][ab]%d");
}

TEST(Format, SurvivesAnyFormat) {
    const struct {
        const char *format, *result;
    } kCases[] = {
        {"%i %i %i", "3 2 %i"}, {"%f %d", "3.000000 2"}, {"%s %i", "%s 2"}, {"%n%p%i", "%n%p3"},
        {"%*d", "%*d"},         {"%2$d", "%2$d"},        {"100%", "100%"},  {"%-.", "%-."},
    };
    for (const auto& [format, result] : kCases) EXPECT_EQ(Format(format, 3, 2.5F), result);
    EXPECT_EQ(Format("%99999999999i", 1).size(), 255U);
    EXPECT_EQ(Format("Round %i", "name"), "Round %i");
}

TEST(Numbers, ReadTheLeadingDecimalOnly) {
    EXPECT_EQ(StrToInt(" -12abc"), -12);
    EXPECT_EQ(StrToInt("010"), 10);
    EXPECT_EQ(StrToInt("4294967297"), 1);
    const struct {
        const char* text;
        float value;
    } kCases[] = {{".5", 0.5F}, {"-2.e1x", -20}, {"3e", 3}, {"0x10", 0}, {"nan", 0}, {"-.", 0}};
    for (const auto& [text, value] : kCases) EXPECT_EQ(StrToFloat(text), value) << text;
}

TEST(Numbers, AreDefinedAtTheEdges) {
    EXPECT_EQ(FloatToInt(-2.9), -2);
    EXPECT_EQ(FloatToInt(2147483648.0), INT_MIN);
    EXPECT_EQ(FloatToInt(NAN), INT_MIN);
    EXPECT_EQ(IntDivide(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(IntRemainder(INT_MIN, -1), 0);
    EXPECT_EQ(UtilRound(-2.5F), -2);
    EXPECT_EQ(UtilRound(-0.6F), -1);
}

TEST(Clipboard, WrapsLongLinesAndDropsTheOldest) {
    Clipboard ring(5, 3);
    const auto shown = [&] {
        std::string text;
        for (int i = 0; i < ClipLineCount(ring); ++i) FormatTo(text, "%s|", ClipLine(ring, i));
        return text;
    };
    ClipAppend(ring, "abcdefghij");
    EXPECT_EQ(shown(), "abcd|efgh|ij|");
    ClipAppend(ring, "k\n");
    EXPECT_EQ(shown(), "efgh|ijk|");
    ClipPrint(ring, "new");
    EXPECT_EQ(shown(), "new|");
}
