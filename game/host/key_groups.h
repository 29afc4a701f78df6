// The groups of the configuration file that assign keys and pad buttons to the players.
#pragma once

#include <array>
#include <string_view>

#include "lib/base/txt_edit.h"
#include "lib/input/key_set.h"

constexpr std::array<std::string_view, 2> kKeyboardGroups{"p1 keys", "p2 keys"};
constexpr std::array<std::string_view, 2> kPadGroups{"P1 joystick win", "P2 joystick win"};

// `noCode` is kNoKey or kNoPadCode, which the file writes as 0. A value that is not a code of the
// device counts as 0, and absent keys leave their entries. False when the group is absent.
bool KeyGroupRead(TxtDef& def, KeySet& keys, std::string_view group, int noCode);
void KeyGroupWrite(TxtEditable& def, KeySet keys, std::string_view group, int noCode);
