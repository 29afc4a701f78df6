/*
 * Moves team members between the team records and the player slots. A reload frees the side's old
 * fighters, which saves their persistent variables and merges their AI store back into the
 * character, and then creates the current list's members, which takes both up again. Persistent
 * variables lie in the team record by side, list and member number, so whatever reorders the lists
 * must reorder those blocks too. CharGet on placing a fighter is matched by CharRelease on
 * vacating its slot.
 */
#include "game/roster/teams.h"

#include <algorithm>

#include "game/actors/lifecycle.h"
#include "game/ai/store.h"
#include "game/roster/char_cache.h"
#include "game/roster/missing_report.h"
#include "game/world/slots.h"
#include "lib/input/input.h"
#include "lib/input/timer.h"

namespace {

// Constant outside the ramp and linear inside it. From value 0 at match 2 to value 4 at match 6,
// progress 4 gives a rise of 4 * 2 = 8, divided by 4, so 2. The two early returns also keep the
// divisor above zero, even if the ramp's ends are equal or reversed.
int RampValue(const AIRamp& ramp, int progress) {
    if (progress <= ramp.startMatch) return ramp.startValue;
    if (progress >= ramp.endMatch) return ramp.endValue;
    const int rise = (ramp.endValue - ramp.startValue) * (progress - ramp.startMatch);
    return ramp.startValue + IntDivide(rise, ramp.endMatch - ramp.startMatch);
}

// Survival starts from a fixed base and ignores the difficulty option; otherwise the option is the
// base, and a ramp is added when there is a human side. Which ramp that is depends on whether the
// opponents play as a team. The result is held to 1 to 8, so difficulty 7 with a ramp of 3 gives
// 8.
int AILevelOfMatch() {
    constexpr int kSurvivalBase = 4;
    int level = game->difficulty;
    if (game->survivalSide != 0) {
        level = kSurvivalBase + RampValue(game->aiRamp[kSurvivalRamp], game->roundNo);
    } else if (game->humanSide != 0) {
        const bool teams = IsTeamPlay(game->teams[OppositeSide(game->humanSide) - 1]);
        level += RampValue(game->aiRamp[teams ? kTeamRamp : kArcadeRamp], game->matchNo - 1);
    }
    return std::clamp(level, 1, 8);
}

PersistBlock& PersistBlockOf(const Player& fighter) {
    return game->teams[fighter.sideIndex].persist[fighter.teamListNo][fighter.memberNo];
}

// Copies the variables from the character's persist index to the end of each array; an index at or
// past the end copies nothing. Saving and restoring share it, with the arguments swapped.
void CopyPersistent(const CharConsts& consts, const auto& from, auto& to) {
    for (int i = consts.intPersistIndex; i < kIntVarCount; ++i) to.intVars[i] = from.intVars[i];
    for (int i = consts.floatPersistIndex; i < kFloatVarCount; ++i) {
        to.floatVars[i] = from.floatVars[i];
    }
}

void PlayerPersistSave(const Player& fighter) {
    // The block is emptied first, so variables below the persist index do not keep values from an
    // earlier save.
    PersistBlock& block = PersistBlockOf(fighter) = {};
    CopyPersistent(fighter.consts, fighter, block);
}

void PlayerPersistRestore(Player& fighter) {
    CopyPersistent(fighter.consts, PersistBlockOf(fighter), fighter);
}

const KeySet& KeysOf(const TeamMember& member) {
    ZARVO_ASSERT(member.inputSet == 0 || member.inputSet == 1);
    return game->keySets[kDefaultKeys + member.inputSet];
}

Player& CreateFighter(CharData& character, const TeamMember& member) {
    game->players[member.slot] = PlayerNew(&character);
    Player& player = *PlayerInSlot(member.slot);
    player.playerNo = member.slot;
    player.keySet = &KeysOf(member);

    player.aiControlled = member.aiFlag;
    player.aiLevel = AILevelOfMatch();
    // The fighter works on its own copy of the character's store. PlayerVacateSlot merges it back.
    AIStoreCopy(player.aiStore.emplace(), character.aiStore);

    player.palNo = member.palette;
    player.palGroupMask = PalGroupOfSlot(member.slot);
    PlayerSetPal(player, member.palette);
    return player;
}

bool PlaceMember(int sideIndex, int memberNo) {
    const TeamRecord& team = game->teams[sideIndex];
    const TeamMember& member = team.lists[team.listIndex].members[memberNo];
    ZARVO_ASSERT(member.slot >= 1 && member.slot <= kTeamSlots && !PlayerInSlot(member.slot));

    const int start = timerTicks;
    CharData* character = CharGet(member.charIndex);
    if (!character) return ErrAppend("\nError loading p%i", member.slot);
    game->playerLoadTime[member.slot - 1] = timerTicks - start;

    Player& player = CreateFighter(*character, member);
    player.sideIndex = sideIndex;
    player.side = sideIndex + 1;
    player.teamListNo = team.listIndex;
    player.memberNo = memberNo;
    // Has to follow the assignments above, because the block is found by the fighter's sideIndex,
    // teamListNo and memberNo.
    PlayerPersistRestore(player);
    PlayerEnableSet(member.slot, true);
    PlayerReportMissing(player);
    return true;
}

bool PlayerCreateSide(int sideIndex) {
    const TeamRecord& team = game->teams[sideIndex];
    for (int memberNo = 0; memberNo < team.lists[team.listIndex].count; ++memberNo) {
        if (!PlaceMember(sideIndex, memberNo)) return false;
    }
    return true;
}

void PlayerSetAllAI() {
    for (Player& player : AllFighters()) player.aiControlled = true;
}

void PlayerFreeSide(int sideIndex) {
    for (const Player& player : AllFighters()) {
        if (player.sideIndex == sideIndex) PlayerVacateSlot(player.playerNo, 0);
    }
}

// How many of the remaining lists go to the back. Holding toward the opponent sends one.
int HeldRotation(const KeySet& keys, int sideIndex, int remaining) {
    const auto held = [&](Button button) { return InputIsHeld(keys[button]); };
    if (remaining == kMostMemberLists && held(kBtnUp)) return 2;
    if (!held(kBtnRight) && !held(kBtnLeft)) return 0;
    // For side 0, right sends one list to the back and left sends all but one, which brings the
    // last list to the front. With four remaining that is 1 or 3. Side 1 is mirrored.
    return held(kBtnRight) == (sideIndex == 0) ? 1 : remaining - 1;
}

}  // namespace

