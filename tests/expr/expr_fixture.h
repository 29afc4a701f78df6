// A bare fight of two against two, and a way to check tables of expressions in it.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "game/script/expr/expr.h"
#include "game/world/slots.h"
#include "lib/base/error.h"

// GoogleTest finds this by the type of the argument and uses it in failure messages. Nine digits
// are enough to tell any two 32-bit floats apart, and the kind is named because int 1 and float 1
// would otherwise look the same.
inline void PrintTo(ExprValue value, std::ostream* out) {
    if (value.IsShortCircuited()) {
        *out << "short-circuited";
    } else {
        *out << Format(value.IsFloat() ? "float %.9g" : "int %.0f",
                       value.IsFloat() ? double{value.AsFloat()} : value.Word());
    }
}

struct ExprCase {
    std::string text;
    ExprValue value;
    std::string warning = "";  // how the warnings must end; empty when there must be none
};

class ExprFixture : public testing::Test {
protected:
    // Runs before the members are destroyed, so the players in the game go while the CharData they
    // point to still exists. The next test then finds no game and allocates a fresh one.
    ~ExprFixture() override { GameFreeVars(); }

    Expr Compile(std::string_view text) const {
        Expr expr;
        // A failure is recorded but does not stop the test, and the caller gets the expression in
        // its initial state.
        EXPECT_TRUE(ExprCompile(text, expr, commands)) << text << "\n"
                                                       << errorText << "\n"
                                                       << libErrorText;
        return expr;
    }

    // In order, so a case sees what earlier ones assigned.
    void Expect(Player& runner, const std::vector<ExprCase>& cases) const {
        // TakeWarnings empties the clipboard after each case, so a warning is charged to the case
        // that caused it.
        for (const ExprCase& test : cases) {
            EXPECT_EQ(ExprEval(runner, Compile(test.text)), test.value) << test.text;
            if (test.warning.empty()) {
                EXPECT_EQ(TakeWarnings(), "") << test.text;
            } else {
                EXPECT_THAT(TakeWarnings(), testing::EndsWith(test.warning)) << test.text;
            }
        }
    }
    void Expect(const std::vector<ExprCase>& cases) const { Expect(self, cases); }

    static std::string TakeWarnings() {
        std::string text;
        for (int i = 0; i < ClipLineCount(game->messageClipboard); ++i) {
            FormatTo(text, i == 0 ? "%s" : "\n%s", ClipLine(game->messageClipboard, i));
        }
        ClipClear(game->messageClipboard);
        return text;
    }

    // Takes over the side of the parent, replacing the one that AddPlayer derived from the slot. A
    // helper of a helper gets the root of its parent: with self, child and grandchild, the
    // grandchild's parent is the child but its root is self.
    Player& AddHelper(int slot, Player& parent, int helperId) {
        Player& helper = AddPlayer(slot, "Helper");
        helper.charData = parent.charData;
        helper.side = parent.side;
        helper.isHelper = true;
        helper.helperId = helperId;
        helper.parent = &parent;
        helper.parentId = parent.id;
        helper.root = parent.root ? parent.root : &parent;
        return helper;
    }

    // Its id is 10 more than its slot.
    Player& AddPlayer(int slot, const char* name) {
        if (!game) GameAllocVars();
        Player& player = *(game->players[slot] = std::make_unique<Player>());
        player.charData = &characters.emplace_back();
        player.name = player.charData->name = name;
        player.playerNo = slot;
        player.id = 10 + slot;
        // Odd slots are on side 1 and even slots on side 2, so 1 and 3 face 2 and 4.
        player.side = 2 - slot % 2;
        player.enabled = true;
        player.powerRef = &player.power;
        player.powerMaxRef = &player.powerMax;
        game->firstSlot = 1;
        // The last slot is simply the newest one, so players must be added in rising order of
        // slots, or later ones fall out of the range.
        game->lastSlot = game->slotCount = slot;
        return player;
    }

    // Players keep pointers to these elements, and a deque leaves its elements in place when it
    // grows at the end. It must also be declared before the players, whose initialisers call
    // AddPlayer and fill it.
    std::deque<CharData> characters;
    CommandList commands;
    Player& self = AddPlayer(1, "Ana");
    Player& enemy = AddPlayer(2, "Bo");
    Player& partner = AddPlayer(3, "Cy");
    Player& secondEnemy = AddPlayer(4, "Di");
};
