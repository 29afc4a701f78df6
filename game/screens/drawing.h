// What several screens draw. Positions are those of the 320x240 screen, whichever page is current.
#pragma once

#include <string_view>

#include "game/screens/motif_keys.h"
#include "game/world/game_vars.h"
#include "game/world/select_data.h"
#include "lib/gfx/color.h"

// From one member's name to the next.
constexpr int kNameSpacing = 14;

constexpr Rgb565 kMenuGrey = Rgb565FromUnits(24, 48, 24);

// While it lives, the system fonts suit the page that was current: on the large one they are
// doubled, so that texts keep their size against the pictures. The system explods go with it, as
// they may refer to those fonts.
class PlayScreenFonts {
public:
    PlayScreenFonts();
    PlayScreenFonts(const PlayScreenFonts&) = delete;
    ~PlayScreenFonts();

private:
    decltype(GameVars::systemFonts) plain_ = game->systemFonts;
};

// A font that the motif lacks prints nothing.
void ScreenPrint(std::string_view text, const TextStyle& style, Vec2i at);

// Nothing for a character without that sprite.
void ScreenDrawPortrait(const SelectCell& cell, GroupItem sprite, const PortraitPlace& place,
                        Vec2i origin = {});

// The glow behind a menu's selected row.
void ScreenDrawPulse(Vec2i from, Vec2i to, int tick);

// The warnings, in debug mode.
void ScreenDrawMessages();
