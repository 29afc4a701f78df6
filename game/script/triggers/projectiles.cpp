// Triggers for a player's projectiles and the last contact that one of them made.
#include "game/actors/projectiles.h"

#include "game/script/triggers/table.h"
#include "game/world/player.h"
#include "lib/base/text.h"

namespace {

using enum ProjContact;

// Stands for no particular projectile: LastContactIs skips the ID test for it.
constexpr int kAnyId = 0;

// True when the latest contact is of one of the listed kinds and fits the ID. The player holds one
// contact, so a guarded one hides an earlier hit.
template <ProjContact... kKinds>
bool LastContactIs(const Player& player, int id) {
    return ((player.projContactKind == kKinds) || ...) &&
           (id == kAnyId || id == player.projContactId);
}

// "projhit12 = 1, < 5". A "!=" after the name is read and has no effect.
bool ReadContact(TrigReader& reader) {
    const std::optional<int> expected = TrigReadNumber(reader);
    if (!expected) return false;
    // For "projhit12" the suffix is "12", so the selector becomes 12.
    reader.node.selector = StrToInt(reader.suffix);
    reader.node.expected = *expected != 0;
    // The result is ignored because the comparison may be left out. TrigParseCompare writes to the
    // node on success alone, so the node then keeps the comparison it had.
    TrigParseCompare(reader);
    return true;
}

constexpr TrigSyntax kContact{.read = ReadContact, .takesSuffix = true};

template <ProjContact... kKinds>
ExprValue TestContact(const TrigCall& call) {
    // Kind, ID and time must all fit to count as happened. "projhit12 = 0, < 5" is therefore true
    // 8 ticks after that hit, as 8 is outside the comparison and `expected` is false.
    const bool happened = LastContactIs<kKinds...>(call.player, call.node.selector) &&
                          call.node.comparison.Holds(call.player.projContactTime);
    return happened == call.node.expected;
}

template <ProjContact... kKinds>
constexpr auto kTicksSinceContact = [](const TrigCall& call, int id) {
    // A negative ID warns and then asks about any projectile.
    id = TrigAtLeast(call, id, kAnyId, "Negative projectile ID specified.");
    // -1 marks no matching contact, which keeps it apart from a contact 0 ticks ago.
    return LastContactIs<kKinds...>(call.player, id) ? call.player.projContactTime : -1;
};

constexpr TrigRow kRows[] = {
    {"numproj", 60, [](const Player& p) { return ProjCount(p.projectiles); }},
    {"numprojid", 340, kTrigOneArg,
     [](const TrigCall& c, int id) {
         id = TrigAtLeast(c, id, 0, "Negative projID specified.");
         return ProjCountById(c.player.projectiles, id);
     }},
    {"projhit", 62, kContact, TestContact<Hit>},
    {"projguarded", 63, kContact, TestContact<Guarded>},
    {"projcontact", 64, kContact, TestContact<Hit, Guarded>},
    {"projhittime", 337, kTrigOneArg, kTicksSinceContact<Hit>},
    {"projguardedtime", 338, kTrigOneArg, kTicksSinceContact<Guarded>},
    {"projcontacttime", 339, kTrigOneArg, kTicksSinceContact<Hit, Guarded>},
    {"projcanceltime", 347, kTrigOneArg, kTicksSinceContact<Cancelled>},
};

}  // namespace

constinit const std::span<const TrigRow> kProjectileTriggers = kRows;
