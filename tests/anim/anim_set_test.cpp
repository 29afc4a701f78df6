/*
 * Checks how the text of an animation file becomes a set of actions, with their elements, times,
 * blends and collision boxes, and how two lists of boxes are tested for overlap. Most tests pass a
 * few lines to ReadAction, which supplies the action header and hands back the parsed action.
 * Errors are checked through a real file, since the loader adds the file's name to the parser's
 * message.
 */
#include "lib/anim/anim_set.h"

#include <gmock/gmock.h>

#include "lib/base/error.h"
#include "lib/base/txt.h"
#include "tests/support/temp_folder.h"

namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

// The result is a copy, so it outlives the set it came from. When parsing fails, the test is
// marked as failed and gets an action without elements.
AnimAction ReadAction(const std::string& lines, Vec2f clsnScale = {1, 1}) {
    const auto set = AnimReadSet(TxtOpenText("[Begin Action 1]\n" + lines), clsnScale);
    EXPECT_TRUE(set) << libErrorText;
    return set ? ArraySlotAt(set->actions, 0) : AnimAction{};
}

auto StartsAt(int start) { return Field(&AnimElem::start, start); }

TEST(AnimSet, FindsTheFirstActionOfANumberAndSkipsOtherGroups) {
    const auto set = AnimReadSet(TxtOpenText(
        "[Info]\n1,2\n[BEGIN ACTION 5]\n0,0,0,0,1\n[begin action -1]\n[Begin Action 5, again]\n"));
    ASSERT_TRUE(set);
    EXPECT_EQ(set->actions.Used(), 3);
    EXPECT_EQ(AnimFindAction(*set, 5), 0);
    EXPECT_EQ(AnimFindAction(*set, -1), 1);
    EXPECT_FALSE(AnimHasAction(*set, 0));
}

TEST(AnimSet, ReadsElementLinesAndTheirTimes) {
    // Reading a number stops at the px, the noise line is passed over, and the L before the 1 is
    // dropped. Starts add up the times before them: 0, 4, 4 + 3. The last time of -1 makes the
    // length endless.
    const AnimAction action =
        ReadAction("7, 8, -3, 4px, 4\nnoise\nL1,0,0,0,3\nLoopStart\n-1,0,0,0,-1\nClsn1: broken");
    ASSERT_THAT(action.elements, ElementsAre(StartsAt(0), StartsAt(4), StartsAt(7)));
    EXPECT_EQ(action.elements[0].sprite, (GroupItem{7, 8}));
    EXPECT_EQ(action.elements[0].offset, (Vec2i{-3, 4}));
    EXPECT_EQ(action.elements[1].sprite, (GroupItem{1, 0}));
    EXPECT_EQ(action.length, kAnimForever);
    EXPECT_EQ(action.loopStartTime, 7);

    const AnimAction odd = ReadAction("0,0,0,0,4\n0,0,0,0,-1\n0,0,0,0,3");
    // A -1 before the last element is added like any other time, so the third starts at 4 - 1 = 3.
    EXPECT_THAT(odd.elements, ElementsAre(StartsAt(0), StartsAt(4), StartsAt(3)));
    EXPECT_EQ(odd.length, 2);
}

TEST(AnimSet, ReadsFlipsAndBlends) {
    // The first comma of a tail opens the flip field and the second the blend field. That is why a
    // lone A after one comma changes nothing, while after two it means adding. In the AS forms a
    // source left out counts as 256 and a destination left out as 0.
    const struct {
        const char* tail;
        FlipFlags flip;
        TransKind trans;
        int source, destination;
    } kCases[] = {
        {"", FlipFlags::None, TransKind::None, 256, 0},
        {", vxH", FlipFlags::HV, TransKind::None, 256, 0},
        {", A", FlipFlags::None, TransKind::None, 256, 0},
        {",, a", FlipFlags::None, TransKind::Add, 256, 0},
        {",h, SA", FlipFlags::H, TransKind::Sub, 256, 0},
        {",V, A1", FlipFlags::V, TransKind::AddAlpha, 256, 128},
        {",, AS64d192", FlipFlags::None, TransKind::AddAlpha, 64, 192},
        {",, ASD9", FlipFlags::None, TransKind::AddAlpha, 256, 9},
        {",, as10D", FlipFlags::None, TransKind::AddAlpha, 10, 0},
    };
    for (const auto& c : kCases) {
        const AnimElem elem = ReadAction(std::string("0,0,0,0,1") + c.tail).elements.at(0);
        EXPECT_EQ(std::tie(elem.flip, elem.trans, elem.alphaSrc, elem.alphaDst),
                  std::tie(c.flip, c.trans, c.source, c.destination))
            << c.tail;
    }
}

