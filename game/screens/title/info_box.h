// The panel that F1 slides down over the title.
#pragma once

class InfoBox {
public:
    void Toggle() { open_ = !open_; }
    void Tick();
    void Draw() const;

    bool IsOpen() const { return open_; }
    // Open, or still on its way out.
    bool InView() const { return open_ || y_ != kParkedY; }

    // From 0 when parked to 1 when fully shown.
    float Progress() const { return static_cast<float>(y_ - kParkedY) / (kShownY - kParkedY); }

private:
    static constexpr int kParkedY = -205;
    static constexpr int kShownY = 20;

    bool open_ = false;
    int y_ = kParkedY;
};
