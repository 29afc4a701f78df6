// Controllers that move a player, or decide what may move it.
#include "game/actors/services.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"

namespace {

using AxisEffect = void (*)(Player& player, float value);

// Acts only on the axes that are given. A "z" must compile, but does nothing.
SCtrlEffect PerAxis(ParamReader& in, AxisEffect applyX, AxisEffect applyY) {
    // An axis that is absent stays an empty optional, which differs from a 0: "velset" with only
    // "y" leaves velX as it is. The two effects are plain function pointers, so the lambdas passed
    // in must not capture anything.
    const auto x = in.OptionalFloat("x");
    const auto y = in.OptionalFloat("y");
    // The result is dropped; the call is there so that a faulty "z" still fails the reading.
    in.Float("z");
    return [=](Player& player) {
        if (x) applyX(player, ExprEvalFloat(player, *x));
        if (y) applyY(player, ExprEvalFloat(player, *y));
    };
}

SCtrlEffect PosSet(ParamReader& in) {
    // The x counts from the middle of the screen, so the camera has to be added: with cameraX at
    // 100, an x of 0 becomes 100 + kScreenCentreX. The y is taken as it is.
    const auto setX = [](Player& player, float x) {
        player.posX = x + game->cameraX + kScreenCentreX;
    };
    const auto setY = [](Player& player, float y) { player.posY = y; };
    return PerAxis(in, setX, setY);
}

SCtrlEffect PosAdd(ParamReader& in) {
    // Positive x is forward, so an x of 5 with a facing of -1 changes posX by -5.
    const auto addX = [](Player& player, float x) { player.posX += x * player.facing; };
    const auto addY = [](Player& player, float y) { player.posY += y; };
    return PerAxis(in, addX, addY);
}

SCtrlEffect VelSet(ParamReader& in) {
    // The value is relative to the facing but velX is not, so a later turn of the player doesn't
    // change the stored velocity by itself.
    const auto setX = [](Player& player, float x) { player.velX = x * player.facing; };
    const auto setY = [](Player& player, float y) { player.velY = y; };
    return PerAxis(in, setX, setY);
}

SCtrlEffect VelAdd(ParamReader& in) {
    const auto addX = [](Player& player, float x) { player.velX += x * player.facing; };
    const auto addY = [](Player& player, float y) { player.velY += y; };
    return PerAxis(in, addX, addY);
}

SCtrlEffect VelMul(ParamReader& in) {
    // No facing here: velX already has its direction, and a factor of -1 reverses it whichever way
    // the player looks.
    const auto mulX = [](Player& player, float x) { player.velX *= x; };
    const auto mulY = [](Player& player, float y) { player.velY *= y; };
    return PerAxis(in, mulX, mulY);
}

SCtrlEffect PosFreeze(ParamReader& in) {
    // Without a "value" the controller freezes the position.
    const Expr value = in.Int("value", 1);
    return [=](Player& player) { player.posFreeze = EvalFlag(player, value) ? 1 : 0; };
}

void Gravity(Player& player) { player.velY += player.consts.yAccel; }

SCtrlEffect HitVelSet(ParamReader& in) {
    // Both are switches, not velocities. The velocities come from the hit that the player took,
    // and are used without applying the facing.
    const Expr x = in.Int("x");
    const Expr y = in.Int("y");
    return [=](Player& player) {
        if (EvalFlagQuiet(player, x)) player.velX = player.ghXVel + player.ghXVelAdd;
        if (EvalFlagQuiet(player, y)) player.velY = player.ghYVel + player.ghYVelAdd;
    };
}

void HitFallVel(Player& player) {
    // The test has to come before the multiplication, because kUnsetFloat times -1 would no longer
    // be recognised. An unset component leaves the current velocity alone.
    if (player.ghFallXVel != kUnsetFloat) player.velX = player.ghFallXVel * player.facing;
    if (player.ghFallYVel != kUnsetFloat) player.velY = player.ghFallYVel;
}

SCtrlEffect HitFallSet(ParamReader& in) {
    const Expr value = in.Int("value", -1);
    // Velocity writes only the components that it finds, so the others keep this mark and the
    // effect skips them. For "value" the mark is -1.
    ExprPair velocity{kUnsetFloat, kUnsetFloat};
    in.Velocity("velocity", velocity);
    return [=](Player& player) {
        if (const int fall = ExprEvalIntQuiet(player, value); fall != -1) player.ghFall = fall;
        if (const auto x = EvalIfSet(player, velocity[0])) player.ghFallXVel = *x;
        if (const auto y = EvalIfSet(player, velocity[1])) player.ghFallYVel = *y;
    };
}

SCtrlEffect PlayerPush(ParamReader& in) {
    const Expr value = in.Int(in.Required("value"));
    return [=](Player& player) { player.playerPush = EvalFlag(player, value); };
}

SCtrlEffect Width(ParamReader& in) {
    // One of the two separate keys is enough to switch "value" off. "value = 10, 5" gives {10, 5,
    // 10, 5}, but "edge = 10, 5" alone gives {10, 5, 0, 0}.
    const bool apart = in.Has("edge") || in.Has("player");
    const ExprPair edge = in.Ints(apart ? "edge" : "value", {0, 0}, Surplus::Ignored);
    const ExprPair body = apart ? in.Ints("player", {0, 0}, Surplus::Ignored) : edge;
    return [=](Player& player) {
        const auto [edgeFront, edgeBack] = EvalInts(player, edge);
        const auto [playerFront, playerBack] = EvalInts(player, body);
        player.tickWidth = {edgeFront, edgeBack, playerFront, playerBack};
    };
}

SCtrlEffect ScreenBound(ParamReader& in) {
    const Expr value = in.Int("value");
    // Each run sets both camera flags, so leaving "movecamera" out turns them off instead of
    // keeping them.
    const ExprPair moveCamera = in.Ints("movecamera", {0, 0}, Surplus::Ignored);
    return [=](Player& player) {
        player.screenBound = EvalFlag(player, value);
        player.moveCameraX = EvalFlag(player, moveCamera[0]);
        player.moveCameraY = EvalFlag(player, moveCamera[1]);
    };
}

// NoKeys adapts the effects that take nothing but the player.
constexpr SCtrlType kTypes[] = {
    {"posset", PosSet},
    {"posadd", PosAdd},
    {"posfreeze", PosFreeze},
    {"velset", VelSet},
    {"veladd", VelAdd},
    {"velmul", VelMul},
    {"gravity", NoKeys<Gravity>},
    {"turn", NoKeys<PlayerTurn>},
    {"hitvelset", HitVelSet},
    {"hitfallvel", NoKeys<HitFallVel>},
    {"hitfallset", HitFallSet},
    {"playerpush", PlayerPush},
    {"width", Width},
    {"screenbound", ScreenBound},
};

}  // namespace

SCtrlFamily MotionControllers() { return kTypes; }
