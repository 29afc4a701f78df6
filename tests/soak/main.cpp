// Plays many seeded matches of the starter game without a window.
//
//     zarvo_soak matches COUNT   every kind of match; prints a line for each that is the same in
//                                every build, and the resident memory to standard error
//     zarvo_soak levels COUNT    how often AI level 8 beats level 1
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fstream>

#include "tests/support/starter_game.h"

namespace {

// A prime, so that in time every phase of every effect is drawn.
constexpr int kFramesPerPicture = 31;

double ResidentMegabytes() {
    long size = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> size >> residentPages;
    return static_cast<double>(residentPages * getpagesize()) / (1024 * 1024);
}

int PlayMatches(unsigned count) {
    int status = EXIT_SUCCESS;
    for (unsigned seed = 1; seed <= count; ++seed) {
        MatchPlan plan = StarterGame::PlanForSeed(seed);
        plan.drawEvery = kFramesPerPicture;
        const MatchReport report = StarterGame::Play(plan);
        std::printf("seed %u: side %i after %i frames, digest %016" PRIx64 "\n", seed,
                    report.winner, report.frames, report.digest);
        if (!report.problems.empty()) {
            std::fprintf(stderr, "seed %u:\n%s", seed, report.problems.c_str());
            status = EXIT_FAILURE;
        }
        if (seed % std::max(count / 10, 1U) == 0) {
            std::fprintf(stderr, "%u matches: %.1f MB resident\n", seed, ResidentMegabytes());
        }
    }
    return status;
}

// Both play the same character, and they change sides after every match.
int CompareLevels(unsigned count) {
    int wins = 0;
    int losses = 0;
    for (unsigned seed = 1; seed <= count; ++seed) {
        const int character = static_cast<int>(seed % game->charList.size());
        const int strongSide = 1 + static_cast<int>(seed % 2);
        MatchPlan plan{.seed = seed, .drawEvery = INT_MAX};
        plan.sides.fill({.characters = {character}, .aiLevel = 1});
        plan.sides[strongSide - 1].aiLevel = 8;
        const int winner = StarterGame::Play(plan).winner;
        wins += winner == strongSide;
        losses += winner == OppositeSide(strongSide);
    }
    std::printf("Level 8 won %i and lost %i of %u matches against level 1.\n", wins, losses, count);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view task = argc == 3 ? argv[1] : "";
    if (task != "matches" && task != "levels") {
        std::fprintf(stderr, "Usage: zarvo_soak matches|levels COUNT\n");
        return EXIT_FAILURE;
    }
    const StarterGame starterGame;
    const auto count = static_cast<unsigned>(std::atoi(argv[2]));
    return task == "matches" ? PlayMatches(count) : CompareLevels(count);
}
