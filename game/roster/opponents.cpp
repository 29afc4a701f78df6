/*
 * Decides whom the computer fields. For arcade play it shuffles all characters once, lines them up
 * by order group in opponentList, and lets opponentPos mark how far the player has come; peeking
 * casts the next team without moving that mark, and only SelectAdvanceOpponents does. For survival
 * it draws random member lists instead. Both ways reserve a palette for each member, which has to
 * be released before the member is replaced.
 */
#include "game/roster/opponents.h"

#include <algorithm>
#include <numeric>

#include "game/roster/char_palettes.h"
#include "game/world/slots.h"
#include "lib/base/random.h"

namespace {

int CharCount() { return static_cast<int>(game->charList.size()); }

TeamRecord& ComputerTeam() {
    if (game->humanSide != 1 && game->humanSide != 2) FatalExitf("Programmer's fault");
    // Sides count from 1 but the teams array from 0, hence the subtraction.
    return game->teams[OppositeSide(game->humanSide) - 1];
}

std::vector<int> ShuffledCharacters() {
    constexpr int kPasses = 5;
    std::vector<int> characters(CharCount());
    std::iota(characters.begin(), characters.end(), 0);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (int& character : characters) {
            std::swap(character, characters[RandomBelow(CharCount())]);
        }
    }
    return characters;
}

// A last team that falls short is made up with repeats.
void AppendOrderGroup(std::span<const int> shuffled, int group, int teamSize, int mostTeams) {
    std::vector<int>& order = game->opponentList;
    // Marks where this group begins, so that repeats are drawn from it and not from earlier
    // groups.
    const size_t start = order.size();
    int taken = 0;
    for (const int character : shuffled) {
        // The limit counts whole teams: with teams of 2 and a limit of 3, it stops taking
        // characters after the sixth.
        if (game->charList[character].order != group || taken / teamSize >= mostTeams) continue;
        order.push_back(character);
        ++taken;
    }
    // With teams of 4 and 6 characters taken, two repeats bring the group to 8. An empty group
    // skips the loop, so RandomBelow is not asked to choose from nothing.
    for (int count = taken; count % teamSize != 0; ++count) {
        order.push_back(order[start + RandomBelow(taken)]);
    }
}

void CastComputerMember(TeamMember& member, int charIndex) {
    // The defaults count palettes from 1. A default of 0 becomes -1 here, which CharReservePal
    // treats as palette 0.
    const int wanted = game->aiRandomColor ? RandomBelow(kCharPaletteCount)
                                           : game->charList[charIndex].palDefaults[0] - 1;
    member.charIndex = charIndex;
    member.palette = CharReservePal(wanted, charIndex);
    member.aiFlag = true;
}

MemberList RandomMemberList(int count, int sideIndex) {
    const bool simul = count > 1;
    MemberList list{simul ? TeamMode::Simul : TeamMode::Single, simul, count};
    for (int i = 0; i < count; ++i) {
        TeamMember& member = list.members[i];
        // The sides take alternate slots: side index 0 gets 1 and 3, side index 1 gets 2 and 4.
        member.slot = sideIndex + 1 + 2 * i;
        member.inputSet = sideIndex;
        CastComputerMember(member, RandomBelow(CharCount()));
    }
    return list;
}

void MoveSecondListUp(TeamRecord& team, int sideIndex) {
    // Must come before the list is overwritten, or these palettes would stay taken with nobody
    // left to release them.
    for (const TeamMember& member : MembersOf(team.lists[0])) {
        CharReleasePal(member.palette, member.charIndex);
    }
    team.lists[0] = team.lists[1];
    // Leaves the second entry empty for the team that is drawn next.
    team.persist[0] = std::exchange(team.persist[1], {});

    // Or they would leave their variables to the strangers who come after them.
    for (Player& player : AllFighters()) {
        if (player.sideIndex == sideIndex) player.teamListNo = 0;
    }
}

}  // namespace

bool SelectMakeArcadeOrder() {
    const TeamRecord& team = ComputerTeam();
    // AppendOrderGroup divides by this count.
    ZARVO_ASSERT(team.memberCount > 0);
    const auto& limits = IsTeamPlay(team) ? game->teamMaxMatches : game->arcadeMaxMatches;
    const std::vector<int> shuffled = ShuffledCharacters();

    game->opponentList.clear();
    game->opponentPos = 0;
    for (int group = 0; group < std::ssize(limits); ++group) {
        AppendOrderGroup(shuffled, group, team.memberCount, limits[group]);
    }
    return !game->opponentList.empty();
}

int SelectPeekOpponentTeam() {
    TeamRecord& team = ComputerTeam();
    const std::span<const int> coming = SelectGetOpponentTeam(0);
    size_t given = 0;
    for (MemberList& list : std::span(team.lists).first(team.listCount)) {
        for (TeamMember& member : MembersOf(list)) {
            if (given == coming.size()) break;
            // Released first, so that the new character may get the same palette again, and so
            // that repeated peeks don't use up the palettes.
            CharReleasePal(member.palette, member.charIndex);
            CastComputerMember(member, coming[given++]);
        }
    }
    return given > 0 ? coming[given - 1] : -1;
}

std::span<const int> SelectGetOpponentTeam(int teamsAhead) {
    const int size = ComputerTeam().memberCount;
    // With 8 in the list, position 2 and teams of 2, asking for one team ahead leaves 4, and the
    // result is entries 4 and 5.
    const int left = SelectOpponentsLeft() - teamsAhead * size;
    if (left <= 0) return {};
    return std::span(game->opponentList).last(left).first(std::min(left, size));
}

int SelectNextTeamSize() { return static_cast<int>(SelectGetOpponentTeam(0).size()); }

int SelectOpponentsLeft() {
    return static_cast<int>(game->opponentList.size()) - game->opponentPos;
}

// Moves by the size of the coming team, which is cut to what is left, so the position can't pass
// the end of the list.
void SelectAdvanceOpponents() { game->opponentPos += SelectNextTeamSize(); }

void SelectRandomTeam(TeamRecord& team, int sideIndex, bool first) {
    // The caller must have set the first list's count, even on the first call, since both new
    // lists take their size from it.
    const int count = team.lists[0].count;
    ZARVO_ASSERT(count == 1 || count == 2);
    team.listIndex = 0;
    team.listCount = 2;
    team.memberCount = 2 * count;
    if (first) {
        team.lists[0] = RandomMemberList(count, sideIndex);
    } else {
        MoveSecondListUp(team, sideIndex);
    }
    team.lists[1] = RandomMemberList(count, sideIndex);
}
