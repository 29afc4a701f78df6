/*
 * Turns attribute text such as "SC, NA, HT" into one bit mask by or-ing what its letters stand
 * for. The state-type letters come first as one unbroken run, then each comma leads in an attack,
 * whose strength and kind masks are intersected. The letter tables give 0 for a letter they don't
 * know, and the parser turns that into kAttrInvalid.
 */
#include "game/script/hit_attr.h"

#include "lib/base/text.h"

namespace {

int StateTypeBit(char letter) {
    switch (letter) {
        case 's': return kAttrStanding;
        case 'c': return kAttrCrouching;
        case 'a': return kAttrAir;
        default: return 0;
    }
}

int StrengthMask(char letter) {
    switch (letter) {
        case 'n': return kAttrNormal;
        case 's': return kAttrSpecial;
        case 'h': return kAttrHyper;
        case 'a': return kAttrClasses;
        default: return 0;
    }
}

int KindMask(char letter) {
    switch (letter) {
        case 'a': return kAttrAttack;
        case 't': return kAttrThrow;
        case 'p': return kAttrProjectile;
        default: return 0;
    }
}

// Reads a strength letter and an optional kind letter; 0 when either is invalid.
int TakeAttack(std::string_view& text) {
    const int strengths = StrengthMask(StrFirstLetter(text));
    if (strengths == 0) return 0;
    text.remove_prefix(1);
    // A strength letter alone keeps its whole mask, with no kind to narrow it.
    if (text.empty() || StrContains(" \t,", text.front())) return strengths;

    const int kinds = KindMask(StrFirstLetter(text));
    text.remove_prefix(1);
    // An unknown kind has the mask 0, so the intersection is 0 as well and the caller rejects it.
    return strengths & kinds;
}

}  // namespace

int SCtrlParseHitAttr(std::string_view& text) {
    int bits = 0;
    for (; CharIsLetter(StrFirstLetter(text)); text.remove_prefix(1)) {
        const int stateType = StateTypeBit(StrFirstLetter(text));
        if (stateType == 0) return kAttrInvalid;
        bits |= stateType;
    }
    // Anything but a comma ends the list and stays in `text` for the caller.
    for (text = StrTrimLeft(text); text.starts_with(','); text = StrTrimLeft(text)) {
        text = StrTrimLeft(text.substr(1));
        const int attack = TakeAttack(text);
        if (attack == 0) return kAttrInvalid;
        bits |= attack;
    }
    return bits;
}

int SCtrlParseHitAttr(std::optional<std::string_view> text) {
    return text ? SCtrlParseHitAttr(*text) : kAttrInvalid;
}
