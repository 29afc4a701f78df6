// Controllers that act on the players one has hit. Their parameters, "id" included, are evaluated
// anew for each target.
#include "game/actors/queries.h"
#include "game/script/controllers/families.h"
#include "game/script/controllers/life_change.h"

namespace {

constexpr Limit kBindTimeLimit{-1, 1, "set illegal target bindtime"};

// The id expression runs in the player, not in the target. The && skips it for a target whose
// guardAlert is set, so a warning or an assignment inside it does not happen for that target.
bool IsChosen(Player& player, const TargetEntry& entry, const Expr& id) {
    return !entry.player->guardAlert && TargetHasId(entry, ExprEvalInt(player, id));
}

template <class Effect>
SCtrlEffect ForEachTarget(ParamReader& in, Effect effect) {
    // "id" is read after the caller has read its own parameters. The returned closure holds copies
    // of this expression and of `effect`, so it depends neither on `in` nor on the caller's locals
    // when it runs.
    const Expr id = in.Int("id", kAnyTargetId);
    return [=](Player& player) {
        for (TargetEntry& entry : player.targets) {
            if (IsChosen(player, entry, id)) effect(player, entry);
        }
    };
}

SCtrlEffect TargetBind(ParamReader& in) {
    const Expr time = in.Int("time", 1);
    const ExprPair pos = in.Floats("pos", {kUnsetFloat, kUnsetFloat}, Surplus::Ignored);
    return ForEachTarget(in, [=](Player& player, TargetEntry& entry) {
        entry.bindTime = EvalChecked(player, time, kBindTimeLimit);
        // When EvalIfSet yields nothing, the entry keeps the offset it had, so x and y can be set
        // separately.
        if (const auto x = EvalIfSet(player, pos[0])) entry.bindOffsetX = FloatToInt(*x);
        if (const auto y = EvalIfSet(player, pos[1])) entry.bindOffsetY = FloatToInt(*y);
    });
}

enum class BodyPart { Foot, Mid, Head };
constexpr Letter<BodyPart> kBodyParts[] = {
    {'f', BodyPart::Foot},
    {'m', BodyPart::Mid},
    {'h', BodyPart::Head},
};

Vec2i OffsetOf(BodyPart part, const CharConsts& consts) {
    if (part == BodyPart::Mid) return {consts.midPosX, consts.midPosY};
    if (part == BodyPart::Head) return {consts.headPosX, consts.headPosY};
    // The foot is the position itself, so its offset is zero.
    return {};
}

// Moves the player to the target, and then binds the target where it stands.
void MoveToTarget(Player& player, TargetEntry& entry, const ExprPair& pos, BodyPart part) {
    const Player& target = *entry.player;
    const Vec2i offset = OffsetOf(part, target.consts);
    if (const auto x = EvalIfSet(player, pos[0])) {
        // Both parts count along the target's facing. With x 10, a part offset of 5 and facing -1,
        // `ahead` is -15 and the player lands 15 to the left of the target. If the player faces 1,
        // the bind offset becomes 15: the same distance, now seen from the player.
        const float ahead = (*x + offset.x) * target.facing;
        player.posX = target.posX + ahead;
        entry.bindOffsetX = FloatToInt(-ahead * player.facing);
    }
    if (const auto y = EvalIfSet(player, pos[1])) {
        player.posY = target.posY + *y + offset.y;
        // The sign flips because the offset leads from the player to the target. Unlike x, y does
        // not depend on facing.
        entry.bindOffsetY = FloatToInt(-(*y + offset.y));
    }
}

SCtrlEffect BindToTarget(ParamReader& in) {
    const Expr time = in.Int("time", 1);
    const Expr id = in.Int("id", kAnyTargetId);
    ExprPair pos{kUnsetFloat, kUnsetFloat};
    const auto word = in.ListThenWord("pos", ExprWant::Float, pos);
    const BodyPart part =
        in.Choose(word, kBodyParts, "Invalid bind position: %s").value_or(BodyPart::Foot);
    return [=](Player& player) {
        for (TargetEntry& entry : player.targets) {
            if (!IsChosen(player, entry, id)) continue;
            entry.bindTime = EvalChecked(player, time, kBindTimeLimit);
            // Leaves the loop after the first chosen target, since the player can stand at only
            // one of them. This is why the loop is written out here instead of using
            // ForEachTarget.
            return MoveToTarget(player, entry, pos, part);
        }
    };
}

SCtrlEffect TargetState(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    return ForEachTarget(in, [=](Player& player, TargetEntry& entry) {
        // Comes before the state change, so that the number is applied once the target has entered
        // the player's states. The number itself is evaluated in the player.
        PlayerEnterStatesOf(*entry.player, player);
        const int state = EvalChecked(player, value, {0, 0, "attempted targetstate to negative"});
        PlayerChangeState(*entry.player, state);
    });
}

SCtrlEffect TargetPowerAdd(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    return ForEachTarget(in, [=](Player& player, TargetEntry& entry) {
        PlayerAddPower(*entry.player, ExprEvalInt(player, value));
    });
}

SCtrlEffect TargetLifeAdd(ParamReader& in) {
    // The LifeChange is built once, while the parameters are read, and before ForEachTarget reads
    // "id". The closure keeps it and applies it to each chosen target.
    return ForEachTarget(in, [change = LifeChange(in)](Player& player, TargetEntry& entry) {
        change.Apply(player, *entry.player);
    });
}

template <bool Add>
SCtrlEffect TargetVelocity(ParamReader& in) {
    const ExprPair velocity{in.Float("x", kUnsetFloat), in.Float("y", kUnsetFloat)};
    in.Float("z");
    return ForEachTarget(in, [=](Player& player, TargetEntry& entry) {
        Player& target = *entry.player;
        if (const auto x = EvalIfSet(player, velocity[0])) {
            // x counts along the target's own facing. With x 3, facing -1 and a present velX of 2,
            // adding gives -1 and setting gives -3.
            target.velX = (Add ? target.velX : 0) + *x * target.facing;
        }
        if (const auto y = EvalIfSet(player, velocity[1])) {
            target.velY = (Add ? target.velY : 0) + *y;
        }
    });
}

// Unlike the others, it reaches a target that is guarding.
SCtrlEffect TargetFacing(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    const Expr id = in.Int("id", kAnyTargetId);
    return [=](Player& player) {
        for (TargetEntry& entry : player.targets) {
            if (!TargetHasId(entry, ExprEvalInt(player, id))) continue;
            const int wanted = ExprEvalInt(player, value);
            const bool sameWay = entry.player->facing == player.facing;
            // A positive value leaves the target facing as the player does, a negative one the
            // opposite way, and 0 turns nobody. If both face right, -1 turns the target and 1 does
            // not.
            if (sameWay ? wanted < 0 : wanted > 0) PlayerTurn(*entry.player);
        }
    };
}

SCtrlEffect TargetDrop(ParamReader& in) {
    const Expr excludeId = in.Int("excludeID", -1);
    const Expr keepOne = in.Int("keepone", 1);
    return [=](Player& player) {
        bool keptEnough = false;
        for (TargetEntry& entry : player.targets) {
            if (entry.player->ghChainId == ExprEvalInt(player, excludeId) && !keptEnough) {
                // With a nonzero "keepone" the first match sets the flag, and later matches then
                // go to the removal branch too. With 0 the flag stays false, so no match is
                // removed.
                keptEnough = EvalFlag(player, keepOne);
            } else {
                ArrayRemove(player.targets, ArraySlotOf(player.targets, entry));
            }
        }
    };
}

constexpr SCtrlType kTypes[] = {
    {"targetbind", TargetBind},
    {"bindtotarget", BindToTarget},
    {"targetstate", TargetState},
    {"targetpoweradd", TargetPowerAdd},
    {"targetlifeadd", TargetLifeAdd},
    {"targetvelset", TargetVelocity</*Add=*/false>},
    {"targetveladd", TargetVelocity</*Add=*/true>},
    {"targetfacing", TargetFacing},
    {"targetdrop", TargetDrop},
};

}  // namespace

SCtrlFamily TargetControllers() { return kTypes; }
