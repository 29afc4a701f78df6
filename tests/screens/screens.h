// A game with the smallest motif that loads, and the presses that the screens are fed.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "game/screens/motif.h"
#include "game/screens/screen.h"
#include "game/screens/system_file.h"
#include "lib/base/error.h"
#include "tests/support/arena.h"
#include "tests/support/gfx_files.h"

class Screens : public testing::Test {
public:
    Screens() { WriteFile("data/system.sff", SpriteArchiveFile({{{0, 0}, SolidPicture(2, 2)}})); }

    static constexpr const char* kFiles = "spr = system.sff\nfight = fight.def\nselect = a.def\n";

    // By name. One that holds "-" is left out of the file.
    using Groups = std::map<std::string, std::string>;

    static bool Load(Groups groups = {}) {
        groups.emplace("Files", kFiles);
        for (const char* name : {"Title Info", "Option Info", "Select Info", "VS Screen"}) {
            groups.emplace(name, "");
        }
        for (const std::string name : {"TitleBG", "VersusBG", "SelectBG", "OptionBG"}) {
            groups.emplace(name + "def", "");
            groups.emplace(name, "type = normal\nspriteno = 0,0");
        }
        std::string text;
        for (const auto& [name, keys] : groups) {
            if (keys != "-") text += Format("[%s]\n%s\n", name, keys);
        }
        WriteFile("data/system.def", text);
        motif = {};
        errorText.clear();
        return SystemLoad();
    }

private:
    Arena arena_{std::vector<Fighter>(2)};
};

inline FrameInput Key(int scanCode) { return {.key = scanCode}; }

// u, d, l and r are player 1's directions, a, b, c, x, y and z the buttons and s Start. Capitals
// are player 2's, ! is Esc, and anything else a tick without a press.
inline FrameInput Press(char letter) {
    if (letter == '!') return Key(kKeyEsc);
    const size_t index = std::string_view("urdlabcxyzs").find(static_cast<char>(tolower(letter)));
    if (index == std::string_view::npos) return {};
    return {.menu = {1 << index, isupper(letter) ? 1 : 0}};
}

// A tick for each letter. Returns what the last one did.
auto Feed(auto& screen, std::string_view letters) {
    for (const char letter : letters.substr(0, letters.size() - 1)) screen.Tick(Press(letter));
    return screen.Tick(Press(letters.back()));
}

inline std::string Wait(int ticks) { return std::string(ticks, '.'); }
