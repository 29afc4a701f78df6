/*
 * Carries a match from loading to unloading and works out the life and round rules of both sides.
 * MatchLoad has to succeed before MatchStart, and MatchReload runs the whole chain again from an
 * empty character cache. The rules are built in layers on the two team records: base values first,
 * then a life handicap computed from them, then the changes for survival and quick versus.
 */
#include "game/fight/match.h"

#include "game/audio/bgm.h"
#include "game/audio/game_sound.h"
#include "game/fight/round/round.h"
#include "game/fight/stage.h"
#include "game/host/display.h"
#include "game/hud/team_faces.h"
#include "game/roster/char_cache.h"
#include "game/roster/teams.h"
#include "game/world/slots.h"
#include "lib/gfx/primitives.h"
#include "lib/input/timer.h"
#include "lib/scene/bg.h"

namespace {

void SetRules(TeamRecord& team, const TeamRecord& other) {
    // One side taking turns is enough to put both sides on these life values.
    const bool turns = TeamTakesTurns(team) || TeamTakesTurns(other);
    team.lifeMul = 1;
    team.turnsLifeBase = turns ? 125 : 0;
    team.turnsLifeRange = turns ? 275.0F : 0;
    team.turnsLifeWeight = turns ? 0.6F : 0;
    team.resetLife = !turns;
    // Against a side that takes turns, one round must be won for each of its lists.
    team.roundsToWin = TeamTakesTurns(other) ? other.listCount : game->roundMatchWins;
    team.maxDrawGames = turns ? 0 : game->roundMaxDrawGames;
}

// The side with more fighters for each round it needs gets less life. Returns that side.
TeamRecord& EvenOutLife() {
    // Two fighters who need 2 rounds have strength 1, and one fighter who needs 2 has 0.5. The
    // ratio is 2, so the pair gets a lifeMul of 0.5.
    const auto strength = [](const TeamRecord& team) {
        return static_cast<double>(team.lists[0].count) / team.roundsToWin;
    };
    auto& [first, second] = game->teams;
    double ratio = strength(first) / strength(second);
    // An empty list or zero rounds can make the ratio zero, infinite or not a number; life is then
    // left even.
    if (!std::isfinite(ratio) || ratio <= 0) ratio = 1;

    TeamRecord& stronger = ratio >= 1 ? first : second;
    stronger.lifeMul = static_cast<float>(ratio >= 1 ? 1 / ratio : ratio);
    return stronger;
}

TeamRecord& SetSurvivalRules() {
    TeamRecord& team = game->teams[game->survivalSide - 1];
    team.roundsToWin = 999999;
    if (TeamTakesTurns(team)) {
        // Each list after the first costs a tenth of the life. With 3 lists, lifeMul is 0.8 and
        // the range falls from 275 to 275 / 2.5 = 110.
        team.lifeMul = static_cast<float>(1 - (team.listCount - 1) * 0.1);
        team.turnsLifeBase /= team.listCount;
        team.turnsLifeRange /= static_cast<float>(team.listCount) - 0.5F;
    } else {
        game->teams[OppositeSide(game->survivalSide) - 1].roundsToWin = 1;
    }
    return team;
}

void SetRulesOfBothSides() {
    SetRules(game->teams[0], game->teams[1]);
    SetRules(game->teams[1], game->teams[0]);
    // Divides by roundsToWin, so SetRules must have run for both sides.
    TeamRecord* adjusted = &EvenOutLife();
    if (game->survivalSide != 0) adjusted = &SetSurvivalRules();
    if (game->quickVS) adjusted->lifeMul = 1;
}

void PlaceTeams() {
    if (game->humanSide != 0) {
        // Only the opposing side is cleared, so the human side's persistent values reach the next
        // match.
        PlayerPersistClearSide(OppositeSide(game->humanSide) - 1);
    } else {
        PlayerPersistClearAll();
    }
    // Both orders are settled before a member of either side is loaded.
    for (const int sideIndex : {0, 1}) PlayerChooseTeamOrder(sideIndex);
    for (const int sideIndex : {0, 1}) PlayerReloadSideMember(sideIndex);
}

void ShowLoading() {
    const Page& page = VBufCurrent();
    VBufClear(kBlack);
    FontPrint("Loading", game->font4x6.get(), {page.width - 4, page.height - 2}, kAlignRight,
              Rgb565FromUnits(24, 48, 24));
    DisplayResetSkip();
    DisplayPresent();
}

}  // namespace

bool MatchLoad() {
    const int start = timerTicks;
    if (!StageLoad()) return false;
    MatchLoadTeamFaces();
    game->totalLoadTime = timerTicks - start;

    SndApplyConfiguredVolumes();
    BgmPlay(game->matchBgm);
    return true;
}

void MatchStart() {
    // Comes first, because it would wipe the match values that the steps below fill in.
    ResetPart<MatchVars>(*game);
    PlaceTeams();
    SetRulesOfBothSides();
    for (Player& player : AllPlayers()) {
        player.power = player.powerBarShown = player.roundsExisted = 0;
    }
    RoundStart();
    game->roundNo = 1;
    BGReset(*game->stageBG);
}

void MatchUnload() {
    PalRegClear();
    MatchFreeTeamFaces();
    BgmStop(game->matchBgm);

    // The human's characters must outlast the opponents that pass through the cache.
    const int humanBonus = game->teams[0].memberCount + game->teams[1].memberCount;
    for (const Player& player : AllPlayers()) {
        PlayerVacateSlot(player.playerNo, player.side == game->humanSide ? humanBonus : 0);
    }
    game->stageBG.reset();
}

bool MatchReload() {
    ShowLoading();
    // The slots are vacated before the character cache is emptied. If the load then fails, the
    // match stays unloaded and MatchStart is not reached.
    MatchUnload();
    PlayerPersistClearAll();
    CharCacheFreeAll();
    if (!MatchLoad()) return false;
    MatchStart();
    DisplayResetSkip();
    return true;
}
