// What a frame of a match costs, and that it does not grow with the characters or the pools.
#include <algorithm>

#include "bench/comparison.h"
#include "game/actors/explods.h"
#include "game/world/slots.h"
#include "tests/support/allocations.h"
#include "tests/support/arena.h"
#include "tests/support/gfx_files.h"
#include "tests/support/starter_game.h"

namespace {

// Keeps the round from ending, however long the measurement takes.
void Prolong() {
    for (Player& player : AllFighters()) player.life = player.lifeMax;
    game->roundTimer = -1;
}

template <class Frame>
void Measure(benchmark::State& state, Frame frame) {
    constexpr int kFramesToSettle = 600;
    for (int count = 0; count < kFramesToSettle; ++count) {
        frame(count >= kFramesToSettle - 10);
        Prolong();
    }
    int allocated = 0;
    while (state.KeepRunning()) {
        const int before = allocations;
        frame(true);
        allocated += allocations - before;
        Prolong();
    }
    if (allocated != 0) state.SkipWithError("a steady frame allocated memory");
}

// Both fighters attack without a pause; the rest of their states, actions and sprites lie idle.
Comparison::Body Ticks(int idleStates, int idleSprites) {
    return [=](benchmark::State& state) {
        Fighter fighter;
        for (int number = 10000; number < 10000 + idleStates; ++number) {
            fighter.states += AttackState(number, "HitDef", "attr = S, NA");
            FormatTo(fighter.actions, "[Begin Action %i]\n%i,0, 0,0, 3\n", number, number);
        }
        fighter.states += AttackState(200, "HitDef", "attr = S, NA\ndamage = 10");
        std::vector<TestSprite> sprites;
        for (int number = 10000; number < 10000 + idleSprites; ++number) {
            sprites.push_back({{number, 0}, SolidPicture(8, 8), {}, !sprites.empty()});
        }
        sprites.push_back({{0, 0}, SolidPicture(20, 60)});

        const Arena arena({fighter, fighter});
        WriteFile("data/box.sff", SpriteArchiveFile(sprites));
        Arena::Start();
        Measure(state, [](bool /*drawn*/) {
            for (const int slot : {1, 2}) {
                if (P(slot).ctrl) Enter(slot, 200);
            }
            Tick();
        });
    };
}

// Goes on the end of a command file, in state -1: each fighter keeps 14 helpers of its own size and
// 64 sparks about.
constexpr std::string_view kCrowd = R"(
[State -1]
type = Helper
trigger1 = !ishelper && numhelper < 14
stateno = 9000
postype = left
pos = 20 + random % 280, -random % 80
[State -1]
type = Explod
trigger1 = !ishelper && numexplod < 64
anim = F2
postype = left
pos = random % 320, random % 240
removetime = -1
[Statedef 9000]
anim = 0
[State 9000]
type = NotHitBy
trigger1 = 1
value = SCA
)";

void Duel(benchmark::State& state) {
    const StarterGame starterGame;
    StarterGame::Begin({.sides = {{{.characters = {0}}, {.characters = {1}}}}});
    Measure(state, StarterGame::Frame);
    StarterGame::End();
}

void Crowd(benchmark::State& state) {
    const StarterGame starterGame(4);
    WriteFile("chars/sefa/sefa.cmd", ReadFile("chars/sefa/sefa.cmd") + std::string(kCrowd));
    MatchPlan plan;
    plan.sides.fill({.characters = {0, 0}, .teamMode = TeamMode::Simul});
    StarterGame::Begin(plan);
    Measure(state, StarterGame::Frame);
    if (!PlayerInSlot(60) || !P(60).enabled) state.SkipWithError("helpers are missing");
    StarterGame::End();
}

// Each fighter keeps a line of helpers going: every helper makes the next and destroys itself a
// tick later, so that one is born and one dies every tick. Each shows an explod for three ticks.
constexpr std::string_view kFirstOfTheLine = R"(
[Statedef -1]
[State -1]
type = Helper
trigger1 = !ishelper && !numhelper
stateno = 9000
)";

