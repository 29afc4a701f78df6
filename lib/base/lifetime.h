// A member that lets whoever points at a record, without owning it, learn that the record is gone.
#pragma once

#include <memory>

class Lifetime {
public:
    using Watcher = std::weak_ptr<const void>;

    Lifetime() = default;

    // It goes with the record's address, not with its value.
    Lifetime(const Lifetime&) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    // Expires when the record is destroyed.
    Watcher Watch() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};
