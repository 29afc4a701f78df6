// Who fights for a side, in what order, and by which rules.
#pragma once

#include <array>
#include <span>

#include "game/world/char_consts.h"

enum class TeamMode { Single = 0, Simul = 1, Tag = 2, Turns = 3 };

constexpr int kMostMembers = 4;
constexpr int kMostMemberLists = 4;

struct TeamMember {
    int slot = 0;
    int charIndex = 0;  // into the character list; -1 none
    int palette = 0;    // counted from 0
    int inputSet = 0;   // 0 or 1: whose controls
    bool aiFlag = false;
};

// Those who fight at the same time. Turns play has one list per member.
struct MemberList {
    TeamMode teamMode = TeamMode::Single;
    bool simul = false;
    int count = 0;
    std::array<TeamMember, kMostMembers> members{};
};

inline std::span<TeamMember> MembersOf(MemberList& list) {
    return std::span(list.members).first(list.count);
}
inline std::span<const TeamMember> MembersOf(const MemberList& list) {
    return std::span(list.members).first(list.count);
}

// The variables that a member keeps from round to round and from match to match.
struct PersistBlock {
    std::array<int, kIntVarCount> intVars{};
    std::array<float, kFloatVarCount> floatVars{};
};

struct TeamRecord {
    int listIndex = 0;  // the list now fighting
    int listCount = 0;
    int memberCount = 0;  // over all lists
    std::array<MemberList, kMostMemberLists> lists{};
    std::array<std::array<PersistBlock, kMostMembers>, kMostMemberLists> persist{};

    // The life that a winner recovers, in thousandths.
    int turnsLifeBase = 0;
    float turnsLifeRange = 0;
    float turnsLifeWeight = 0;

    bool resetLife = false;
    float lifeMul = 0;
    int roundsToWin = 0;
    int maxDrawGames = 0;
    float lifeRatio = 0;  // at the start of the round
};

inline bool IsTeamPlay(const TeamRecord& team) {
    return team.lists[0].teamMode != TeamMode::Single || team.listCount > 1;
}

inline bool TeamTakesTurns(const TeamRecord& team) { return team.listCount >= 2; }

// Sides are numbered 1 and 2; tables by side are indexed 0 and 1.
constexpr int OppositeSide(int side) { return 3 - side; }
