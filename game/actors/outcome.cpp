/*
 * Works out the winner of the match and records how each side's rounds were won. Both rest on the
 * shared game variables, where sides 1 and 2 are stored at index 0 and 1.
 */
#include "game/actors/outcome.h"

#include "game/world/slots.h"

namespace {

// The order ranks the bits: an attack marked both special and throw counts as special.
WinType WinTypeOfAttr(int attr) {
    if (attr & kAttrSpecial) return WinType::Special;
    if (attr & kAttrHyper) return WinType::Hyper;
    return attr & kAttrThrow ? WinType::Throw : WinType::Normal;
}

// A round that has ended counts before it is added to the score.
bool SideHasWonMatch(int side) {
    const TeamRecord& team = game->teams[side - 1];
    const bool drawCounts = game->roundWinner == 0 && game->drawRounds >= team.maxDrawGames;
    // With 2 rounds needed and 1 already scored, winning an uncounted round gives 1 + 1 and takes
    // the match.
    const bool winsThisRound = !game->roundCounted && (game->roundWinner == side || drawCounts);
    return game->roundsWon[side - 1] + winsThisRound >= team.roundsToWin;
}

}  // namespace

bool RoundSideHasFullLife(int side) {
    for (const Player& player : EnabledFighters()) {
        if (player.side == side && player.life < player.lifeMax) return false;
    }
    return true;
}

void RoundSetWinType(int side, WinType type) {
    auto& records = game->winRecords[side - 1];
    const int round = game->roundsWon[side - 1];
    // The rounds won so far give the index of the next record, and wins beyond the last record are
    // dropped.
    if (round >= std::ssize(records) || game->roundState == RoundState::Over) return;
    records[round] = {type, RoundSideHasFullLife(side)};
}

void RoundSetKOWinType(int victimSide, int attackerSide, int hitAttr) {
    const WinType type = victimSide == attackerSide ? WinType::Teammate : WinTypeOfAttr(hitAttr);
    // The credit goes to the side facing the victim, even when a teammate struck the blow.
    RoundSetWinType(OppositeSide(victimSide), type);
}

int MatchGetWinner() {
    if (game->roundState < RoundState::Over) return 0;
    if (game->roundState == RoundState::Over && game->roundStateTime < game->roundOverHitTime) {
        return 0;
    }
    if (!SideHasWonMatch(2)) return SideHasWonMatch(1) ? 1 : 0;
    if (!SideHasWonMatch(1)) return 2;
    // Both sides have reached their goal, as repeated draws allow: the human's opponent wins, or
    // side 1 when no side is human.
    return game->humanSide == 0 ? 1 : OppositeSide(game->humanSide);
}
