#include "game/fight/round/phases.h"

#include <algorithm>

#include "game/actors/outcome.h"
#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/audio/game_sound.h"
#include "game/fight/match_log.h"
#include "game/fight/round/referee.h"
#include "game/fight/round/round.h"
#include "game/fight/round/skipping.h"
#include "game/host/display.h"
#include "game/hud/announcer.h"
#include "game/roster/precache.h"
#include "game/world/slots.h"
#include "game/world/state_numbers.h"
#include "game/world/warn.h"
#include "lib/gfx/primitives.h"

namespace {

enum class Outcome { Stay, NextPhase, RoundEnded };

constexpr int kFadeTicks = 16;

Outcome TickStart(int time) {
    game->updateListDirty = false;
    const bool done = time >= game->roundStartWaitTime;
    PalGlobalSetBrightness(done ? kPalUnit
                                : std::clamp(time - 2, 0, kFadeTicks) * kPalUnit / kFadeTicks);
    return done ? Outcome::NextPhase : Outcome::Stay;
}

Outcome TickIntro() {
    if (game->assertFlags.Has(GlobalFlag::Intro)) game->introTicks = 0;
    if (game->introTicks == game->roundSndTime + 1 && !game->demoMode) AnnouncerSayRound();
    if (game->introTicks < game->roundIntroTime) {
        ++game->introTicks;
        return Outcome::Stay;
    }
    RoundPlacePlayers();
    return Outcome::NextPhase;
}

void SetSlowMotion(int step) { game->slowMotion = game->slowPause = step; }

void HandOverControl() {
    for (Player& player : EnabledFighters()) {
        player.ctrl = true;
        if (player.stateNo != kStateStand) PlayerChangeState(player, kStateStand);
    }
}

Outcome TickFight(int time) {
    const bool clockRuns = game->pauseKind == PauseKind::None && game->slowPause == 0 &&
                           time >= game->roundCtrlTime && game->roundTimer > 0 &&
                           !game->assertFlags.Has(GlobalFlag::TimerFreeze);
    const bool underWay = time > game->roundCtrlTime;
    if (clockRuns && --game->roundTimer == 0 && underWay) return Outcome::NextPhase;

    if (time == game->roundFightSndTime && !game->demoMode) AnnouncerSayFight();
    if (time == game->roundCtrlTime) HandOverControl();

    if (game->roundEndKind == RoundEnd::None || game->assertFlags.Has(GlobalFlag::NoKO) ||
        !underWay) {
        ++game->roundTimerCounts;
        return Outcome::Stay;
    }
    if (game->roundEndKind != RoundEnd::TimeOver && !game->assertFlags.Has(GlobalFlag::NoKOSlow)) {
        game->koSlowTime = game->roundSlowTime;
        SetSlowMotion(500);
    }
    return Outcome::NextPhase;
}

void EaseSlowMotion(int time) {
    const auto tenths = [](int count) { return game->roundSlowTime * count / 10; };
    if (time == 5 && time < tenths(5)) SetSlowMotion(200);
    if (time == tenths(5)) SetSlowMotion(100);
    if (time == tenths(7)) SetSlowMotion(50);
    if (time == tenths(9)) SetSlowMotion(25);
}

void PrecacheComingCharacters() {
    for (const int side : {1, 2}) {
        const TeamRecord& team = game->teams[side - 1];
        if (side == game->roundWinner) continue;
        if (const int next = team.listIndex + 1; next < team.listCount) {
            MessagePost("start pre-caching team %i next %i\n", side, next);
            PrecacheQueueTeam(team.lists[next]);
        } else if (side == OppositeSide(game->humanSide) && MatchGetWinner() == game->humanSide) {
            PrecacheQueueLaterOpponents();
        } else if (side - 1 == game->humanSide && MatchGetWinner() == side) {
            PrecacheQueueTeam(team.lists[0]);
        }
    }
    PrecacheStart();
}

bool EveryoneHasSettled() {
    for (const Player& player : EnabledFighters()) {
        const bool standing = player.stateType == StateType::Standing && PlayerIsFree(player);
        if (!standing && PlayerGetDeadTime(player) <= 0) return false;
    }
    return true;
}

Outcome TickOver(int time) {
    // In the tick in which the clock runs out, the referee has not yet seen it.
    const bool timeOver =
        game->roundEndKind == RoundEnd::TimeOver || game->roundEndKind == RoundEnd::None;
    game->roundPhaseMark = time;
    if (time == game->roundKOSndTime) AnnouncerSayRoundEnd();
    if (!timeOver) EaseSlowMotion(time);
    if (time == game->roundOverWaitTime || (timeOver && time == 0)) {
        for (Player& player : EnabledPlayers()) player.builtinInputOff = true;
    }
    if (time == game->roundOverHitTime && PrecacheIsOn()) PrecacheComingCharacters();
    if (time >= game->roundOverWaitTime + 180) game->updateListDirty = false;

    constexpr int kLongestWait = 900;
    if (time < game->roundOverWaitTime || !(EveryoneHasSettled() || time >= kLongestWait)) {
        return Outcome::Stay;
    }
    for (Player& player : EnabledFighters()) player.ctrl = false;
    game->koSlowTime = 0;
    return Outcome::NextPhase;
}

void StrikePoses() {
    const int loserState = game->roundWinner != 0 ? kStateLose : kStateDraw;
    for (Player& player : EnabledFighters()) {
        const bool won = player.side == game->roundWinner;
        if (won) player.builtinInputOff = false;
        if (player.alive) PlayerChangeState(player, won ? kStateWin : loserState);
    }
}

void FadeOut(int ticksLeft) {
    PalGlobalSetBrightness(ticksLeft * kPalUnit / kFadeTicks);
    if (MatchGetWinner() == 0) return;
    const int softer = 2 * (kFadeTicks - ticksLeft);
    SndApplyGameVolumes(game->masterWavVolume - softer, game->midiVolume - softer);
}

void EndRound() {
    if (const int winner = MatchGetWinner(); winner != 0) {
        game->matchOver = true;
        game->matchDecided = winner;
        return;
    }
    MatchLogRound();
    for (Player& player : EnabledFighters()) ++player.roundsExisted;
    PrecacheWait();

    // Twice, so that both pages of a flipping display are black while the next member loads.
    VBufClear(kBlack);
    game->skipDraw = false;
    DisplayPresent();
    DisplayPresent();
    RoundNext();
}

Outcome TickWinPoses(int time) {
    game->updateListDirty = false;
    if (game->roundOverWaitTime + time == game->roundKOSndTime) AnnouncerSayRoundEnd();
    if (time == game->roundOverWinTime) {
        StrikePoses();
        RoundCount();
    }
    if (game->assertFlags.Has(GlobalFlag::RoundNotOver) && !game->winPoseSkipped) {
        game->roundOverEndTime = time + 19;
    }

    const int ticksLeft = std::max(game->roundOverEndTime - time, 0);
    if (ticksLeft <= kFadeTicks) FadeOut(ticksLeft);
    if (ticksLeft > 0) return Outcome::Stay;
    if (!game->roundCounted) RoundCount();  // the fight data may end the poses before they begin
    EndRound();
    return Outcome::RoundEnded;
}

Outcome TickPhase() {
    game->updateListDirty = true;
    const int time = game->roundStateTime;
    switch (game->roundState) {
        case RoundState::Start: return TickStart(time);
        case RoundState::Intro: return TickIntro();
        case RoundState::Fight: return TickFight(time);
        case RoundState::Over: return TickOver(time);
        default: return TickWinPoses(time);
    }
}

}  // namespace

bool RoundTick() {
    RoundJudge();
    RoundFinishIntroSkip();

    Outcome outcome = TickPhase();
    for (; outcome == Outcome::NextPhase; outcome = TickPhase()) {
        game->roundState = static_cast<RoundState>(static_cast<int>(game->roundState) + 1);
        game->roundStateTime = 0;
    }

    CountDown(game->koSlowTime);
    if (game->koSlowTime <= 0 && game->slowMotion != 0) SetSlowMotion(0);
    ++game->roundStateTime;
    return outcome == Outcome::RoundEnded;
}