constexpr std::string_view kGeneration = R"(
[Statedef 9000]
anim = 0
[State 9000]
type = Explod
trigger1 = time = 0
anim = 0
removetime = 3
[State 9000]
type = Helper
trigger1 = time = 1
stateno = 9000
[State 9000]
type = DestroySelf
trigger1 = time = 1
)";

// The pools are made as ExplodMax and SysExplodMax would make them.
Comparison::Body Generations(int explodMax, int sysExplodMax) {
    return [=](benchmark::State& state) {
        const Fighter fighter{.states = std::string(kGeneration),
                              .commands = std::string(kFirstOfTheLine)};
        const Arena arena({fighter, fighter});
        game->explods = ExplodPoolNew(explodMax);
        game->sysExplods = ExplodPoolNew(sysExplodMax);
        Arena::Start();
        Measure(state, [](bool /*drawn*/) { Tick(); });
        if (game->slotsInUse != 4 || game->explods.Used() != 6) {
            state.SkipWithError("the lines of helpers broke");
        }
    };
}

// The most explods that ExplodMax allows, in one pool or in as many small pools as hold as many:
// either way the same records, made or freed together.
constexpr int kExplodsAtOnce = 65536;

struct ExplodPools {
    explicit ExplodPools(int poolSize) : arena({{}, {}}) {
        Arena::Start();
        for (int count = 0; count < kExplodsAtOnce / poolSize; ++count) {
            pools.push_back(ExplodPoolNew(poolSize));
        }
    }

    void Make(int perPool, int lifeSpan) {
        for (ExplodPool& pool : pools) {
            for (int count = 0; count < perPool; ++count) {
                Explod* explod = ExplodSpawnAnim(pool, 0, P(1).anim.set, P(1).spriteSet);
                if (explod) ExplodSetLifeSpan(*explod, lifeSpan);
            }
        }
    }

    void Update() {
        for (ExplodPool& pool : pools) ExplodUpdateAll(pool);
    }

    bool EachHolds(int count) const {
        return std::ranges::all_of(pools,
                                   [=](const ExplodPool& pool) { return pool.Used() == count; });
    }

    const Arena arena;
    std::vector<ExplodPool> pools;
};

// Every pool filled from empty by a burst.
Comparison::Body ExplodsMade(int poolSize) {
    return [=](benchmark::State& state) {
        ExplodPools explods(poolSize);
        int allocated = 0;
        bool filled = true;
        for (auto _ : state) {
            const int before = allocations;
            explods.Make(poolSize, 0);
            allocated += allocations - before;
            state.PauseTiming();
            filled = filled && explods.EachHolds(poolSize);
            for (ExplodPool& pool : explods.pools) ExplodPoolClear(pool);
            state.ResumeTiming();
        }
        if (allocated != 0) state.SkipWithError("making explods allocated memory");
        if (!filled) state.SkipWithError("the pools were not filled");
    };
}

// Every explod of full pools freed by one pass.
Comparison::Body ExplodsFreed(int poolSize) {
    return [=](benchmark::State& state) {
        ExplodPools explods(poolSize);
        int allocated = 0;
        bool emptied = true;
        for (auto _ : state) {
            state.PauseTiming();
            explods.Make(poolSize, 0);
            state.ResumeTiming();
            const int before = allocations;
            explods.Update();
            allocated += allocations - before;
            emptied = emptied && explods.EachHolds(0);
        }
        if (allocated != 0) state.SkipWithError("freeing explods allocated memory");
        if (!emptied) state.SkipWithError("explods outlived their tick");
    };
}

