// Plays sound that a thread of its own draws from a source, so that it goes on while the main
// thread is busy loading. Destroying the feeder stops it.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "lib/sound/pcm_stream.h"

class PcmFeeder {
public:
    static constexpr PcmFormat kFormat{.rate = 44100, .bits = 16, .channels = 2};

    // Fills the start of a block with whole frames and returns how many values that is, 0 at the
    // end. Runs on the feeder's thread.
    using Source = std::function<size_t(std::span<int16_t>)>;

    // Null when there is no voice to play on.
    static std::unique_ptr<PcmFeeder> Start(Source source, int volume);

    PcmFeeder(Source source, int volume);
    ~PcmFeeder();

    void Pause(bool paused);
    void SetVolume(int volume);
    bool IsPlaying();  // neither paused nor at its end

private:
    void Run();

    // False when the feeder is to stop instead.
    template <class Condition>
    bool WaitUntil(Condition condition);

    Source source_;
    std::mutex mutex_;  // guards the stream and `stopping_`
    std::condition_variable stopSignal_;
    PcmStream stream_;
    bool stopping_ = false;
    std::thread thread_;
};
