/*
 * Reads what follows a trigger's name and stores it in the trigger's node. Each reader takes its
 * piece off the front of a shared text view, and the larger ones are chained from the smaller, so
 * the order of calls is the order of the text. Comparisons are reduced to a lowest and a highest
 * value, both included, with a flag for "!=". A reader that fails may have moved the text already;
 * TrigParseCompare avoids this by working on a copy.
 */
#include "game/script/triggers/syntax.h"

#include <algorithm>
#include <climits>

#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

constexpr std::string_view kNumberStart = "0123456789-";

// Stops on the first of these characters.
bool SkipTo(std::string_view& text, std::string_view characters) {
    // What is skipped is not checked, and a failed search leaves the text as it was.
    const size_t at = text.find_first_of(characters);
    if (at == std::string_view::npos) return false;
    text.remove_prefix(at);
    return true;
}

// A "-" without digits reads as 0 and stays in the text.
int TakeBound(std::string_view& text) { return StrTakeInt(text).value_or(0); }

// Starts at the first number, the opening bracket being already passed. Open ends are moved inward
// by one: "(1,4]" becomes 2 to 4 and "[1,4)" becomes 1 to 3.
std::optional<TrigComparison> TakeInterval(std::string_view& text, bool lowerClosed) {
    const int64_t low = TakeBound(text);
    if (!SkipTo(text, ",") || !SkipTo(text, kNumberStart)) return std::nullopt;
    const int64_t high = TakeBound(text);
    if (!SkipTo(text, ")]")) return std::nullopt;
    const bool upperClosed = text.front() == ']';
    text.remove_prefix(1);
    return TrigComparison{lowerClosed ? low : low + 1, upperClosed ? high : high - 1};
}

// `sign` is all that stood before the number. What does not fit the comparison is passed over.
std::optional<TrigComparison> TakeComparison(std::string_view sign, std::string_view& text) {
    // Covers a bare number, "= 5" and an interval with or without "=". The text begins at the
    // first number, so an opening bracket can be found in `sign` alone.
    if (sign.empty() || StrContains("=([", sign.front())) {
        if (SkipTo(sign, "([")) return TakeInterval(text, sign.front() == '[');
        const int value = TakeBound(text);
        return TrigComparison{value, value};
    }
    // Held in 64 bits so that adding or subtracting one below cannot overflow at the ends of int.
    const int64_t value = TakeBound(text);
    if (sign.starts_with("!=")) return TrigComparison{value, value, true};
    // The two-character signs must be tried before "<" and ">". Otherwise "<= 5" would be taken
    // for "<" and end at 4.
    if (sign.starts_with("<=")) return TrigComparison{INT_MIN, value};
    if (sign.starts_with(">=")) return TrigComparison{value, INT_MAX};
    if (sign.starts_with('<')) return TrigComparison{INT_MIN, value - 1};
    if (sign.starts_with('>')) return TrigComparison{value + 1, INT_MAX};
    return std::nullopt;
}

// One letter, in either case. The first of `letters` selects `first`, the next one more, and so on.
bool ReadLetter(TrigReader& reader, std::string_view letters, int first) {
    const size_t index = letters.find(StrFirstLetter(reader.text));
    if (index == std::string_view::npos) return false;
    // "y" in "xyz" with `first` 0 gives 1, and "c" in "scal" with `first` 1 gives 2.
    reader.node.selector = first + static_cast<int>(index);
    reader.text.remove_prefix(1);
    return true;
}

}  // namespace

std::string_view TrigTakeWord(std::string_view& text, std::string_view extra) {
    const auto isPart = [extra](char c) { return CharIsWord(c) || StrContains(extra, c); };
    // The word is a view into the caller's text, so it stays usable after `text` moves on, for as
    // long as the characters themselves live. It is empty when the text starts with another
    // character.
    const std::string_view word(text.begin(), std::ranges::find_if_not(text, isPart));
    text = StrTrimLeft(text.substr(word.size()));
    return word;
}

bool TrigReadEquals(TrigReader& reader) {
    const size_t at = reader.text.find('=');
    if (at == std::string_view::npos) return false;
    // The "!" has to touch the "=": "! =" reads as a plain "=".
    reader.node.notEqual = reader.text.substr(0, at).ends_with('!');
    reader.text = StrTrimLeft(reader.text.substr(at + 1));
    return true;
}

std::optional<std::string_view> TrigReadQuoted(TrigReader& reader) {
    if (!TrigReadEquals(reader) || !StrTakeChar(reader.text, '"')) return std::nullopt;
    // With no closing quote this takes the whole rest, and the check for the quote below then
    // fails on empty text.
    const std::string_view quoted = reader.text.substr(0, reader.text.find('"'));
    reader.text.remove_prefix(quoted.size());
    if (!StrTakeChar(reader.text, '"')) return std::nullopt;
    return quoted;
}

std::optional<int> TrigReadNumber(TrigReader& reader) {
    // The digit test turns a "-" away before the number is taken.
    if (!TrigReadEquals(reader) || !CharIsDigit(StrFirstLetter(reader.text))) return std::nullopt;
    const std::optional<int> number = StrTakeInt(reader.text);
    // Blanks go before the comma is looked for, so "3 , < 5" leaves "< 5".
    reader.text = StrTrimLeft(reader.text);
    // Even the comma between two arguments: ifelse(animelem = 3, 1, 2) needs more brackets.
    StrTakeChar(reader.text, ',');
    reader.text = StrTrimLeft(reader.text);
    return number;
}

bool TrigParseCompare(TrigReader& reader) {
    // For ">= 2" the copy stops at "2", and `sign` is the ">= " before it.
    std::string_view rest = reader.text;
    if (!SkipTo(rest, kNumberStart)) return false;
    const std::string_view sign = reader.text.substr(0, reader.text.size() - rest.size());
    const std::optional<TrigComparison> comparison = TakeComparison(sign, rest);
    if (!comparison) return false;
    reader.node.comparison = *comparison;
    reader.text = rest;
    return true;
}

std::optional<std::string> TrigReadItem(TrigReader& reader, std::string_view noBracketError) {
    if (!StrTakeChar(reader.text, '(')) return ErrFail(noBracketError, reader.name);
    reader.text = StrTrimLeft(reader.text);
    // The extra "." keeps an item with dots in one piece.
    const std::string_view item = TrigTakeWord(reader.text, ".");
    // Checks just that some text is left; the bracket itself is for the caller to take.
    if (reader.text.empty()) return ErrFail("Missing closing parenthesis: %s", reader.name);
    return StrLower(item);
}

// The order of the letters must follow TrigAxis.
bool TrigReadAxis(TrigReader& reader) { return ReadLetter(reader, "xyz", 0); }

// The letter's number is later compared with the player's enum value in TrigMatchLetter, so
// letters and start number must agree with that enum. The same goes for the move types below.
bool TrigReadStateType(TrigReader& reader) {
    return TrigReadEquals(reader) && ReadLetter(reader, "scal", 1);
}

bool TrigReadMoveType(TrigReader& reader) {
    return TrigReadEquals(reader) && ReadLetter(reader, "iah", 0);
}
