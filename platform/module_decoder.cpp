/*
 * Wraps a libopenmpt module, which itself keeps the playing position from one Read to the next.
 */
#include "platform/module_decoder.h"

#include <libopenmpt/libopenmpt.h>

std::unique_ptr<ModuleDecoder> ModuleDecoder::Open(std::span<const uint8_t> file) {
    openmpt_module* module = openmpt_module_create_from_memory2(
        file.data(), file.size(), openmpt_log_func_silent, nullptr, openmpt_error_func_ignore,
        nullptr, nullptr, nullptr, nullptr);
    if (!module) return nullptr;

    auto decoder = std::make_unique<ModuleDecoder>();
    // Pairing the handle with its destroy function here lets the header leave the type incomplete.
    decoder->module_.reset(module, openmpt_module_destroy);
    return decoder;
}

void ModuleDecoder::Restart(bool loop) {
    constexpr int kForEver = -1;
    openmpt_module_set_repeat_count(module_.get(), loop ? kForEver : 0);
    openmpt_module_set_position_seconds(module_.get(), 0);
}

size_t ModuleDecoder::Read(int rate, std::span<int16_t> stereo) {
    // The library counts frames, the caller values: a span of 4096 asks for 2048 frames, and 2048
    // rendered return 4096.
    return 2 * openmpt_module_read_interleaved_stereo(module_.get(), rate, stereo.size() / 2,
                                                      stereo.data());
}
