// The real program, opening on a title that listens from its second tick on and never leaves for
// the demo.
#pragma once

#include "tests/support/real_game.h"

class MenuGame : public RealGame {
public:
    MenuGame() {
        SetMotif("Files", "logo.storyboard", "");
        SetMotif("Files", "intro.storyboard", "");
        SetMotif("Title Info", "fadein.time", "1");
        SetMotif("Demo Mode", "enabled", "0");
    }

    static void SetMotif(std::string_view group, std::string_view key, std::string_view value) {
        SetValue("data/system.def", group, key, value);
    }

    testing::AssertionResult Reach(const std::string& screen) {
        testing::AssertionResult reached = WaitForLog("Entering " + screen + ".\n");
        if (reached && screen == "title screen") Press("Shift_L");  // uses up the first tick
        return reached;
    }

    void ExpectCleanExit() {
        EXPECT_EQ(WaitForExit(), 0);
        EXPECT_TRUE(WaitForLog("Successful program termination."));
    }
};
