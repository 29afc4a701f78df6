/*
 * Plays a tracker module by letting a PcmFeeder's thread draw samples from its decoder. The feeder
 * is the whole playing state: without one, pausing and resuming do nothing. The volume is kept
 * apart from it, so that it carries over to the next module.
 */
#include "lib/sound/mod_player.h"

#include <algorithm>

#include "lib/sound/pcm_feeder.h"
#include "lib/sound/sound.h"
#include "platform/module_decoder.h"

namespace {

bool installed = false;
int moduleVolume = kMaxVolume;
std::unique_ptr<PcmFeeder> feeder;

}  // namespace

bool ModPlayerInstall(int voices) {
    installed = voices > 0 && SndCanPlay();
    return installed;
}

void ModPlayerRemove() {
    ModPlayerStop();
    installed = false;
}

std::shared_ptr<ModuleDecoder> ModPlayerLoad(std::string_view path) {
    auto stream = installed ? StreamOpenFile(path) : std::nullopt;
    return stream ? ModuleDecoder::Open(StreamReadRest(*stream)) : nullptr;
}

void ModPlayerPlay(const std::shared_ptr<ModuleDecoder>& module, bool loop) {
    if (!installed) return;
    ModPlayerStop();
    // The old feeder's thread may be reading this same module, so it has to be gone before the
    // restart.
    module->Restart(loop);
    // The captured pointer keeps the module alive for as long as the feeder has its source.
    const auto render = [module](std::span<int16_t> block) {
        return module->Read(PcmFeeder::kFormat.rate, block);
    };
    feeder = PcmFeeder::Start(render, moduleVolume);
}

void ModPlayerStop() { feeder.reset(); }

void ModPlayerPause() {
    if (feeder) feeder->Pause(true);
}

void ModPlayerResume() {
    if (feeder) feeder->Pause(false);
}

void ModPlayerSetVolume(int volume) {
    if (installed) moduleVolume = std::clamp(volume, 0, kMaxVolume);
    if (feeder) feeder->SetVolume(moduleVolume);
}
