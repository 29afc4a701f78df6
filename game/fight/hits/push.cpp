/*
 * Separates two players whose bodies overlap by moving each of them half of the overlap. Collide
 * first decides whether they are in each other's way at all, from their push settings, depth,
 * boxes and height. Only posX is changed before the final clamping to the stage and screen.
 */
#include "game/fight/hits/push.h"

#include "game/actors/placement.h"
#include "game/actors/queries.h"
#include "game/fight/hits/contact.h"
#include "game/world/game_vars.h"

namespace {

// Smaller y is higher up. With a height of 60, a standing player at 0 lets pass another at -70,
// but not one at -50.
bool IsJumpedOver(const Player& player, const Player& other) {
    return player.stateType == StateType::Standing &&
           player.posY - other.posY > static_cast<float>(player.consts.height);
}

bool Collide(const Player& a, const Player& b) {
    const bool sameDepth =
        std::abs(a.posZ - b.posZ) < static_cast<float>(a.consts.zWidth + b.consts.zWidth);
    if (!a.playerPush || !b.playerPush || !sameDepth) return false;
    if (!BoxesTouch(a, AnimGetClsn2(a.anim), b, AnimGetClsn2(b.anim))) return false;
    // In a melee with a dead player, the jump test is skipped.
    if (game->rulesGameType == GameType::Melee && !(a.alive && b.alive)) return true;
    return !IsJumpedOver(a, b) && !IsJumpedOver(b, a);
}

void KeepInBounds(Player& player) {
    PlayerClampToStage(player);
    if (player.screenBound) PlayerClampToScreen(player);
}

}  // namespace

void PlayerPushApart(Player& a, Player& b) {
    if (!Collide(a, b)) return;
    // At equal x, a counts as the left one, so the two still part in a fixed direction.
    Player& left = a.posX <= b.posX ? a : b;
    Player& right = &left == &a ? b : a;

    constexpr float kLeastDistance = 10;
    const float distance = right.posX - left.posX;
    if (distance < kLeastDistance) {
        const float middle = (left.posX + right.posX) / 2;
        left.posX = middle - kLeastDistance / 2;
        right.posX = middle + kLeastDistance / 2;
    }

    // Measured before the correction above, so very close players end up a little further apart.
    const int widths = PlayerGetWidth(left, Toward::Right, WidthKind::BodyAndPlayer) +
                       PlayerGetWidth(right, Toward::Left, WidthKind::BodyAndPlayer);
    // At 100 and 104 the players are first set to 97 and 107. With widths of 40 the overlap is 40
    // - 4 = 36, which moves them to 79 and 125.
    const float overlap = static_cast<float>(widths) - distance;
    if (overlap > 0) {
        left.posX -= overlap / 2;
        right.posX += overlap / 2;
    }
    // Clamping comes last, so the bounds win over the spacing.
    KeepInBounds(a);
    KeepInBounds(b);
}
