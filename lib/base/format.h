// printf-style formatting that is checked as it runs, so a format may come from a stranger's file.
//
// Supported: %d %i %u %o %x %X %c %e %E %f %g %G %s %% with flags, width and precision. A number is
// converted to what its conversion wants. A conversion that is unknown (%n, %p, %*d), has no value
// left, or pairs a text with a number is copied to the result as it stands.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

struct FormatValue {
    enum class Kind { Integer, Real, Text };

    FormatValue() = default;
    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T> FormatValue(T value)
        : integer(static_cast<int>(value)) {}
    FormatValue(float value) : kind(Kind::Real), real(value) {}
    FormatValue(double value) : kind(Kind::Real), real(value) {}
    FormatValue(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatValue(const std::string& value) : kind(Kind::Text), text(value) {}
    FormatValue(const char* value) : kind(Kind::Text), text(value) {}

    Kind kind = Kind::Integer;
    int integer = 0;
    double real = 0;
    std::string_view text;
};

// Appends to `out`, and allocates only when that lacks the capacity.
void FormatValuesTo(std::string& out, std::string_view format, std::span<const FormatValue> values);

template <class... Values>
void FormatTo(std::string& out, std::string_view format, const Values&... values) {
    const std::array<FormatValue, sizeof...(Values)> list{FormatValue(values)...};
    FormatValuesTo(out, format, list);
}

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    std::string out;
    FormatTo(out, format, values...);
    return out;
}
