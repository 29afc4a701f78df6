// A game without a window, in an empty folder.
#pragma once

#include <gmock/gmock.h>

#include "game/roster/char_cache.h"
#include "game/world/slots.h"
#include "lib/base/random.h"
#include "tests/support/character_files.h"

class RosterTest : public testing::Test {
protected:
    RosterTest() {
        GameAllocVars();
        game->playerCache = 2;
        EXPECT_TRUE(GameInitVars());
        RandomSeed(1);
    }
    ~RosterTest() override { GameFreeVars(); }

    // The index in the character list.
    static int Add(const TestCharacter& character) {
        game->charList.push_back({.defName = character.name + ".def", .folder = character.Write()});
        return static_cast<int>(game->charList.size()) - 1;
    }

    // One per letter.
    static void AddCharacters(std::string_view names) {
        for (const char name : names) Add(TestCharacter(std::string{name}));
    }

    // The first letters of those in the cache.
    static std::string Cached() {
        std::string names;
        for (const CharEntry& entry : game->charList) {
            if (entry.charData) names += entry.defName[0];
        }
        return names;
    }

    // As the select screen leaves it: `lists` member lists of `count`, here of characters 0, 1, ...
    static TeamRecord& MakeTeam(int sideIndex, int lists, int count) {
        TeamRecord& team =
            game->teams[sideIndex] = {.listCount = lists, .memberCount = lists * count};
        for (int i = 0; i < lists; ++i) {
            team.lists[i] = {count > 1 ? TeamMode::Simul : TeamMode::Single, count > 1, count};
            for (int k = 0; k < count; ++k) {
                team.lists[i].members[k] = {sideIndex + 1 + 2 * k, i * count + k, -1, sideIndex};
            }
        }
        return team;
    }

    static std::string TakeMessages() {
        std::string text;
        Clipboard& ring = game->messageClipboard;
        for (int i = 0; i < ClipLineCount(ring); ++i) text += Format("%s\n", ClipLine(ring, i));
        ClipClear(ring);
        return text;
    }

    TempFolder folder_;
};
