/*
 * Starts and stops Allegro on the X Window System, and passes its focus and close-button events to
 * plain function pointers.
 */
#include "lib/gfx/library.h"

#include <allegro.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

bool LibraryStart(const char* windowTitle) {
    if (install_allegro(SYSTEM_XWINDOWS, &errno, std::atexit) != 0) return false;

    // Allegro would shut itself down inside its handler, under the feet of the music's threads.
    for (const int request : {SIGINT, SIGTERM, SIGQUIT}) std::signal(request, SIG_DFL);
    set_window_title(windowTitle);
    return true;
}

void LibraryExit() {
    // system_driver is null unless Allegro is installed, which covers both a failed start and an
    // earlier exit.
    if (system_driver) allegro_exit();
}

void LibraryWatchWindow(const WindowCallbacks& callbacks) {
    set_display_switch_callback(SWITCH_OUT, callbacks.focusLost);
    set_display_switch_callback(SWITCH_IN, callbacks.focusGained);
    set_close_button_callback(callbacks.closeButton);
}

// Allegro finds callbacks by address, so these must be the pointers given to LibraryWatchWindow.
void LibraryUnwatchFocus(const WindowCallbacks& callbacks) {
    remove_display_switch_callback(callbacks.focusLost);
    remove_display_switch_callback(callbacks.focusGained);
}
