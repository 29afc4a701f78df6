#include "game/script/hit_attr.h"

#include "lib/base/text.h"

namespace {

// The nine attack bits are a grid of class by kind, so a pair of letters is the AND of two masks.
constexpr int kAnyAttack = 0xFF8;

int StateTypeBit(char letter) {
    switch (letter) {
        case 's': return 0x1;
        case 'c': return 0x2;
        case 'a': return 0x4;
        default: return 0;
    }
}

int ClassMask(char letter) {
    switch (letter) {
        case 'n': return 0x248;
        case 's': return 0x490;
        case 'h': return 0x920;
        case 'a': return kAnyAttack;
        default: return 0;
    }
}

int KindMask(char letter) {
    switch (letter) {
        case 'a': return 0x038;
        case 't': return 0x1C0;
        case 'p': return 0xE00;
        default: return 0;
    }
}

// Reads a class letter and an optional kind letter; 0 when either is invalid.
int TakeAttack(std::string_view& text) {
    const int classes = ClassMask(StrFirstLetter(text));
    if (classes == 0) return 0;
    text.remove_prefix(1);
    if (text.empty() || StrContains(" \t,", text.front())) return classes;

    const int kinds = KindMask(StrFirstLetter(text));
    text.remove_prefix(1);
    return classes & kinds;
}

}  // namespace

std::optional<int> SCtrlParseHitAttr(std::string_view& text) {
    int bits = 0;
    for (; CharIsLetter(StrFirstLetter(text)); text.remove_prefix(1)) {
        const int stateType = StateTypeBit(StrFirstLetter(text));
        if (stateType == 0) return std::nullopt;
        bits |= stateType;
    }
    for (text = StrTrimLeft(text); text.starts_with(','); text = StrTrimLeft(text)) {
        text = StrTrimLeft(text.substr(1));
        const int attack = TakeAttack(text);
        if (attack == 0) return std::nullopt;
        bits |= attack;
    }
    return bits;
}
