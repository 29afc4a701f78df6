/*
 * Plays short storyboards, given as text, on a page one pixel high and compares the frames as
 * strings of digits. Load writes a sprite archive and a definition into the temporary folder and
 * reads them into story, which Play ticks, fades and draws frame by frame. Play uses story
 * unchecked, so a test asserts first that loading succeeded.
 */
#include "lib/scene/storyboard.h"

#include <gmock/gmock.h>

#include "lib/base/error.h"
#include "tests/support/gfx_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/text_pictures.h"

namespace {

using testing::ElementsAre;

std::string musicCalls;

class Story : public testing::Test {
protected:
    // Sprite 0,n is one pixel of digit n. A '|' in the text stands for a line break.
    bool Load(std::string text) {
        const auto dot = [](uint8_t digit) {
            return TestSprite{{0, digit}, {.pixels = {digit}, .colors = DigitColors()}};
        };
        WriteFile("tale/a.sff", SpriteArchiveFile({dot(1), dot(2), dot(3)}));
        std::ranges::replace(text, '|', '\n');
        // The text carries on inside [SceneDef], so keys ahead of its first header, such as
        // startscene, belong to that group.
        WriteFile("tale/a.def", "[SceneDef]\nspr = a.sff\n" + text);
        story = StoryLoad("tale/a.def", "scene");
        return story != nullptr;
    }

    // Every frame to the end, or the first ten, on a page one row high.
    DigitRows Play(int width) {
        DigitRows frames;
        for (bool finished = false; !finished && frames.size() < 10;) {
            Page page(width, 1);
            VBufSelect(page);
            // The tick that reports the end still gets its frame drawn, so scenes of 3, 1 and 1
            // ticks give five frames. The fade starts from a reset palette and is committed before
            // drawing.
            finished = StoryTick(*story);
            PalGlobalReset();
            StoryFade(*story);
            PalGlobalCommit();
            StoryDraw(*story);
            PalGlobalSave();
            frames.push_back(PageDigits(page)[0]);
        }
        return frames;
    }

    TempFolder folder;
    std::unique_ptr<Storyboard> story;
};

TEST_F(Story, StacksLayersBetweenTheBackgroundsAndHandsSettingsDown) {
    ASSERT_TRUE(
        Load("[Scene a]|end.time=3|clearcolor=0,0,72|window=1,0,4,0|layerall.pos=1,0|"
             "layer0.anim=1|layer0.starttime=1|layer1.anim=404|"
             "[Scene b]|end.time=1|bg.name=Sky|layer2.anim=1|layer2.offset=1,0|"
             "layer3.anim=1|layer3.offset=2,0|layer4.anim=1|layer4.offset=4,0|"
             "[Scene c]|end.time=1|clearcolor=-1|window=-1|layer0.anim=1|layer0.offset=4|"
             "[Begin Action 1]|0,1,0,0,1|0,2,0,0,-1|"
             "[SkyDef]|[Sky 1]|type=n|spriteno=0,3|tile=1,0|"
             "[Sky 2]|type=n|spriteno=0,2|layerno=1"))
        << libErrorText;
    // In the fourth frame the inherited window keeps columns 1 to 4: the sky's 3s lie at the back,
    // layer2 puts a 1 at column 1 + 1, the sky's front element covers layer3 at column 3, and
    // layer4 at column 5 is cut off.
    EXPECT_THAT(Play(6), ElementsAre("999999", "919999", "929999", "931239", ".....2"));
}

TEST_F(Story, FadesInAndOut) {
    const std::string scene = "[Scene]|clearcolor=0,0,64|";  // digit 8
    ASSERT_TRUE(Load(scene + "end.time=8|fadein.time=4|fadeout.time=2"));
    // The fade-in shows 8 * t / 4, starting from 0; the fade-out takes the last two of the 8
    // ticks.
    EXPECT_THAT(Play(1), ElementsAre(".", "2", "4", "6", "8", "8", "4", "."));

    ASSERT_TRUE(Load(scene + "end.time=1|fadein.time=9|fadein.col=128"));
    Play(1);
    EXPECT_EQ(PalGlobalMapColor(kBlack), kWhite);

    // A scene without an end never starts its fade-out, so Play stops at its limit of ten frames.
    ASSERT_TRUE(Load(scene + "end.time=-1|fadein.time=0|fadeout.time=5"));
    EXPECT_EQ(Play(1), DigitRows(10, "8"));
}

TEST_F(Story, StartsKeepsAndStopsMusic) {
    ASSERT_TRUE(
        Load("startscene=1|[Scene]|end.time=1|bgm=skipped.mid|"
             "[Scene]|end.time=2|bgm=a.mid|[Scene]|end.time=1|[Scene]|end.time=1|bgm=|"
             "[Scene]|end.time=1|bgm=b.mid|bgm.loop=0"));
    story->music = {
        [](const std::string& path, bool loop) { musicCalls += path + (loop ? "+ " : " "); },
        [] { musicCalls += "stop "; }};
    // A scene that leaves bgm out keeps the tune going, while an empty bgm= stops it.
    EXPECT_EQ(Play(1).size(), 5U);
    story.reset();
    EXPECT_EQ(musicCalls, "tale/a.mid+ stop stop tale/b.mid stop ");
}

TEST_F(Story, ReportsWhatIsWrongWithAFile) {
    const std::pair<const char*, std::string> kCases[] = {
        {"[Scenery]", "Need at least one [scene] type act"},
        {"[Scene 1]", "\nIn [Scene 1]: end.time not specified."},
        {"[Scene]|end.time=1|bg.name=Sky", "Need at least one [Sky] type bg"},
        {"startscene=1|[Scene]|end.time=1", "startscene 1 is not one of the 1 scenes"},
    };
    for (const auto& [text, error] : kCases) {
        EXPECT_FALSE(Load(text));
        EXPECT_EQ(libErrorText, error + "\nCutscene error reading tale/a.def");
    }
}

}  // namespace
