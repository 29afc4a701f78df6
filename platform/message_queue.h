// Carries numbered notices from any thread to the one that polls for them.
#pragma once

#include <mutex>
#include <optional>
#include <vector>

class MessageQueue {
public:
    void Post(int message) {
        const std::lock_guard lock(mutex_);
        messages_.push_back(message);
    }

    // The oldest message.
    std::optional<int> Take() {
        const std::lock_guard lock(mutex_);
        if (messages_.empty()) return std::nullopt;
        const int message = messages_.front();
        messages_.erase(messages_.begin());
        return message;
    }

    void Clear() {
        const std::lock_guard lock(mutex_);
        messages_.clear();
    }

private:
    std::mutex mutex_;
    std::vector<int> messages_;
};
