/*
 * Plays whole matches of the starter game in this process and reports how they went. The
 * constructor loads the config, system and select files, and a failed load ends the program
 * through FatalExit. Play then takes a plan through Begin, one Frame after another, and End,
 * folding the fighters' state into a digest and gathering messages after each frame. The match
 * lives in the global game and in aiLevels, so only one can be under way at a time.
 */
#include "tests/support/starter_game.h"

#include <algorithm>
#include <bit>
#include <random>

#include "game/app/match_setup.h"
#include "game/app/startup.h"
#include "game/fight/fight_frame.h"
#include "game/fight/match.h"
#include "game/host/config.h"
#include "game/host/controls.h"
#include "game/host/display.h"
#include "game/host/options.h"
#include "game/roster/char_cache.h"
#include "game/roster/precache.h"
#include "game/roster/select_file.h"
#include "game/screens/system_file.h"
#include "game/world/slots.h"
#include "lib/base/fatal.h"
#include "lib/base/random.h"

namespace {

constexpr int kLongestWithoutControl = 600;  // ticks in one state
constexpr int kLongestMatch = 1'000'000;     // frames

// By side index. Begin fills it from the plan, and Frame hands it to the fighters.
std::array<int, 2> aiLevels;

TeamRecord MakeTeam(const SidePlan& plan, int sideIndex) {
    const bool turns = plan.teamMode == TeamMode::Turns;
    TeamRecord team;
    for (const int charIndex : plan.characters) {
        // In Turns each character opens a list of its own; otherwise the first opens the only list
        // and the others join it. Three characters in Turns make three lists of one, while two in
        // Simul make one list of two.
        if (turns || team.listCount == 0) ++team.listCount;
        MemberList& list = team.lists[team.listCount - 1];
        list.teamMode = plan.teamMode;
        list.simul = plan.teamMode == TeamMode::Simul;
        // Side 0 takes the odd slots and side 1 the even ones: a Simul pair gets 1 and 3, or 2 and
        // 4. In Turns every list starts empty, so all members of a side have the same slot.
        list.members[list.count] = {.slot = sideIndex + 1 + 2 * list.count,
                                    .charIndex = charIndex,
                                    .palette = sideIndex,
                                    .inputSet = sideIndex,
                                    .aiFlag = plan.aiLevel > 0};
        ++list.count;
        ++team.memberCount;
    }
    return team;
}

void Digest(uint64_t& digest) {
    for (const Player& player : EnabledPlayers()) {
        for (const int value : {player.stateNo, player.life, player.power,
                                std::bit_cast<int>(player.posX), std::bit_cast<int>(player.posY)}) {
            // The xor and multiply steps of FNV-1a, on 32 bits at a time, so the order of values
            // and frames counts. Positions go in bit by bit, which lets even a tiny difference
            // show. The unsigned cast keeps a negative value from spreading into the upper half.
            digest = (digest ^ static_cast<uint32_t>(value)) * 0x100000001B3;
        }
    }
}

void NoteProblems(std::string& problems) {
    for (int line = 0; line < ClipLineCount(game->messageClipboard); ++line) {
        const std::string_view message = ClipLine(game->messageClipboard, line);
        if (!message.starts_with("start pre-caching")) FormatTo(problems, "%s\n", message);
    }
    // Emptied after every frame, or the same lines would be noted again on the next.
    ClipClear(game->messageClipboard);
    if (game->roundState != RoundState::Fight) return;
    for (const Player& player : AllFighters()) {
        // Equality, rather than "at least", avoids a new report for every tick past 600.
        if (player.time == kLongestWithoutControl && !player.ctrl && player.life > 0) {
            FormatTo(problems, "%s is stuck in state %i\n", player.name, player.stateNo);
        }
    }
}

}  // namespace

