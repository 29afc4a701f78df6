// A private X desktop, and a user who sits at it: real key presses, the focus, the close button,
// and a look at the game's window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lib/base/numeric.h"
#include "tests/support/virtual_display.h"

struct WindowPicture {
    Vec2i position;  // on the desktop
    Vec2i size;
    std::vector<uint32_t> pixels;  // 0xRRGGBB

    uint32_t At(int x, int y) const { return pixels.at(y * size.x + x); }
};

// Polls the condition. False when it has not come true in a time that only a fault explains.
bool Eventually(const std::function<bool()>& condition);

class Desktop {
public:
    Desktop();

    // Each takes xdotool's key names, separated by blanks: "Down Down Return", "alt+Return".
    void Press(const std::string& keys);
    void Hold(const std::string& keys);
    void Release(const std::string& keys);

    void SetFocus(bool onTheGame);
    void ClickCloseButton();

    // Empty while the game shows no window.
    WindowPicture Capture();

private:
    VirtualDisplay display_{"800x600x24"};
};
