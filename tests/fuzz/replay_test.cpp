// Keeps the fuzz targets working, and the faults they found mended.
#include <gtest/gtest.h>

#include <algorithm>

#include "fuzz/small_game.h"
#include "fuzz/target.h"
#include "lib/base/error.h"
#include "tests/support/temp_folder.h"

void PrintTo(const FuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

class Replay : public testing::TestWithParam<FuzzTarget> {};

// A target whose seeds are refused would spend all its time on one error message.
TEST_P(Replay, SeedsAreAccepted) {
    const Seeds seeds = FuzzSeeds(GetParam());
    EXPECT_FALSE(seeds.empty());
    for (const std::string& seed : seeds) {
        EXPECT_TRUE(FuzzRun(GetParam(), seed)) << errorText << libErrorText;
    }
}

// Any result will do: a fault ends the process.
TEST(Regressions, EndWithoutAFault) {
    const auto targets = FuzzTargets();
    for (const auto& file : FindFiles(ZARVO_SOURCE_DIR "/fuzz/regressions", ".input")) {
        std::cout << file << std::endl;
        const std::string folder = file.parent_path().filename();
        const auto target = std::ranges::find(targets, folder, &FuzzTarget::name);
        ASSERT_NE(target, targets.end());
        FuzzRun(*target, ReadFile(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, Replay, testing::ValuesIn(FuzzTargets()));

}  // namespace
