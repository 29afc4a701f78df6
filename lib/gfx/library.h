// Allegro, the game library under the window, the clock, the input and the sound.
#pragma once

// False when there is no display.
bool LibraryStart(const char* windowTitle);

// Also harmless when it never started.
void LibraryExit();

// Called on the library's input thread.
struct WindowCallbacks {
    void (*focusLost)();
    void (*focusGained)();
    void (*closeButton)();
};

// They outlast changes of the video mode.
void LibraryWatchWindow(const WindowCallbacks& callbacks);
void LibraryUnwatchFocus(const WindowCallbacks& callbacks);
