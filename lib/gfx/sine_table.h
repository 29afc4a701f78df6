// Sines in fixed point, by eighths of a degree.
#pragma once

#include <array>

constexpr int kSineUnit = 1024;
constexpr int kSineStepsPerDegree = 8;
constexpr int kSineQuarterTurn = 90 * kSineStepsPerDegree;
constexpr int kSineFullTurn = 4 * kSineQuarterTurn;

// Runs on for a quarter turn, so that a cosine is the entry that much further on.
using SineTable = std::array<int, kSineFullTurn + kSineQuarterTurn>;

const SineTable& GfxSineTable();
