// Triggers for who else is in the fight: the opponent's state, names and head counts.
#include "game/actors/queries.h"
#include "game/actors/relations.h"
#include "game/script/triggers/table.h"
#include "lib/base/text.h"

namespace {

// Gives the short-circuited value when the player has no P2, so `value` gets a real player
// whenever it runs.
template <class Value>
ExprValue OfP2(const TrigCall& call, Value value) {
    const Player* p2 = PlayerP2(call.player);
    return p2 ? value(*p2) : kShortCircuited;
}

ExprValue P2Number(const TrigCall& call, int Player::*field) {
    return OfP2(call, [field](const Player& p2) { return p2.*field; });
}

// `field` is one of several enum members, hence `auto`. TrigMatchLetter compares its number with
// the letter read at compile time and applies "!=".
ExprValue P2Letter(const TrigCall& call, auto field) {
    return OfP2(call, [&](const Player& p2) { return TrigMatchLetter(call, p2.*field); });
}

// The partner is looked up from the root, so a helper gets the same answer as its character.
const Player* FindP3(const Player& player) {
    if (!PlayerFightsInTeam(player)) return nullptr;
    // A helper without a root has nobody to look the partner up from, so the slots of its own side
    // are tried in turn: for side 1, slot 1 and then slot 3.
    if (player.isHelper && !player.root) {
        const Player* first = PlayerInSlot(player.side);
        return first ? first : PlayerInSlot(player.side + 2);
    }
    return PlayerTeamMate(PlayerRootOrSelf(player));
}

// The opponent that is not P2.
const Player* FindP4(const Player& player) {
    if (!PlayerFightsInTeam(player)) return nullptr;
    const Player* first = PlayerInSlot(OppositeSide(player.side));
    const Player* second = PlayerInSlot(OppositeSide(player.side) + 2);
    const Player* p2 = player.p2;
    // With a slot empty, P4 is whichever entry P2 does not belong to. P2 is compared by its root,
    // so a helper counts as its character. If P2 belongs to the one opponent present, the result
    // is the empty slot, which is null.
    if (!first || !second) {
        if (!p2) return nullptr;
        return &PlayerRootOrSelf(*p2) == first ? second : first;
    }
    if (p2 == first) return second;
    if (p2 == second) return first;
    // Reached when P2 is null or is neither character, as when it is a helper. The one farther
    // along x is taken, whichever side it stands on: distances of 40 and -60 give the second. A
    // tie gives the first.
    const bool secondIsFarther =
        IntAbs(PlayerDistX(player, *second)) > IntAbs(PlayerDistX(player, *first));
    return secondIsFarther ? second : first;
}

// Without a quoted name the text is set empty, and the false result makes TrigCompile fail.
bool ReadName(TrigReader& reader) {
    const std::optional<std::string_view> name = TrigReadQuoted(reader);
    reader.node.text = name.value_or("");
    return name.has_value();
}

constexpr TrigSyntax kName{ReadName};

// With nobody to ask, "!=" is false as well. A helper goes by its character's name.
bool TestName(const TrigCall& call, const Player* who,
              std::string CharData::*field = &CharData::name) {
    // The null checks stand outside TrigMatch, which would otherwise turn a missing player into
    // true for "!=".
    return who && who->charData &&
           TrigMatch(call, StrEqualNoCase(who->charData->*field, call.node.text));
}

// "name" and "p1name" share a code and a test. Without a P2, the number and letter rows
// short-circuit, while "p2name" answers false.
constexpr TrigRow kRows[] = {
    {"p2life", 10, [](const TrigCall& c) { return P2Number(c, &Player::life); }},
    {"p2stateno", 42, [](const TrigCall& c) { return P2Number(c, &Player::stateNo); }},
    {"p2statetype", 44, kTrigStateType,
     [](const TrigCall& c) { return P2Letter(c, &Player::stateType); }},
    {"p2movetype", 46, kTrigMoveType,
     [](const TrigCall& c) { return P2Letter(c, &Player::moveType); }},

    {"name", 90, kName, [](const TrigCall& c) { return TestName(c, &c.player); }},
    {"p1name", 90, kName, [](const TrigCall& c) { return TestName(c, &c.player); }},
    {"p2name", 91, kName, [](const TrigCall& c) { return TestName(c, PlayerP2(c.player)); }},
    {"p3name", 92, kName, [](const TrigCall& c) { return TestName(c, FindP3(c.player)); }},
    {"p4name", 93, kName, [](const TrigCall& c) { return TestName(c, FindP4(c.player)); }},
    {"authorname", 94, kName,
     [](const TrigCall& c) { return TestName(c, &c.player, &CharData::author); }},

    {"numpartner", 95, [](const Player& p) { return PlayerPartnerCount(p); }},
    {"numenemy", 96, [](const Player& p) { return PlayerEnemyCount(p); }},
    {"playeridexist", 334, kTrigOneArg,
     [](const TrigCall&, int id) { return PlayerById(id) != nullptr; }},
};

}  // namespace

// The extern declaration in table.h is what gives this const object external linkage, so that
// header has to be included here.
constinit const std::span<const TrigRow> kOpponentTriggers = kRows;
