/*
 * Keeps the state of the title menu: selection, choice, idle time, scrolling and fade. Each Tick
 * advances the fade, takes the press, checks for idleness and then scrolls, so a later step can
 * override an earlier choice. A choice starts the fade-out and the menu asks to leave once that is
 * over, except for Options, which is requested at once.
 */
#include "game/screens/title/title_menu.h"

#include <algorithm>

#include "game/world/game_vars.h"

std::vector<MenuChoice> TitleVisibleItems() {
    std::vector<MenuChoice> items;
    for (int item = 0; item < kTitleItemCount; ++item) {
        if (!motif.title.itemNames[item].empty()) items.push_back(static_cast<MenuChoice>(item));
    }
    return items;
}

TitleMenu::TitleMenu(MenuChoice preselected) {
    // Works because the items are in ascending enum order. If nothing visible follows the
    // preselected item, the first item is selected.
    const auto first = std::ranges::lower_bound(items_, preselected);
    if (first != items_.end()) rank_ = static_cast<int>(first - items_.begin());
}

TitleMenu::Request TitleMenu::Tick(const FrameInput& input) {
    fade_.Advance();
    // Also while the menu fades out: a later press, or the demo, changes the choice. A box that
    // has been closed no longer stands in the way, though it is still on its way out.
    if (!box_.IsOpen() && fade_.FadedIn()) Navigate(input.menu);
    CountIdleTime(input.menu);
    if (input.key == kKeyF1) box_.Toggle();
    // The choice stays set, so Restart must be called before the next Tick or Options is requested
    // again.
    if (choice_ == MenuChoice::Options) return Request::OpenOptions;
    if (MenuPressedEscape(input)) {
        // As a choice does, but once however long the fade-in still runs; later Esc is silent.
        if (!choice_ && !fade_.FadedIn()) ScreenPlaySound(motif.title.sounds.done);
        choice_ = MenuChoice::Exit;
        player_ = optionsPlayer_;
    }

    FollowSelection();
    box_.Tick();
    if (choice_) fade_.StartOut();
    return fade_.OutFinished(1) ? Request::Leave : Request::Stay;
}

void TitleMenu::Restart() {
    choice_.reset();
    fade_ = ScreenFade(motif.title.fade);
}

void TitleMenu::Navigate(MenuPress press) {
    if (const int down = MenuStepDown(press)) {
        rank_ = MenuWrap(rank_, down, static_cast<int>(items_.size()));
        ScreenPlaySound(motif.title.sounds.move);
    }
    if (MenuPressedConfirm(press)) {
        choice_ = Selected();
        player_ = press.player;
        if (choice_ == MenuChoice::Options) optionsPlayer_ = press.player;
        if (!fade_.OutStarted()) ScreenPlaySound(motif.title.sounds.done);
    }
}

void TitleMenu::CountIdleTime(MenuPress press) {
    idleTicks_ = press.buttons != 0 || box_.InView() ? 0 : idleTicks_ + 1;
    const int waitTime = game->demoTitleWaitTime;
    // The comparison is strict: with a wait time of 600, the demo starts on the 601st quiet tick.
    if (waitTime == kNoDemo || idleTicks_ <= waitTime || game->charList.empty()) return;
    game->demoMode = true;
    game->demoTimer = 0;
    choice_ = MenuChoice::Versus;
    player_ = 0;
}

void TitleMenu::FollowSelection() {
    const int spacing = motif.title.itemSpacing.y;
    // The target moves at most two rows per tick, so a wrap across a long list is followed over
    // several ticks.
    for (int move = 0; move < 2; ++move) {
        const int inWindow = rank_ * spacing - scrollTarget_;
        if (inWindow < 0) {
            scrollTarget_ -= spacing;
        } else if (inWindow > (motif.title.visibleItems - 1) * spacing) {
            scrollTarget_ += spacing;
        }
    }

    const int distance = scrollTarget_ - scroll_;
    if (fade_.Tick() == 0 || IntAbs(distance) <= 2) {
        scroll_ = scrollTarget_;
    } else {
        // Eases out: a distance of 13 is covered in steps of 3, 3, 2, 2 and 1, and the last 2
        // pixels in one jump.
        scroll_ += distance / 5 + (distance > 0 ? 1 : -1);
    }
}
