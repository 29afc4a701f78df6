// What an expression yields: a 32-bit int or float, or the "short-circuited" zero that stands for
// a value that could not be computed.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "lib/base/numeric.h"

// One machine word, so that it travels in a register:
//
//   bits 63..34   bit 33            bit 32   bits 31..0
//   zero          short-circuited   float    the int, or the float's bits
class ExprValue {
public:
    ExprValue() = default;
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    constexpr ExprValue(T value) : bits_(static_cast<uint32_t>(value)) {}
    constexpr ExprValue(float value) : bits_(std::bit_cast<uint32_t>(value) | kFloatBit) {}

    static constexpr ExprValue ShortCircuited() {
        ExprValue value = 0;
        value.bits_ = kShortCircuitedBit;
        return value;
    }

    constexpr bool IsFloat() const { return (bits_ & kFloatBit) != 0; }
    constexpr bool IsShortCircuited() const { return bits_ == kShortCircuitedBit; }

    // The low 32 bits as they are: the value itself unless it is a float.
    constexpr int Word() const { return static_cast<int>(bits_); }

    constexpr int AsInt() const { return IsFloat() ? FloatToInt(AsFloat()) : Word(); }
    constexpr float AsFloat() const {
        return IsFloat() ? std::bit_cast<float>(Word()) : static_cast<float>(Word());
    }
    constexpr bool IsTrue() const { return IsFloat() ? AsFloat() != 0.0F : Word() != 0; }

    // The same kind and the same bits.
    friend constexpr bool operator==(ExprValue, ExprValue) = default;

private:
    static constexpr uint64_t kFloatBit = 1ULL << 32;
    static constexpr uint64_t kShortCircuitedBit = 1ULL << 33;

    uint64_t bits_;
};

constexpr ExprValue kShortCircuited = ExprValue::ShortCircuited();
