/*
 * Appends one text block per match start and one per round to the log file while logging is
 * enabled. Each block is built completely in memory and then written with the file opened and
 * closed around it. If the file cannot be opened, the block is dropped and the game goes on.
 */
#include "game/fight/match_log.h"

#include "game/world/slots.h"
#include "lib/base/file.h"
#include "lib/base/format.h"

namespace {

void AppendBlock(const std::string& block) {
    if (const FileHandle file = FileOpen(game->logFileName, "a")) {
        std::fprintf(file.get(), "%s\n", block.c_str());
    }
}

std::string NamesOf(const MemberList& list) {
    std::string names;
    for (const TeamMember& member : MembersOf(list)) {
        // A negative index marks a place without a character. The separator depends on the text so
        // far, not on the position, so a skipped first member leaves no stray comma.
        if (member.charIndex < 0) continue;
        FormatTo(names, names.empty() ? "%s" : ", %s",
                 game->charList[member.charIndex].displayName);
    }
    return names;
}

// Gives -1 for a negative timer. Otherwise 300 frames at 60 per count are logged as 5.00; the
// lower bound of 1 prevents a division by zero.
double TimeLeft() {
    if (game->roundTimer < 0) return -1;
    return static_cast<double>(game->roundTimer) / std::max(game->timeFramesPerCount, 1);
}

}  // namespace

void MatchLogBegin() {
    if (!game->logEnabled) return;
    std::string block = Format("[Match %i]\ntotalmatches = %i\n", game->matchNo, game->matchCount);
    for (const int side : {1, 2}) {
        const TeamRecord& team = game->teams[side - 1];
        for (int list = 0; list < team.listCount; ++list) {
            // Lists are numbered from 1, so team1.2 is the second list of side 1.
            FormatTo(block, "team%i.%i = %s\n", side, list + 1, NamesOf(team.lists[list]));
        }
    }
    FormatTo(block, "stage = %s\n", game->stageDefPath);
    AppendBlock(block);
}

void MatchLogRound() {
    if (!game->logEnabled) return;
    std::string block = Format("[Match %i Round %i]\nwinningteam = %i\ntimeleft = %.2f\n",
                               game->matchNo, game->roundNo, game->roundWinner, TimeLeft());
    for (const Player& player : AllFighters()) {
        FormatTo(block, "p%i.name = %s\n", player.playerNo, player.name);
        FormatTo(block, "p%i.life = %i\n", player.playerNo, player.life);
        // Read through powerRef, the same pointer that the training refill writes through.
        FormatTo(block, "p%i.power = %i\n", player.playerNo, *player.powerRef);
    }
    AppendBlock(block);
}
