#include "game/fight/round/referee.h"

#include "game/actors/outcome.h"
#include "game/actors/services.h"
#include "game/world/slots.h"

namespace {

enum class SideState { Absent, KnockedOut, Standing };

SideState StateOfSide(int side) {
    const bool aiPartnerCounts = !game->fightSides[side - 1].simul || game->teamLoseOnKO != 0;
    SideState state = SideState::Absent;
    bool afterHuman = false;
    for (const Player& player : EnabledFighters()) {
        if (player.side != side) continue;
        const bool counts = !player.aiControlled || !afterHuman || aiPartnerCounts;
        if (player.alive && counts) return SideState::Standing;
        state = SideState::KnockedOut;
        afterHuman |= !player.aiControlled;
    }
    return state;
}

// In thousandths, where being alive is worth one more.
int AverageLife(int side) {
    int sum = 0;
    for (const Player& player : AllFighters()) {
        if (player.side != side) continue;
        if (player.lifeMax > 0) {
            sum += static_cast<int>(int64_t{player.life} * 1000 / player.lifeMax);
        }
        if (player.alive) ++sum;
    }
    return IntDivide(sum, game->fightSides[side - 1].count);
}

void JudgeTimeOver() {
    const int lead = AverageLife(1) - AverageLife(2);
    game->roundEndKind = RoundEnd::TimeOver;
    game->roundWinner = lead > 0 ? 1 : lead < 0 ? 2 : 0;
    if (lead >= 0) RoundSetWinType(1, WinType::Time);
    if (lead <= 0) RoundSetWinType(2, WinType::Time);
}

void CountDraw() {
    ++game->drawRounds;
    for (const int sideIndex : {0, 1}) {
        if (game->drawRounds > game->teams[sideIndex].maxDrawGames) ++game->roundsWon[sideIndex];
    }
}

void CountWin(int side) {
    ++game->roundsWon[side - 1];
    if (MatchGetWinner() != 0) return;
    const int recovery = TurnsRecoverLife(side - 1);
    for (Player& player : AllFighters()) {
        if (player.side == side) {
            PlayerSetLife(player, player.life + recovery * player.lifeMax / 1000);
        }
    }
}

}  // namespace

void RoundJudge() {
    const SideState first = StateOfSide(1);
    const SideState second = StateOfSide(2);
    if (first != SideState::Absent && second != SideState::Absent) {
        if (first != second) {
            game->roundEndKind = RoundEnd::KO;
            game->roundWinner = first == SideState::Standing ? 1 : 2;
        } else if (first == SideState::KnockedOut) {
            game->roundEndKind = RoundEnd::DoubleKO;
            game->roundWinner = 0;
        } else if (game->roundTimer == 0) {
            JudgeTimeOver();
        }
    }
    if (game->koDisabled) game->roundEndKind = RoundEnd::None;
}

void RoundCount() {
    game->roundCounted = true;
    if (game->roundWinner == 0) {
        CountDraw();
    } else {
        CountWin(game->roundWinner);
    }
}

int TurnsRecoverLife(int sideIndex) {
    const TeamRecord& team = game->teams[sideIndex];
    const int counts = IntDivide(game->roundTimerCounts, game->timeFramesPerCount);
    const float speed = std::max(0.0F, static_cast<float>((100 - counts) * 0.01));
    const double weight = team.turnsLifeWeight;
    const double opposition = game->teams[1 - sideIndex].lifeRatio * weight + (1 - weight);
    return FloatToInt(opposition * (team.turnsLifeRange * speed) + team.turnsLifeBase);
}
