// The page on which both players' keys, or their pad buttons, are assigned. It listens to the
// devices themselves, so that no assignment can lock the user out of it.
#pragma once

#include <array>
#include <optional>

#include "game/host/frame.h"

class KeyConfig {
public:
    enum class Device { Keyboard, Pad };

    explicit KeyConfig(Device device);

    // False once it is left, which is when the assignments take effect.
    bool Tick(const FrameInput& input);
    void Draw(int tick) const;

private:
    // The rows that are waiting for a press, from the cursor's to `lastRow`.
    struct Assignment {
        int firstRow, lastRow;
        KeySet before;
    };

    bool Activate(int player, int row);
    void Assign(const FrameInput& input);
    void Apply() const;

    Device device_;
    std::array<KeySet, 2> keys_;
    int player_ = 0;
    int row_ = 0;
    std::optional<Assignment> assignment_;
};
