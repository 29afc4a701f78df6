// The game's one random generator. A seed decides a whole match, on every build and machine.
// Main thread only.
#pragma once

constexpr int kRandomMax = 0x7FFFFFFF;

void RandomSeed(unsigned seed);

// Uniform in 0..kRandomMax.
int RandomNext();

// RandomNext() modulo the bound; 0 when the bound is not positive.
int RandomBelow(int bound);
