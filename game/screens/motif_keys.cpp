/*
 * Turns keys of the selected group into typed values. Each overload puts the object's prefix
 * before the key and hands the caller's variable to the reader, so that, sounds apart, whatever
 * the variable held beforehand serves as its default. The two composite readers build on this by
 * starting from a struct of defaults.
 */
#include "game/screens/motif_keys.h"

#include <algorithm>

#include "game/audio/game_sound.h"
#include "game/hud/screen_elems.h"

void MotifKeys::Read(std::string_view key, int& value) const { TxtGetInt(def_, Name(key), value); }

void MotifKeys::Read(std::string_view key, bool& value) const {
    TxtGetFlag(def_, Name(key), value);
}

void MotifKeys::Read(std::string_view key, std::string& firstWord) const {
    TxtScanValue(def_, Name(key), "%s", firstWord);
}

void MotifKeys::Read(std::string_view key, Vec2i& value) const {
    TxtScanValue(def_, Name(key), "%i,%i", value.x, value.y);
}

void MotifKeys::Read(std::string_view key, Vec2f& value) const {
    TxtScanValue(def_, Name(key), "%f,%f", value.x, value.y);
}

void MotifKeys::Read(std::string_view key, TextStyle& style) const {
    TxtScanValue(def_, Name(key), "%i,%i,%i", style.font, style.bank, style.align);
}

void MotifKeys::Read(std::string_view key, GroupItem& sound) const {
    SndReadGroupNumber(def_, Name(key), sound);
}

void MotifKeys::Read(std::string_view key, ScreenElem& elem) const {
    ScreenElemRead(def_, elem, Name(key));
}

FadeTimes MotifKeys::ReadFade(int shortest) const {
    FadeTimes fade;
    Read("fadein.time", fade.in);
    Read("fadeout.time", fade.out);
    // An absent key leaves 0 and is raised as well: with `shortest` 1, a file that sets only
    // fadein.time to 20 gives {20, 1}.
    return {std::max(fade.in, shortest), std::max(fade.out, shortest)};
}

PortraitPlace MotifKeys::ReadPortrait(std::string_view posKey, int playerIndex) const {
    PortraitPlace place{.facing = playerIndex == 0 ? 1 : -1};
    Read(posKey, place.pos);
    Read("scale", place.scale);
    Read("facing", place.facing);
    return place;
}
