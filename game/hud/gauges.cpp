/*
 * Moves the shown life and power toward the real values and draws the bars filled to match. The
 * tick functions change the players' shown values; the fill functions only read them, turn them
 * into columns and clip the bar's element to these. Gauge hides the direction of a bar, so the
 * code around it counts columns from the filling end on both sides of the screen. The red part
 * marks life lost lately: it waits until the front has caught up, then shrinks.
 */
#include "game/hud/gauges.h"

#include <algorithm>

#include "game/actors/queries.h"
#include "game/audio/game_sound.h"
#include "game/host/display.h"
#include "game/hud/fight_data.h"
#include "game/hud/screen_elems.h"
#include "game/world/game_vars.h"

namespace {

// How long the red part of a defeated fighter's bar stays.
constexpr int kRedHoldTicks = 60;

// Nothing of a whole that is 0.
int Share(int amount, int part, int whole) {
    // The product is made in 64 bits, as large life values could overflow an int. The result is
    // cut off: 213 columns at 750 of 1000 give 159.
    return whole == 0 ? 0 : static_cast<int>(int64_t{amount} * part / whole);
}

void EaseFront(Player& player) {
    int& front = player.lifeBarFront;
    if (front > player.life) {
        // A tenth of the gap plus 0.9% of the maximum, so the bar doesn't crawl at the end. From
        // 1000 toward 800 of 1000, the first step is 20 + 9, to 971. The outer max keeps it from
        // passing the real life.
        const int leastDrop = std::max(1, Share(player.lifeMax, 9, 1000));
        front =
            std::max(FloatToInt(front - ((front - player.life) * 0.1 + leastDrop)), player.life);
    } else {
        // Rises by at most 4% of the maximum per tick. The lower bound of 1 keeps a small maximum
        // from stopping it, and an equal front adds 0.
        front += std::min(player.life - front, std::max(1, Share(player.lifeMax, 40, 1000)));
    }
}

void EaseRed(Player& player) {
    const int front = player.lifeBarFront;
    const bool held =
        player.moveType == MoveType::BeingHit && PlayerGetDeadTime(player) <= kRedHoldTicks;
    // The red part moves only once the front rests on the real life.
    if (held || front != player.life) return;
    int& red = player.lifeBarRed;
    // Closes a tenth of the gap, as from 1000 to 980 above a front of 800. After healing, red is
    // raised to the front at once.
    red = red > front ? FloatToInt(red - (red - front) * 0.1) : front;
}

// A bar's columns on the page, counted from the end that it fills from.
class Gauge {
public:
    explicit Gauge(const FightBar& bar)
        : pos_(bar.pos),
          start_((bar.pos.x + bar.rangeX1) * DisplayScale()),
          end_((bar.pos.x + bar.rangeX2) * DisplayScale()) {}

    bool FillsFromLeft() const { return start_ <= end_; }
    // The index of the last column, not their number: the range has one column more.
    int LastColumn() const { return IntAbs(end_ - start_); }
    // A bar from page x 200 to 20 fills leftward, so its column 30 is at x 170.
    int PageX(int column) const { return FillsFromLeft() ? start_ + column : start_ - column; }

    template <class Draw>
    void Within(int firstColumn, int lastColumn, Draw draw) const {
        // An empty range must draw nothing, and a clip between swapped ends could still show
        // columns.
        if (lastColumn < firstColumn) return;
        const VBufClipRect clip = VBufSaveClip();
        VBufSetClip(PageX(firstColumn), clip.y1, PageX(lastColumn), clip.y2);
        draw();
        VBufRestoreClip(clip);
    }

    void Show(const ScreenElem& elem, int firstColumn, int lastColumn, int layer) const {
        Within(firstColumn, lastColumn, [&] { ScreenElemShowFight(elem, pos_, layer); });
    }

private:
    Vec2i pos_;
    int start_, end_;
};

// The life inside the front part, and the damage inside the red part.
void PrintLifeFigures(const Gauge& gauge, const Player& player, int y, int frontEnd, int redStart) {
    const Font* font = game->font4x6.get();
    const bool fromLeft = gauge.FillsFromLeft();
    // The alignment makes the figure run back into the front part from its end.
    FontPrintf(font, {gauge.PageX(frontEnd - 1), y}, fromLeft ? kAlignRight : kAlignLeft,
               Rgb565FromBytes(128, 128, 0), "%i", player.life);

    const int damage = player.lifeBarRed - player.life;
    if (damage <= 0) return;
    // Text runs rightward even in a bar that fills leftward, so there it starts 11 columns further
    // in to end inside the red part.
    FontPrintf(font, {gauge.PageX(redStart + (fromLeft ? 1 : 11)), y}, kAlignLeft,
               Rgb565FromBytes(128, 0, 0), "%i", damage);
}

}  // namespace

void FightBarLifeTick(Player& player) {
    if (!GameTimePasses()) return;
    // The front goes first, because EaseRed tests where it stands after this tick.
    EaseFront(player);
    EaseRed(player);
}

void FightBarPowerTick(Player& leader) {
    const int power = *leader.powerRef;
    if (GameTimePasses()) {
        int& shown = leader.powerBarShown;
        // A gap of 1000 adds 50 + 15. The min below stops any overshoot and makes spent power
        // vanish from the bar at once.
        if (shown < power) shown += (power - shown) / 20 + 15;
        shown = std::min(shown, power);
    }

    const int level = power / kPowerPerLevel;
    const auto& sounds = game->fightData->levelSounds;
    // Follows the real power, so the sound may come before the bar gets there. Storing the level
    // below also after a drop lets it sound again when regained.
    if (level > leader.powerBarLevel && level >= 0 && level < std::ssize(sounds)) {
        SndPlaySystem(game->fightSounds.get(), sounds[level]);
    }
    leader.powerBarLevel = level;
}

void FightBarFillLife(const FightBar& bar, const Player& player, int layer) {
    const Gauge gauge(bar);
    const bool hasFront = player.lifeBarFront > 0;
    const int frontEnd = Share(gauge.LastColumn(), player.lifeBarFront, player.lifeMax);
    const int redEnd = Share(gauge.LastColumn(), player.lifeBarRed, player.lifeMax);
    // Red begins one column past the front, or at 0 without one. With last column 200, front 500
    // and red 800 of 1000, it covers 101 to 160. The min keeps one column when both end on the
    // same one, and the front then covers it.
    const int redStart = std::min(hasFront ? frontEnd + 1 : 0, redEnd);

    if (player.lifeBarRed > player.lifeBarFront) gauge.Show(bar.mid, redStart, redEnd, layer);
    if (hasFront) gauge.Show(bar.front, 0, frontEnd, layer);

    // The figures go with the front's layer alone, so drawing the other layers does not repeat
    // them.
    if (!game->debugMode || game->skipDraw || bar.front.layerNo != layer) return;
    gauge.Within(0, gauge.LastColumn(), [&] {
        PrintLifeFigures(gauge, player, bar.pos.y * DisplayScale() + 5, frontEnd, redStart);
    });
}

void FightBarFillPower(const FightBar& bar, const Player& leader, int layer) {
    const Gauge gauge(bar);
    // Here the share is a number of columns, so no power gives a last column of -1 and nothing is
    // drawn. Half power on 101 columns fills 0 to 49.
    const int columns = Share(gauge.LastColumn() + 1, leader.powerBarShown, *leader.powerMaxRef);
    gauge.Show(bar.front, 0, columns - 1, layer);
}
