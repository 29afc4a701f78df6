/*
 * Slides an information panel in and out from above the screen and draws its text. Tick moves the
 * panel's top edge toward the shown or parked position, and Draw paints frame and text at that
 * position, clipped to the panel. The text carries its own formatting: each line's opening tags
 * change a pen that keeps its font and colour for the lines below.
 */
#include "game/screens/title/info_box.h"

#include <algorithm>

#include "game/world/game_vars.h"
#include "lib/base/txt.h"
#include "lib/base/version.h"
#include "lib/gfx/primitives.h"

namespace {

constexpr int kWidth = 280;
constexpr int kHeight = 200;
constexpr int kLeft = (kScreenWidth - kWidth) / 2;
constexpr int kRight = kLeft + kWidth - 1;

// A line may open with tags, which hold until the next: [big], [small] and [col=r,g,b].
constexpr std::string_view kText =
    "Z.A.R.V.O %i.%02i.%02i \n"
    R"([small][col=24,48,24]An engine for 2D fighting games
[big]
[col=31,54,12]Menus
[small][col=31,63,31]Move with the directions, and choose with any button.
On the select screen each attack button gives another colour;
hold Start for six more. Keys are set under Options.
[big]
[col=31,54,12]Keys
[small][col=31,63,31]Esc        Leave the screen or the match
Pause      Pause the match; in training, set up the dummy
F12        Save a screenshot
Alt+Enter  Switch between window and full screen
[big]
[col=31,54,12]Adding characters and stages
[small][col=31,63,31]Put a character's folder or zip file into chars/, and a stage
into stages/. Then give it a line in the select file.)";

struct Pen {
    Vec2i at;
    const Font* font = game->font6x9.get();
    Rgb565 color = kWhite;
};

void DrawPanel(int top) {
    constexpr Rgb565 kOuter = Rgb565FromUnits(10, 29, 21);
    constexpr Rgb565 kInner = Rgb565FromUnits(8, 24, 18);
    const int bottom = top + kHeight - 1;
    // Starts two pixels in, so the half-transparent fill does not tint the two border lines.
    VBufFillAddHalf(kLeft + 2, top + 2, kRight - 2, bottom - 2, Rgb565FromUnits(0, 0, 8));
    VBufRect(kLeft + 1, top + 1, kRight - 1, bottom - 1, kInner);

    // The outer line turns its corners one pixel further in.
    for (const int y : {top, bottom}) VBufHLine(kLeft + 1, kRight - 1, y, kOuter);
    for (const int x : {kLeft, kRight}) VBufVLine(x, top + 1, bottom - 1, kOuter);
    // Drawn last, because these four pixels replace the corners of the inner rectangle.
    for (const int x : {kLeft + 1, kRight - 1}) {
        for (const int y : {top + 1, bottom - 1}) VBufPutPixel(x, y, kOuter);
    }
}

// False when the line does not open with a tag.
bool TakeTag(std::string_view& line, Pen& pen) {
    if (line.starts_with("[big]")) {
        pen.font = game->font6x9.get();
    } else if (line.starts_with("[small]")) {
        pen.font = game->font4x6.get();
    } else if (line.starts_with("[col=")) {
        int r = 0, g = 0, b = 0;
        TxtScanf(line.substr(line.find('=') + 1), "%i,%i,%i", r, g, b);
        pen.color = Rgb565FromUnits(r, g, b);
    } else {
        return false;
    }
    // Every tag in the text needs its closing bracket: without one, find gives npos, npos + 1
    // wraps to 0, nothing is removed, and DrawText's tag loop would not end.
    line.remove_prefix(line.find(']') + 1);
    return true;
}

void DrawText(int top) {
    static const std::string text =
        Format(kText, kEngineVersion.year, kEngineVersion.month, kEngineVersion.day);
    Pen pen{.at = {kLeft + 10, top + 8}};
    for (std::string_view rest = text; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find('\n'));
        // Drops the line break as well; the minimum covers the last line, which has none.
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        while (TakeTag(line, pen)) continue;
        FontPrintLeft(line, pen.font, pen.at + Vec2i{0, pen.font->cellH - 1}, pen.color);
        // A line holding only [big] prints nothing but still advances by the big font's height,
        // which makes the gaps between sections.
        pen.at.y += pen.font->cellH + 1;
    }
}

}  // namespace

void InfoBox::Tick() {
    const int target = open_ ? kShownY : kParkedY;
    // Fast at first, then slower: opening from -205, the first step is 225 / 12 + 5 = 23, the next
    // 202 / 12 + 5 = 21. The constant 5 keeps it moving once the division gives 0, and the clamp
    // makes it land exactly, as InView compares with the parked position.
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
