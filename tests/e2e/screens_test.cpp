// The options screen, the close button, and the switches of the command line that change the flow.
#include <gmock/gmock.h>

#include <algorithm>

#include "tests/e2e/menu_game.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

namespace {

using Screens = MenuGame;

// The first run changes two options and one key and saves them. The second run proves that they
// were read back by steering with the new key and changing one option further.
TEST_F(Screens, SavedOptionsAndKeysHoldAfterARestart) {
    const std::string before = ReadFile("data/zarvo.cfg");
    Start({"-nosound"});
    ASSERT_TRUE(Reach("title screen"));
    Press("Up Up Return");
    ASSERT_TRUE(Reach("options screen"));
    // Right raises the first option, Difficulty, and Down and Left lower the second, Life. F1
    // twice leads on to the key menu.
    Press("Right Down Left F1 F1");
    ASSERT_TRUE(WaitForLog("Config keys menu\n"));
    Press("Down Return i Escape");  // I is player 1's Up
    ASSERT_TRUE(WaitForLog("Return from config keys menu\n"));
    // The new key already works as Up before any restart. Four steps up from the second row reach
    // the same row as the three steps up from the first row in the second run.
    Press("Escape i i i i Right Return Shift_L Escape");
    ASSERT_TRUE(Reach("title screen"));
    Press("Escape");
    ExpectCleanExit();

    const std::string saved = ReadFile("data/zarvo.cfg");
    EXPECT_THAT(saved, ContainsRegex("\nDifficulty = 5 +; 1 \\(easy\\)"));
    EXPECT_THAT(saved, ContainsRegex("\nJump = 23 +; cursor up"));
    // Semicolons begin the comments of the file, so an equal count shows that saving kept them.
    EXPECT_EQ(std::ranges::count(saved, ';'), std::ranges::count(before, ';'));

    Start({"-nosound"});
    ASSERT_TRUE(Reach("title screen"));
    Press("i i Return");
    ASSERT_TRUE(Reach("options screen"));
    Press("Right i i i Right Return Shift_L Escape");
    ASSERT_TRUE(Reach("title screen"));
    // One press of Right moved 5 to 6, so the run started from the saved value. Life was not
    // touched this time and still has its 90.
    EXPECT_THAT(ReadFile("data/zarvo.cfg"), ContainsRegex("\nDifficulty = 6 [^\n]*\nLife = 90 "));
}

TEST_F(Screens, TheCloseButtonEndsTheProgramFromAnywhere) {
    // Keeps the versus screen up long enough for the click to land on it, before the fight could
    // begin.
    SetMotif("VS Screen", "time", "100000");
    // Each route is a list of keys to press and the log text that proves their effect. Unused
    // places are filled with null pointers, and the loop below stops at the first of them.
    const struct {
        const char *keys, *logged;
    } kRoutes[][4] = {
        {{"Up Up Return", "Entering options screen"}, {"F1 F1", "Config keys menu"}},
        {{"Down Return", "Entering select screen"}},
        {{"Down Return", "Entering select screen"}, {"comma f comma", "Entering versus screen"}},
    };
    for (const auto& route : kRoutes) {
        Start({"-nosound"});
        ASSERT_TRUE(Reach("title screen"));
        for (const auto& [keys, logged] : route) {
            if (!keys) break;
            Press(keys);
            ASSERT_TRUE(WaitForLog(logged));
        }
        ClickCloseButton();
        ExpectCleanExit();
        EXPECT_THAT(Log(), Not(HasSubstr("Entering fight")));
    }

    // A fight is entered straight from the command line, since the routes above stop short of it.
    // Without the clock it lasts until the click.
    SetConfig("Options", "Time", "-1");
    Start({"-nosound", "sefa", "brann"});
    ASSERT_TRUE(Reach("fight"));
    ClickCloseButton();
    ExpectCleanExit();
}

TEST_F(Screens, PlaysAStoryboardAlone) {
    // The keys come right after spr and so belong to SceneDef until they open a section of their
    // own. The last case relies on that to set startscene.
    const auto start = [&](const std::string& keys) {
        WriteFile("data/test.def", "[SceneDef]\nspr = system.sff\n" + keys);
        Start({"-nosound", "-storyboard", "test.def"});
    };
    start("[Scene 0]\nend.time = 3\n[Scene 1]\nend.time = 3");
    EXPECT_TRUE(WaitForLog("finished OK\n"));
    ExpectCleanExit();
    EXPECT_THAT(Log(), Not(HasSubstr("title screen")));

    // An end time of -1 keeps the scene on the screen, so there is time to look at it and to
    // cancel it by key.
    start("[Scene 0]\nclearcolor = 0,0,255\nend.time = -1");
    ASSERT_TRUE(Reach("storyboard"));
    // Red and green must be zero, while blue may lack its lowest three bits, as happens when a
    // colour has passed through five bits per channel. A picture without pixels gives false, and
    // the wait goes on.
    const auto isBlue = [](uint32_t pixel) { return pixel >= 0xF8 && pixel <= 0xFF; };
    EXPECT_TRUE(Eventually([&] { return std::ranges::any_of(Capture().pixels, isBlue); }));
    Press("comma");
    EXPECT_TRUE(WaitForLog("Storyboard playback canceled 10:0 "));
    ExpectCleanExit();

    // Only scene 0 exists, so starting at scene 1 is a loading error. The program must still end
    // in the normal way.
    start("startscene = 1\n[Scene 0]\nend.time = -1");
    EXPECT_TRUE(WaitForLog("Error loading storyboard: test.def"));
    ExpectCleanExit();
}

TEST_F(Screens, AnotherMotifIsNamedOnTheCommandLine) {
    WriteFile("data/other/system.def", ReadFile("data/system.def"));
    // The motif gets a copy of the usual system.def but a list without characters. The message
    // after Return therefore proves that this list was read, and not the one of the default motif.
    WriteFile("data/other/select.def", "[Characters]\n[Options]\n");
    Start({"-nosound", "-r", "other"});
    ASSERT_TRUE(Reach("title screen"));
    Press("Return");
    EXPECT_TRUE(WaitForLog("no characters to choose from"));
    ASSERT_TRUE(Reach("title screen"));
    Press("Escape");
    ExpectCleanExit();

    // A motif that does not exist must end the program with status 1 and name the file it looked
    // for.
    EXPECT_EQ(RunToExit({"-nosound", "-r", "none"}), 1);
    EXPECT_THAT(Output(), HasSubstr("Can't open data/none/system.def"));
}

TEST_F(Screens, ArcadeWithoutOpponentsReturnsToTheTitle) {
    // The only character has order 0, which leaves arcade mode with nobody to draw as an opponent.
    WriteFile("data/select.def",
              "[Characters]\nsefa, stages/terrace.def, order=0\n[ExtraStages]\n"
              "[Options]\narcade.maxmatches = 2\nteam.maxmatches = 2\n");
    Start({"-nosound"});
    ASSERT_TRUE(Reach("title screen"));
    Press("Return");
    ASSERT_TRUE(Reach("select screen"));
    Press("comma");
    ASSERT_TRUE(WaitForLog("no opponents for this mode"));
    ASSERT_TRUE(Reach("title screen"));
    Press("Escape");
    ExpectCleanExit();
    EXPECT_THAT(Log(), Not(HasSubstr("versus screen")));
}

TEST_F(Screens, TheStressTestPlaysOnByItselfWithTheSystemUnloaded) {
    SetConfig("Misc", "UnloadSystem", "1");
    // Little life and a versus screen of one tick keep the matches short. The keys below only
    // choose the mode; nothing more is pressed until the window is closed.
    SetConfig("Options", "Life", "30");
    SetMotif("VS Screen", "time", "1");
    Start({"-nosound", "-stresstest", "50"});
    ASSERT_TRUE(Reach("title screen"));
    Press("Down Return");
    // The steps follow one whole round trip: the system data is dropped for the fight, loaded
    // again after it, and used for the next selection and fight.
    for (const char* step :
         {"Unloading system background data...sprite data...OK\n", "Leaving fight",
          "Reloading system background data...OK\n", "Entering select screen", "Entering fight"}) {
        ASSERT_TRUE(WaitForLog(step));
    }
    ClickCloseButton();
    ExpectCleanExit();
}

// Nobody attacks and the clock is off, so only the test's own limit can end the match.
TEST_F(Screens, TheSpeedTestEndsByItself) {
    SetConfig("Options", "Time", "-1");
    Start({"-nosound", "-speedtest", "sefa", "brann"});
    EXPECT_TRUE(WaitForLog("Leaving fight"));
    ExpectCleanExit();
}

TEST_F(Screens, ConfiguringThePlugInsStartsNoGame) {
    // The switch must take effect before the general start-up, so the log may not contain the line
    // that ends it.
    EXPECT_EQ(RunToExit({"-configplugins"}), 0);
    EXPECT_THAT(Log(), HasSubstr("Configuring music plugins.\n"));
    EXPECT_THAT(Log(), Not(HasSubstr("Initialize OK")));
}

}  // namespace
