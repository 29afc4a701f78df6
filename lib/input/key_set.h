// A player's twelve buttons, and the keys or pad buttons assigned to them.
#pragma once

#include <array>
#include <span>

// In a key set and in menus, the two side buttons are right and left on the screen. In a button
// queue they are forward and back.
enum Button {
    kBtnNone,
    kBtnUp,
    kBtnForward,
    kBtnDown,
    kBtnBack,
    kBtnA,
    kBtnB,
    kBtnC,
    kBtnX,
    kBtnY,
    kBtnZ,
    kBtnStart,
    kBtnSpare,

    kBtnRight = kBtnForward,
    kBtnLeft = kBtnBack,
};

// A code for each Button; entry 0 is not used.
using KeySet = std::array<int, kBtnSpare + 1>;

// The buttons that the user can assign, in the order in which they are listed to them.
constexpr std::array<Button, 11> kAssignableButtons{
    kBtnUp, kBtnDown, kBtnLeft, kBtnRight, kBtnA, kBtnB, kBtnC, kBtnX, kBtnY, kBtnZ, kBtnStart};

// Replace every entry that is 0 with the code, and every entry that is the code with 0.
void KeySetFillUnset(KeySet& keys, int code);
void KeySetClearCode(KeySet& keys, int code);

// The first button that has the code, or kBtnNone.
int KeySetFindButton(const KeySet& keys, int code);

constexpr int BtnMenuBit(int button) { return 1 << (button - 1); }

constexpr int kMenuUp = BtnMenuBit(kBtnUp);
constexpr int kMenuRight = BtnMenuBit(kBtnRight);
constexpr int kMenuDown = BtnMenuBit(kBtnDown);
constexpr int kMenuLeft = BtnMenuBit(kBtnLeft);
constexpr int kMenuAttack = BtnMenuBit(kBtnStart) - BtnMenuBit(kBtnA);  // a to z
constexpr int kMenuConfirm = kMenuAttack | BtnMenuBit(kBtnStart);

struct MenuPress {
    int buttons = 0;  // the bit of the button pressed, 0 for none
    int player = 0;   // which of the key sets has it
};

// Looks through the sets in order. A release matches nothing.
MenuPress BtnMenuMask(int inputEvent, std::span<const KeySet> sets);
