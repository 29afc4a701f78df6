// The menu in which a side becomes a single fighter, a pair, or a team that takes turns.
#pragma once

#include <string_view>
#include <vector>

#include "game/screens/select/script.h"
#include "lib/input/key_set.h"

class TeamMenu {
public:
    struct Item {
        std::string_view text;
        TeamShape shape;
        int fewest = 1, most = 1;  // members
    };

    explicit TeamMenu(const SelectStep& step);

    // True once the selected item is accepted.
    bool Tick(MenuPress press);

    const std::vector<Item>& Items() const { return items_; }
    const Item& Selected() const { return items_[selected_]; }

private:
    void Move(MenuPress press);
    void Wander();

    int side_;
    std::vector<Item> items_;
    int selected_ = 0;
    int ticks_ = 0;
};
