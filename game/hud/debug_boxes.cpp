/*
 * Draws the collision boxes, axes, widths and target lists of the players, and the attack boxes of
 * their projectiles, onto the current page. Positions are first turned into an axis on the page; a
 * BoxFrame then carries that axis with a scale and a facing, and maps box corners to pixels. Box
 * colours tell attack from body, and body boxes change colour with immunity and guarding. The
 * players and the game are only read, so the drawing does not alter the fight.
 */
#include "game/actors/queries.h"
#include "game/host/display.h"
#include "game/hud/debug_display.h"
#include "game/world/slots.h"
#include "lib/gfx/primitives.h"

namespace {

constexpr Rgb565 kAttackBoxColor = Rgb565FromUnits(31, 0, 0);

// Where boxes are measured from on the page, and their scale.
struct BoxFrame {
    Vec2i axis;
    float scale = 1;
    int facing = 1;

    Vec2i ToPage(int x, int y) const {
        // Facing mirrors x but not y. With the axis at x 160, scale 2 and facing -1, an x of 10
        // lands at 140. The products are made in double, and the rounding comes once, at the end.
        return {FloatToInt(axis.x + double{scale} * facing * x),
                FloatToInt(axis.y + double{scale} * y)};
    }
};

void DebugDrawClsn(ClsnBoxes boxes, const BoxFrame& frame, Rgb565 color) {
    // At scale 0 every corner would fall on the axis, so there is no box to show.
    if (frame.scale == 0) return;
    const auto paint = game->clsnDisplay == ClsnDisplay::Filled ? VBufFillAdd : VBufRectAdd;
    for (const ClsnBox& box : boxes) {
        const Vec2i from = frame.ToPage(box.x1, box.y1);
        const Vec2i to = frame.ToPage(box.x2, box.y2);
        // Darkens the outline before the colour is added, so that the box still stands out on a
        // bright background.
        VBufRectSub(from.x, from.y, to.x, to.y, Rgb565FromUnits(4, 8, 4));
        paint(from.x, from.y, to.x, to.y, color);
    }
}

bool IsUnhittable(const Player& player) {
    const int mask = PlayerHitByMask(player);
    // To be hit, a player needs at least one state type and one attack class left in the mask. If
    // either group is empty, no attack can match, whatever the other group holds.
    return !(mask & kAttrStateTypes) || !(mask & kAttrClasses) || player.throwInvulnTime > 0;
}

bool HasImmunity(const Player& player) {
    // The mask alone is not enough: it can be full while the throw invulnerability still runs.
    return PlayerHitByMask(player) != kAttrAll || IsUnhittable(player);
}

// A letter for each attribute that cannot hit the player.
void PrintImmunities(const Player& player, Vec2i axis) {
    char letters[] = "SCA|NSH|NSH|NSH";
    // Bits are in groups of three, and bit / 3 steps over the separators: bit 4 goes to index 5,
    // the S of the second group. The text has room for 12 bits, so a wider kAttrAll needs more
    // letters here.
    for (int bit = 0; kAttrAll >> bit != 0; ++bit) {
        if (PlayerHitByMask(player) >> bit & 1) letters[bit + bit / 3] = ' ';
    }
    FontPrintLeft(IsUnhittable(player) ? "MUTEKI" : letters, game->font4x6.get(),
                  axis + Vec2i{-28, -2}, Rgb565FromBytes(255, 255, 212));
}

Rgb565 BodyBoxColor(const Player& player) {
    // Immunity is tested first, so its colour wins over that of the guard alert.
    if (HasImmunity(player)) return Rgb565FromUnits(0, 31, 15);
    return player.guardAlert ? Rgb565FromUnits(8, 0, 24) : Rgb565FromUnits(0, 0, 31);
}

// The reach of the move being recorded, which is measured from where it started.
void DrawRecordedBoxes(const Player& player, Vec2i axis) {
    const AIRec& move = player.aiRecWork;
    // Leads from the present position back to the start. A move begun at x 100 by a player now at
    // 130 gives -30, which is 60 pixels to the left at display scale 2.
    const Vec2i toStart{move.startX - FloatToInt(player.posX),
                        move.startY - FloatToInt(player.posY)};
    // The facing is the one at the start as well, so the boxes stay put when the player turns
    // during the move.
    const BoxFrame frame{axis + toStart * DisplayScale(), static_cast<float>(DisplayScale()),
                         move.startFacing};
    const auto draw = [&](const AIBox& box, Rgb565 color) {
        if (!AIBoxIsSet(box)) return;
        // The list below only points at this local box, which has to live until the call returns.
        const ClsnBox corners = AIBoxToClsn(box);
        DebugDrawClsn({&corners, 1}, frame, color);
    };
    draw(move.sample.attackBox, Rgb565FromUnits(8, 0, 8));
    draw(move.sample.hurtBox, Rgb565FromUnits(0, 16, 0));
}

void DrawAxisCross(Vec2i axis) {
    // The centre and its four neighbours, each listed once: inverting a pixel twice would restore
    // it.
    for (const Vec2i step : {Vec2i{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        VBufInvertPixel(axis.x + step.x, axis.y + step.y);
    }
}

void DrawWidths(const Player& player, Vec2i axis) {
    constexpr Rgb565 kPushColor = Rgb565FromUnits(8, 31, 0);
    constexpr Rgb565 kEdgeColor = Rgb565FromUnits(15, 16, 0);
    const auto end = [&](Toward direction, WidthKind kind) {
        // Widths are in game units and count outward from the axis. At scale 2, a width of 20 to
        // the left of x 160 ends at 120.
        const int width = PlayerGetWidth(player, direction, kind) * DisplayScale();
        return direction == Toward::Left ? axis.x - width : axis.x + width;
    };
    const auto drawLine = [&](int x1, int x2, Rgb565 color) {
        VBufFillAdd(x1, axis.y, x2, axis.y, color);
    };
    const auto drawTick = [&](int x, Rgb565 color) {
        VBufFillAdd(x, axis.y - 2, x, axis.y + 2, color);
    };

    drawLine(end(Toward::Left, WidthKind::BodyAndPlayer),
             end(Toward::Right, WidthKind::BodyAndPlayer), kPushColor);
    for (const Toward direction : {Toward::Left, Toward::Right}) {
        const int pushEnd = end(direction, WidthKind::BodyAndPlayer);
        const int edgeEnd = end(direction, WidthKind::BodyAndEdge);
        drawTick(pushEnd, kPushColor);
        // Without extra edge width both ends coincide, and a second tick would add its colour on
        // top of the first.
        if (edgeEnd == pushEnd) continue;
        drawLine(pushEnd, edgeEnd, kEdgeColor);
        drawTick(edgeEnd, kEdgeColor);
    }
}

// Each target's id, and the juggle points that it has left.
void PrintTargets(const Player& player, Vec2i at) {
    static std::string line;
    // The string is static to keep its memory between frames, so the old text must be cleared
    // first.
    line.clear();
    for (const TargetEntry& target : player.targets) {
        // Two targets, 57 with 15 points and 60 with 4, give "Target 57 15, 60 4". A disabled
        // target keeps its points but loses its id.
        line += line.empty() ? "Target " : ", ";
        if (target.player->enabled) FormatTo(line, "%i", target.player->id);
        FormatTo(line, " %i", target.juggleLeft);
    }
    FontPrintLeft(line, game->font4x6.get(), at, Rgb565FromBytes(255, 192, 255));
}

void DebugDrawPlayer(const Player& player) {
    // Without a current animation element nothing of the player is drawn, not even the texts.
    if (!player.anim.elem) return;
    const int scale = DisplayScale();
    // The shake is subtracted before scaling, since it is in the same units as the screen
    // position.
    const Vec2i axis{FloatToInt((double{player.screenX} - game->shakeX) * scale),
                     FloatToInt((double{player.screenY} - game->shakeY) * scale)};
    const BoxFrame frame{axis, player.zScale * static_cast<float>(scale), player.facing};

    if (HasImmunity(player)) PrintImmunities(player, axis);
    DebugDrawClsn(AnimGetClsn2(player.anim), frame, BodyBoxColor(player));
    DebugDrawClsn(AnimGetClsn1(player.anim), frame, kAttackBoxColor);
    DrawRecordedBoxes(player, axis);
    DrawAxisCross(axis);
    DrawWidths(player, axis);
    FontPrintf(game->font4x6.get(), axis + Vec2i{-20, 6}, kAlignLeft, kWhite, "%s, %i%s",
               player.name, player.id, player.hitDef.active ? " H" : "");
    PrintTargets(player, axis + Vec2i{-20, 12});
}

void ProjDebugDrawClsn1(const ProjList& projectiles) {
    const int scale = DisplayScale();
    for (const Proj& proj : projectiles.items) {
        // Projectiles hold stage positions, so the camera is taken off here, and z shifts them
        // vertically. An x of 200 with the camera at 40 gives 160, or 320 at scale 2.
        const Vec2i axis{FloatToInt(double{proj.x} - game->cameraX),
                         FloatToInt(double{proj.y} - game->cameraY + game->stageZOffset + proj.z)};
        DebugDrawClsn(AnimGetClsn1(proj.anim),
                      {axis * scale, static_cast<float>(scale), proj.facing}, kAttackBoxColor);
    }
}

}  // namespace

void DebugDrawBoxes() {
    if (game->clsnDisplay == ClsnDisplay::Off) return;
    for (const Player& player : EnabledPlayersLastFirst()) DebugDrawPlayer(player);
    // A loop of its own, so that projectile boxes lie over the boxes of all players.
    for (const Player& player : EnabledPlayersLastFirst()) ProjDebugDrawClsn1(player.projectiles);
}
