#include "lib/base/fatal.h"
#include "lib/base/text.h"
#include "lib/base/txt.h"

namespace {

std::optional<char> TakeCharacter(std::string_view& text) {
    if (text.empty()) return std::nullopt;
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

template <class T, class Value>
bool Store(const TxtScanTarget& target, const std::optional<Value>& value) {
    ZARVO_ASSERT(std::holds_alternative<T*>(target));
    if (value) *std::get<T*>(target) = *value;
    return value.has_value();
}

bool Convert(std::string_view& text, char letter, const TxtScanTarget& target) {
    switch (letter) {
        case 'd':
        case 'i': return Store<int>(target, StrTakeInt(text));
        case 'f': return Store<float>(target, StrTakeFloat(text));
        case 'c': return Store<char>(target, TakeCharacter(text));
        case 's': return Store<std::string>(target, StrTakeWord(text));
        default: FatalAbort("vsscanf died");
    }
}

}  // namespace

int TxtScanTargets(std::string_view text, std::string_view format,
                   std::initializer_list<TxtScanTarget> targets) {
    int stored = 0;
    while (const auto step = TakeCharacter(format)) {
        if (step == '%') {
            ZARVO_ASSERT(stored < std::ssize(targets));
            if (!Convert(text, TakeCharacter(format).value_or('\0'), targets.begin()[stored]))
                break;
            ++stored;
        } else if (step == ',') {
            if (TakeCharacter(text) != ',') break;
        } else if (CharIsSpace(*step)) {
            text = StrTrimLeft(text);
        } else {
            FatalAbort("vsscanf died Part II");
        }
    }
    return stored;
}
