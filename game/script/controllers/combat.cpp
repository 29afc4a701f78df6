// Controllers for life and power, for attacking, and for what can hit a player.
#include "game/actors/combo.h"
#include "game/actors/relations.h"
#include "game/script/controllers/families.h"
#include "game/script/controllers/hit_def.h"
#include "game/script/controllers/life_change.h"
#include "game/script/hit_attr.h"

namespace {

// The pattern of the controllers here: the expression is compiled once while reading and copied
// into the lambda, then evaluated for the running player at each firing.
SCtrlEffect LifeSet(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    return [=](Player& player) { PlayerSetLife(player, ExprEvalInt(player, value)); };
}

SCtrlEffect LifeAdd(ParamReader& in) {
    return [change = LifeChange(in)](Player& player) { change.Apply(player, player); };
}

void HitFallDamage(Player& player) {
    PlayerTakeDamage(player, player.ghFallDamage, /*kill=*/true, /*absolute=*/true);
    // Cleared so that running this again deals no further damage until a new amount is set.
    player.ghFallDamage = 0;
}

template <void Change(Player&, int)>
SCtrlEffect Power(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    // The expression is evaluated for the running player, though the change goes to the player
    // that PlayerPowerHolder gives.
    return [=](Player& player) { Change(PlayerPowerHolder(player), ExprEvalInt(player, value)); };
}

SCtrlEffect AttackMulSet(ParamReader& in) {
    const Expr value = in.Float(in.Required("value"));
    return [=](Player& player) {
        const double factor = ExprEvalFloat(player, value);
        // The character's attack constant is a percentage: a factor of 1.5 with a constant of 110
        // gives 1.65.
        player.attackMul = static_cast<float>(factor * player.consts.attack * 0.01);
    };
}

SCtrlEffect DefenceMulSet(ParamReader& in) {
    const Expr value = in.Float(in.Required("value"));
    return [=](Player& player) { PlayerResetDefence(player, ExprEvalFloat(player, value)); };
}

SCtrlEffect HitAdd(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    return [=](Player& player) {
        // Evaluated once, so that the player's three counters and the combo of the player's side
        // grow by the same amount.
        const int hits = ExprEvalInt(player, value);
        player.comboHits += hits;
        player.hitCount += hits;
        player.uniqHitCount += hits;
        FightComboAdd(player.side, hits);
    };
}

void MoveHitReset(Player& player) { player.moveContact = MoveContact::None; }

SCtrlEffect AttackDist(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    // Stored in the current hitDef, from which Attack hands it on to HitDefActivate for the next
    // one.
    return [=](Player& player) { player.hitDef.guardDist = ExprEvalInt(player, value); };
}

// The juggle cost is always the state's; "air.juggle" is for projectiles.
void Attack(Player& player, const HitDefParams& params, int reversalAttr) {
    // The new hit is built aside because it takes the guard distance and the juggle cost from the
    // old one, which is overwritten only at the end.
    HitDefRun hit = HitDefActivate(params, player, player.hitDef.guardDist);
    hit.juggle = player.hitDef.juggle;
    hit.reversalAttr = reversalAttr;
    player.hitDef = hit;
}

SCtrlEffect HitDef(ParamReader& in) {
    return [params = HitDefRead(in)](Player& player) { Attack(player, params, 0); };
}

SCtrlEffect ReversalDef(ParamReader& in) {
    if (!in.Has("reversal.attr")) in.Fail("Missing reversal.attr parameter");
    // The 0 only lets the reading go on after a missing attribute, as that has already failed the
    // controller. In Attack, 0 is what a plain HitDef passes.
    const int attr = in.HitAttr("reversal.attr", "Invalid reversal.attr: %s").value_or(0);
    return [attr, params = HitDefRead(in)](Player& player) { Attack(player, params, attr); };
}

// Without "value" the second slot is set, from "value2". An attribute that is absent or invalid is
// kAttrInvalid: HitBy then lets everything through, and NotHitBy, which keeps the complement within
// all attributes, lets nothing through.
template <bool Complement>
SCtrlEffect HitBy(ParamReader& in) {
    // The slot is chosen while reading. When both keys are given, "value" wins and "value2" is
    // ignored.
    const bool secondSlot = !in.Has("value");
    const int attr = SCtrlParseHitAttr(in.Text(secondSlot ? "value2" : "value"));
    // If all attributes were the bits 1111 and the given ones 0110, HitBy would keep 0110 and
    // NotHitBy 1001.
    const int mask = Complement ? kAttrAll & ~attr : attr;
    const Expr time = in.Int("time", 1);
    return [=](Player& player) {
        (secondSlot ? player.hitByMask2 : player.hitByMask1) = mask;
        (secondSlot ? player.hitByTime2 : player.hitByTime1) = ExprEvalIntQuiet(player, time);
    };
}

SCtrlEffect OverrideHits(ParamReader& in) {
    const int attr = in.HitAttr("attr").value_or(0);
    const Expr stateNo = in.Int("stateno", -1);
    const Expr time = in.Int("time", 1);
    const Expr forceAir = in.Int("forceair");
    const Expr slot = in.Int("slot");
    return [=](Player& player) {
        // Taken from the array's size, so that the checked slot is a valid index even if the
        // number of slots changes.
        const int lastSlot = static_cast<int>(player.hitOverrides.size()) - 1;
        const int index =
            EvalChecked(player, slot, {0, 0, "illegal override slot: 0 assumed", lastSlot});
        // The whole slot is replaced, so nothing remains of an override that was there before.
        player.hitOverrides[index] = {
            .active = true,
            .attr = attr,
            .stateNo = EvalChecked(player, stateNo, {-1, -1, "Illegal hitoverride stateno."}),
            .time = EvalChecked(player, time, {-1, 1, "Illegal hitoverride time."}),
            .forceAir = EvalFlag(player, forceAir),
        };
    };
}

// Keywords have to be lower case to be found. The third entry is the name used in the "Error
// parsing" line, which types without one do not add.
constexpr SCtrlType kTypes[] = {
    {"lifeset", LifeSet},
    {"lifeadd", LifeAdd},
    {"hitfalldamage", NoKeys<HitFallDamage>},
    {"powerset", Power<PlayerSetPower>},
    {"poweradd", Power<PlayerAddPower>},
    {"attackmulset", AttackMulSet},
    {"defencemulset", DefenceMulSet},
    {"hitadd", HitAdd},
    {"movehitreset", NoKeys<MoveHitReset>},
    {"attackdist", AttackDist},
    {"hitdef", HitDef, "Hitdef"},
    {"reversaldef", ReversalDef, "Reversaldef"},
    {"hitby", HitBy<false>},
    {"nothitby", HitBy<true>},
    {"hitoverride", OverrideHits, "HitOverride"},
};

}  // namespace

SCtrlFamily CombatControllers() { return kTypes; }
