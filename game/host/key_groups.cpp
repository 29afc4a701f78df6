/*
 * Moves one player's codes between a key set and a named group, pairing each key name with the
 * button at the same index. An unset entry is noCode in memory and 0 in the file, so reading ends
 * by filling such entries in.
 */
#include "game/host/key_groups.h"

namespace {

// In the order of kAssignableButtons.
constexpr std::array<std::string_view, kAssignableButtons.size()> kKeyNames{
    "Jump", "Crouch", "Left", "Right", "A", "B", "C", "X", "Y", "Z", "Start"};

}  // namespace

bool KeyGroupRead(TxtDef& def, KeySet& keys, std::string_view group, int noCode) {
    const bool found = TxtFindGroup(def, group);
    for (size_t i = 0; found && i < kKeyNames.size(); ++i) {
        int& code = keys[kAssignableButtons[i]];
        TxtGetInt(def, kKeyNames[i], code);
        if (code < 0 || code > noCode) code = 0;
    }
    KeySetFillUnset(keys, noCode);
    return found;
}

// Takes the set by value, so clearing noCode to 0 for the file leaves the caller's set as it was.
void KeyGroupWrite(TxtEditable& def, KeySet keys, std::string_view group, int noCode) {
    if (!TxtFindGroup(def, group)) return;
    KeySetClearCode(keys, noCode);
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        TxtSetValuef(def, kKeyNames[i], "%i", keys[kAssignableButtons[i]]);
    }
}
