/*
 * Prints a message to standard error and, if that is no terminal, shows it in a bare Xlib window
 * with an OK button. MessageBoxShow opens the display, runs a Dialog on it and closes it again.
 * The Dialog wraps the text first, because the lines decide the window's size and the button's
 * place, and then handles events until one dismisses it.
 */
#include "platform/message_box.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr size_t kMostColumns = 100;
constexpr size_t kMostLines = 50;
constexpr size_t kTabColumns = 24;
constexpr int kMargin = 16;
constexpr int kButtonWidth = 72;
constexpr int kButtonHeight = 24;

std::vector<std::string> WrapLines(std::string_view text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        // Breaking only when another character arrives means that a newline after exactly 100
        // bytes ends the line once, not twice.
        if (c == '\n' || lines.back().size() >= kMostColumns) lines.emplace_back();
        if (c == '\t') {
            // Pads to the next multiple of 24: at column 30, 18 spaces lead to 48. A tab at 96
            // takes the line to 120, past the limit, and the next character starts a new one.
            lines.back().append(kTabColumns - lines.back().size() % kTabColumns, ' ');
        } else if (c != '\n') {
            lines.back() += c;
        }
    }
    // Cuts what is over the limit and then trailing blank lines, but leaves one line even for
    // empty text.
    while (lines.size() > kMostLines || (lines.size() > 1 && lines.back().empty()))
        lines.pop_back();
    return lines;
}

class Dialog {
public:
    Dialog(Display* display, const std::string& title, std::string_view text)
        : display_(display),
          pen_(DefaultGC(display, DefaultScreen(display))),
          font_(XQueryFont(display, XGContextFromGC(pen_))),
          closeRequest_(XInternAtom(display, "WM_DELETE_WINDOW", False)),
          lines_(WrapLines(text)) {
        int width = 3 * kButtonWidth;
        for (const std::string& line : lines_) width = std::max(width, TextWidth(line));
        width += 2 * kMargin;
        buttonX_ = (width - kButtonWidth) / 2;
        // One margin above the text and one below it: two lines of height 15 put the button at 62.
        buttonY_ = 2 * kMargin + static_cast<int>(lines_.size()) * LineHeight();
        OpenWindow(title, width, buttonY_ + kButtonHeight + kMargin);
    }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    // The font belongs to the GC, so only its description is freed. The window lasts until the
    // display is closed.
    ~Dialog() { XFreeFontInfo(nullptr, font_, 1); }

    void WaitUntilDismissed() {
        XEvent event;
        do {
            XNextEvent(display_, &event);
            // The server need not keep the window's contents, so an Expose draws all of it again.
            if (event.type == Expose) Draw();
        } while (!Dismisses(event));
    }

private:
    int LineHeight() const { return font_->ascent + font_->descent + 2; }

    int TextWidth(std::string_view text) const {
        return XTextWidth(font_, text.data(), static_cast<int>(text.size()));
    }

    void OpenWindow(const std::string& title, int width, int height) {
        const int screen = DefaultScreen(display_);
        window_ = XCreateSimpleWindow(
            display_, RootWindow(display_, screen), (DisplayWidth(display_, screen) - width) / 2,
            (DisplayHeight(display_, screen) - height) / 2, width, height, 1,
            BlackPixel(display_, screen), WhitePixel(display_, screen));
        XSetForeground(display_, pen_, BlackPixel(display_, screen));
        XStoreName(display_, window_, title.c_str());
        // With this the close button sends a ClientMessage; without it the window manager may cut
        // the connection.
        XSetWMProtocols(display_, window_, &closeRequest_, 1);
        // Selected before the window is mapped, or the first Expose could be missed.
        XSelectInput(display_, window_, ExposureMask | KeyPressMask | ButtonPressMask);
        XMapRaised(display_, window_);
    }

    void DrawText(int x, int top, std::string_view text) {
        XDrawString(display_, window_, pen_, x, top + font_->ascent, text.data(),
                    static_cast<int>(text.size()));
    }

    void Draw() {
        int top = kMargin;
        for (const std::string& line : lines_) {
            DrawText(kMargin, top, line);
            top += LineHeight();
        }
        XDrawRectangle(display_, window_, pen_, buttonX_, buttonY_, kButtonWidth, kButtonHeight);
        DrawText(buttonX_ + (kButtonWidth - TextWidth("OK")) / 2,
                 buttonY_ + (kButtonHeight - LineHeight()) / 2 + 2, "OK");
    }

    bool Dismisses(XEvent& event) const {
        switch (event.type) {
            case KeyPress: {
                const KeySym key = XLookupKeysym(&event.xkey, 0);
                return key == XK_Return || key == XK_KP_Enter || key == XK_Escape ||
                       key == XK_space;
            }
            case ButtonPress: {
                const int x = event.xbutton.x - buttonX_;
                const int y = event.xbutton.y - buttonY_;
                // The outline from XDrawRectangle reaches one pixel beyond the width and height,
                // hence the <=.
                return x >= 0 && x <= kButtonWidth && y >= 0 && y <= kButtonHeight;
            }
            case ClientMessage: return static_cast<Atom>(event.xclient.data.l[0]) == closeRequest_;
            default: return false;
        }
    }

    Display* display_;
    GC pen_;
    XFontStruct* font_;
    Atom closeRequest_;
    std::vector<std::string> lines_;
    Window window_ = 0;
    int buttonX_ = 0;
    int buttonY_ = 0;
};

}  // namespace

void MessageBoxShow(std::string_view title, std::string_view text) {
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n%s\n", std::string(title).c_str(), std::string(text).c_str());
    if (isatty(STDERR_FILENO) || std::getenv("ZARVO_NO_DIALOG")) return;

    if (Display* display = XOpenDisplay(nullptr)) {
        // The temporary is destroyed at the end of this statement, while the display it uses is
        // still open.
        Dialog(display, std::string(title), text).WaitUntilDismissed();
        XCloseDisplay(display);
    }
}
