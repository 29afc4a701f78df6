// A sound card whose output is a file, so that a test hears what Allegro really mixes. The mixer
// runs faster than real time there. Also makes an empty folder the current one.
#pragma once

#include <allegro.h>

#include <algorithm>
#include <chrono>
#include <complex>
#include <functional>
#include <numbers>
#include <optional>
#include <thread>
#include <vector>

#include "lib/sound/sound.h"
#include "tests/support/temp_folder.h"
#include "tests/support/virtual_display.h"

// A stretch of the output. Levels are the amplitudes of sine waves, full scale being 1.
struct Heard {
    static constexpr int kRate = 44100;

    std::vector<double> left;
    std::vector<double> right;

    static double LevelOf(const std::vector<double>& side) {
        double energy = 0;
        for (const double value : side) energy += value * value;
        return std::sqrt(2 * energy / static_cast<double>(side.size()));
    }

    bool IsSilent() const { return LevelOf(left) + LevelOf(right) < 0.0005; }

    // Whether that pitch is most of what the louder side holds.
    bool IsTone(double hertz) const {
        const auto& side = LevelOf(left) > LevelOf(right) ? left : right;
        std::complex<double> sum;
        for (int i = 0; i < std::ssize(side); ++i) {
            sum += side[i] * std::polar(1.0, 2 * std::numbers::pi * hertz * i / kRate);
        }
        const double level = 2 * std::abs(sum) / static_cast<double>(side.size());
        return !IsSilent() && level > 0.7 * LevelOf(side);
    }
};

class Speakers {
public:
    Speakers() {
        WriteFile(
            "alsa.conf",
            "pcm.!default { type file; slave.pcm { type null }; format raw; file output.raw }");
        WriteFile("output.raw", "");
        output_.open("output.raw", std::ios::binary);
        setenv("ALSA_CONFIG_PATH", (folder_.Path() / "alsa.conf").c_str(), 1);
        // Allegro's sound drivers come with its X11 system driver.
        if (allegro_init() != 0) std::abort();
    }
    ~Speakers() {
        SndRemove();
        allegro_exit();
    }

    // Runs whenever the test has to wait for more output, as a game's frame would.
    std::function<void()> whileWaiting = [] {};

    // The next twentieth of a second; nothing is skipped.
    Heard Listen() {
        std::vector<uint16_t> values(Heard::kRate / 20 * 2);
        const size_t size = values.size() * sizeof values[0];
        while (std::filesystem::file_size("output.raw") < position_ + size) {
            whileWaiting();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        output_.read(reinterpret_cast<char*>(values.data()), static_cast<std::streamsize>(size));
        position_ += size;

        Heard heard;
        for (size_t i = 0; i < values.size(); ++i) {
            (i % 2 ? heard.right : heard.left).push_back((values[i] - 32768) / 32768.0);
        }
        return heard;
    }

    // Listens until the pitch comes, and gives the stretch after that, which is full of it.
    std::optional<Heard> AwaitTone(double hertz) {
        if (!Await([&](const Heard& heard) { return heard.IsTone(hertz); }, 1)) return std::nullopt;
        return Listen();
    }

    bool AwaitSound() { return Await(std::not_fn(&Heard::IsSilent), 1); }

    // Listens until two seconds in a row are silent.
    bool AwaitSilence() { return Await(&Heard::IsSilent, 40); }

private:
    bool Await(const std::function<bool(const Heard&)>& isWanted, int inARow) {
        constexpr int kPatience = 20 * 20;
        for (int i = 0, run = 0; i < kPatience; ++i) {
            run = isWanted(Listen()) ? run + 1 : 0;
            if (run == inARow) return true;
        }
        return false;
    }

    VirtualDisplay display_{"320x240x24"};
    TempFolder folder_;
    std::ifstream output_;
    size_t position_ = 0;
};
