// Triggers for the round, the match and the teams.
#include "game/actors/outcome.h"
#include "game/script/triggers/table.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/text.h"
#include "lib/input/timer.h"

namespace {

// The "ko" of "winko" or the "time" of "losetime", of which two letters count.
bool ReadRoundEnd(TrigReader& reader, std::string_view complaint) {
    // A bare name is accepted and leaves the selector as it was. Other suffixes fail, so
    // "winperfect" has to be matched by its own row and not as "win" with a suffix.
    if (StrStartsWithNoCase(reader.suffix, "ko")) {
        reader.node.selector = static_cast<int>(RoundEnd::KO);
    } else if (StrStartsWithNoCase(reader.suffix, "ti")) {
        reader.node.selector = static_cast<int>(RoundEnd::TimeOver);
    } else if (!reader.suffix.empty()) {
        return ErrFail(complaint, reader.name);
    }
    return true;
}

bool ReadWin(TrigReader& reader) { return ReadRoundEnd(reader, "Invalid win trigger: %s"); }
bool ReadLose(TrigReader& reader) { return ReadRoundEnd(reader, "Invalid lose trigger: %s"); }

bool EndedAsAsked(const TrigCall& call) {
    const auto asked = static_cast<RoundEnd>(call.node.selector);
    // None in the selector accepts whatever way the round ended, while "winko" also needs the
    // round to have ended by KO.
    return asked == RoundEnd::None || asked == game->roundEndKind;
}

bool RoundHasEnded() { return game->roundEndKind != RoundEnd::None; }
bool HasWon(const Player& player) { return RoundGetWinner() == player.side; }
// Without the test for 0, a round without a winner would count as lost for both sides.
bool HasLost(const Player& player) { return RoundGetWinner() != 0 && !HasWon(player); }

// A "!=" is read, and tests the same as "=".
bool ReadTeamMode(TrigReader& reader) {
    constexpr std::pair<std::string_view, TeamMode> kModes[] = {
        {"single", TeamMode::Single}, {"simul", TeamMode::Simul}, {"turns", TeamMode::Turns}};

    if (!TrigReadEquals(reader)) return false;
    // find_first_of gives npos when nothing follows the word, and substr then takes the rest. The
    // removal below relies on the lower-case copy having the same length.
    const std::string word = StrLower(reader.text.substr(0, reader.text.find_first_of(" \t,)")));
    reader.text.remove_prefix(word.size());
    for (const auto& [name, mode] : kModes) {
        // Set before the comparison, so the matching mode is already stored on return. After a
        // failed search the last mode stays, but the function returns false.
        reader.node.selector = static_cast<int>(mode);
        if (word == name) return true;
    }
    return ErrFail("Invalid TeamMode %s in %s", word, reader.name);
}

ExprValue TestTeamMode(const TrigCall& call) {
    // Sides are numbered from 1 and the arrays from 0; anything but 2 uses the first entry.
    const int index = call.player.side == 2 ? 1 : 0;
    // Taking turns overrides the mode in fightSides, so such a team never tests as single or
    // simul.
    const TeamMode mode =
        TeamTakesTurns(game->teams[index]) ? TeamMode::Turns : game->fightSides[index].teamMode;
    return static_cast<int>(mode) == call.node.selector;
}

// The home side is the one opposite the human, or side 1 when humanSide is 0.
int HomeSide() { return game->humanSide != 0 ? OppositeSide(game->humanSide) : 1; }

// The drawgame row asks RoundHasEnded as well, because a winner of 0 by itself doesn't say that
// the round is over.
constexpr TrigRow kRows[] = {
    {"win",
     109,
     {.read = ReadWin, .takesSuffix = true},
     [](const TrigCall& c) { return EndedAsAsked(c) && HasWon(c.player); }},
    {"lose",
     110,
     {.read = ReadLose, .takesSuffix = true},
     [](const TrigCall& c) { return EndedAsAsked(c) && HasLost(c.player); }},
    {"winperfect", 108,
     [](const Player& p) { return RoundHasEnded() && HasWon(p) && RoundSideHasFullLife(p.side); }},
    {"drawgame", 111, [] { return RoundHasEnded() && RoundGetWinner() == 0; }},
    {"matchover", 112, [] { return MatchGetWinner() != 0; }},

    {"gametime", 113, [] { return game->frameCount; }},
    {"tickspersecond", 190, [] { return timerSpeed; }},
    {"roundno", 114, [] { return game->roundNo; }},
    {"roundstate", 115, [] { return game->roundState; }},
    {"matchno", 116, [] { return game->matchNo; }},
    {"roundsexisted", 117, [](const Player& p) { return p.roundsExisted; }},

    {"teamside", 120, [](const Player& p) { return p.side; }},
    {"teammode", 121, {ReadTeamMode}, TestTeamMode},
    {"ishometeam", 122, [](const Player& p) { return p.side == HomeSide(); }},
};

}  // namespace

constinit const std::span<const TrigRow> kMatchTriggers = kRows;
