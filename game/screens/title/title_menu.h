// The title menu without its drawing: it is fed the players' presses tick by tick.
#pragma once

#include <optional>
#include <vector>

#include "game/screens/motif.h"
#include "game/screens/screen.h"
#include "game/screens/title/info_box.h"

// Those that the motif does not hide.
std::vector<MenuChoice> TitleVisibleItems();

class TitleMenu {
public:
    enum class Request { Stay, OpenOptions, Leave };

    // Starts on that item or the next visible one, of which there must be one.
    explicit TitleMenu(MenuChoice preselected);

    // Starts the game's demo mode when nobody has pressed anything for long enough.
    Request Tick(const FrameInput& input);

    // Fades in anew, with nothing chosen.
    void Restart();

    std::optional<MenuChoice> Choice() const { return choice_; }
    // 0 or 1: whose button chose. For Esc, whoever last went to the options from this menu, else 0.
    int ChoicePlayer() const { return player_; }

    const std::vector<MenuChoice>& Items() const { return items_; }
    MenuChoice Selected() const { return items_[rank_]; }
    int Scroll() const { return scroll_; }
    const ScreenFade& Fade() const { return fade_; }
    const InfoBox& Box() const { return box_; }

private:
    void Navigate(MenuPress press);
    void CountIdleTime(MenuPress press);
    void FollowSelection();

    std::vector<MenuChoice> items_ = TitleVisibleItems();
    int rank_ = 0;
    std::optional<MenuChoice> choice_;
    int player_ = 0;
    int optionsPlayer_ = 0;
    int idleTicks_ = 0;
    int scroll_ = 0, scrollTarget_ = 0;
    ScreenFade fade_{motif.title.fade};
    InfoBox box_;
};
