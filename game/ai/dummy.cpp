/*
 * Drives the training dummy by fixed settings. AITrainingDummy waits out trainDelay, then tries
 * guarding, keeping the distance and holding the pose in that order; a guard or distance step that
 * returns true ends the tick. The same trainDelay paces the button toggles and makes a crouching
 * dummy wait between letting go and walking.
 */
#include "game/ai/dummy.h"

#include "game/actors/queries.h"
#include "game/ai/hands.h"

namespace {

constexpr int kDelayTicks = 5;

// Each of these is true when it has taken up the tick.

bool Guard(Player& player, const Player& opponent) {
    const bool threatened = player.aiThreat && PlayerIsFree(player);
    if (threatened && player.trainGuardMode == kDummyGuardAuto) {
        if (player.guardAlert) return true;
        AIRelease(player, {kBtnUp, kBtnForward});
        AIMatchGuardHeight(player, opponent);
        AIPress(player, {kBtnBack});
        return true;
    }
    // Without automatic guarding a threat takes the back button away, and so does guardAlert once
    // the threat is gone.
    if (threatened || (player.guardAlert && !player.aiThreat)) AIRelease(player, {kBtnBack});
    return player.guardAlert;
}

// `slack` is how far inside its limit the dummy stands, and `way` leads back inside.
bool KeepLimit(Player& player, const Player& opponent, Button way, int slack) {
    const Button otherWay = way == kBtnForward ? kBtnBack : kBtnForward;
    if (slack < 0) {
        const bool busy =
            AIHolds(player, kBtnUp) || AIHolds(player, kBtnDown) || AIHolds(player, otherWay);
        if (busy && player.trainDummyMode == kDummyCrouch) player.trainDelay = kDelayTicks;
        AIRelease(player, {kBtnUp, kBtnDown, otherWay});
        if (player.trainDelay == 0) AIPress(player, {way});
        return true;
    }

    // It keeps walking while the opponent is about to use up the slack.
    constexpr int kLookAheadTicks = 20;
    const int outward = way == kBtnForward ? -1 : 1;
    const double opponentGain = double{opponent.velX} * outward * opponent.facing * kLookAheadTicks;
    const double ownGain = double{player.velX} * outward * (player.posX - opponent.posX);
    if (opponentGain > slack && ownGain >= 0) return true;

    // Read before the release, because the tick that stops a walk still counts as taken.
    const bool walking = AIHolds(player, way);
    AIRelease(player, {way});
    return walking;
}

bool KeepDistance(Player& player, const Player& opponent) {
    const int distance = AIDistance(player, opponent);
    const int most = player.trainMaxDist;
    const int least = PlayerAtScreenEdge(player) ? 0 : player.trainMinDist;
    // A limit of 0 means none. With a trainMaxDist of 100 and a distance of 130 the slack is -30,
    // and the dummy has to go forward.
    return (most != 0 && KeepLimit(player, opponent, kBtnForward, most - distance)) ||
           (least != 0 && KeepLimit(player, opponent, kBtnBack, distance - least));
}

void HoldPose(Player& player) {
    const int mode = player.trainDummyMode;
    const bool jumps = mode == kDummyJump || mode == kDummyDoubleJump;
    AIRelease(player, {jumps ? kBtnNone : kBtnUp, mode == kDummyCrouch ? kBtnNone : kBtnDown,
                       kBtnBack, kBtnForward});
    if (mode == kDummyCrouch) AIPress(player, {kBtnDown});
    if (mode == kDummyJump) AISetHeld(player, kBtnUp, player.posY == 0);
    if (mode != kDummyDoubleJump) return;

    // Up is let go on the rise and pressed again on the fall, which gives a fresh press in the
    // air.
    if (player.posY != 0 && player.velY <= 0) {
        BtnPush(player.buttonQueue, kBtnUp + kBtnRelease);
    } else {
        AIPress(player, {kBtnUp});
    }
}

}  // namespace

void AITrainingDummy(Player& player, const Player& opponent) {
    if (player.trainDelay > 0) {
        --player.trainDelay;
        return;
    }
    if (Guard(player, opponent) || KeepDistance(player, opponent)) return;
    HoldPose(player);
    if (player.trainButtonJam != 0) {
        // Setting 1 is kBtnA. With a delay of 5 the button toggles every sixth tick if nothing
        // else takes one up: five are waited out, and the next one acts.
        AIToggle(player, kBtnA + player.trainButtonJam - 1);
        player.trainDelay = kDelayTicks;
    }
}
