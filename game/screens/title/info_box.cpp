#include "game/screens/title/info_box.h"

#include <algorithm>

#include "game/screens/drawing.h"
#include "game/world/game_vars.h"
#include "lib/base/version.h"
#include "lib/gfx/primitives.h"

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 200;
constexpr int kLeft = (kScreenWidth - kWidth) / 2;
constexpr int kRight = kLeft + kWidth - 1;

constexpr Rgb565 kHeadingColor = Rgb565FromUnits(31, 54, 12);

constexpr struct {
    std::string_view heading;
    std::string_view text;
} kSections[] = {
    {"Menus",
     "Move with the directions, and choose with any button.\n"
     "On the select screen each attack button gives another colour;\n"
     "hold Start for six more. Keys are set under Options."},
    {"Keys",
     "Esc        Leave the screen or the match\n"
     "Pause      Pause the match; in training, set up the dummy\n"
     "F12        Save a screenshot\n"
     "Alt+Enter  Switch between window and full screen"},
    {"Adding characters and stages",
     "Put a character's folder or zip file into chars/, and a stage\n"
     "into stages/. Then give it a line in the select file."},
};

void DrawPanel(int top) {
    constexpr Rgb565 kOuter = Rgb565FromUnits(10, 29, 21);
    constexpr Rgb565 kInner = Rgb565FromUnits(8, 24, 18);
    const int bottom = top + kHeight - 1;
    VBufFillAddHalf(kLeft + 2, top + 2, kRight - 2, bottom - 2, Rgb565FromUnits(0, 0, 8));
    VBufRect(kLeft + 1, top + 1, kRight - 1, bottom - 1, kInner);

    // The outer line turns its corners one pixel further in.
    for (const int y : {top, bottom}) VBufHLine(kLeft + 1, kRight - 1, y, kOuter);
    for (const int x : {kLeft, kRight}) VBufVLine(x, top + 1, bottom - 1, kOuter);
    for (const int x : {kLeft + 1, kRight - 1}) {
        for (const int y : {top + 1, bottom - 1}) VBufPutPixel(x, y, kOuter);
    }
}

void DrawText(int top) {
    Vec2i pen{kLeft + 10, top + 8};
    const auto print = [&](std::string_view text, const Font& font, Rgb565 color) {
        while (!text.empty()) {
            const std::string_view line = text.substr(0, text.find('\n'));
            text.remove_prefix(std::min(line.size() + 1, text.size()));
            FontPrintLeft(line, &font, pen + Vec2i{0, font.cellH - 1}, color);
            pen.y += font.cellH + 1;
        }
    };

    const auto [year, month, day] = kEngineVersion;
    print(Format("Z.A.R.V.O %i.%02i.%02i ", year, month, day), *game->font6x9, kWhite);
    print("An engine for 2D fighting games", *game->font4x6, kMenuGrey);
    for (const auto& section : kSections) {
        print("\n", *game->font6x9, kWhite);
        print(section.heading, *game->font6x9, kHeadingColor);
        print(section.text, *game->font4x6, kWhite);
    }
}

}  // namespace

void InfoBox::Tick() {
    const int target = open_ ? kShownY : kParkedY;
    const int next = y_ + (target - y_) / 12 + (open_ ? 5 : -5);
    y_ = std::clamp(next, kParkedY, kShownY);
}

void InfoBox::Draw() const {
    if (!InView()) return;
    const VBufClipRect clip = VBufSaveClip();
    VBufRestoreClip(VBufIntersect(clip, kLeft, y_, kRight, y_ + kHeight - 1));
    DrawPanel(y_);
    DrawText(y_);
    VBufRestoreClip(clip);
}