TEST(AnimSet, DefaultBoxesServeElementsWithoutTheirOwn) {
    const AnimAction action = ReadAction(
        "Clsn2Default: 1\n Clsn2[0] = 15, -80, -15, 0\n0,0,0,0,1\n"
        "Clsn2: 1\n Clsn1[7] = 2,1,4,0\nClsn1: 2\n clsn1=0,0,2,2\n clsn1=4,4,6,6\n0,0,0,0,1\n"
        "0,0,0,0,1",
        {0.5F, 2});
    ASSERT_EQ(action.elements.size(), 3U);
    // The corners are put in order and scaled by 0.5 and 2. Half of 15 is 7.5, which is cut to 7
    // on both sides of zero.
    EXPECT_THAT(action.elements[0].clsn2, Pointee(ElementsAre(ClsnBox{-7, -160, 7, 0})));
    // The Clsn2 heading decides where a box goes. The Clsn1[7] at the start of the line below it
    // is ignored, name and index alike.
    EXPECT_THAT(action.elements[1].clsn2, Pointee(ElementsAre(ClsnBox{1, 0, 2, 2})));
    EXPECT_THAT(action.elements[1].clsn1, Pointee(testing::SizeIs(2)));
    // Compares pointers: both elements share the one default list. The list of the second element
    // served that element alone.
    EXPECT_EQ(action.elements[2].clsn2, action.elements[0].clsn2);
    EXPECT_FALSE(action.elements[2].clsn1);
}

TEST(AnimSet, ReportsWhereAFileIsWrong) {
    const std::string action = "[Begin Action 3]\n0,0,0,0,1\n";
    const std::string inClsn1 = "Error in clsn1 in [Begin Action 3] elem 2";
    // Elements are numbered from 1 in the messages, so boxes placed after the first element are
    // reported under elem 2, the one they would belong to. The count of 2000000000 has a single
    // box behind it and must fail like the others.
    const std::pair<std::string, std::string> kCases[] = {
        {"[Action 3]", "Need at least one action"},
        {action + "L1,0,0,0", "Too few arguments on element 2 of [Begin Action 3]:\n1,0,0,0 (4)"},
        {action + "Clsn1: 0\n0,0,0,0,1", inClsn1},
        {action + "Clsn1 1\nClsn1[0] = 0,0,1,1\n0,0,0,0,1", inClsn1},
        {action + "Clsn1: 1\nClsn1[0] = 0,0,1\n0,0,0,0,1", inClsn1},
        {action + "Clsn2: 2000000000\nClsn2[0] = 0,0,1,1\n0,0,0,0,1",
         "Error in clsn2 in [Begin Action 3] elem 2"},
    };
    const TempFolder folder;
    for (const auto& [text, error] : kCases) {
        WriteFile("a.air", text);
        EXPECT_FALSE(AnimLoadSetFile("a.air"));
        EXPECT_EQ(libErrorText, error + "\nAnim error reading a.air");
    }
}

TEST(Clsn, OverlapMirrorsAndCountsSharedEdges) {
    // The distant first box never meets b, so a hit shows that the search goes on to the second.
    const ClsnList a{{100, 100, 101, 101}, {5, 0, 10, 10}};
    const ClsnList b{{0, 0, 10, 5}};
    const struct {
        Vec2i offset;
        bool mirrorA, mirrorB, overlap;
    } kCases[] = {
        {{10, 0}, false, false, true}, {{11, 0}, false, false, false},
        {{0, -5}, false, false, true}, {{0, -6}, false, false, false},
        {{20, 10}, false, true, true}, {{4, 0}, false, true, false},
        {{-20, 0}, true, false, true}, {{-4, 0}, true, false, false},
        {{-10, 0}, true, true, true},  {{-11, 0}, true, true, false},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ClsnOverlap(a, b, c.offset, c.mirrorA, c.mirrorB), c.overlap)
            << c.offset.x << "," << c.offset.y;
    }
}

}  // namespace
