/*
 * Turns the game library's key codes into scan codes, and records them as held flags, queued
 * events and calls to one client. KbLowLevelCallback does this on the input thread, updating the
 * flag first, then the queue, then the client. A queued event carries the modifiers held at that
 * moment; KbGetEvent strips them from its result and leaves them in lastTaken for KbShiftHeld and
 * its fellows. Between KbUnhook and KbRehook the callback changes nothing, and KbRehook catches up
 * by comparing the flags with the library's own key array.
 */
#include "lib/input/keyboard.h"

#include <allegro.h>

#include <mutex>

#include "lib/input/input_queue.h"

std::array<std::atomic<bool>, kScanCodeCount> kbHeld;
std::atomic<bool> kbPauseToggle = false;

namespace {

struct Key {
    int keyCode;  // the game library's
    int scanCode;
    std::string_view name;
};

// The US 101-key keyboard, without Print Screen. Every other key is ignored.
// clang-format off
constexpr Key kKeys[] = {
    {KEY_ESC, 1, "Esc"},            {KEY_1, 2, "1"},                {KEY_2, 3, "2"},
    {KEY_3, 4, "3"},                {KEY_4, 5, "4"},                {KEY_5, 6, "5"},
    {KEY_6, 7, "6"},                {KEY_7, 8, "7"},                {KEY_8, 9, "8"},
    {KEY_9, 10, "9"},               {KEY_0, 11, "0"},               {KEY_MINUS, 12, "-"},
    {KEY_EQUALS, 13, "+"},          {KEY_BACKSPACE, 14, "Backspace"}, {KEY_TAB, 15, "Tab"},
    {KEY_Q, 16, "Q"},               {KEY_W, 17, "W"},               {KEY_E, 18, "E"},
    {KEY_R, 19, "R"},               {KEY_T, 20, "T"},               {KEY_Y, 21, "Y"},
    {KEY_U, 22, "U"},               {KEY_I, 23, "I"},               {KEY_O, 24, "O"},
    {KEY_P, 25, "P"},               {KEY_OPENBRACE, 26, "["},       {KEY_CLOSEBRACE, 27, "]"},
    {KEY_ENTER, 28, "Enter"},       {KEY_LCONTROL, 29, "LeftCtrl"}, {KEY_A, 30, "A"},
    {KEY_S, 31, "S"},               {KEY_D, 32, "D"},               {KEY_F, 33, "F"},
    {KEY_G, 34, "G"},               {KEY_H, 35, "H"},               {KEY_J, 36, "J"},
    {KEY_K, 37, "K"},               {KEY_L, 38, "L"},               {KEY_COLON, 39, ";"},
    {KEY_QUOTE, 40, "\""},          {KEY_TILDE, 41, "~"},           {KEY_LSHIFT, 42, "LeftShift"},
    {KEY_BACKSLASH, 43, "\\"},      {KEY_Z, 44, "Z"},               {KEY_X, 45, "X"},
    {KEY_C, 46, "C"},               {KEY_V, 47, "V"},               {KEY_B, 48, "B"},
    {KEY_N, 49, "N"},               {KEY_M, 50, "M"},               {KEY_COMMA, 51, ","},
    {KEY_STOP, 52, "."},            {KEY_SLASH, 53, "/"},           {KEY_RSHIFT, 54, "RightShift"},
    {KEY_ASTERISK, 55, "Pad *"},    {KEY_ALT, 56, "LeftAlt"},       {KEY_SPACE, 57, "SpaceBar"},
    {KEY_CAPSLOCK, 58, "CapsLock"}, {KEY_F1, 59, "F1"},             {KEY_F2, 60, "F2"},
    {KEY_F3, 61, "F3"},             {KEY_F4, 62, "F4"},             {KEY_F5, 63, "F5"},
    {KEY_F6, 64, "F6"},             {KEY_F7, 65, "F7"},             {KEY_F8, 66, "F8"},
    {KEY_F9, 67, "F9"},             {KEY_F10, 68, "F10"},           {KEY_NUMLOCK, 69, "NumLock"},
    {KEY_SCRLOCK, 70, "ScrollLock"}, {KEY_7_PAD, 71, "Pad 7"},       {KEY_8_PAD, 72, "Pad 8"},
    {KEY_9_PAD, 73, "Pad 9"},       {KEY_MINUS_PAD, 74, "Pad -"},   {KEY_4_PAD, 75, "Pad 4"},
    {KEY_5_PAD, 76, "Pad 5"},       {KEY_6_PAD, 77, "Pad 6"},       {KEY_PLUS_PAD, 78, "Pad +"},
    {KEY_1_PAD, 79, "Pad 1"},       {KEY_2_PAD, 80, "Pad 2"},       {KEY_3_PAD, 81, "Pad 3"},
    {KEY_0_PAD, 82, "Pad 0"},       {KEY_DEL_PAD, 83, "Pad ."},     {KEY_F11, 87, "F11"},
    {KEY_F12, 88, "F12"},           {KEY_ENTER_PAD, 156, "Pad Enter"}, {KEY_RCONTROL, 157, "RightCtrl"},
    {KEY_SLASH_PAD, 181, "Pad /"},  {KEY_ALTGR, 184, "RightAlt"},   {KEY_HOME, 199, "Home"},
    {KEY_UP, 200, "Up"},            {KEY_PGUP, 201, "PgUp"},        {KEY_LEFT, 203, "Left"},
    {KEY_RIGHT, 205, "Right"},      {KEY_END, 207, "End"},          {KEY_DOWN, 208, "Down"},
    {KEY_PGDN, 209, "PgDn"},        {KEY_INSERT, 210, "Insert"},    {KEY_DEL, 211, "Delete"},
    {KEY_PAUSE, 222, ""},
};
// clang-format on

constexpr int kKeyCodeRelease = 0x80;

// Built at compile time, so that the callback needs one lookup. Key codes absent from kKeys stay
// 0, which the callback takes as a key to ignore.
constexpr auto kScanCodes = [] {
    std::array<int, kKeyCodeRelease> scanCodes{};
    for (const Key& entry : kKeys) scanCodes[entry.keyCode] = entry.scanCode;
    return scanCodes;
}();

bool installed = false;
std::atomic<bool> hooked = true;
std::atomic<DeviceClient> keyClient = nullptr;

// A queued event carries these above its code.
enum Modifier : int { kShift = 0x1000, kCtrl = 0x2000, kAlt = 0x4000 };
// These bits must not overlap the scan codes or kDeviceRelease, because KbGetEvent clears them.
// With LeftCtrl down, S is queued as 0x201F; KbGetEvent gives 31 and KbCtrlHeld is then true.
constexpr int kAllModifiers = kShift | kCtrl | kAlt;

// Guards events, which the input thread fills while other threads take from it. It is released
// before the client is called, so a client may call KbGetEvent without deadlock.
std::mutex eventsLock;
EventRing<256> events;
std::atomic<int> lastTaken = 0;

// Reads the flags after the callback has updated them, so a press of LeftShift carries kShift
// itself, and its release does not unless RightShift is down.
int HeldModifiers() {
    return (kbHeld[kKeyLeftShift] || kbHeld[kKeyRightShift] ? kShift : 0) |
           (kbHeld[kKeyLeftCtrl] || kbHeld[kKeyRightCtrl] ? kCtrl : 0) |
           (kbHeld[kKeyLeftAlt] || kbHeld[kKeyRightAlt] ? kAlt : 0);
}

void QueueEvent(int scanCode, bool pressed) {
    const std::lock_guard guard(eventsLock);
    InputQueuePush(events, scanCode | (pressed ? 0 : kDeviceRelease) | HeldModifiers());
}

void TellClient(int scanCode, bool pressed) {
    // The pointer is copied once, so a KbClearClient on another thread between the test and the
    // call cannot leave a null to call. The old client may still hear that one key.
    if (const DeviceClient client = keyClient) client(scanCode, pressed);
}

void ForgetEverything() {
    KbClearClient();
    for (std::atomic<bool>& held : kbHeld) held = false;
    KbFlush();
}

}  // namespace

