// The display and the keyboard against a real X server.
#include "game/host/window.h"

#include <gmock/gmock.h>

#include <thread>

#include "game/host/controls.h"
#include "game/host/frame.h"
#include "game/world/game_vars.h"
#include "lib/gfx/filters.h"
#include "lib/gfx/library.h"
#include "lib/gfx/video.h"
#include "lib/input/button_queue.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"
#include "lib/input/timer.h"
#include "platform/video_drivers.h"
#include "tests/support/desktop.h"
#include "tests/support/temp_folder.h"

namespace {

// The page's pixel that belongs at a place in the window.
using Layout = std::function<Rgb565(int x, int y)>;

// Drops the screen's 8 bits per channel to the page's 16-bit colour, so that one exact comparison
// serves at each colour depth.
Rgb565 FromScreen(uint32_t pixel) {
    return Rgb565FromBytes(pixel >> 16, pixel >> 8 & 0xFF, pixel & 0xFF);
}

class GameWindow : public testing::Test, public Desktop {
protected:
    // The settings follow GameAllocVars because they are written through game. No window opens
    // here: a test first changes size, depth or blit mode, then calls Open.
    void SetUp() override {
        ASSERT_TRUE(LibraryStart("test"));
        GameAllocVars();
        game->screenWidth = 640;
        game->screenHeight = 480;
        game->colorDepth = 32;
        game->gfxDriver = kVideoDriverWindow;
        ASSERT_TRUE(TimerInstall(180) && KbInstall() && InputInit());
        GameInstallSwitchCallbacks();
    }
    // Text mode comes first, while the game's variables and the library still exist; the rest
    // undoes SetUp in reverse.
    void TearDown() override {
        GfxSetTextMode();
        GameFreeVars();
        LibraryExit();
    }

    // A test may call this again after changing settings, without closing anything first. A failed
    // ASSERT_TRUE leaves this function, not the test that called it.
    static void Open() {
        ASSERT_TRUE(WindowOpen() && GameInitVars());
        FrameOpenScreen(Detail::Plain);
    }

    // No two neighbours are alike, and no two calls draw the same.
    void Paint() {
        // The low 16 bits step by an odd number, so they take all 65536 values before one repeats:
        // 40503, then 81006 - 65536 = 15470. A 320x240 page is 76800 steps, 11264 past a full
        // cycle, so the next page differs at every pixel.
        for (Rgb565& pixel : VBufCurrent().pixels) pixel = static_cast<Rgb565>(noise_ += 40503);
    }

    // Takes a new picture on each try, since the X server may show a presented page late. One
    // wrong pixel fails the try, not the test.
    bool Shows(const Layout& expected) {
        return Eventually([&] {
            const WindowPicture picture = Capture();
            // A window not yet at its new size counts as a failed try, and the loops below then
            // stay within the size the layout expects.
            if (picture.size != Vec2i{game->screenWidth, game->screenHeight}) return false;
            for (int y = 0; y < picture.size.y; ++y) {
                for (int x = 0; x < picture.size.x; ++x) {
                    if (FromScreen(picture.At(x, y)) != expected(x, y)) return false;
                }
            }
            return true;
        });
    }

    // The layout reads the page when Shows calls it, after Paint, so it expects the new noise and
    // a stale picture cannot pass.
    bool PresentsAs(const Layout& expected) {
        Paint();
        DisplayPresent();
        return Shows(expected);
    }

    // Layouts may ask for places outside the page, as Centred does with (-160, -120) for the
    // window's corner. Those are the black border.
    static Rgb565 Small(int x, int y) {
        const bool inside = x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
        return inside ? game->screenPage->Row(y)[x] : kBlack;
    }
    // The margins are (640 - 320) / 2 = 160 and (480 - 240) / 2 = 120, so this fits only the
    // 640x480 window.
    static Rgb565 Centred(int x, int y) { return Small(x - 160, y - 120); }
    static Rgb565 Doubled(int x, int y) { return Small(x / 2, y / 2); }

