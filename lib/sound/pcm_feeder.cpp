/*
 * Moves sound from a source to a PcmStream on a thread of its own. The thread draws a block
 * without holding the lock, then retries the write under the lock until the ring has room. At the
 * end of the source it lets the ring play out and gives the voice back.
 */
#include "lib/sound/pcm_feeder.h"

#include <array>

std::unique_ptr<PcmFeeder> PcmFeeder::Start(Source source, int volume) {
    auto feeder = std::make_unique<PcmFeeder>(std::move(source), volume);
    if (!PcmStreamStartBuffered(feeder->stream_)) return nullptr;
    // Comes last, since the thread uses the stream at once. The destructor joins it, which keeps
    // the bare pointer valid.
    feeder->thread_ = std::thread(&PcmFeeder::Run, feeder.get());
    return feeder;
}

PcmFeeder::PcmFeeder(Source source, int volume)
    : source_(std::move(source)), stream_(kFormat, volume) {}

PcmFeeder::~PcmFeeder() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopSignal_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void PcmFeeder::Pause(bool paused) {
    const std::lock_guard lock(mutex_);
    PcmStreamPause(stream_, paused);
}

void PcmFeeder::SetVolume(int volume) {
    const std::lock_guard lock(mutex_);
    PcmStreamSetVolume(stream_, volume);
}

bool PcmFeeder::IsPlaying() {
    const std::lock_guard lock(mutex_);
    return stream_.voice.IsHeld() && !stream_.paused;
}

template <class Condition>
bool PcmFeeder::WaitUntil(Condition condition) {
    // Only stopping is signalled; room in the ring has to be polled for.
    constexpr std::chrono::milliseconds kPollInterval(10);
    std::unique_lock lock(mutex_);
    while (!stopping_ && !condition()) stopSignal_.wait_for(lock, kPollInterval);
    return !stopping_;
}

void PcmFeeder::Run() {
    std::array<int16_t, kPcmBlockBytes / sizeof(int16_t)> block{};
    const auto* bytes = reinterpret_cast<const uint8_t*>(block.data());
    while (const size_t values = source_(block)) {
        const std::span data(bytes, values * sizeof(int16_t));
        if (!WaitUntil([&] { return PcmStreamWrite(stream_, data); })) return;
    }
    // A stream that never started would not drain, so it is not waited for.
    WaitUntil([&] { return !stream_.started || PcmStreamBuffered(stream_) == 0; });

    const std::lock_guard lock(mutex_);
    PcmStreamReset(stream_);
}
