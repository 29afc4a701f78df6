/*
 * Fills a fresh hit record from a hit definition's parameters for the attacking player.
 * HitDefActivate begins with the fixed part, lets Store evaluate each table row into its field,
 * then adds the shakes and palette effect and settles the values that depend on others. Rows are
 * paired by position, so params.values must follow the order of HitKeyTable.
 */
#include "game/script/controllers/hit_def.h"

#include "game/script/controllers/hit_keys.h"

namespace {

// Float fields skip the row's limit; only whole numbers, flags and setters pass through it.
void Store(Player& player, const HitKey& row, const HitValue& value, HitDefRun& hit) {
    if (const auto* field = std::get_if<float HitDefRun::*>(&row.field)) {
        hit.*(*field) = ExprEvalFloat(player, value.expr);
        return;
    }
    // A default may be a fraction of another value, which is no fault of the character's.
    const auto evaluate = value.given ? ExprEvalInt : ExprEvalIntQuiet;
    const int number = LimitApply(player, evaluate(player, value.expr), row.limit);
    if (const auto* field = std::get_if<int HitDefRun::*>(&row.field)) {
        hit.*(*field) = number;
    } else if (const auto* flag = std::get_if<bool HitDefRun::*>(&row.field)) {
        hit.*(*flag) = number != 0;
    } else {
        std::get<HitSetter>(row.field)(hit, number);
    }
}

// However weak the attacker, a hit that does damage does some.
int ScaleDamage(int damage, float attackMul) {
    const int scaled = FloatToInt(damage * double{attackMul} + 0.5);
    return scaled == 0 && damage >= 1 ? 1 : scaled;
}

}  // namespace

HitDefRun HitDefActivate(const HitDefParams& params, Player& player, int guardDist) {
    HitDefRun hit = params.fixed;
    const auto table = HitKeyTable();
    for (size_t row = 0; row < table.size(); ++row) {
        Store(player, table[row], params.values[row], hit);
    }
    hit.envShake = EnvShakeExec(params.envShake, player);
    hit.fallEnvShake = EnvShakeExec(params.fallEnvShake, player);
    hit.palFX = PalFXExec(params.palFX, player);

    // A chain id that one of the nochain ids rules out, say 5 and 5, drops all three to -1.
    if (hit.chainId != -1 && (hit.chainId == hit.noChainId1 || hit.chainId == hit.noChainId2)) {
        hit.chainId = hit.noChainId1 = hit.noChainId2 = -1;
    }
    if (params.standsWhenLifted) hit.forceStand = hit.groundVelY != 0;
    if (hit.guardDist == -1) hit.guardDist = guardDist;
    hit.damage = ScaleDamage(hit.damage, player.attackMul);
    hit.active = true;
    hit.serial = game->hitDefSerial++;
    return hit;
}
