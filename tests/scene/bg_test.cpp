/*
 * Checks that background definitions, given inline as text, are read, stepped and drawn as
 * expected. Read turns a text into bg and resets it; Draw then ticks once, sets scale and camera
 * and returns layer 0 as rows of digits, while Track ticks repeatedly and records where the first
 * element stands. Reading comes first, since later calls work on the bg it leaves in the fixture;
 * after a failed read bg is null and libErrorText holds the reason.
 */
#include "lib/scene/bg.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "lib/base/error.h"
#include "lib/base/txt.h"
#include "tests/support/text_pictures.h"

namespace {

using testing::ElementsAre;

class Background : public testing::Test {
protected:
    // A '|' stands for a line break.
    bool Read(std::string text) {
        std::ranges::replace(text, '|', '\n');
        bg = BGRead(TxtOpenText(text), "", "BG", &sprites);
        if (bg) BGReset(*bg);
        return bg != nullptr;
    }

    // One tick, then layer 0 on a page of 8x4, whose middle is column 4, times the scale.
    DigitRows Draw(const std::string& text, Vec2f camera = {}, int scale = 1) {
        Page page(8 * scale, 4 * scale);
        VBufSelect(page);
        // Action 1 is appended to the text so that type=anim has something to show: sprite 0,0
        // moved one pixel right. A failed read returns the error text in place of the picture, and
        // the comparison prints it.
        if (!Read("[BGdef]|" + text + "|[Begin Action 1]|0,0,1,0,-1")) return {libErrorText};
        BGTick(*bg);
        BGSetScale(*bg, scale);
        BGSetCamera(*bg, camera);
        BGDrawLayer(*bg, 0);
        return PageDigits(page);
    }

    // The x position of an element with id 5 after each tick.
    std::vector<int> Track(const std::string& controllers, int ticks) {
        std::vector<int> track;
        if (!Read("[BGdef]|[BG]|type=dummy|id=5|" + controllers)) return track;
        while (ticks-- > 0) {
            BGTick(*bg);
            BGSetCamera(*bg, {});
            track.push_back(bg->elems[0].drawPosition.x);
        }
        return track;
    }

