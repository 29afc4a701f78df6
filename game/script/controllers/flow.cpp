// Controllers that change a player's state, animation or control.
#include "game/actors/relations.h"
#include "game/actors/services.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"
#include "game/script/controllers/state_kinds.h"

namespace {

constexpr Limit kAnimLimit{0, 0, "attempted change to negative anim"};

// The part that ChangeState and SelfState share. In both optional keys -1, the default, means
// leave it as it is.
struct StateChange {
    explicit StateChange(ParamReader& in)
        : state(in.Int(in.Required("value"))), ctrl(in.Int("ctrl", -1)), anim(in.Int("anim", -1)) {}

    void SetCtrlAndAnim(Player& player) const {
        if (const int value = ExprEvalInt(player, ctrl); value != -1) player.ctrl = value != 0;
        // The -1 is sorted out before the limit is applied, so only -2 and below warn and become
        // 0.
        if (const int value = ExprEvalInt(player, anim); value != -1) {
            PlayerChangeAnimOwn(player, LimitApply(player, value, kAnimLimit));
        }
    }

    Expr state, ctrl, anim;
};

// Turns a player only while they have control and stand or crouch; helpers never turn here.
// PlayerP2 may find nobody, or somebody not enabled, and then the facing stays.
void AutoTurn(Player& player) {
    const bool upright =
        player.stateType == StateType::Standing || player.stateType == StateType::Crouching;
    if (player.isHelper || !player.ctrl || !upright) return;
    if (!game->stageAutoTurn || GameInSceneScreen()) return;
    if (const Player* p2 = PlayerP2(player); p2 && p2->enabled) PlayerAutoTurn(player, *p2);
}

SCtrlEffect ChangeState(ParamReader& in) {
    return [change = StateChange(in)](Player& player) {
        constexpr Limit kLimit{0, 0, "attempted change to negative state"};
        PlayerChangeState(player, EvalChecked(player, change.state, kLimit));
        // Comes after the state change and before the ctrl key, so it goes by the new state's type
        // and by the control the player has without this controller's own ctrl.
        AutoTurn(player);
        change.SetCtrlAndAnim(player);
        return true;
    };
}

SCtrlEffect SelfState(ParamReader& in) {
    return [change = StateChange(in)](Player& player) {
        PlayerReturnToOwnStates(player);
        player.anim.set = player.charData->anims.get();
        // The slot was chosen in whatever set was in use before and may lie past the end of the
        // player's own, so action 0 takes over before the state change.
        if (player.anim.actionSlot >= player.anim.set->actions.Used()) {
            PlayerChangeAnimOwn(player, 0);
        }

        constexpr Limit kLimit{0, 0, "attempted to selfstate to negative state"};
        PlayerChangeState(player, EvalChecked(player, change.state, kLimit));
        change.SetCtrlAndAnim(player);
        return true;
    };
}

SCtrlEffect TagIn(ParamReader& in) {
    const Expr ownState = in.Int(in.Required("stateno"));
    const Expr partnerState = in.Int("partnerstateno", -1);
    in.Int("ctrl");
    return [=](Player& player) {
        Player* partner = PlayerTeamMate(player);
        if (!partner) return true;
        // A negative stateno is skipped without a warning, and the partner is still handled.
        if (const int state = ExprEvalInt(player, ownState); state >= 0) {
            PlayerChangeState(player, state);
        }
        if (partner->facing != player.facing) PlayerTurn(*partner);

        const int state = EvalChecked(player, partnerState, {0, -1, kAnimLimit.warning});
        // Without a partner state the partner has been turned but stays as it was otherwise,
        // standby included.
        if (state == -1) return false;
        PlayerChangeState(*partner, state);
        partner->standby = false;
        return true;
    };
}

bool TagOut(Player& player) {
    player.standby = true;
    return true;
}

SCtrlEffect CtrlSet(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    return [=](Player& player) { player.ctrl = EvalFlag(player, value); };
}

struct AnimChange {
    explicit AnimChange(ParamReader& in)
        : action(in.Int(in.Required("value"))), elem(in.Int("elem")) {}

    // The callers pass the pair of functions that fits their animation set. A negative elem warns
    // and becomes 0, and 0 takes the plain change without an element.
    void Apply(Player& player, void (*change)(Player&, int),
               void (*changeAtElem)(Player&, int, int)) const {
        const int elemNo = EvalChecked(player, elem, {0, 0, "changed to negative animelem"});
        const int actionNo = EvalChecked(player, action, kAnimLimit);
        if (elemNo == 0) {
            change(player, actionNo);
        } else {
            changeAtElem(player, actionNo, elemNo);
        }
    }

    Expr action, elem;
};

SCtrlEffect ChangeAnim(ParamReader& in) {
    return [change = AnimChange(in)](Player& player) {
        change.Apply(player, PlayerChangeAnimOwn, PlayerChangeAnimElemOwn);
    };
}

SCtrlEffect ChangeAnim2(ParamReader& in) {
    return [change = AnimChange(in)](Player& player) {
        // Uses the custom set while there is one, else the player's own. ChangeAnim makes no such
        // choice and passes the Own functions instead.
        player.anim.set =
            player.customAnimSet ? player.customAnimSet : player.charData->anims.get();
        change.Apply(player, PlayerChangeAnim, PlayerChangeAnimElem);
    };
}

SCtrlEffect StateTypeSet(ParamReader& in) {
    const StateKinds kinds = StateKindsReadForController(in);
    return [=](Player& player) { StateKindsApply(kinds, player); };
}

// Lets "null" and "forcefeedback" be accepted as types while reading none of their keys and doing
// nothing.
void Nothing(Player&) {}

constexpr SCtrlType kTypes[] = {
    {"changestate", ChangeState},       {"selfstate", SelfState},       {"tagin", TagIn},
    {"tagout", NoKeys<TagOut>},         {"ctrlset", CtrlSet},           {"changeanim", ChangeAnim},
    {"changeanim2", ChangeAnim2},       {"statetypeset", StateTypeSet}, {"null", NoKeys<Nothing>},
    {"forcefeedback", NoKeys<Nothing>},
};

}  // namespace

SCtrlFamily FlowControllers() { return kTypes; }