void PlayerReloadSideMember(int sideIndex) {
    const TeamRecord& team = game->teams[sideIndex];
    const MemberList& list = team.lists[team.listIndex];
    ZARVO_ASSERT(list.count > 0);
    const int leaderSlot = sideIndex + 1;
    // The leader's power must be read before its slot is freed. It passes to the next leader, or
    // is 0 if the slot was empty.
    const int power = PlayerInSlot(leaderSlot) ? PlayerInSlot(leaderSlot)->power : 0;

    PalRegClear();
    PlayerFreeSide(sideIndex);
    if (!PlayerCreateSide(sideIndex)) FatalExit();
    if (Player* leader = PlayerInSlot(leaderSlot)) {
        // Both bar values are set along with the power, so the three agree from the start.
        leader->power = leader->powerBarShown = leader->powerBarLevel = power;
    }
    PalRegRebuild();
    game->fightSides[sideIndex] = list;
    if (game->stressTest != 0 || game->demoMode) PlayerSetAllAI();
}

void PlayerChooseTeamOrder(int sideIndex) {
    TeamRecord& team = game->teams[sideIndex];
    const int remaining = team.listCount - team.listIndex;
    if (remaining <= 1) return;
    const TeamMember& chooser = team.lists[team.listIndex].members[0];
    if (chooser.aiFlag) return;

    const int rotation = HeldRotation(KeysOf(chooser), sideIndex, remaining);
    // Lists before listIndex stay where they are: with A B C D, listIndex 1 and a rotation of 1,
    // the result is A C D B. The persistent blocks and the faces turn by the same amount, so they
    // stay with their list. A fighter in a slot keeps its old teamListNo, so its own list should
    // not be among those rotated.
    const auto rotate = [&](auto& byList) {
        const auto first = byList.begin() + team.listIndex;
        std::rotate(first, first + rotation, first + remaining);
    };
    rotate(team.lists);
    rotate(team.persist);
    rotate(game->teammateFaces[sideIndex]);
}

// The slot must hold a player. Saving, merging and releasing read the player, so the reset that
// destroys it comes last. A helper skips those three steps.
void PlayerVacateSlot(int slot, int cacheBonus) {
    PlayerEnableSet(slot, false);
    Player* player = PlayerInSlot(slot);
    PlayerUnlink(*player);
    if (!player->isHelper) {
        PlayerPersistSave(*player);
        AIStoreMerge(player->charData->aiStore, *player->aiStore);
        CharRelease(player->charData->cacheIndex, cacheBonus);
    }
    game->players[slot].reset();
}

void PlayerPersistClearAll() {
    for (const int sideIndex : {0, 1}) PlayerPersistClearSide(sideIndex);
}

void PlayerPersistClearSide(int sideIndex) { game->teams[sideIndex].persist = {}; }
