// Arithmetic that is defined for every input, and the small geometric values used everywhere.
// The engine is compiled with -fwrapv, so int addition and multiplication wrap.
#pragma once

#include <climits>
#include <cmath>

// Marks an optional number or velocity that content did not give.
constexpr float kUnsetFloat = -32760.0F;

// Truncates toward zero. Out of range or not a number gives the most negative int.
constexpr int FloatToInt(double value) {
    return value > INT_MIN - 1.0 && value < INT_MAX + 1.0 ? static_cast<int>(value) : INT_MIN;
}

// The nearest int, halves upward.
inline int UtilRound(float value) { return FloatToInt(std::floor(value + 0.5)); }

// A divisor of 0 gives 0; the most negative int divided by -1 wraps.
constexpr int IntDivide(int dividend, int divisor) {
    if (divisor == 0) return 0;
    return divisor == -1 ? static_cast<int>(0U - static_cast<unsigned>(dividend))
                         : dividend / divisor;
}

constexpr int IntRemainder(int dividend, int divisor) {
    return divisor == 0 || divisor == -1 ? 0 : dividend % divisor;
}

// Unlike std::abs, defined for the most negative int, which it leaves as it is.
constexpr int IntAbs(int value) { return value < 0 ? IntDivide(value, -1) : value; }

// A sine wave of the given period; flat when that is 0. The turn is a hair short of 2 pi, so a peak
// stays just below 1, which shows wherever the result is truncated.
inline double WaveAt(double time, double period) {
    return period == 0 ? 0 : std::sin(time / period * 6.28318);
}

// One tick off a timer. 0 stays, and so does the -1 that stands for "for ever".
constexpr void CountDown(int& ticks) {
    if (ticks > 0) --ticks;
}

template <class T>
struct Vec2 {
    T x{};
    T y{};

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, T factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};
using Vec2i = Vec2<int>;
using Vec2f = Vec2<float>;

// The key of a sprite or a sound in its archive.
struct GroupItem {
    int group = 0;
    int item = 0;

    friend constexpr bool operator==(GroupItem, GroupItem) = default;
};
