/*
 * Walks the format once, copying the plain text and rendering each conversion with the next value
 * of the list. A conversion is first parsed into flags, width, precision and letter. Numbers then
 * go through snprintf with a pattern rebuilt from those parts, never with the caller's own text,
 * so letter and argument type agree. Texts and characters are padded here without snprintf.
 */
#include "lib/base/format.h"

#include <algorithm>
#include <cstdio>

#include "lib/base/numeric.h"
#include "lib/base/text.h"

namespace {

// Caps width and precision alike. The largest double has 309 digits before the point, so with 255
// after it the result still fits the buffer in AppendNumber.
constexpr int kWidestField = 255;

struct Conversion {
    std::string_view source;  // from the '%' to the letter
    std::string_view flags;
    int width = 0;
    // -1 means not given: snprintf ignores a negative precision, and as a substr length it becomes
    // the largest size_t, which keeps the whole text.
    int precision = -1;
    char letter = '\0';
};

std::string_view TakeWhile(std::string_view& text, std::string_view characters) {
    const std::string_view taken = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(taken.size());
    return taken;
}

// No digits give 0, so "%.f" has precision 0. The cap applies at each digit, so a long run cannot
// overflow: "9999" goes 9, 99, 255, 255.
int TakeFieldSize(std::string_view& text) {
    int size = 0;
    for (const char digit : TakeWhile(text, "0123456789")) {
        size = std::min(size * 10 + digit - '0', kWidestField);
    }
    return size;
}

Conversion ParseConversion(std::string_view format) {
    Conversion conversion;
    std::string_view rest = format.substr(1);
    conversion.flags = TakeWhile(rest, "-+ #0");
    conversion.width = TakeFieldSize(rest);
    if (rest.starts_with('.')) {
        rest.remove_prefix(1);
        conversion.precision = TakeFieldSize(rest);
    }
    // Length modifiers are dropped, since the values are only ever int or double: "%ld" renders as
    // "%d".
    TakeWhile(rest, "hlL");
    if (!rest.empty()) {
        conversion.letter = rest.front();
        rest.remove_prefix(1);
    }
    conversion.source = format.substr(0, format.size() - rest.size());
    return conversion;
}

void AppendPadded(std::string& out, const Conversion& conversion, std::string_view text) {
    const size_t width = conversion.width;
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the field.
    const size_t padding = width - std::min(width, text.size());
    const bool leftAligned = StrContains(conversion.flags, '-');
    out.append(leftAligned ? 0 : padding, ' ').append(text).append(leftAligned ? padding : 0, ' ');
}

template <class Number>
void AppendNumber(std::string& out, const Conversion& conversion, Number value) {
    std::string pattern = "%";
    // Looping over the known flags adds each at most once, however often the format repeats it.
    for (const char flag : std::string_view("-+ #0")) {
        if (StrContains(conversion.flags, flag)) pattern += flag;
    }
    pattern.append("*.*").push_back(conversion.letter);

    char text[1024];  // holds the largest double at the widest precision
    std::snprintf(text, sizeof text, pattern.c_str(), conversion.width, conversion.precision,
                  value);
    out += text;
}

bool AppendValue(std::string& out, const Conversion& conversion, const FormatValue& value) {
    if ((conversion.letter == 's') != (value.kind == FormatValue::Kind::Text)) return false;

    const bool isReal = value.kind == FormatValue::Kind::Real;
    const int integer = isReal ? FloatToInt(value.real) : value.integer;
    if (conversion.letter == 's') {
        AppendPadded(out, conversion, value.text.substr(0, conversion.precision));
    } else if (conversion.letter == 'c') {
        const char character = static_cast<char>(integer);
        // A zero character becomes an empty text, so only its padding reaches the result.
        AppendPadded(out, conversion, {&character, character == '\0' ? 0U : 1U});
    } else if (StrContains("eEfgG", conversion.letter)) {
        // Both branches yield a double here, as these letters require, even for an integer value.
        AppendNumber(out, conversion, isReal ? value.real : value.integer);
    } else {
        AppendNumber(out, conversion, integer);
    }
    return true;
}

}  // namespace

void FormatValuesTo(std::string& out, std::string_view format,
                    std::span<const FormatValue> values) {
    for (size_t percent = 0; (percent = format.find('%')) != std::string_view::npos;) {
        out += format.substr(0, percent);
        const Conversion conversion = ParseConversion(format.substr(percent));
        format.remove_prefix(percent + conversion.source.size());

        if (conversion.letter == '%') {
            out += '%';
        } else if (values.empty() || !StrContains("diuoxXceEfgGs", conversion.letter)) {
            out += conversion.source;
        } else {
            if (!AppendValue(out, conversion, values.front())) out += conversion.source;
            // A mismatched value is used up too, so the conversions after it keep their own
            // values.
            values = values.subspan(1);
        }
    }
    out += format;
}