StarterGame::StarterGame(int doubleRes) {
    std::filesystem::copy(ZARVO_BUILD_DIR "/content", ".",
                          std::filesystem::copy_options::recursive);
    GameAllocVars();
    if (!ConfigRead(kConfigPath)) FatalExit();
    // These settings follow ConfigRead so that they win over the values in the file.
    game->soundEnabled = game->playCda = game->playMidi = game->playMp3 = game->playMod = false;
    game->doubleRes = doubleRes;
    game->playerCache = 2;
    game->precacheSetting = true;
    if (!GameInitVars()) FatalExit();
    std::ranges::copy(kDefaultKeySets, game->keySets.begin() + kDefaultKeys);
    GameLoadSystemFonts();
    OptionsSetDefaults();
    if (!SystemLoad()) FatalExit();
    const auto selectFile = SelectOpen(game->selectDefPath);
    if (!selectFile || !SelectRead(*selectFile)) FatalExit();
}

StarterGame::~StarterGame() {
    CharCacheFreeAll();
    SystemFree();
    GameFreeVars();
}

MatchPlan StarterGame::PlanForSeed(unsigned seed) {
    const struct {
        TeamMode teamMode;
        int members;
        bool survival;
    } kKinds[] = {{TeamMode::Single, 1, false},
                  {TeamMode::Simul, 2, false},
                  {TeamMode::Turns, 3, false},
                  {TeamMode::Single, 1, true}};
    // Seeds 0 to 3 give single, Simul, Turns and survival, and then it starts again: seed 6 is
    // Turns with three members a side.
    const auto& kind = kKinds[seed % std::size(kKinds)];

    std::mt19937 generator(seed);
    // The standard fixes the numbers of mt19937 but not those of its distributions, so a plain
    // remainder gives the same plan with any library. The count must not be 0. The order of the
    // draws matters too: an added or moved one changes the plans of existing seeds.
    const auto below = [&](size_t count) { return static_cast<int>(generator() % count); };
    MatchPlan plan{.seed = seed, .stage = below(game->stageList.size()), .survival = kind.survival};
    for (SidePlan& side : plan.sides) {
        side.teamMode = kind.teamMode;
        // From 1 to 8, never 0, so neither side is left to the keys.
        side.aiLevel = 1 + below(8);
        for (int member = 0; member < kind.members; ++member) {
            side.characters.push_back(below(game->charList.size()));
        }
    }
    return plan;
}

MatchReport StarterGame::Play(const MatchPlan& plan) {
    MatchReport report;
    Begin(plan);
    for (; !game->matchOver && report.frames < kLongestMatch; ++report.frames) {
        // Frame 0 is always drawn; with drawEvery at 3 the next are 3 and 6. It must not be 0.
        Frame(report.frames % plan.drawEvery == 0);
        Digest(report.digest);
        NoteProblems(report.problems);
    }
    if (!game->matchOver) report.problems += "The match does not end\n";
    // Read before End unloads the match.
    report.winner = game->matchDecided;
    End();
    return report;
}

void StarterGame::Begin(const MatchPlan& plan) {
    // Comes first, so that whatever the steps below draw at random follows from the plan's seed.
    RandomSeed(plan.seed);
    for (const int sideIndex : {0, 1}) {
        game->teams[sideIndex] = MakeTeam(plan.sides[sideIndex], sideIndex);
        aiLevels[sideIndex] = plan.sides[sideIndex].aiLevel;
    }
    game->survivalSide = plan.survival ? 1 : 0;
    RunLineUpOpponents();
    CharCacheFitTeams();
    game->stageDefPath = game->stageList[plan.stage].file;
    // Only the first list of each side enters the fight, which in Turns is the first character
    // alone.
    game->fightSides = {game->teams[0].lists[0], game->teams[1].lists[0]};
    game->barsDisplay = game->inputEnabled = true;
    if (!MatchLoad()) FatalExit();
    MatchStart();
    game->screenMode = ScreenMode::Fight;
    DisplaySelectPage(Detail::Fine);
}

void StarterGame::Frame(bool drawn) {
    // Set again before each frame, so a fighter that joined after Begin also gets the level of its
    // side.
    for (Player& player : AllFighters()) player.aiLevel = aiLevels[player.sideIndex];
    game->skipDraw = !drawn;
    FightBeginFrame();
    if (FightRunFrame() && drawn) PalGlobalSave();
}

void StarterGame::End() {
    PrecacheAbandon();
    MatchUnload();
}
