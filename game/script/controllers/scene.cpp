// Controllers that reach beyond the player: the whole screen, the stage, and the rules of the
// round.
#include "game/actors/placement.h"
#include "game/actors/sparks.h"
#include "game/script/controllers/effect_params.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"
#include "lib/base/random.h"

namespace {

// The member to write is a template argument, so each instance is a plain function that fits the
// table below, and background and whole-screen effects share one body.
template <PalFX MatchVars::*Target>
SCtrlEffect ScenePalFX(ParamReader& in) {
    return [params = PalFXRead(in)](Player& player) { game->*Target = PalFXExec(params, player); };
}

SCtrlEffect StartEnvShake(ParamReader& in) {
    return [params = EnvShakeRead(in)](Player& player) {
        // The new shake replaces one that is still running; the two are not combined.
        game->envShake = EnvShakeExec(params, player);
    };
}

void FallEnvShake(Player& player) {
    // A shake is waiting only while its time is positive. Clearing the time after the copy uses it
    // up, so a second run in the same fall does not restart it unless something sets the time
    // again.
    if (player.ghFallEnvShake.time <= 0) return;
    game->envShake = player.ghFallEnvShake;
    player.ghFallEnvShake.time = 0;
}

// The keys are read here, once, and the lambda copies the three expressions, since these locals
// are gone by the time it runs.
SCtrlEffect EnvColor(ParamReader& in) {
    const ExprTriple value = in.Color("value", 255);
    const Expr time = in.Int("time", 1);
    const Expr under = in.Int("under");
    return [=](Player& player) {
        const RgbTerms color = EvalRgb(player, value);
        game->envColorValue = Rgb565FromBytes(color.red, color.green, color.blue);

        // The frame counts down before it draws, hence the extra tick.
        const int ticks = ExprEvalInt(player, time);
        // A time of 1 is stored as 2, but -1 is passed on as it is, because the extra tick would
        // turn it into 0.
        game->envColorTime =
            LimitApply(player, ticks == -1 ? -1 : ticks + 1, {-1, 1, "set illegal envcolortime"});
        game->envColorUnder = EvalFlag(player, under);
    };
}

SCtrlEffect GameMakeAnim(ParamReader& in) {
    const Expr value = in.Int("value");
    const Expr under = in.Int("under");
    const ExprPair pos = in.Floats("pos", {0.0F, 0.0F}, Surplus::Ignored);
    const Expr random = in.Int("random");
    return [=](Player& player) {
        // The screen position is brought up to date first, because the entry below is placed from
        // screenX and screenY.
        PlayerUpdateScreenPos(player);
        const int action = EvalChecked(player, value, {0, 0, "made negative gameanim"});
        const Vec2f offset = EvalFloats(player, pos);
        GameAnimEntry entry{
            .position = {FloatToInt(offset.x * player.facing + game->cameraXInt + player.screenX),
                         FloatToInt(offset.y + game->cameraYInt + player.screenY)},
            .flip = SprMakeFlip(player.facing != 1, false),
            .anim = {game->fightFxAnims.get(), game->fightFxSprites.get()},
        };
        const int spread =
            EvalChecked(player, random, {0, 0, "negative random param for GameMakeAnim"});
        // At 0 the position stays exact and no random numbers are drawn.
        if (spread > 0) {
            // Taking off half the spread centres the scatter on the position. With a spread of 10,
            // a draw of 0 gives -5 and a draw of 9 gives 4. Each axis has its own draw.
            entry.position.x += (RandomBelow(spread) - spread / 2) * player.facing;
            entry.position.y += RandomBelow(spread) - spread / 2;
        }
        // Without `under` the entry keeps its default layer.
        if (EvalFlagQuiet(player, under)) entry.layer = GameAnimLayer::Back;
        GameAnimAdd(game->persistAnims, entry, action);
    };
}

SCtrlEffect MakeDust(ParamReader& in) {
    const ExprPair pos = in.Ints("pos", {0, 0}, Surplus::Ignored);
    // Whether the key was given has to be remembered here, since afterwards a missing pos2 looks
    // the same as one of 0, 0.
    const bool hasSecond = in.Has("pos2");
    const ExprPair pos2 = in.Floats("pos2", {0.0F, 0.0F}, Surplus::Ignored);
    const Expr spacing = in.Int("spacing", 3);
    return [=](Player& player) {
        // The lower limit of 1 keeps zero out of the remainder below.
        const int period = EvalChecked(player, spacing, {1, 1, "makedust spacing <= 0"});
        // With a spacing of 3, dust appears when the round state time is 0, 3, 6 and so on. In
        // between, the positions are not even evaluated.
        if (game->roundStateTime % period != 0) return;
        PlayerUpdateScreenPos(player);
        const auto [x, y] = EvalInts(player, pos);
        DustSpawn(player, {static_cast<float>(x), static_cast<float>(y)});
        if (hasSecond) DustSpawn(player, EvalFloats(player, pos2));
    };
}

using Assertion = void (*)(Player& player);

// The flag is a template argument rather than a captured value, so that each assertion is a plain
// function pointer. Flags of the game and of the player can then stand in one table with the same
// signature.
template <GlobalFlag Flag>
void AssertOfGame(Player&) {
    game->assertFlags.Set(Flag);
}

template <PlayerFlag Flag>
void AssertOfPlayer(Player& player) {
    player.assertFlags.Set(Flag);
}

// Names are compared without regard to case, and the first matching row wins. A new flag needs
// only a row here.
constexpr struct {
    std::string_view name;
    Assertion assertion;
} kAssertions[] = {
    {"intro", AssertOfGame<GlobalFlag::Intro>},
    {"roundnotover", AssertOfGame<GlobalFlag::RoundNotOver>},
    {"noko", AssertOfGame<GlobalFlag::NoKO>},
    {"nokosnd", AssertOfGame<GlobalFlag::NoKOSnd>},
    {"nokoslow", AssertOfGame<GlobalFlag::NoKOSlow>},
    {"nomusic", AssertOfGame<GlobalFlag::NoMusic>},
    {"globalnoshadow", AssertOfGame<GlobalFlag::GlobalNoShadow>},
    {"timerfreeze", AssertOfGame<GlobalFlag::TimerFreeze>},
    {"nobardisplay", AssertOfGame<GlobalFlag::NoBarDisplay>},
    {"nobg", AssertOfGame<GlobalFlag::NoBG>},
    {"nofg", AssertOfGame<GlobalFlag::NoFG>},
    {"nostandguard", AssertOfPlayer<PlayerFlag::NoStandGuard>},
    {"nocrouchguard", AssertOfPlayer<PlayerFlag::NoCrouchGuard>},
    {"noairguard", AssertOfPlayer<PlayerFlag::NoAirGuard>},
    {"noautoturn", AssertOfPlayer<PlayerFlag::NoAutoTurn>},
    {"noshadow", AssertOfPlayer<PlayerFlag::NoShadow>},
    {"nojugglecheck", AssertOfPlayer<PlayerFlag::NoJuggleCheck>},
    {"nowalk", AssertOfPlayer<PlayerFlag::NoWalk>},
    {"unguardable", AssertOfPlayer<PlayerFlag::Unguardable>},
    {"invisible", AssertOfPlayer<PlayerFlag::Invisible>},
};

// Null when the key is absent or faulty.
Assertion SCtrlParseAssertFlag(ParamReader& in, std::string_view key, std::string_view error) {
    const auto name = in.Text(key);
    if (!name) return nullptr;
    for (const auto& row : kAssertions) {
        if (StrEqualNoCase(row.name, *name)) return row.assertion;
    }
    in.Fail(error, *name);
    return nullptr;
}

SCtrlEffect AssertSpecial(ParamReader& in) {
    // Only the first flag is required. After this failure the three reads below find their keys
    // absent and return null, so the missing flag remains the reported reason.
    if (!in.Has("flag")) in.Fail("AssertSpecial flag parameter missing");
    // The braces evaluate in order, so of several invalid flags the first is the one reported.
    const std::array assertions{
        SCtrlParseAssertFlag(in, "flag", "AssertSpecial flag \"%s\" not valid"),
        SCtrlParseAssertFlag(in, "flag2", "AssertSpecial flag2 \"%s\" not valid"),
        SCtrlParseAssertFlag(in, "flag3", "AssertSpecial flag3 \"%s\" not valid"),
    };
    return [=](Player& player) {
        for (const Assertion assertion : assertions) {
            // Null stands for an optional flag that was not given.
            if (assertion) assertion(player);
        }
    };
}

constexpr SCtrlType kTypes[] = {
    {"bgpalfx", ScenePalFX<&MatchVars::bgPalFX>},
    {"allpalfx", ScenePalFX<&MatchVars::allPalFX>},
    {"envshake", StartEnvShake, "EnvShake"},
    {"fallenvshake", NoKeys<FallEnvShake>},
    {"envcolor", EnvColor},
    {"gamemakeanim", GameMakeAnim},
    {"makedust", MakeDust},
    {"assertspecial", AssertSpecial},
};

}  // namespace

SCtrlFamily SceneControllers() { return kTypes; }
