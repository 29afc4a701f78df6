/*
 * Checks the playing of an animation and the path of its picture to the page. AnimTick advances an
 * Anim through its elements, the draw calls post records to a DrawList, and the list sorts its
 * records and draws them. A GameAnimList plays short-lived copies on layers of their own. The
 * tests show elements as a string of digits, and pixels as digits on a small Page that VBufSelect
 * has to make current before drawing.
 */
#include "lib/anim/anim.h"

#include <gmock/gmock.h>

#include "lib/anim/game_anim.h"
#include "lib/base/txt.h"
#include "tests/support/text_pictures.h"

namespace {

using testing::ElementsAre;

// Action 1 of a set, about to play. Sprite 0,0 shows "12".
struct Playing {
    explicit Playing(const std::string& lines)
        : set(AnimReadSet(TxtOpenText("[Begin Action 0]\n0,0,0,0,1\n[Begin Action 1]\n" + lines))) {
        // Action 1 is chosen but has not ticked yet, so the first Run starts with its first shown
        // element.
        AnimSetAction(anim, 1);
    }

    // The element of each tick, after a '|' when the tick looped.
    std::string Run(int ticks) {
        std::string shown;
        while (ticks-- > 0) {
            if (AnimTick(anim)) shown += '|';
            shown += std::to_string(anim.elemIndex);
        }
        return shown;
    }

