// The fixture of the end-to-end tests: the real program on a desktop of its own, in a fresh copy of
// the starter game, which is the current folder.
//
//     SetConfig("Video Win", "DoubleRes", "4");
//     Start({"-nosound"});
//     ASSERT_TRUE(WaitForLog("Entering main loop."));
//     Press("Escape");
//     EXPECT_EQ(WaitForExit(), 0);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/desktop.h"
#include "tests/support/temp_folder.h"

class RealGame : public testing::Test, public Desktop {
public:
    RealGame();
    ~RealGame() override;  // a failed test prints the log and the output

    // Change a key that the file already has.
    static void SetValue(std::string_view file, std::string_view group, std::string_view key,
                         std::string_view value);
    static void SetConfig(std::string_view group, std::string_view key, std::string_view value) {
        SetValue("data/zarvo.cfg", group, key, value);
    }

    // May be called again once the program has ended.
    void Start(const std::vector<std::string>& arguments = {});

    // Waits for the text to appear in the status log after what the previous call found. Fails as
    // soon as the program has ended without it.
    testing::AssertionResult WaitForLog(std::string_view text);

    // The exit status; 128 plus its number for a signal, and -1 when the program will not end.
    int WaitForExit();
    int RunToExit(const std::vector<std::string>& arguments = {});
    bool IsRunning();

    static std::string Log() { return ReadFile("zarvow.log"); }
    static std::string Output() { return ReadFile("output.txt"); }  // standard output and error

private:
    TempFolder folder_;
    pid_t process_ = 0;  // 0 when none is running
    int exitStatus_ = -1;
    size_t logSeen_ = 0;
};
