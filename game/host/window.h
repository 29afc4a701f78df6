// The game's window: its mode, Alt+Enter, the focus and the close button.
#pragma once

// Sets the configured video mode.
bool WindowOpen();

// Switches between window and full screen when the key event is Enter with Alt held. The Enter is
// then withheld from the game.
void GfxCheckAltEnter(int& keyEvent);

// From now on the focus and the close button are followed. Keys are ignored without the focus.
void GameInstallSwitchCallbacks();
void GameRemoveSwitchCallbacks();

bool WindowHasFocus();

// Sleeps until the window has the focus or is closed.
void WindowWaitForFocus();

// Stays true once the close button was pressed: start nothing new, and return to the shut-down.
bool WindowCloseRequested();
