// Turns a tracker module into sound. One thread may use a decoder at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct openmpt_module;

class ModuleDecoder {
public:
    // Null when the bytes are no module.
    static std::unique_ptr<ModuleDecoder> Open(std::span<const uint8_t> file);

    void Restart(bool loop);

    // Fills `stereo` with pairs of values and returns how many values it wrote, 0 at the end.
    size_t Read(int rate, std::span<int16_t> stereo);

private:
    std::shared_ptr<openmpt_module> module_;
};
