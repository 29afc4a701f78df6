// The music plug-in for MPEG audio, over libmpg123.
#include <mpg123.h>

#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/music_plugin.h"

namespace {

constexpr int kNoSeek = -1;
constexpr int kBits = 16;

using Decoder = std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)>;

InModule& Module();
OutModule& Output() { return *Module().output; }

// One file being decoded into the open output, until the object is destroyed.
class Playback {
public:
    Playback(Decoder decoder, long rate) : decoder_(std::move(decoder)), rate_(rate) {}
    ~Playback() {
        stopping_ = true;
        thread_.join();
        Output().close();
    }

    void Seek(int time) { seekTime_ = time; }

private:
    // The output is asked for its room even after the end, which keeps it silent if the game is
    // too busy to answer the notice.
    void Run() {
        while (!stopping_) {
            ApplySeek();
            const bool hasRoom = Output().canWrite() >= std::ssize(block_);
            if (hasRoom && !decodedAll_) {
                DecodeBlock();
                continue;
            }
            if (decodedAll_ && !announcedEnd_ && !Output().isPlaying()) {
                announcedEnd_ = true;
                Module().window->postMessage(kPluginEndOfFile);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void DecodeBlock() {
        size_t size = 0;
        const int status = mpg123_read(decoder_.get(), block_.data(), block_.size(), &size);
        if (size > 0) Output().write(block_.data(), static_cast<int>(size));
        decodedAll_ = status != MPG123_OK && status != MPG123_NEW_FORMAT;
    }

    void ApplySeek() {
        const int time = seekTime_.exchange(kNoSeek);
        if (time == kNoSeek) return;
        // The output cannot take back what it holds, so seeking to there would play it twice.
        if (time >= Output().getOutputTime() && time <= Output().getWrittenTime()) return;
        if (mpg123_seek(decoder_.get(), time * rate_ / 1000, SEEK_SET) < 0) return;
        Output().flush(time);
        decodedAll_ = announcedEnd_ = false;
    }

    Decoder decoder_;
    long rate_;
    std::array<char, 4096> block_{};
    bool decodedAll_ = false;
    bool announcedEnd_ = false;
    std::atomic<int> seekTime_ = kNoSeek;
    std::atomic<bool> stopping_ = false;
    std::thread thread_{&Playback::Run, this};  // last, since it uses all of the above
};

std::unique_ptr<Playback> playback;

bool OpenFile(mpg123_handle* decoder, const char* file, long& rate, int& channels) {
    std::error_code error;
    if (!decoder || !std::filesystem::is_regular_file(file, error)) return false;

    int encoding = MPG123_ENC_SIGNED_16;
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    if (mpg123_open_fixed(decoder, file, MPG123_MONO | MPG123_STEREO, encoding) != MPG123_OK ||
        mpg123_getformat(decoder, &rate, &channels, &encoding) != MPG123_OK) {
        return false;
    }
    // Later frames in another format are converted to that of the first.
    mpg123_format_none(decoder);
    return mpg123_format(decoder, rate, channels, encoding) == MPG123_OK;
}

void Stop() { playback.reset(); }

int Play(const char* file) {
    Stop();
    long rate = 0;
    int channels = 0;
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!OpenFile(decoder.get(), file, rate, channels)) return 1;
    if (Output().open(static_cast<int>(rate), channels, kBits, -1, -1) < 0) return 1;
    Output().setVolume(kPluginCurrentVolume);
    playback = std::make_unique<Playback>(std::move(decoder), rate);
    return 0;
}

void Seek(int time) {
    if (playback) playback->Seek(time);
}

InModule& Module() {
    static InModule module{
        .version = 0x100,
        .description = "Zarvo MPEG audio decoder",
        .extensions = "mp3;mp2;mp1\0MPEG audio\0",
        .isSeekable = 1,
        .usesOutput = 1,
        .configure = [](PluginWindow*) {},
        .init = [] { mpg123_init(); },
        .quit = Stop,
        .play = Play,
        .pause = [] { Output().pause(1); },
        .resume = [] { Output().pause(0); },
        .stop = Stop,
        .seek = Seek,
        .setVolume = [](int volume) { Output().setVolume(volume); },
    };
    return module;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] InModule* winampGetInModule2() { return &Module(); }
