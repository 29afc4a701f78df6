#include "lib/base/text.h"

#include <algorithm>
#include <cstdlib>

namespace {

size_t SkipDigits(std::string_view text, size_t at) {
    while (at < text.size() && CharIsDigit(text[at])) ++at;
    return at;
}

size_t SkipOneOf(std::string_view text, size_t at, std::string_view characters) {
    return at < text.size() && StrContains(characters, text[at]) ? at + 1 : at;
}

}  // namespace

bool StrEqualNoCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, CharLower, CharLower);
}

bool StrStartsWithNoCase(std::string_view text, std::string_view prefix) {
    return StrEqualNoCase(text.substr(0, prefix.size()), prefix);
}

bool StrEndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           StrEqualNoCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string StrLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), CharLower);
    return lower;
}

std::string_view StrTrimLeft(std::string_view text) {
    while (!text.empty() && CharIsSpace(text.front())) text.remove_prefix(1);
    return text;
}

std::string_view StrTrim(std::string_view text) {
    while (!text.empty() && CharIsSpace(text.back())) text.remove_suffix(1);
    return StrTrimLeft(text);
}

std::optional<int> StrTakeInt(std::string_view& text) {
    const std::string_view number = StrTrimLeft(text);
    const size_t start = SkipOneOf(number, 0, "+-");
    const size_t end = SkipDigits(number, start);
    if (end == start) return std::nullopt;

    unsigned value = 0;
    for (const char digit : number.substr(start, end - start)) value = value * 10 + (digit - '0');
    text = number.substr(end);
    return static_cast<int>(number.front() == '-' ? 0U - value : value);
}

std::optional<float> StrTakeFloat(std::string_view& text) {
    const std::string_view number = StrTrimLeft(text);
    const size_t whole = SkipOneOf(number, 0, "+-");
    const size_t point = SkipDigits(number, whole);
    const size_t fraction = SkipOneOf(number, point, ".");
    size_t end = SkipDigits(number, fraction);
    if (point == whole && end == fraction) return std::nullopt;

    if (const size_t sign = SkipOneOf(number, end, "eE"); sign > end) {
        const size_t exponent = SkipOneOf(number, sign, "+-");
        if (SkipDigits(number, exponent) > exponent) end = SkipDigits(number, exponent);
    }
    text = number.substr(end);
    return std::strtof(std::string(number.substr(0, end)).c_str(), nullptr);
}

std::optional<std::string_view> StrTakeWord(std::string_view& text) {
    const std::string_view rest = StrTrimLeft(text);
    const std::string_view word(rest.begin(), std::ranges::find_if(rest, CharIsSpace));
    if (word.empty()) return std::nullopt;
    text = rest.substr(word.size());
    return word;
}

int StrToInt(std::string_view text) { return StrTakeInt(text).value_or(0); }

float StrToFloat(std::string_view text) { return StrTakeFloat(text).value_or(0.0F); }
