// What the screens share beyond the frame itself: their log lines, fades, music and sounds.
#pragma once

#include <optional>
#include <string_view>

#include "game/host/frame.h"
#include "game/screens/motif_keys.h"
#include "game/world/bgm_records.h"

struct BG;

// Tells the status log for how long a screen is up. Make it once input has been flushed: a key
// pressed after its first line reaches the screen.
class ScreenVisit {
public:
    explicit ScreenVisit(std::string_view name);
    ScreenVisit(const ScreenVisit&) = delete;
    ~ScreenVisit();

private:
    std::string_view name_;
};

// A screen's clock, and the fades from and to black at its two ends.
class ScreenFade {
public:
    explicit ScreenFade(FadeTimes times) : times_(times) {}

    // Due at the start of every tick; the first is tick 0.
    void Advance() { ++tick_; }
    int Tick() const { return tick_; }

    bool FadedIn() const { return tick_ >= times_.in; }
    bool FullyShown() const { return FadedIn() && !outStart_; }

    // Does nothing unless the screen is fully shown.
    void StartOut();
    bool OutStarted() const { return outStart_.has_value(); }
    bool OutFinished(int ticksAgo = 0) const;

    // In 256ths.
    int Brightness() const;

private:
    FadeTimes times_;
    int tick_ = -1;
    std::optional<int> outStart_;
};

// FrameOpenScreen, free of the colour effect that the last screen left.
void ScreenOpen(Detail detail);

// Failure ends the program.
void ScreenPlayMusic(const BgmSpec& music);

void ScreenPlaySound(GroupItem sound);
void ScreenTickBackground(BG& background);

// Esc, or the button that stands for it on one kind of pad.
bool MenuPressedEscape(const FrameInput& input);

inline bool MenuPressedConfirm(MenuPress press) { return (press.buttons & kMenuConfirm) != 0; }

// -1 for up or left, 1 for down or right, else 0.
int MenuStepDown(MenuPress press);
int MenuStepRight(MenuPress press);

// The place that many steps on, in a ring of `count`.
constexpr int MenuWrap(int place, int steps, int count) { return (place + steps + count) % count; }
