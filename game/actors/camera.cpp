/*
 * Moves the camera so that the outermost players keep clear of the screen's side margins and the
 * highest one is followed. CameraUpdate turns the extremes among the enabled players into an aim,
 * blends it with the stored target, eases the position toward the result and clamps it to the
 * stage. The target stays in the game state between updates, so each aim starts from the last one.
 */
#include "game/actors/camera.h"

#include "game/actors/placement.h"
#include "game/world/slots.h"

namespace {

constexpr float kUsualStep = 1;

// The players that the camera frames.
struct Extremes {
    // Null until a player that moves the camera sideways is found. The first one sets both sides,
    // and the ends mean nothing before that.
    const Player* left = nullptr;
    const Player* right = nullptr;
    const Player* top = nullptr;
    int leftEnd = 0;
    int rightEnd = 0;
};

// Starts as the stored target, so an axis that AimAt leaves alone keeps its last aim.
struct Aim {
    float x = game->cameraTargetX;
    float y = game->cameraTargetY;
    float step = kUsualStep;
};

void UpdateScreenPositions() {
    for (Player& player : EnabledPlayers()) PlayerUpdateScreenPos(player);
}

void WidenTo(Extremes& found, const Player& player) {
    const int x = FloatToInt(player.posX);
    const int leftEnd = x - PlayerGetWidth(player, Toward::Left, WidthKind::Edge);
    const int rightEnd = x + PlayerGetWidth(player, Toward::Right, WidthKind::Edge);
    if (!found.left || leftEnd < found.leftEnd) {
        found.left = &player;
        found.leftEnd = leftEnd;
    }
    if (!found.right || rightEnd > found.rightEnd) {
        found.right = &player;
        found.rightEnd = rightEnd;
    }
}

Extremes FindExtremes() {
    Extremes found;
    for (const Player& player : EnabledPlayers()) {
        if (player.moveCameraX) WidenTo(found, player);
        if (player.moveCameraY && (!found.top || player.posY < found.top->posY)) {
            found.top = &player;
        }
    }
    return found;
}

Aim AimAt(const Extremes& players) {
    Aim aim;
    if (!players.left || !players.top) return aim;

    // A gap is the room left before a player enters the margin that the stage's tension sets.
    const double camera = game->cameraX;
    const int leftPosture = PlayerPostureMargin(*players.left);
    const int rightPosture = PlayerPostureMargin(*players.right);
    const int leftGap = FloatToInt(players.leftEnd - camera - game->stageTension) - leftPosture;
    const int rightGap =
        FloatToInt(kScreenWidth - 1 - game->stageTension + camera - players.rightEnd) -
        rightPosture;

    // Shifting by one gap can push the other player into its margin: with gaps of -10 and 4, a
    // move of 10 to the left leaves -6 on the right, so the midpoint is taken instead. With -10
    // and 30 the shift is enough. A single gap of -1 is tolerated.
    const bool crowded = (leftGap < 0 && rightGap < 0) ||
                         ((leftGap < -1 || rightGap < -1) && leftGap + rightGap < 0);
    if (crowded) {
        const int ends = players.leftEnd - leftPosture + players.rightEnd + rightPosture;
        const int centre = (ends - 2 * kScreenCentreX) / 2;
        aim.x = static_cast<float>(centre);
    } else if (leftGap < -1) {
        aim.x = game->cameraX + static_cast<float>(leftGap);
    } else if (rightGap < -1) {
        aim.x = game->cameraX - static_cast<float>(rightGap);
    }

    // The step rises to the speed of a player moving outward, or the camera would fall behind it.
    if (leftGap < 0 && rightGap > 0 && -players.left->velX > aim.step) {
        aim.step = -players.left->velX;
    }
    if (rightGap < 0 && leftGap > 0 && players.right->velX > aim.step) {
        aim.step = players.right->velX;
    }

    const int height = FloatToInt(double{players.top->posY} + game->stageFloorTension);
    aim.y = static_cast<float>(height) * game->stageVerticalFollow;
    return aim;
}

void Smooth(Aim& aim) {
    // The mean of the old target and the new aim, in whole pixels: 10 and 21 give 15.
    const int halfway = FloatToInt(game->cameraTargetX + aim.x) / 2;
    aim.x = static_cast<float>(halfway);
    aim.y = static_cast<float>(game->cameraTargetY * 0.85 + aim.y * 0.15);
}

// A step that overshoots to the right is taken back; the snap in CameraUpdate covers the rest.
void EaseX(float& x, const Aim& aim) {
    if (game->roundState == RoundState::Start) x = aim.x;
    if (x < aim.x) x += aim.step;
    if (x > aim.x) x -= aim.step;
}

// Moves y toward a target that lies in `direction` from it.
void EaseY(float& y, float target, float direction) {
    const auto distance = [&] { return (target - y) * direction; };
    if (!(distance() > 0)) return;
    y += 0.5F * direction;
    // From 0 toward -20 with a follow of 1, the half pixel leaves 19.5, and a tenth of that brings
    // y to -2.45.
    if (distance() > 5) y += static_cast<float>((target - y) * 0.1 * game->stageVerticalFollow);
    if (distance() <= 0.5F) y = target;
}

void MoveTo(float x, float y) {
    game->cameraX = x;
    game->cameraY = y;
    game->cameraXInt = FloatToInt(x);
    game->cameraYInt = FloatToInt(y);
}

}  // namespace

void CameraSetPos(float x, float y) {
    // With the old target left in place, the next update would pull the camera back toward it.
    game->cameraTargetX = x;
    game->cameraTargetY = y;
    MoveTo(x, y);
}

void CameraUpdate() {
    if (GameInSceneScreen()) return;
    UpdateScreenPositions();

    Aim aim = AimAt(FindExtremes());
    if (game->roundState != RoundState::Start) Smooth(aim);
    game->cameraTargetX = aim.x;
    game->cameraTargetY = aim.y;

    float x = game->cameraX;
    float y = game->cameraY;
    if (!game->paused) {
        EaseX(x, aim);
        EaseY(y, aim.y, 1);
        EaseY(y, aim.y, -1);
    }
    // The fraction is dropped first, so with a step of 1 a distance of 2.9 counts as 2 and snaps.
    if (2 * aim.step >= std::abs(std::trunc(x - aim.x))) x = aim.x;

    x = std::fmax(x, static_cast<float>(game->stageBoundLR.left));
    x = std::fmin(x, static_cast<float>(game->stageBoundLR.right));
    // Smaller y is higher up, so the low bound is the upper limit of y.
    y = std::fmin(y, static_cast<float>(game->stageBoundHighLow.low));
    y = std::fmax(y, static_cast<float>(game->stageBoundHighLow.high));
    MoveTo(x, y);
    UpdateScreenPositions();
}
