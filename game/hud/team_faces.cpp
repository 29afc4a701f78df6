/*
 * Reads one face sprite per member list for each side that shows its waiting teammates, and lets
 * them go again. The layout must have been read before loading, since it names the sprite.
 */
#include "game/hud/team_faces.h"

#include "game/actors/explods.h"
#include "game/hud/fight_data.h"
#include "game/roster/char_files.h"
#include "game/world/game_vars.h"

namespace {

// Null when the character's files cannot be read.
std::shared_ptr<SpriteSet> ReadFace(int charIndex, GroupItem sprite) {
    if (charIndex < 0 || charIndex >= std::ssize(game->charList)) return nullptr;
    const CharEntry& entry = game->charList[charIndex];
    CharFiles files(entry.folder);
    const auto def = files.ReadText(entry.defName);
    return def ? files.ReadSomeSprites(*def, {&sprite, 1}) : nullptr;
}

}  // namespace

void MatchLoadTeamFaces() {
    for (const int side : {1, 2}) {
        const ScreenElem& face = game->fightData->sides[side - 1].teammates.face;
        if (!SideShowsTeammates(side) || face.kind != ScreenElemKind::Sprite) continue;
        const TeamRecord& team = game->teams[side - 1];
        for (int list = 0; list < team.listCount; ++list) {
            // The first member stands for the whole list. A null result is stored as it is.
            game->teammateFaces[side - 1][list] =
                ReadFace(team.lists[list].members[0].charIndex, {face.group, face.index});
        }
    }
}

void MatchFreeTeamFaces() {
    // A face with a display time of its own is still in the pool.
    ExplodPoolClear(game->sysExplods);
    // Comes after the clearing, as explods in the pool may still point into these sprites.
    game->teammateFaces = {};
}

bool SideShowsTeammates(int side) {
    // If side 1 plays survival, OppositeSide(2) is 1 and side 2 shows no teammates.
    return TeamTakesTurns(game->teams[side - 1]) && game->survivalSide != OppositeSide(side);
}
