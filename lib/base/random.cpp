/*
 * Draws from one shared Mersenne Twister, masked so that results are never negative.
 */
#include "lib/base/random.h"

#include <random>

namespace {

std::mt19937 generator;

}  // namespace

void RandomSeed(unsigned seed) { generator.seed(seed); }

int RandomNext() { return static_cast<int>(generator() & kRandomMax); }

int RandomBelow(int bound) {
    // Drawn even for a bad bound, so every call advances the sequence.
    const int value = RandomNext();
    return bound > 0 ? value % bound : 0;
}
