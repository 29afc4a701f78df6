/*
 * Builds the match that the command line asks for, without any select screen. Each named player is
 * resolved to a character entry, loaded from its definition file, and placed on one of two sides:
 * players 1 and 3 on the first, 2 and 4 on the second. The finished member lists are then copied
 * to the fight sides, and rounds and stage are set. A missing player 1 or a definition that cannot
 * be opened makes the setup fail.
 */
#include "game/app/quick_versus.h"

#include <algorithm>

#include "game/roster/char_cache.h"
#include "game/roster/select_file.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/txt.h"

namespace {

// A bare name such as ruv becomes chars/ruv/ and ruv.def. A name with a folder keeps its own file
// name, and chars/ is put before the folder unless it already starts with chars.
SplitPath DefinitionPath(std::string_view name) {
    SplitPath path = FileSplitPath(name);
    if (path.folder.empty()) return {Format("chars/%s/", name), Format("%s.def", name)};
    if (!path.folder.starts_with("chars")) path.folder.insert(0, "chars/");
    return path;
}

// The new entry's index in the character list.
std::optional<int> AddCharacter(std::string_view name) {
    const auto [folder, defName] = DefinitionPath(name);
    auto def = TxtOpen(folder + defName);
    // Only a file that cannot be opened stops the setup; an entry with unreadable info is still
    // added.
    if (!def) return ErrFail("Cannot find character: %s", folder + defName);

    CharEntry entry{.defName = defName, .folder = folder, .palDefaults = {1, 2, 3, 4}};
    if (!CharEntryReadInfo(entry, *def)) errorText.clear();  // the loader will say what is wrong
    CharEntryReadStoryboards(entry, *def);  // no quick match plays them, but none is learned over
    game->charList.push_back(entry);
    // The entry was just appended, so it is the last: in a list of 5, index 4.
    return static_cast<int>(game->charList.size()) - 1;
}

// Players, counted from 0, belong to the two sides in turn.
TeamMember& MemberAt(int player) { return game->teams[player % 2].lists[0].members[player / 2]; }

void AddMember(int player, int charIndex) {
    const int side = player % 2;
    TeamMember& member = MemberAt(player);
    member.slot = player + 1;
    member.inputSet = side;
    member.charIndex = charIndex;
    member.palette = game->cmdColor[player];
    // Without a colour from the command line, the player's default is taken. Defaults count from 1
    // and palettes from 0, so player 3's default of 3 becomes 2.
    if (member.palette == -1) member.palette = game->charList[charIndex].palDefaults[player] - 1;

    TeamRecord& team = game->teams[side];
    MemberList& list = team.lists[0];
    // A second member turns the side into a simul team; a single one leaves the mode alone.
    if (++list.count > 1) {
        list.teamMode = TeamMode::Simul;
        list.simul = true;
        game->gameMode = GameMode::Normal;
    }
    ++team.memberCount;
    game->sideId[player] = side;
}

}  // namespace

bool QuickVersusSetUp(const CmdLineOptions& options) {
    const auto& names = options.playerName;
    if (names[0].empty()) return ErrFail("A quick versus match needs a player 1.");

    // Cleared first, because members are added by counting up from zero.
    for (TeamRecord& team : game->teams) team = {.listCount = 1};
    for (int player = 0; player < kTeamSlots; ++player) {
        if (names[player].empty()) continue;
        // The search finds at least the player itself, so a smaller index means an earlier player
        // with the same name. With ruv, kay, ruv, player 3 finds 0 and shares player 1's entry
        // instead of loading it again.
        const int namesake =
            static_cast<int>(std::ranges::find(names, names[player]) - names.begin());
        const auto charIndex =
            namesake < player ? MemberAt(namesake).charIndex : AddCharacter(names[player]);
        if (!charIndex) return false;
        AddMember(player, *charIndex);
    }

    // These are copies, so all members must have been added by now.
    game->fightSides = {game->teams[0].lists[0], game->teams[1].lists[0]};
    CharCacheFitTeams();
    game->roundMatchWins = options.rounds;
    // Without a stage option the path is left alone; if it is empty, the start stage is used
    // later.
    if (!options.stageName.empty()) game->stageDefPath = Format("stages/%s.def", options.stageName);
    return true;
}
