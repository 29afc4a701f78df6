/*
 * Follows presses from the devices to the game: keyboard callbacks and pad polls fill their own
 * queues and the shared input queue, whose codes become fighter buttons or menu masks. Key events
 * go in through the low-level callback, and pad state is written into Allegro's joy table and then
 * polled. No real hardware takes part. The queues are drained to compare exact event sequences, so
 * an unwanted repeat or release fails a test too.
 */
#include <gmock/gmock.h>

#include "lib/input/button_queue.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"
#include "lib/input/pad.h"

#include <allegro.h>

using testing::ElementsAre;

namespace {

constexpr int kScanA = 30;

// Takes 0 as the sign of an empty queue, so no event may have that value.
std::vector<int> Drain(const std::function<int()>& next) {
    std::vector<int> events;
    while (const int event = next()) events.push_back(event);
    return events;
}

void KeyDown(int keyCode) { KbLowLevelCallback(keyCode); }
// The callback gets a release as the key code with bit 0x80 set.
void KeyUp(int keyCode) { KbLowLevelCallback(keyCode | 0x80); }

// Five pads of twenty buttons, whose state the tests write into the library's table.
class Devices : public testing::Test {
    void SetUp() override {
        // Static, because the library keeps a pointer to the driver after SetUp has returned.
        static JOYSTICK_DRIVER driver{.id = 1, .ascii_name = "test pads"};
        driver.init = [] {
            num_joysticks = 5;
            for (int pad = 0; pad < 5; ++pad) joy[pad].num_buttons = 20;
            return 0;
        };
        driver.exit = [] {};
        driver.poll = [] { return 0; };
        static _DRIVER_INFO drivers[] = {{driver.id, &driver, TRUE}, {}};

        ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, std::atexit), 0);
        // system_driver is set by install_allegro, and PadInstall looks for drivers through it, so
        // the replacement belongs between the two.
        system_driver->joystick_drivers = [] { return drivers; };
        ASSERT_FALSE(PadInstall(0));
        ASSERT_TRUE(PadInstall(5));
        ASSERT_TRUE(InputInit());
    }
    void TearDown() override {
        InputShutdown();
        PadRemove();
        // Undoes an unhook left by a test, and the flush keeps its events from reaching the next
        // one.
        KbRehook();
        KbFlush();
    }
};

TEST_F(Devices, KeysBecomeScanCodes) {
    for (const int keyCode :
         {KEY_A, KEY_RIGHT, KEY_ENTER_PAD, KEY_PRTSCR, KEY_LWIN, KEY_CAPSLOCK}) {
        KeyDown(keyCode);
    }
    KeyUp(KEY_A);
    // Six keys go down but four presses arrive: Print Screen and the left Windows key give no
    // event.
    EXPECT_THAT(Drain(KbGetEvent), ElementsAre(30, 205, 156, 58, 30 + 0x100));
    // Pad codes start above 256 in this queue, so a release is marked with 0x1000 instead of the
    // keyboard's 0x100.
    EXPECT_THAT(Drain(InputGetEvent), ElementsAre(30, 205, 156, 58, 30 + 0x1000));
    EXPECT_TRUE(kbHeld[205]);
    EXPECT_FALSE(kbHeld[30]);

    // The release mark of 256 is ignored when a key is named.
    EXPECT_EQ(KbKeyName(256 + 30), "A");
    EXPECT_EQ(KbKeyName(181), "Pad /");
    EXPECT_EQ(KbKeyName(202), "");
}

TEST_F(Devices, PauseOnlyFlipsItsToggle) {
    KeyDown(KEY_PAUSE);
    EXPECT_TRUE(kbPauseToggle);
    KeyUp(KEY_PAUSE);
    EXPECT_FALSE(kbPauseToggle);
    EXPECT_EQ(KbGetEvent(), 0);
    EXPECT_EQ(InputGetEvent(), 0);
}

TEST_F(Devices, RehookingCatchesUpOnKeysReleasedMeanwhile) {
    KeyDown(KEY_A);
    // Throws away the press of A but leaves it held, so its release is still owed.
    InputFlushAll();
    KbUnhook();
    // B goes down while unhooked and is up again at the rehook, so it leaves no event at all.
    KeyDown(KEY_B);
    KbRehook();  // by now the library has neither held
    InputResyncState();
    EXPECT_THAT(Drain(KbGetEvent), ElementsAre(kScanA + kDeviceRelease));
    EXPECT_THAT(Drain(InputGetEvent), ElementsAre(kScanA + kInputRelease));
    EXPECT_FALSE(InputIsHeld(kScanA));
}

