#include "game/hud/combo_counter.h"

#include "game/host/display.h"
#include "game/hud/screen_elems.h"
#include "game/world/game_vars.h"

namespace {

// In pixels, by the ticks since the last hit.
constexpr std::array kShakes{0, 1, 2, 1, 0, 1, 0, 1};

// Sized in advance, so that the first combo of a match allocates nothing.
std::string captionText(64, '\0');

int Shake(const ComboInfo& combo, const ComboParams& layout) {
    const int ticks = layout.displayTime - combo.displayTime;
    return layout.counterShake && ticks >= 0 && ticks < std::ssize(kShakes) ? kShakes[ticks] : 0;
}

// Valid until the next call.
std::string_view Caption(const ComboInfo& combo, const ComboParams& layout) {
    captionText.clear();
    FormatTo(captionText, layout.text, combo.shownCount);
    return captionText;
}

}  // namespace

void FightComboDraw(int side) {
    const ComboInfo& combo = game->comboInfo[side - 1];
    if (combo.shownCount < 2) return;
    const ComboParams& layout = game->comboParams;
    const Font* counterFont = FontInSlot(game->fightFonts, layout.counterFont);
    const Font* textFont = FontInSlot(game->fightFonts, layout.textFont);
    const std::string count = Format("%i", combo.shownCount);
    const std::string_view caption = Caption(combo, layout);

    // Text keeps its pixel size on the large page, and so do the distances within the counter.
    const Vec2i anchor = Vec2i{combo.x, layout.pos.y} * DisplayScale();
    Vec2i countAt = anchor;
    Vec2i captionAt = anchor + layout.textOffset;
    if (side == 1) {
        countAt.x += Shake(combo, layout);
        captionAt.x += counterFont ? static_cast<int>(count.size()) * counterFont->cellW : 0;
    } else {
        const int captionWidth = textFont ? FontTextWidth(*textFont, caption) : 0;
        captionAt.x = VBufCurrent().width - anchor.x - 1;
        countAt.x = captionAt.x - (captionWidth + layout.textOffset.x + Shake(combo, layout));
    }

    const int alignment = side == 1 ? kAlignLeft : kAlignRight;
    FontPrintPal(caption, textFont, captionAt, alignment, layout.textBank);
    FontPrintPal(count, counterFont, countAt, alignment, layout.counterBank);
}
