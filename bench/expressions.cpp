// Typical trigger lines, beside Lua running each as a precompiled function over a table of fields.
#include <lua.hpp>
#include <vector>

#include "bench/comparison.h"
#include "game/script/expr/expr.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"

namespace {

// Evaluates eight trigger lines for one player, in our expression engine and in Lua. Each row
// holds both spellings and the answer that both must give. MatchLuaPlayer and kLuaPlayer describe
// the same player, so a change to one needs the same change in the other. Ours and Lua compile
// their lines before timing, then hand TimeLines an evaluator that takes a line's index.
const struct {
    const char* ours;
    const char* lua;
    bool holds;
} kLines[] = {
    {"time = 0", "p.time == 0", false},
    {"command = \"fire\"", "p.command.fire", true},
    {"statetype != A && ctrl", "p.statetype ~= 3 and p.ctrl", true},
    {"stateno = [200,299]", "p.stateno >= 200 and p.stateno <= 299", true},
    {"movecontact && time > 4", "p.movecontact ~= 0 and p.time > 4", true},
    {"vel y > 0 && pos y >= 0", "p.vely > 0 and p.posy >= 0", false},
    {"var(3) = 1 || life < lifemax / 4", "p.var[3] == 1 or p.life < p.lifemax // 4", true},
    {"abs(vel x) * 1.5 + 2 > const(size.ground.front)",
     "math.abs(p.velx * p.facing) * 1.5 + 2 > p.const.groundfront", false},
};

// These values settle the answers in kLines: life 200 is below 1000 // 4 = 250, and 2.5 * 1.5 + 2
// = 5.75 is not above 16.
constexpr const char* kLuaPlayer = R"(return {
    time = 7, stateno = 210, statetype = 1, ctrl = true, movecontact = 1, facing = 1,
    life = 200, lifemax = 1000, velx = -2.5, vely = 1.5, posy = -20.0,
    command = {fire = true}, var = {0, 0, 0}, const = {groundfront = 16}})";

// State type, ctrl and var(3) are not set here, so those lines rest on what a new Player starts
// with.
void MatchLuaPlayer(Player& player) {
    player.time = 7;
    player.stateNo = 210;
    player.moveContact = MoveContact::Hit;
    player.life = 200;
    player.lifeMax = 1000;
    player.velX = -2.5F;
    player.velY = 1.5F;
    player.posY = -20;
    // Entry 0 goes with "fire", the sole name in the command list that Ours compiles against.
    player.cmdState.activity[0] = 1;
    player.consts.groundFront = 16;
}

// Checks first that `test` gives each line's expected answer.
void TimeLines(benchmark::State& state, auto test) {
    constexpr int kCount = std::size(kLines);
    for (int i = 0; i < kCount; ++i) ZARVO_ASSERT(test(i) == kLines[i].holds);
    for (auto _ : state) {
        for (int round = 0; round < 100; ++round) {
            // Eight lines times 100 rounds make the 800 of the row's name. DoNotOptimize keeps the
            // unused answers from being optimised away.
            for (int i = 0; i < kCount; ++i) benchmark::DoNotOptimize(test(i));
        }
    }
}

void Ours(benchmark::State& state) {
    GameAllocVars();
    Player player;
    MatchLuaPlayer(player);
    const CommandList commands{{Command{}}, {"fire"}};
    std::vector<Expr> lines;
    for (const auto& line : kLines) {
        ZARVO_ASSERT(ExprCompile(line.ours, lines.emplace_back(), commands));
    }
    TimeLines(state, [&](int i) { return ExprEval(player, lines[i]).IsTrue(); });
    GameFreeVars();
}

// The player and then the functions stay at the bottom of Lua's stack.
void Lua(benchmark::State& state) {
    lua_State* lua = luaL_newstate();
    luaL_openlibs(lua);
    ZARVO_ASSERT(luaL_dostring(lua, kLuaPlayer) == LUA_OK);
    for (const auto& line : kLines) {
        // Running the chunk leaves its function on the stack, ready compiled.
        const std::string source = Format("return function(p) return %s end", line.lua);
        ZARVO_ASSERT(luaL_dostring(lua, source.c_str()) == LUA_OK);
    }
    TimeLines(state, [lua](int i) {
        lua_pushvalue(lua, 2 + i);
        lua_pushvalue(lua, 1);
        lua_call(lua, 1, 1);
        const bool holds = lua_toboolean(lua, -1) != 0;
        // Restores the stack's height, so it does not grow over the run.
        lua_pop(lua, 1);
        return holds;
    });
    lua_close(lua);
}

const Comparisons kComparisons = {{"800 trigger lines", "Lua 5.4", 1.5, Ours, Lua}};

}  // namespace
