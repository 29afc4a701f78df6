// The player of tracker modules, which plays one at a time.
#pragma once

#include <memory>
#include <string_view>

class ModuleDecoder;

// Until this has succeeded the others do nothing. Modules are mixed down to one voice, so any
// positive number of voices serves.
bool ModPlayerInstall(int voices);
void ModPlayerRemove();

// Null when the file is missing or is no module.
std::shared_ptr<ModuleDecoder> ModPlayerLoad(std::string_view path);

// From the beginning. The player shares the module until it is stopped or replaced.
void ModPlayerPlay(const std::shared_ptr<ModuleDecoder>& module, bool loop);
void ModPlayerStop();
void ModPlayerPause();
void ModPlayerResume();

void ModPlayerSetVolume(int volume);