    TempFolder folder;

private:
    unsigned noise_ = 0;
};

TEST_F(GameWindow, ShowsThePageCentredOrStretchedAtEachDepthWithOrWithoutFlipping) {
    for (const int depth : {16, 24, 32}) {
        for (const int blitMode : {0, 1}) {
            SCOPED_TRACE(Format("depth %i, blit mode %i", depth, blitMode));
            game->colorDepth = depth;
            game->blitMode = blitMode;
            Open();
            // Depth and blit mode are set before Open, but stretch changes with the window already
            // open and must take effect at the next present.
            game->stretch = false;
            ASSERT_TRUE(PresentsAs(Centred));
            // Presents a second, different page, so that a display which updates just once, or
            // shows an old buffer, fails.
            ASSERT_TRUE(PresentsAs(Centred));
            game->stretch = true;
            ASSERT_TRUE(PresentsAs(Doubled));
        }
    }
}

TEST_F(GameWindow, CropsOrShrinksAPageThatIsTooLarge) {
    game->screenWidth = 300;
    game->screenHeight = 201;
    Open();
    // The crop is centred: (320 - 300) / 2 = 10 columns go on each side. Of the 39 surplus rows,
    // 20 go above and 19 below.
    ASSERT_TRUE(PresentsAs([](int x, int y) { return Small(x + 10, y + 20); }));
    game->stretch = true;
    // Shrinking keeps both edges: column 299 shows page column 319 and row 200 shows page row 239,
    // which is why the divisors are one less than the window's size.
    EXPECT_TRUE(PresentsAs([](int x, int y) {
        return Small(UtilRound(x * 319 / 299.0F), UtilRound(y * 239 / 200.0F));
    }));
}

TEST_F(GameWindow, FiltersTheSmallPageAndShowsTheLargeOneAsDrawn) {
    for (const auto filter :
         {GfxFilterEdge, GfxFilterBlend, GfxFilterScanline, GfxFilterPixelDouble}) {
        // The list above must stay in the order of the doubleRes values, as each filter is paired
        // with the next value.
        ++game->doubleRes;
        for (const int depth : {16, 32}) {
            SCOPED_TRACE(Format("doubleres %i, depth %i", game->doubleRes, depth));
            game->colorDepth = depth;
            Open();
            Paint();
            for (int y = 0; y < 99; ++y) game->screenPage->Row(y)[y] = kWhite;  // an edge to smooth
            Page expected(640, 480);
            // Calling the filter directly gives the expected picture, so this checks the display's
            // choice and use of a filter, not the filter's own output.
            filter(*game->screenPage, expected);
            DisplayPresent();
            ASSERT_TRUE(Shows([&](int x, int y) { return expected.Row(y)[x]; }));
        }
    }

    DisplaySelectPage(Detail::Fine);
    Paint();
    // A copy taken before presenting, so a present that altered the page itself would show up. The
    // last filter is still selected here and must leave this page alone.
    const Page drawn = VBufCurrent();
    DisplayPresent();
    EXPECT_TRUE(Shows([&](int x, int y) { return drawn.Row(y)[x]; }));
}

TEST_F(GameWindow, AltEnterGoesToTheFullScreenAndBackUnseenByTheGame) {
    game->blitMode = 1;
    Open();
    // The first pass enters the full screen, where the picture sits centred on 800x600: (800 -
    // 640) / 2 = 80 and (600 - 480) / 2 = 60. The second returns to a window at the corner.
    for (const Vec2i position : {Vec2i{80, 60}, Vec2i{0, 0}}) {
        const int driver = GfxCurrentMode().driver;
        Press("alt+Return");
        FrameRun(
            [&](const FrameInput& input) {
                EXPECT_NE(input.key, kKeyEnter);
                EXPECT_EQ(input.menu.buttons, 0);
                // Runs frames until the driver changes, so the checks above cover the frames in
                // which the key press could leak through.
                return GfxCurrentMode().driver == driver;
            },
            [] {});
        ASSERT_TRUE(PresentsAs(Centred));
        EXPECT_EQ(Capture().position, position);
    }
}

TEST_F(GameWindow, ScreenshotsTakeFreeNamesAndKeepTheirColours) {
    game->colorDepth = 16;
    Open();
    WriteFile("ZARVO0.PCX", "older");
    // The link's target does not exist, so a check that follows links would take the name for
    // free. With 0 taken in capitals and 1 by the link, the shot must become zarvo2.pcx.
    std::filesystem::create_symlink("elsewhere", "zarvo1.pcx");
    Paint();
    Press("F12");
    FrameRun([](const FrameInput& input) { return input.key != kKeyF12; }, [] {});

    ASSERT_EQ(std::system("convert zarvo2.pcx -depth 8 rgb:shot"), 0);
    const std::string bytes = ReadFile("shot");
    std::vector<Rgb565> pixels;
    for (size_t i = 0; i + 2 < bytes.size(); i += 3) {
        // The raw file holds three bytes a pixel. The masks undo the sign of char: 0xF8 may read
        // as -8, and & 0xFF makes it 248.
        pixels.push_back(
            Rgb565FromBytes(bytes[i] & 0xFF, bytes[i + 1] & 0xFF, bytes[i + 2] & 0xFF));
    }
    EXPECT_TRUE(pixels == game->screenPage->pixels);
}

TEST_F(GameWindow, RealKeysReachAButtonQueue) {
    // A key's place in this set is the event expected from it, 1 to 6. The queue below is fed with
    // the default set instead, so the keys get through by way of GameRemapKeys.
    game->keySets[kKeyboardKeys] = {0, kKeyLeftShift, kKeyRightCtrl, 72, 156, 58, 30};
    Open();
    ASSERT_TRUE(GameRemapKeys());
    Hold("Shift_L 105 KP_Up KP_Enter Caps_Lock a");  // by name, xdotool adds the left Ctrl to 105
    Release("a");

    BtnQueue queue;
    std::vector<int> events;
    // Each try feeds one input event and pops at most one button, 0 meaning none. The result is
    // ignored because a timeout leaves a list that fails the check below.
    Eventually([&] {
        BtnFeedInputCode(kDefaultKeySets[0], queue, InputGetEvent());
        if (const int event = BtnPop(queue)) events.push_back(event);
        return !events.empty() && (events.back() & kBtnRelease);
    });
    EXPECT_THAT(events, testing::ElementsAre(1, 2, 3, 4, 5, 6, 6 + kBtnRelease));
}

TEST_F(GameWindow, TheGameCanWaitForTheFocusAndStillBeClosed) {
    game->pauseOnDefocus = true;
    Open();
    SetFocus(false);
    // Without this wait FrameRun could start with the focus still held and run more than the two
    // frames expected.
    ASSERT_TRUE(Eventually([] { return !WindowHasFocus(); }));

    std::atomic<int> frames = 0;
    int lastKey = 0;
    // FrameRun blocks this thread, so another one plays the user. It is declared after the
    // variables it uses and therefore joins before they are destroyed.
    const std::jthread user([&] {
        const int start = timerTicks;
        // Waiting 60 more ticks gives a game that failed to pause the time to run a third frame.
        Eventually([&] { return frames >= 2 && timerTicks > start + 60; });
        EXPECT_EQ(frames, 2);  // the second lets the music notice
        SetFocus(true);
        Eventually([&] { return frames > 5; });
        SetFocus(false);
        // The close must reach a game that is already waiting without the focus.
        Eventually([] { return !WindowHasFocus(); });
        ClickCloseButton();
    });
    // The callback returns the raised count, which is never zero here, so the loop ends through
    // the close button, which arrives as Esc.
    FrameRun([&](const FrameInput& input) { return lastKey = input.key, ++frames; }, [] {});
    EXPECT_GT(frames, 5);
    EXPECT_EQ(lastKey, kKeyEsc);
}

}  // namespace
