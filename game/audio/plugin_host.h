// Plays music through the registered plug-ins, of which one is loaded at a time. The PluginMusic
// operations do nothing before PluginMusicInit. Main thread only.
#pragma once

#include <string_view>

// Opens each plug-in's own settings. Failure sets the library error text.
bool PluginConfigureAll();

void PluginMusicInit();

// Also forgets the registered plug-ins.
void PluginMusicShutdown();

// The plug-in starts decoding at once, and is heard from the next poll on.
bool PluginMusicPlay(std::string_view fileName, bool loop);
void PluginMusicStop();

// Once a frame: starts the output, and restarts a looping file that has ended.
void PluginMusicPoll();

void PluginMusicPause();
void PluginMusicResume();
void PluginMusicSetVolume(int volume);
int PluginMusicGetVolume();
