// Triggers for where a player is, how it moves, and how far it is from others and from the edges.
#include "game/actors/helpers.h"
#include "game/actors/placement.h"
#include "game/actors/queries.h"
#include "game/actors/relations.h"
#include "game/script/triggers/table.h"

namespace {

// The values for the three axes are worked out before one is picked, so each caller must be able
// to compute them all. TrigReadAxis has set the selector to 0, 1 or 2.
float OnAxis(const TrigCall& call, float x, float y, float z) {
    const auto axis = static_cast<TrigAxis>(call.node.selector);
    if (axis == TrigAxis::X) return x;
    return axis == TrigAxis::Y ? y : z;
}

ExprValue Pos(const TrigCall& call) {
    const Player& p = call.player;
    // Only x depends on the camera here; y and z are passed on as stored.
    return OnAxis(call, p.posX - game->cameraX - kScreenCentreX, p.posY, p.posZ);
}

ExprValue ScreenPos(const TrigCall& call) {
    const Player& p = call.player;
    // Here y follows the camera too, and is then moved by the stage's offset: posY -50, cameraY
    // -20 and an offset of 200 give 170.
    return OnAxis(call, p.posX - game->cameraX, p.posY - game->cameraY + game->stageZOffset,
                  p.posZ);
}

ExprValue Vel(const TrigCall& call) {
    const Player& p = call.player;
    // Multiplying by facing makes forward positive: facing -1 with velX -3 gives 3.
    return OnAxis(call, p.facing * p.velX, p.velY, p.velZ);
}

ExprValue HitVel(const TrigCall& call) {
    const Player& p = call.player;
    return OnAxis(call, p.facing * p.ghXVel, p.ghYVel, 0);
}

// Along x it is in whole pixels, and positive toward the front.
ExprValue DistanceTo(const TrigCall& call, const Player* other,
                     int (*distanceX)(const Player&, const Player&) = PlayerDistX) {
    // The same check serves a missing P2, parent or root.
    if (!other) return kShortCircuited;
    const Player& p = call.player;
    // Facing plays no part in y and z, which are the other player's position minus this one's.
    // `distanceX` changes x alone, so "p2bodydist" and "p2dist" agree on y and z.
    return OnAxis(call, distanceX(p, *other), other->posY - p.posY, other->posZ - p.posZ);
}

enum class From { Axis, Body };

int EdgeDistance(Player& player, Toward toward, From from) {
    // Has to come before screenRightX and screenLeftX are read below.
    PlayerUpdateScreenLimits(player);
    // The direction is the side of the screen meant, 1 for right and -1 for left. A player with
    // facing -1 who asks about its back gets 1, and so the right edge.
    const int direction = toward == Toward::Front ? player.facing : -player.facing;
    const int edge = direction > 0 ? player.screenRightX : player.screenLeftX;
    const int width = from == From::Body ? PlayerPostureMargin(player) +
                                               PlayerGetWidth(player, toward, WidthKind::Edge)
                                         : 0;
    // Multiplying by the direction makes the gap positive while the player is inside the edge.
    // With the left edge at 0 and posX 50, (0 - 50) * -1 is 50, and a width of 20 leaves 30. The
    // width is taken off after the multiplication so that it shortens the gap on either side. Past
    // the edge the result is negative.
    return FloatToInt((edge - player.posX) * direction - width);
}

// The axis and body forms of an edge distance share a code, 11 in front and 12 behind, so the code
// alone does not tell them apart.
constexpr TrigRow kRows[] = {
    {"pos", 4, kTrigAxis, Pos},
    {"screenpos", 5, kTrigAxis, ScreenPos},
    {"vel", 6, kTrigAxis, Vel},
    {"hitvel", 103, kTrigAxis, HitVel},
    {"facing", 99, [](const Player& p) { return p.facing; }},

    {"p2dist", 8, kTrigAxis, [](const TrigCall& c) { return DistanceTo(c, PlayerP2(c.player)); }},
    {"p2bodydist", 9, kTrigAxis,
     [](const TrigCall& c) { return DistanceTo(c, PlayerP2(c.player), PlayerBodyDistX); }},
    {"parentdist", 203, kTrigAxis,
     [](const TrigCall& c) { return DistanceTo(c, HelperGetParent(c.player)); }},
    {"rootdist", 204, kTrigAxis,
     [](const TrigCall& c) { return DistanceTo(c, HelperGetRoot(c.player)); }},

    {"frontedgedist", 11, [](Player& p) { return EdgeDistance(p, Toward::Front, From::Axis); }},
    {"frontedgebodydist", 11, [](Player& p) { return EdgeDistance(p, Toward::Front, From::Body); }},
    {"backedgedist", 12, [](Player& p) { return EdgeDistance(p, Toward::Back, From::Axis); }},
    {"backedgebodydist", 12, [](Player& p) { return EdgeDistance(p, Toward::Back, From::Body); }},
};

}  // namespace

constinit const std::span<const TrigRow> kPositionTriggers = kRows;
