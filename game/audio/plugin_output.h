// The output module that music plug-ins decode into, and the host's controls over it. All of it may
// be called from any thread.
#pragma once

#include "platform/music_plugin.h"

OutModule& OutModGet();

// Lets the stream be heard, now or when the plug-in opens it, until the output is closed.
void OutModStart();

// A looping file counts as ended while some of it is still buffered, to be restarted in time.
void OutModSetLooping(bool looping);

// While set, closing the output does nothing, so that what is buffered plays through a restart.
void OutModHoldOpen(bool held);

// The volume of this and of later streams, clamped to 0..255.
void OutModSetMusicVolume(int volume);
int OutModGetMusicVolume();