    std::unique_ptr<AnimSet> set;
    SpriteSet sprites = DigitSprites({{"12"}});
    // Built from pointers to the two members above, so it has to be declared after them.
    Anim anim{set.get(), &sprites};
};

// Element lines for these times; the element at `loopStart` is marked.
std::string Times(const std::vector<int>& times, size_t loopStart = 0) {
    std::string lines;
    for (size_t i = 0; i < times.size(); ++i) {
        if (i == loopStart) lines += "Loopstart\n";
        lines += "0,0,0,0," + std::to_string(times[i]) + "\n";
    }
    return lines;
}

TEST(Anim, TicksThroughItsElements) {
    // Three ticks of element 0 and two of element 1 make one round of five, and the bar precedes
    // the sixth tick.
    EXPECT_EQ(Playing(Times({3, 2})).Run(9), "00011|0001");
    EXPECT_EQ(Playing(Times({3, 2}, 1)).Run(9), "00011|11|11");
    // Elements that last 0 ticks are never shown, and the last one stays for good.
    EXPECT_EQ(Playing(Times({0, 1, 0, -1})).Run(4), "1333");
}

TEST(Anim, SwitchingKeepsTheCurrentActionPlayingAndIgnoresAMissingOne) {
    Playing playing(Times({1, 1, 5}));
    playing.Run(1);
    // Setting the action that is already playing does not rewind it, while starting it does. That
    // is why the next run goes on with 12 and the one after begins at 01.
    EXPECT_TRUE(AnimSetAction(playing.anim, 1));
    EXPECT_FALSE(AnimStartAction(playing.anim, 99));
    EXPECT_EQ(playing.Run(2), "12");
    EXPECT_TRUE(AnimStartAction(playing.anim, 1));
    EXPECT_EQ(playing.Run(2), "01");
}

TEST(Anim, WindsForwardToAnElementOrGivesUp) {
    // On success the time is the sum of the times before the element, 3 + 2 = 5 in the first case,
    // and the next tick shows that element. An element that does not exist or lasts 0 ticks is
    // never reached, so the search has to end by itself.
    const struct {
        std::vector<int> times;
        int elem;
        bool reached;
        int time;
    } kCases[] = {
        {{3, 2, 4}, 2, true, 5},
        {{3, 2, 4}, 3, false, 0},
        {{2000000000, 1}, 1, true, 2000000000},
        {{3, 0, 4}, 1, false, 1},   // ends on the tick that loops
        {{3, 0, -1}, 1, false, 0},  // would never loop
        {{-1, -1, -1}, 1, false, 0},
    };
    for (const auto& c : kCases) {
        Playing playing(Times(c.times));
        SCOPED_TRACE(Times(c.times));
        EXPECT_EQ(AnimSetActionElem(playing.anim, 1, c.elem), c.reached);
        EXPECT_EQ(playing.anim.time, c.time);
        if (!c.reached) continue;
        EXPECT_EQ(playing.Run(1), std::to_string(c.elem));
    }
}

TEST(Anim, TellsTheElementAtAnOffset) {
    Playing playing(Times({3, 2, 4}, 1));
    playing.Run(4);
    // Each Vec2i is just a pair of offset and expected element, counted from 1. Four ticks have
    // passed and a round ends at 9. Offset 5 therefore lands on the loop start at 3, in element 2.
    // Offset 13 gives 17, which wraps by the loop's 6 ticks to 5, in element 3. Before the start,
    // at -1, the answer is -1.
    for (const auto [offset, elem] : {Vec2i{-5, -1}, {-4, 1}, {0, 2}, {4, 3}, {5, 2}, {13, 3}}) {
        EXPECT_EQ(AnimGetElemAtOffset(playing.anim, offset), elem) << offset;
    }
    // The loop from the second element lasts 0 ticks, so there is no length to wrap by.
    EXPECT_EQ(AnimGetElemAtOffset(Playing(Times({3, 0}, 1)).anim, 10), 2);
}

TEST(Anim, SurvivesAnEmptyActionAndAnExchangedSet) {
    DrawList list(4);
    Playing empty("");
    empty.anim.drawList = &list;
    empty.Run(2);
    AnimDraw(empty.anim, {});
    EXPECT_TRUE(list.records.empty());
    EXPECT_TRUE(AnimGetClsn2(empty.anim).empty());

    Playing thrown(Times({1, 1, 9}));
    thrown.Run(3);
    const auto smaller = AnimReadSet(TxtOpenText("[Begin Action 7]\n5,5,0,0,-1"));
    // The animation stood at element 2 of the second action, and the new set has one action with
    // one element. Both places are out of range, and the next tick must fall back to the start of
    // what is there.
    thrown.anim.set = smaller.get();
    EXPECT_EQ(thrown.Run(1), "0");
    EXPECT_EQ(AnimGetActionNo(thrown.anim), 7);
    EXPECT_EQ(AnimGetSprite(thrown.anim), kNoSlot);
}

TEST(Anim, PostsTheElementsOffsetFlipAndBlend) {
    DrawList list(8);
    Playing playing("0,0, 3,-5, 9, H, AS128D64");
    Anim& anim = playing.anim;
    anim.drawList = &list;
    playing.Run(1);
    AnimDraw(anim, {10, 20}, FlipFlags::H);
    DrawRecord record = list.records.at(0);
    // Drawn flipped, the offset of 3 counts to the left: 10 - 3 = 7. The flip of the element and
    // that of the call cancel out.
    EXPECT_EQ(record.position, (Vec2i{7, 15}));
    EXPECT_EQ(record.flip, FlipFlags::None);
    EXPECT_EQ(record.blend.alphaDst, 64);

    AnimDrawScaled(anim, {10, 20}, {0.5F, 0.5F});
    // Half the offset gives 11.5 and 17.5.
    EXPECT_EQ(list.records.back().position, (Vec2i{12, 18})) << "halves round upward";

    anim.transOverride = TransKind::AddAlpha;
    anim.alphaSrc = anim.alphaDst = 128;
    AnimDrawRotated(anim, {10, -20}, 30, {0.5F, 0.5F}, FlipFlags::H);
    record = list.records.back();
    // The exact place is 8.5, -22.5. Rounding upward as above would have given 9 for x.
    EXPECT_EQ(record.position, (Vec2i{8, -22})) << "truncated toward zero";
    EXPECT_EQ(record.angle, -30);
    // The override works on top of the element's own blend: 128 * 128 / 256 = 64.
    EXPECT_EQ(record.blend.alphaSrc, 64);
    EXPECT_EQ(record.blend.alphaDst, 160);

    AnimRestart(anim);
    AnimDraw(anim, {});
    EXPECT_EQ(list.records.size(), 3U) << "nothing shows before the first tick";
}

TEST(DrawList, StacksByLayerThenEarliestOnTopAndDropsWhatDoesNotFit) {
    DrawList list(4);
    int index = 0;
    for (const int layer : {0, 2, 1, 1, -1}) {
        // The list holds four records, so the fifth is refused, although its layer would have put
        // it at the very back.
        EXPECT_EQ(DrawListAdd(list, {.layer = layer, .spriteIndex = index}), index < 4);
        ++index;
    }
    DrawListSort(list);
    std::vector<int> order;
    for (const int slot : list.order) order.push_back(list.records[slot].spriteIndex);
    // The order runs from back to front. Records 2 and 3 share a layer, and the later one comes
    // first so that the earlier one covers it.
    EXPECT_THAT(order, ElementsAre(0, 3, 2, 1));
}

// The left pair differ in layer, the right pair share one.
TEST(DrawList, DrawsInThatOrderWhateverOrderTheRecordsCameIn) {
    Page page(2, 1);
    VBufSelect(page);
    SpriteSet sprites = DigitSprites({{"1"}, {"2"}});
    DrawList list(4);
    DrawListAdd(list, {.layer = 1, .sprites = &sprites, .spriteIndex = 1});
    DrawListAdd(list, {.layer = 0, .sprites = &sprites, .spriteIndex = 0});
    DrawListAdd(list, {.sprites = &sprites, .spriteIndex = 0, .position = {1, 0}});
    DrawListAdd(list, {.sprites = &sprites, .spriteIndex = 1, .position = {1, 0}});
    DrawListDraw(list);
    EXPECT_THAT(PageDigits(page), ElementsAre("21"));
}

TEST(DrawList, ScalesUpAndLendsAPaletteForOneDraw) {
    Page page(10, 2);
    VBufSelect(page);
    SpriteSet sprites = DigitSprites({{"12"}});
    // A copy, so brightening it leaves the palette of the sprite as it was.
    Palette brighter = SprPalGet(sprites, 0);
    PalApplyMul(brighter, {256, 256, 512});

    DrawList list(2);
    DrawListAdd(list, {.sprites = &sprites, .position = {3, 0}});
    // Being added later on the same layer, this record is drawn first. The other one then has to
    // show the sprite's own colours again, as 1122, which proves that the palette was lent for one
    // draw.
    DrawListAdd(list, {.sprites = &sprites, .palette = &brighter});
    DrawListScale(list, 2);
    DrawListDraw(list);
    // Scaling doubles positions as well as sizes, so the sprite at 3 starts at 6.
    EXPECT_THAT(PageDigits(page), ElementsAre("2244..1122", "2244..1122"));
}

TEST(GameAnim, PlaysOnceOnItsLayer) {
    Page page(6, 1);
    VBufSelect(page);
    Playing source(Times({3}));
    GameAnimList list(2);
    EXPECT_FALSE(GameAnimAdd(list, {.anim = source.anim}, 99));
    GameAnimAdd(list, {.position = {4, 0}, .layer = GameAnimLayer::Back, .anim = source.anim}, 1);
    GameAnimAdd(list, {.position = {1, 0}, .anim = source.anim}, 1);

    for (int tick = 0; tick < 3; ++tick) GameAnimTickAll(list);
    // The view offset of -1 moves the picture from 4 to 3. The other animation is on a different
    // layer and must not appear.
    GameAnimDrawLayer(list, GameAnimLayer::Back, {-1, 0});
    EXPECT_THAT(PageDigits(page), ElementsAre("...12."));
    // The action lasts three ticks. On the fourth it would loop, and both entries are removed
    // instead.
    GameAnimTickAll(list);
    EXPECT_EQ(list.Used(), 0);
}

}  // namespace