TEST_F(Devices, FourPadsOfSixteenButtonsReportTheirChanges) {
    joy[0].stick[0].axis[1].d1 = joy[0].stick[0].axis[0].d2 = TRUE;  // up and right
    joy[0].button[16].b = joy[1].button[2].b = joy[4].button[0].b = TRUE;
    PadPoll();
    PadPoll();
    joy[1].button[2].b = FALSE;
    PadPoll();
    // Up is 1 and right is 4. Button b of pad p is 32 * p + 5 + b, so button 2 of pad 1 is 39. The
    // 17th button and the fifth pad report nothing, and the second poll repeats nothing.
    EXPECT_THAT(Drain(PadGetEvent), ElementsAre(1, 4, 39, 39 + 0x100));
    EXPECT_THAT(Drain(InputGetEvent), ElementsAre(257, 260, 295, 295 + 0x1000));
}

TEST_F(Devices, ACodeHeldOnKeyboardAndPadIsPressedAndReleasedOnce) {
    InputRemap table = InputIdentityRemap();
    // Code 7 is button 2 of the first pad, so key and button now share one code.
    table[256 + 7] = kScanA;
    InputSetRemap(table);

    KeyDown(KEY_A);
    joy[0].button[2].b = TRUE;
    PadPoll();
    // The pad still holds the code, so letting go of the key must not release it.
    KeyUp(KEY_A);
    EXPECT_THAT(Drain(InputGetEvent), ElementsAre(kScanA));
    joy[0].button[2].b = FALSE;
    PadPoll();
    EXPECT_THAT(Drain(InputGetEvent), ElementsAre(kScanA + kInputRelease));
}

class Buttons : public Devices {
protected:
    std::vector<int> Events() {
        return Drain([this] { return BtnPop(queue); });
    }

    // The position in the set is the button number, so with the fighter facing right, Right is 2,
    // Left is 4 and A is 5.
    const KeySet keys{0, kKeyUp, kKeyRight, kKeyDown, kKeyLeft, kScanA};
    BtnQueue queue;
};

TEST_F(Buttons, TurningRoundChangesWhatAHeldDirectionMeans) {
    BtnFeedInputCode(keys, queue, kKeyLeft);
    BtnFeedInputCode(keys, queue, kKeyEsc);
    BtnSetFacing(queue, true);
    // Held Left turns from button 4 into 2, so 4 is released and 2 pressed. 0x10 marks a release,
    // and 0x20 a change that comes from turning or syncing. Esc is not in the set and adds
    // nothing.
    EXPECT_THAT(Events(), ElementsAre(4, 4 + 0x30, 2 + 0x20));

    BtnFeedInputCode(keys, queue, kKeyRight);
    BtnSetFacing(queue, false);  // both are held
    BtnFeedInputCode(keys, queue, kKeyRight + kInputRelease);
    // With both directions held, turning swaps two held buttons and needs no event. Right then
    // counts as 2 when it is let go.
    EXPECT_THAT(Events(), ElementsAre(4, 2 + 0x10));
}

TEST_F(Buttons, FollowTheDevicesAndLetGoWhenFacingLeft) {
    BtnSetFacing(queue, true);
    BtnPush(queue, kBtnA);
    KeyDown(KEY_RIGHT);
    BtnSyncHeld(queue, keys);
    BtnReleaseAll(queue);
    // A was pushed by hand and is not held on any device, so the sync releases it. The direction
    // it picked up is left for BtnReleaseAll.
    EXPECT_THAT(Events(), ElementsAre(5, 4 + 0x20, 5 + 0x30, 4 + 0x10));
    EXPECT_THAT(queue.held, testing::Each(false));
}

TEST_F(Buttons, AFullQueueKeepsTheNewest) {
    for (int i = 0; i < 35; ++i) BtnPush(queue, 1 + i % 12);
    const std::vector<int> events = Events();
    ASSERT_EQ(events.size(), 29U);
    // Of pushes 0 to 34 the last 29 remain, starting with push 6, which is button 1 + 6 % 12 = 7.
    EXPECT_EQ(events.front(), 7);
}

TEST(Menus, KnowTheButtonAndThePlayerOfAPress) {
    std::array<KeySet, 2> sets{};
    sets[1][kBtnStart] = 81;
    EXPECT_EQ(BtnMenuMask(81, sets).buttons, 1 << 10);
    EXPECT_EQ(BtnMenuMask(81, sets).player, 1);
    EXPECT_EQ(BtnMenuMask(81 + kInputRelease, sets).buttons, 0);
    // The unset keys are 0 as well, so code 0 must not be taken for a press of them.
    EXPECT_EQ(BtnMenuMask(0, sets).buttons, 0);
}

}  // namespace
