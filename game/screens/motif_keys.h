// The kinds of value that the groups of the system definition file have in common.
#pragma once

#include <string>
#include <string_view>

#include "game/world/screen_elem.h"
#include "lib/base/numeric.h"
#include "lib/base/txt.h"

constexpr int kNoFont = -1;

struct TextStyle {
    int font = kNoFont;  // one of the system fonts
    int bank = 0;
    int align = 0;
};

struct FadeTimes {
    int in = 0;
    int out = 0;
};

struct PortraitPlace {
    Vec2i pos;
    Vec2f scale{1, 1};
    int facing = 1;
};

// Reads keys of the selected group, each under the same prefix. An absent key leaves its value
// alone, except that it silences a sound.
class MotifKeys {
public:
    explicit MotifKeys(TxtDef& def, std::string prefix = {})
        : def_(def), prefix_(std::move(prefix)) {}

    MotifKeys Under(std::string_view prefix) const { return MotifKeys(def_, Name(prefix)); }
    MotifKeys OfPlayer(int index) const { return Under(index == 0 ? "p1." : "p2."); }

    void Read(std::string_view key, int& value) const;
    void Read(std::string_view key, bool& value) const;
    void Read(std::string_view key, std::string& firstWord) const;
    void Read(std::string_view key, Vec2i& value) const;
    void Read(std::string_view key, Vec2f& value) const;
    void Read(std::string_view key, TextStyle& style) const;
    void Read(std::string_view key, GroupItem& sound) const;
    void Read(std::string_view key, ScreenElem& elem) const;

    FadeTimes ReadFade(int shortest) const;

    // Unless told otherwise, the two players' portraits face each other.
    PortraitPlace ReadPortrait(std::string_view posKey, int playerIndex) const;

private:
    std::string Name(std::string_view key) const { return prefix_ + std::string(key); }

    TxtDef& def_;
    std::string prefix_;
};
