/*
 * Plays the user of a desktop from outside the game. Keys and the pointer go through the xdotool
 * program, while the focus, the close button and the picture use a short X connection of their
 * own. Each of those looks the game's windows up again, so no window id outlives a call.
 */
#include "tests/support/desktop.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The arguments pass through a shell unquoted. A failed command fails the test but does not stop
// it.
void Xdotool(const std::string& arguments) {
    EXPECT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

// The game cannot change its windows while one of these is open.
struct Connection {
    // The display member is opened before this body runs. Grabbing the server keeps the window
    // tree still between one query and the next.
    Connection() {
        if (!display) std::abort();
        XGrabServer(display);
    }
    Connection(const Connection&) = delete;
    // Closing the connection also ends the grab, so a Connection should live no longer than one
    // operation.
    ~Connection() { XCloseDisplay(display); }

    // The topmost one that is on the screen.
    Window VisibleChild(Window parent) const {
        // Passing None through lets Picture return None when there is no frame.
        if (parent == None) return None;
        Window unused = None, found = None, *children = nullptr;
        unsigned count = 0;
        XQueryTree(display, parent, &unused, &unused, &children, &count);
        // XQueryTree lists children from bottom to top, so the last viewable one is the topmost.
        for (unsigned i = 0; i < count; ++i) {
            if (Attributes(children[i]).map_state == IsViewable) found = children[i];
        }
        XFree(children);
        return found;
    }

    XWindowAttributes Attributes(Window window) const {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        return attributes;
    }

    // The game's picture is a window inside the one that a window manager would see.
    Window Frame() const { return VisibleChild(DefaultRootWindow(display)); }
    Window Picture() const { return VisibleChild(Frame()); }

    Display* display = XOpenDisplay(nullptr);
};

}  // namespace

bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 180s;
    // The condition is tested before the clock, so one that already holds returns at once. The
    // limit is three minutes, checked between tries.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Without a window manager, keys go to the window under the pointer.
Desktop::Desktop() { Xdotool("mousemove 200 150"); }

void Desktop::Press(const std::string& keys) { Xdotool("key --delay 50 " + keys); }
void Desktop::Hold(const std::string& keys) { Xdotool("keydown " + keys); }
void Desktop::Release(const std::string& keys) { Xdotool("keyup " + keys); }

void Desktop::SetFocus(bool onTheGame) {
    const Connection x;
    // With the focus on None, the X server discards key presses until a new focus is set.
    XSetInputFocus(x.display, onTheGame ? x.Picture() : None, RevertToPointerRoot, CurrentTime);
}

void Desktop::ClickCloseButton() {
    const Connection x;
    XEvent event{};
    // This is the message a window manager sends for its close button: WM_PROTOCOLS carrying
    // WM_DELETE_WINDOW. It asks the program to close and does not destroy the window.
    event.xclient.type = ClientMessage;
    event.xclient.window = x.Frame();
    event.xclient.message_type = XInternAtom(x.display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(x.display, "WM_DELETE_WINDOW", False));
    ASSERT_NE(event.xclient.window, Window{None}) << "there is no window to close";
    // The event leaves at the latest when the connection closes, which flushes pending requests.
    XSendEvent(x.display, event.xclient.window, False, NoEventMask, &event);
}

WindowPicture Desktop::Capture() {
    const Connection x;
    const Window window = x.Picture();
    if (window == None) return {};
    const XWindowAttributes place = x.Attributes(window);
    WindowPicture picture{{place.x, place.y}, {place.width, place.height}};
    XImage* image =
        XGetImage(x.display, window, 0, 0, place.width, place.height, AllPlanes, ZPixmap);
    picture.pixels.reserve(place.width * place.height);
    for (int row = 0; row < place.height; ++row) {
        for (int column = 0; column < place.width; ++column) {
            // Pixels go in row by row from the top, the order that WindowPicture::At expects. The
            // mask drops whatever lies above the 24 colour bits.
            picture.pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
        }
    }
    XDestroyImage(image);
    return picture;
}