    // Sprite 0,0 is one row with a hole in it, sprite 0,1 two full rows. BGRead gets a pointer to
    // this member, which outlives bg by being declared before it.
    SpriteSet sprites = DigitSprites({{"1.2"}, {"1234", "5678"}});
    std::unique_ptr<BG> bg;
};

TEST_F(Background, ReportsWhatIsWrongWithAFile) {
    const std::string elem = "[BGdef]|[BG a]|";
    const std::string ctrl = elem + "type=d|[BGCtrlDef]|[BGCtrl]|type=null|[BGCtrl x]|";
    // elem ends inside [BG a], so a case only adds keys to that group. ctrl ends inside the second
    // of two controllers, reported as 1/2 because the index counts from 0.
    const std::pair<std::string, const char*> kCases[] = {
        {"[BGdef]|[BGCtrl a]|[BGx]", "Need at least one [BG] type bg"},
        {"[BG]", "Can't access group BGdef"},
        {"[BGdef]|spr=none.sff|[BG]", "Error reading sprite none.sff"},
        {elem, "Missing type in [BG a]"},
        {elem + "type=what", "Invalid type: what\n\tin [BG a]"},
        {elem + "type=a", "Missing actionno in [BG a]"},
        {elem + "type=a|actionno=1", "Error adding anim for [BG a]"},
        {elem + "type=n|spriteno=4,2", "Sprite doesn't exist: 4,2\nError in [BG a]"},
        {elem + "type=n|spriteno=0,0|trans=mul", "Invalid argument: trans = mul\nin [BG a]"},
        {elem + "type=p|spriteno=0,0|width=3",
         "Missing or invalid width or xscale for parallax in [BG a]."},
        {ctrl, "\n1/2 [BGCtrl x]: Missing \"type\" parameter.\nError reading bg control data"},
        {ctrl + "type=pos", "\n[BGCtrl x]: Invalid type: pos\nError reading bg control data"},
    };
    for (const auto& [text, error] : kCases) {
        EXPECT_FALSE(Read(text)) << text;
        EXPECT_EQ(libErrorText, error);
    }
}

TEST_F(Background, PlacesElementsByCameraTimeAndLink) {
    ASSERT_TRUE(
        Read("[BGdef]|[BG 1]|type=d|id=1|start=10,20|delta=.5,2|velocity=1.5,0|"
             "[BG 2]|type=d|id=2|start=1,1|delta=9,9|positionlink=1|sin.y=4,8,3|"
             "[BGCtrl]|type=PosSet|ctrlid=1|y=100"));
    // After two ticks element 1 has x = 10 + 2 * 1.5 - 5 * .5 = 10.5, expected as 11, and y = 20 +
    // 100 + 3 * 2 + 1000 = 1126. Element 2 moves with the link and not by its own delta of 9, but
    // it does not take over the 100 of PosSet: 1 + 20 + 6 + 1000 is 1027, and its sine brings the
    // other 4.
    BGTick(*bg);
    BGTick(*bg);
    BGSetCamera(*bg, {5, -3}, {0, 1000});
    EXPECT_EQ(BGFindElemById(*bg, 1)->drawPosition, (Vec2i{11, 1126}));
    EXPECT_EQ(BGFindElemById(*bg, 2)->drawPosition, (Vec2i{12, 1031}));
    EXPECT_FALSE(BGFindElemById(*bg, 3));
}

TEST_F(Background, ControllersActOnTheirTicksAndElements) {
    const std::string add = "[BGCtrl]|type=posadd|x=1|";
    EXPECT_THAT(Track(add + "time=1", 4), ElementsAre(0, 1, 1, 1));
    // With start 1, end 2 and a loop of 4 the clock runs 0 1 2 3 0 1, so x rises on ticks 1, 2 and
    // 5.
    EXPECT_THAT(Track(add + "time=1,2,4", 6), ElementsAre(0, 1, 2, 2, 2, 3));
    EXPECT_THAT(Track("[BGCtrlDef]|looptime=2|" + add, 4), ElementsAre(1, 1, 2, 2));
    EXPECT_THAT(Track("[BGCtrlDef]|looptime=2|" + add + "time=-1", 4), ElementsAre(1, 1, 1, 1));
    // The first controller inherits ctrlid 4 and misses element 5; the second names 5 itself,
    // hence one step and not two.
    EXPECT_THAT(Track("[BGCtrlDef]|ctrlid=4|" + add + add + "ctrlid=3, 5", 1), ElementsAre(1));
    EXPECT_THAT(Track("[BGCtrl]|type=veladd|x=1|time=0,1|[BGCtrl]|type=velset|y=1|time=2", 3),
                ElementsAre(1, 3, 5));
    EXPECT_THAT(Track("[BGCtrl]|type=sinx|value=10,4,1|[BGCtrl]|type=enable|value=0|time=2", 4),
                ElementsAre(0, -10, -10, -10));

    // Three ticks leave an offset and a velocity of 7 behind. Unless BGReset clears both and
    // rewinds the clock, the next tick does not give 1.
    Track(add + "[BGCtrl]|type=velset|x=7|time=1", 3);
    BGReset(*bg);
    BGTick(*bg);
    EXPECT_EQ(bg->elems[0].ctrlOffset.x, 1);
}

// The clock goes back to 0 once it reaches or passes the loop time, so that any loop time below 2
// but -1 holds it at 0.
TEST_F(Background, ControllersLoopOnceTheirClockReachesTheLoopTime) {
    const std::string add = "[BGCtrl]|type=posadd|x=1|";
    // 131 ticks just reach tick 130, where a loop of 60 comes round to 10 for the third time. With
    // 1,1,-3 the controller's own clock is held at 0 and never gets to 1.
    const struct {
        std::string ctrlDef, time;
        int ticks;
        std::vector<int> acting;  // from 0
    } kCases[] = {
        {"looptime=60", "10", 131, {10, 70, 130}},
        {"looptime=-1", "2", 6, {2}},
        {"looptime=1", "0", 3, {0, 1, 2}},
        {"looptime=0", "0", 3, {0, 1, 2}},
        {"looptime=-2", "0", 3, {0, 1, 2}},
        {"", "1,1,-3", 4, {}},
        {"", "0,0,-3", 3, {0, 1, 2}},
    };
    for (const auto& [ctrlDef, time, ticks, acting] : kCases) {
        const std::vector<int> track =
            Track("[BGCtrlDef]|" + ctrlDef + "|" + add + "time=" + time, ticks);
        std::vector<int> acted;
        for (int tick = 0; tick < std::ssize(track); ++tick) {
            if (track[tick] != (tick == 0 ? 0 : track[tick - 1])) acted.push_back(tick);
        }
        EXPECT_EQ(acted, acting) << ctrlDef << " time=" << time;
    }
}

TEST_F(Background, DrawsTilesMasksAndWindows) {
    const std::string blue = "bgclearcolor=0,0,32|";  // digit 4
    const std::string sprite = "[BG]|type=normal|spriteno=0,0|";
    const std::string anim = "[BG]|type=anim|actionno=1|";
    // A tile of 1 repeats without end, a larger number counts copies. Sprite copies lie width plus
    // spacing apart: start 3001 is column 3005, and 3005 % 3 = 2 puts copies at 2 and 5. Animation
    // copies lie the spacing alone apart: from column 5, frame offset included, a spacing of 4
    // also reaches column 1. The windowed case adds a second element to show that the window does
    // not carry over to it.
    const std::pair<std::string, const char*> kCases[] = {
        {blue + sprite, "44441.24"},
        {blue + sprite + "mask=1", "44441424"},
        {blue + sprite + "trans=add", "44445464"},
        {blue + "debugbg=0|" + sprite + "layerno=1", "........"},
        {sprite + "[BGCtrl]|type=visible|value=0", "........"},
        {sprite + "tile=1,0|start=3001,0", ".21.21.2"},
        {sprite + "tile=2,0|tilespacing=1,0|start=-5,0", ".2.1.2.."},
        {sprite + "tile=1,0|window=2,0,4,0|" + sprite + "start=3,0", "...21..1"},
        {sprite + "tile=2000000000,0|start=-1000000000,0", "1.21.21."},
        {sprite + "tile=1,1|tilespacing=-3,-9", "....1.2."},
        {anim + "tile=1,0|tilespacing=4,0", ".1.2.1.2"},
        {anim + "tile=2,0|tilespacing=0,0|start=-4,0", ".1122..."},
    };
    for (const auto& [text, topRow] : kCases) EXPECT_EQ(Draw(text)[0], topRow) << text;

    EXPECT_THAT(Draw(sprite + "tile=0,1|tilespacing=0,1|start=0,7"),
                ElementsAre("........", "....1.2.", "........", "....1.2."));
    // delta=0 pins the copies at columns 1, 4 and 7, while the camera moves the window from 3..4
    // to 1..2.
    EXPECT_EQ(Draw(sprite + "tile=1,0|delta=0|window=3,0,4,0|windowdelta=1", {2, 0})[0],
              ".1......");
}

// All 64 x 64 copies would leave nothing but their left edges.
TEST_F(Background, ThinsOutTilesThatLieAThousandDeep) {
    // The set is replaced before Read passes it on. With copies one pixel apart both ways, 64 * 64
    // = 4096 can cover a pixel; taking every other one across leaves a 2 on even columns and a 1
    // after it.
    sprites = DigitSprites({DigitRows(64, "2" + std::string(63, '1'))});
    Page page(64, 64);
    VBufSelect(page);
    ASSERT_TRUE(Read("[BGdef]|[BG]|type=anim|actionno=1|tile=1,1|[Begin Action 1]|0,0,0,0,-1"));
    BGTick(*bg);
    BGSetCamera(*bg, {});
    BGDrawLayer(*bg, 0);
    EXPECT_THAT(PageDigits(page)[0], testing::MatchesRegex("(21){32}"));
}

TEST_F(Background, DrawsParallaxRows) {
    const std::string floor = "[BG]|type=parallax|spriteno=0,1|";
    const std::string none = "........";
    EXPECT_THAT(Draw(floor + "width=4,8"), ElementsAre("..1234..", "55667788", none, none));
    EXPECT_THAT(Draw(floor + "width=4,2|tile=1,0", {1, 0}),
                ElementsAre("41234123", "57575757", none, none));
    EXPECT_THAT(Draw(floor + "xscale=1,3|tile=2,0", {1, 0}),
                ElementsAre("..1234..", ".5678...", none, none));
    // A camera y of -5 times a yscaledelta of 10 adds 50 percent to the height, so two rows fill
    // three.
    EXPECT_THAT(Draw(floor + "xscale=1,1|delta=0,0|yscaledelta=10", {0, -5}),
                ElementsAre("....1234", "....5678", "....5678", none));
}

TEST_F(Background, TheLargePageShowsTheSmallPictureDoubled) {
    const std::string elem = "bgclearcolor=0,0,72|[BG]|";  // digit 9
    for (const char* keys : {
             "type=normal|spriteno=0,0|start=-2,1",
             "type=normal|spriteno=0,1|trans=sub|tile=1,0|tilespacing=1,0",
             "type=anim|actionno=1|tile=1,2|tilespacing=4,2",
             "type=parallax|spriteno=0,1|width=4,8",
             "type=parallax|spriteno=0,1|width=3,5|tile=1,0|start=0,1",
             "type=parallax|spriteno=0,1|xscale=1,3|yscalestart=50|start=-1,-1",
             "type=parallax|spriteno=0,0|width=3,3|mask=1|start=3,3",
         }) {
        const DigitRows small = Draw(elem + keys, {1, 0});
        // Keeps two empty pictures from passing as equal.
        EXPECT_THAT(small, testing::Contains(testing::Ne("99999999"))) << keys;
        DigitRows doubled(8);
        for (int y = 0; y < 8; ++y) {
            for (const char digit : small[y / 2]) doubled[y].append(2, digit);
        }
        EXPECT_EQ(Draw(elem + keys, {1, 0}, 2), doubled) << keys;
    }
}

TEST_F(Background, DegenerateParallaxDrawsWhatItCan) {
    const std::string floor = "[BG]|type=parallax|tile=1,0|";
    EXPECT_EQ(Draw(floor + "spriteno=0,0|width=3,9")[0], "1.21.21.");
    EXPECT_EQ(Draw(floor + "spriteno=0,1|width=0,4")[0], "........");
    EXPECT_EQ(Draw(floor + "spriteno=0,1|width=4,0")[1], "........");
    // A source pixel is 500 million columns wide here, so the page shows just the seam between 2
    // and 3.
    EXPECT_EQ(Draw(floor + "spriteno=0,1|width=2000000000,1")[0], "22223333");
    EXPECT_EQ(Draw(floor + "spriteno=0,1|xscale=1,1|start=0,-2000000000")[0], "........");
}

}  // namespace
