/*
 * Plans a route of one or two steps to a spot in front of the opponent, then turns the current
 * step into button presses each tick. A grounded opponent needs one walk, an airborne one a jump,
 * with a walk before it if the jump falls short. AIPlanApproach must run first, as it fills the
 * steps, index and start position that the others read.
 */
#include "game/ai/approach.h"

#include "game/ai/hands.h"

namespace {

using enum AIPathStep::Mode;

bool IsOnLastStep(const Player& player) {
    return player.aiPathIndex == 1 || player.aiPathSteps[1].mode == None;
}

bool StepIsDone(const Player& player) {
    const AIPathStep& step = player.aiPathSteps[player.aiPathIndex];
    const double x = player.posX;
    const double y = player.posY;
    // The start position tells the direction of travel: from 10 to 100, x counts as reached at 99.
    // A straight jump has no horizontal speed and is judged by height instead.
    const bool across = player.aiPathStartX <= step.x ? x >= step.x - 1.0 : x <= step.x + 1.0;
    if (across && (player.velX != 0 || step.mode == Walk)) return true;
    return player.velX == 0 &&
           ((player.velY < 0 && y <= step.y) || (player.velY > 0 && y >= step.y));
}

void WalkToward(Player& player, const AIPathStep& step) {
    const double ahead = (step.x - double{player.posX}) * player.facing;
    const Button direction = ahead > 0 ? kBtnForward : ahead < 0 ? kBtnBack : kBtnNone;
    AIPress(player, {direction});
    AIReleaseDirs(player, direction);
}

void JumpToward(Player& player, const AIPathStep& step) {
    const CharConsts& consts = player.consts;
    const double dx = std::trunc((step.x - double{player.posX}) * player.facing);
    const double dy = std::trunc(step.y - double{player.posY});
    // Goes forward if the distance takes longer at jump speed than the height does. With jumpY -8
    // and jumpFwdX 2.5, a target 100 ahead and 50 up compares -800 with -125: forward. At 10 ahead
    // and 100 up, it is -80 against -250: straight up.
    const bool forward = dx > 0 && dx * consts.jumpY < consts.jumpFwdX * dy;
    const bool back = dx < 0 && dy * consts.jumpBackX < dx * consts.jumpY;
    AIRelease(player, {forward ? kBtnNone : kBtnForward, kBtnDown, back ? kBtnNone : kBtnBack});
    AIPress(player, {forward ? kBtnForward : back ? kBtnBack : kBtnNone, kBtnUp});
}

}  // namespace

void AIPlanApproach(Player& player, const Player& opponent) {
    constexpr int kStandOff = 40;
    const int x = FloatToInt(double{opponent.posX} - kStandOff * player.facing);
    const int y = FloatToInt(opponent.posY);
    player.aiPathIndex = 0;
    player.aiPathStartX = FloatToInt(player.posX);
    player.aiPathSteps = {{{y == 0 ? Walk : Jump, x, y}}};
    if (y == 0) return;

    const CharConsts& consts = player.consts;
    const double ahead = (x - double{player.posX}) * player.facing;
    // Time until the jump is back on the floor: jumpY -8 and yAccel 0.5 give 32 ticks, so a
    // forward speed of 2.5 reaches 80.
    const double airTime = consts.jumpY * -2.0 / consts.yAccel;
    const double reach = (ahead >= 0 ? consts.jumpFwdX : consts.jumpBackX) * airTime;
    if (ahead >= 0 ? ahead < reach : ahead > reach) return;

    const double apex = -(double{consts.jumpY} * consts.jumpY) / (2 * consts.yAccel);
    const double runUp = y > apex ? reach * y / apex : reach / 2;
    player.aiPathSteps = {{{Walk, FloatToInt(x - player.facing * runUp), 0}, {Jump, x, y}}};
}

void AIApproach(Player& player) {
    if (player.aiStateTicks > 0 && !IsOnLastStep(player) && StepIsDone(player)) {
        player.aiPathIndex = 1;
        // StepIsDone takes the direction from the start position, so each step needs its own.
        player.aiPathStartX = FloatToInt(player.posX);
    }
    const AIPathStep& step = player.aiPathSteps[player.aiPathIndex];
    if (step.mode == Walk) WalkToward(player, step);
    if (step.mode == Jump && player.stateType != StateType::Air) JumpToward(player, step);
}

bool AIApproachArrived(const Player& player) { return IsOnLastStep(player) && StepIsDone(player); }
