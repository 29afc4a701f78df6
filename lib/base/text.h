// Comparing texts and reading numbers out of them. Only ASCII letters have a case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

constexpr char CharLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
constexpr bool CharIsLetter(char c) { return CharLower(c) >= 'a' && CharLower(c) <= 'z'; }
constexpr bool CharIsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool CharIsWord(char c) { return CharIsLetter(c) || CharIsDigit(c) || c == '_'; }
constexpr bool CharIsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

constexpr bool StrContains(std::string_view text, char c) {
    return text.find(c) != std::string_view::npos;
}

// In lower case; '\0' for an empty text. Many keywords are decided by this alone.
constexpr char StrFirstLetter(std::string_view text) {
    return text.empty() ? '\0' : CharLower(text.front());
}

// Moves past the character if the text starts with it.
constexpr bool StrTakeChar(std::string_view& text, char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
}

bool StrEqualNoCase(std::string_view a, std::string_view b);
bool StrStartsWithNoCase(std::string_view text, std::string_view prefix);
bool StrEndsWithNoCase(std::string_view text, std::string_view suffix);
std::string StrLower(std::string_view text);

// Without white space at the start, or at both ends.
std::string_view StrTrimLeft(std::string_view text);
std::string_view StrTrim(std::string_view text);

// Each skips white space, reads one value and moves `text` past it; on failure `text` stays.
// Numbers are decimal, and an int that is too large wraps.
std::optional<int> StrTakeInt(std::string_view& text);
std::optional<float> StrTakeFloat(std::string_view& text);
std::optional<std::string_view> StrTakeWord(std::string_view& text);

// The leading number, 0 when there is none.
int StrToInt(std::string_view text);
float StrToFloat(std::string_view text);