// Each tick fills half of every pool with explods that live one tick, beside those of the tick
// before, which the pass frees: new records go below live ones, and a pass frees every other.
Comparison::Body ExplodsOfOneTick(int poolSize) {
    return [=](benchmark::State& state) {
        ExplodPools explods(poolSize);
        const auto tick = [&] {
            explods.Make(poolSize / 2, 1);
            explods.Update();
        };
        tick();
        for (auto _ : state) {
            tick();
            tick();
        }
        if (!explods.EachHolds(poolSize / 2)) state.SkipWithError("the explods lived too long");
    };
}

// Each fighter makes 28 helpers with palettes of their own every tick, each of which shows an
// explod bound to it and destroys itself at once: 56 are born and 56 die a tick, in the records
// that the tick before used.
constexpr int kSwarmPerFighter = 28;

std::string SwarmCommands() {
    std::string commands = "[Statedef -1]\n";
    for (int helper = 0; helper < kSwarmPerFighter; ++helper) {
        FormatTo(commands,
                 "[State -1]\ntype = Helper\ntrigger1 = !ishelper && numhelper < %i\n"
                 "stateno = 9000\nownpal = 1\n",
                 kSwarmPerFighter);
    }
    return commands;
}

constexpr std::string_view kSwarmState = R"(
[Statedef 9000]
anim = 0
[State 9000]
type = Explod
trigger1 = 1
anim = 0
bindtime = -1
removetime = 2
[State 9000]
type = DestroySelf
trigger1 = 1
)";

// Each fighter owns half of them, drawn in its colours, and a third of those follow it.
void MakeLiveExplods(int count) {
    for (int made = 0; made < count; ++made) {
        Player& owner = P(made % 2 + 1);
        Explod* explod =
            ExplodSpawnAnim(game->explods, 0, owner.charData->anims.get(), owner.spriteSet);
        if (!explod) return;
        ExplodSetOwner(game->explods, *explod, &owner);
        explod->removeTime = -1;
        if (made % 3 == 0) {
            ExplodFollow(game->explods, *explod, &owner);
            explod->bindTime = -1;
        }
    }
}

// A pool as ExplodMax 65536 makes it, with `live` explods that last the whole match. They are made
// once the round has begun, above the slots where the helpers' explods come and go.
Comparison::Body Swarm(bool helpers, int live) {
    return [=](benchmark::State& state) {
        const Fighter fighter{.states = std::string(kSwarmState),
                              .commands = helpers ? SwarmCommands() : ""};
        const Arena arena({fighter, fighter});
        game->explods = ExplodPoolNew(65536);
        Arena::Start();
        MakeLiveExplods(live);
        Measure(state, [](bool /*drawn*/) { Tick(); });
        // Those of the helpers last two ticks.
        const int helperExplods = helpers ? 2 * 2 * kSwarmPerFighter : 0;
        if (game->slotsInUse != 2 || game->explods.Used() != live + helperExplods) {
            state.SkipWithError("the swarm or the live explods broke");
        }
    };
}

const Comparisons kMatches{
    {"tick, huge fighters", "small fighters in the same states", 1 / 1.1, Ticks(2000, 5000),
     Ticks(0, 0)},
    {"tick, ExplodMax 65536", "the shipped 256 in the same scene", 1 / 1.1,
     Generations(65536, 65536), Generations(256, 128)},
    {"65536 explods made", "256 pools of 256, as many", 1 / 1.5, ExplodsMade(65536),
     ExplodsMade(256)},
    {"65536 explods freed", "256 pools of 256, as many", 1 / 1.5, ExplodsFreed(65536),
     ExplodsFreed(256)},
    {"32768 explods a tick", "128 in each of 256 pools", 1 / 1.5, ExplodsOfOneTick(65536),
     ExplodsOfOneTick(256)},
    {"tick, helpers by 60000", "helpers alone + explods alone", 1 / 1.2, Swarm(true, 60000),
     Swarm(true, 0), Swarm(false, 60000)},
    {"frame, two fighters", "its 1/60 s", 1 / 0.02, Duel},
    {"frame, crowd at 640x480", "its 1/60 s", 1 / 0.25, Crowd},
};

}  // namespace
