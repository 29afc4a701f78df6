/*
 * Checks how the real program starts and stops, by its exit status, its output and its log. One
 * test reads the log of a complete short run; the others provoke early ends and look for the
 * message. RunToExit waits for the program to finish, so the output and the log are examined only
 * after each run.
 */
#include <gmock/gmock.h>

#include "tests/support/real_game.h"

using testing::HasSubstr;

namespace {

using StartUp = RealGame;

TEST_F(StartUp, LogsEveryStepUpAndDown) {
    // The named storyboard is not written here, so there is nothing to play and the run goes
    // straight from start-up to shut-down, still with status 0.
    EXPECT_EQ(RunToExit({"-nosound", "-storyboard", "none.def"}), 0);
    for (const char* step : {
             "Parse command line OK\n",
             "Reading configuration file...OK\n",
             "Checking DX version...0x700\n",
             "Initializing keyboard...configuring...OK\n",
             "Initializing sound...sound is disabled\n",
             "trying 640x480x32 mode 0x4458574E...success...OK\n",
             "Remapping keys...OK\n",
             "Initialize OK\nSet up graphics...timer...OK\n",
             "Deinitializing...\n",
             "Deinitializing input...pad...keyboard...OK\n",
             "Deinitializing CDA...MP3...sound...OK\nSuccessful program termination.\n",
             "Log file successfully closed.",
         }) {
        EXPECT_TRUE(WaitForLog(step));
    }
}

TEST_F(StartUp, GivesHelpAndAClearMessageWithoutADisplay) {
    // The program inherits the environment of the test, so this takes the display away from the
    // runs below. Help and option errors must come before the display is opened; only the last
    // run, without arguments, gets that far.
    unsetenv("DISPLAY");
    EXPECT_EQ(RunToExit({"-h"}), 0);
    EXPECT_THAT(Output(), HasSubstr("Options (case sensitive):"));
    EXPECT_EQ(RunToExit({"-Nosound"}), 1);
    EXPECT_THAT(Output(), HasSubstr("Error: Invalid option -Nosound\n\nZ.A.R.V.O Command line"));
    EXPECT_EQ(RunToExit(), 1);
    EXPECT_THAT(Output(), HasSubstr("Can't open the display"));
}

// Each fault comes earlier in the start-up than the one before.
TEST_F(StartUp, EndsWithAMessageWhenAStepFails) {
    const auto expectFailure = [this](const char* message) {
        EXPECT_EQ(RunToExit({"sefa", "nobody"}), 1) << message;
        EXPECT_THAT(Output(), HasSubstr(message));
        EXPECT_TRUE(WaitForLog("Exit with an error.\n"));
    };
    // The faults are left in place as new ones are added. With a broken font and an impossible
    // width together, the message about the width shows that the video step is checked first.
    WriteFile("font/f-6x9.fnt", "not a font");
    expectFailure("Can't load fonts.\n\nError message: f-6x9.fnt");
    SetConfig("Video Win", "Width", "100000");
    expectFailure("Error: Can't change video mode to 100000x480x32bits");
    // Replaces the whole configuration, including the width set above, by an empty section.
    WriteFile("data/zarvo.cfg", "[Rules]");
    expectFailure("Can't get game type.\nError reading data/zarvo.cfg");
    std::filesystem::remove("data/zarvo.cfg");
    expectFailure("Can't open data/zarvo.cfg. Make sure you have extracted with directories");
}

}  // namespace
