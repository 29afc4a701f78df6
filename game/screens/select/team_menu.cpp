/*
 * Lets a side choose its team's mode and size, by presses or, in automatic play, by random moves
 * and a time limit. Tick applies the press, lets Wander change the choice, sounds the difference,
 * and on acceptance stores the shape in selectMemory, where the constructor finds it next time.
 */
#include "game/screens/select/team_menu.h"

#include <algorithm>

#include "game/screens/motif.h"
#include "game/screens/screen.h"
#include "game/screens/select/memory.h"
#include "game/world/game_vars.h"
#include "lib/base/random.h"

namespace {

// How the menu behaves when it chooses by itself.
constexpr int kWanderTicks = 60;
constexpr int kWanderPeriod = 8;
constexpr int kAcceptTick = 300;

}  // namespace

TeamMenu::TeamMenu(const SelectStep& step)
    : side_(step.side),
      items_{{"Single", {TeamMode::Single, 1}, 1, 1}, {"Simul", {TeamMode::Simul, 2}, 2, 2}} {
    if (step.offersTurns) items_.push_back({"Turns", {TeamMode::Turns, 2}, 2, kMostMemberLists});

    // A remembered shape wins over the step's. If its mode is not on offer, such as Turns in a
    // survival menu, no item matches and selected_ keeps its initial value.
    const TeamShape first = selectMemory[side_].shape.value_or(step.shape);
    for (int index = 0; index < std::ssize(items_); ++index) {
        if (items_[index].shape.mode != first.mode) continue;
        selected_ = index;
        items_[index].shape = first;
    }
}

bool TeamMenu::Tick(MenuPress press) {
    // Accepts the starting shape at once, without a sound or a change to the memory.
    if (game->continueSelect) return true;

    const TeamMenuLayout& layout = motif.select.sides[side_].teamMenu;
    const TeamShape before = Selected().shape;
    const bool automatic = SelectIsAutomatic();
    Move(press);
    if (automatic) Wander();
    if (Selected().shape.mode != before.mode) {
        ScreenPlaySound(layout.moveSound);
    } else if (Selected().shape.members != before.members) {
        ScreenPlaySound(layout.valueSound);
    }

    const bool timeIsUp = ticks_++ >= kAcceptTick;
    if (!MenuPressedConfirm(press) && !(automatic && timeIsUp)) return false;
    ScreenPlaySound(layout.doneSound);
    selectMemory[side_].shape = Selected().shape;
    return true;
}

void TeamMenu::Move(MenuPress press) {
    const int count = static_cast<int>(items_.size());
    const int down = MenuStepDown(press);
    selected_ = motif.select.teamMenuWrapping ? MenuWrap(selected_, down, count)
                                              : std::clamp(selected_ + down, 0, count - 1);

    // The right-hand side's icons grow to the left.
    const int more = side_ == 0 ? MenuStepRight(press) : -MenuStepRight(press);
    Item& item = items_[selected_];
    // Single and Simul have equal limits, so their size stays fixed.
    item.shape.members = std::clamp(item.shape.members + more, item.fewest, item.most);
}

void TeamMenu::Wander() {
    // Side 1 is shifted by 1 * 8 / 2 = 4 ticks, so the menus move in turn: side 0 at ticks 0, 8
    // and 16, side 1 at 4, 12 and 20.
    if (ticks_ >= kWanderTicks || (ticks_ + side_ * kWanderPeriod / 2) % kWanderPeriod != 0) return;
    const int count = static_cast<int>(items_.size());
    // A step of 1 to count - 1 always leaves the current item.
    selected_ = MenuWrap(selected_, 1 + RandomBelow(count - 1), count);
    Item& item = items_[selected_];
    item.shape.members = item.fewest + RandomBelow(item.most - item.fewest + 1);
}
