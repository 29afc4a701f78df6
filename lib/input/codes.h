// The numbers by which keys and pad buttons are known, here and in the configuration file.
//
//   scan code    1..255   PC set 1; extended keys have 128 added
//   pad code     1..127   32 * pad + bit; bits 1..4 are up, down, left, right, 5 + j is button j
//   input code   1..383   a scan code, or 256 + a pad code
#pragma once

// Added to a scan code or a pad code, and to an input code, to make the event of its release.
constexpr int kDeviceRelease = 0x100;
constexpr int kInputRelease = 0x1000;

constexpr int kScanCodeCount = 256;
constexpr int kPadCodeCount = 128;
constexpr int kPadCodesPerPad = 32;
constexpr int kInputCodeCount = kScanCodeCount + kPadCodeCount;

// What an unused entry of a key set holds.
constexpr int kNoKey = kScanCodeCount;
constexpr int kNoPadCode = kPadCodeCount;
constexpr int kNoInput = kInputCodeCount;

enum PadBit { kPadUp = 1, kPadDown, kPadLeft, kPadRight, kPadFirstButton };

// The keys that mean something to the engine itself.
enum ScanCode {
    kKeyEsc = 1,
    kKey1 = 2,
    kKey2 = 3,
    kKey3 = 4,
    kKey4 = 5,
    kKeyT = 20,
    kKeyI = 23,
    kKeyEnter = 28,
    kKeyLeftCtrl = 29,
    kKeyS = 31,
    kKeyD = 32,
    kKeyF = 33,
    kKeyL = 38,
    kKeyLeftShift = 42,
    kKeyC = 46,
    kKeyV = 47,
    kKeyRightShift = 54,
    kKeyLeftAlt = 56,
    kKeySpace = 57,
    kKeyF1 = 59,
    kKeyF2 = 60,
    kKeyF3 = 61,
    kKeyF4 = 62,
    kKeyF5 = 63,
    kKeyF8 = 66,
    kKeyScrollLock = 70,
    kKeyF12 = 88,
    kKeyRightCtrl = 157,
    kKeyRightAlt = 184,
    kKeyUp = 200,
    kKeyLeft = 203,
    kKeyRight = 205,
    kKeyDown = 208,
    kKeyPause = 222,
};

// Of a keyboard or pad event; 0 stands for no event.
constexpr bool DeviceEventIsPress(int event) { return event != 0 && !(event & kDeviceRelease); }

// Hears every press and release of a device's codes.
using DeviceClient = void (*)(int code, bool pressed);