bool KbInstall() {
    if (installed) return false;
    ForgetEverything();
    hooked = true;
    keyboard_lowlevel_callback = KbLowLevelCallback;
    three_finger_flag = FALSE;  // the library's own exit chord would kill us without a shut-down
    key_led_flag = TRUE;
    install_keyboard();
    set_keyboard_rate(0, 0);
    set_leds(0);
    installed = true;
    return true;
}

void KbRemove() {
    if (!installed) return;
    set_leds(-1);
    // Comes before the state is forgotten, so that no late key can fill it again.
    remove_keyboard();
    ForgetEverything();
    installed = false;
}

void KbLowLevelCallback(int keyCode) {
    const int scanCode = kScanCodes[keyCode & (kKeyCodeRelease - 1)];
    // Leaves kbHeld as it was at KbUnhook, which is what KbRehook compares against.
    if (!hooked || scanCode == 0) return;

    const bool pressed = !(keyCode & kKeyCodeRelease);
    kbHeld[scanCode] = pressed;
    if (scanCode == kKeyPause) {
        // The library reports each stroke of Pause once, as a press and a release in turn.
        kbPauseToggle = !kbPauseToggle;
        return;
    }
    QueueEvent(scanCode, pressed);
    // The press is still queued, and the later release of Enter still reaches the client.
    if (pressed && scanCode == kKeyEnter && (HeldModifiers() & kAlt)) return;
    TellClient(scanCode, pressed);
}

void KbUnhook() { hooked = false; }

void KbRehook() {
    hooked = true;
    for (const Key& entry : kKeys) {
        const bool pressed = key[entry.keyCode] != 0;
        // If A was let go while unhooked, its flag is still true but the library says up: exchange
        // stores false and returns true, so a release of code 30 is queued and the client told.
        if (kbHeld[entry.scanCode].exchange(pressed) == pressed) continue;
        QueueEvent(entry.scanCode, pressed);
        if (!pressed) TellClient(entry.scanCode, false);
    }
}

bool KbSetClient(DeviceClient client) {
    DeviceClient none = nullptr;
    // Testing for null and taking the place are one atomic step, so two threads cannot both win
    // it.
    return keyClient.compare_exchange_strong(none, client);
}

void KbClearClient() { keyClient = nullptr; }

int KbGetEvent() {
    const std::lock_guard guard(eventsLock);
    // An empty queue gives 0, which also clears the modifiers that KbShiftHeld and the others
    // report.
    lastTaken = InputQueuePop(events);
    return lastTaken & ~kAllModifiers;
}

bool KbShiftHeld() { return lastTaken & kShift; }
bool KbCtrlHeld() { return lastTaken & kCtrl; }
bool KbAltHeld() { return lastTaken & kAlt; }

void KbFlush() {
    const std::lock_guard guard(eventsLock);
    InputQueueClear(events);
}

std::string_view KbKeyName(int scanCode) {
    // The mask needs kScanCodeCount to be a power of two. It drops the release flag, so a press
    // and a release give the same name.
    scanCode &= kScanCodeCount - 1;
    for (const Key& entry : kKeys) {
        if (entry.scanCode == scanCode) return entry.name;
    }
    return scanCode == 0 ? "Nul" : "";
}
