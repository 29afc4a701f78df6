/*
 * Writes a small but complete set of game files and runs a real match from them, one tick at a
 * time. The constructor writes the files, sets the limits and sets up a quick versus match; Load
 * or Start must then load it before anything ticks. Tests act by queueing buttons or by forcing a
 * state, and read the results from the players or the message clipboard. Everything lives in the
 * global game, which the constructor allocates and the destructor frees, so arenas must not
 * overlap.
 */
#include "tests/support/arena.h"

#include "game/actors/services.h"
#include "game/app/quick_versus.h"
#include "game/fight/fight_frame.h"
#include "game/fight/match.h"
#include "game/host/display.h"
#include "game/hud/fight_file.h"
#include "game/roster/char_cache.h"
#include "lib/base/fatal.h"
#include "lib/base/random.h"
#include "tests/support/gfx_files.h"
#include "tests/support/sound_files.h"

namespace {

// The sprite path climbs out of chars/<name>, so all fighters share the one box in data.
constexpr std::string_view kDefinition = R"(
[Info]
name = "%s"
[Files]
cmd = fighter.cmd
cns = fighter.cns
st = fighter.cns
stcommon = common.cns
sprite = ../../data/box.sff
anim = fighter.air
ai = fighter.ai
)";

constexpr std::string_view kConstants = R"(
[Data]
life = 1000
attack = 100
defence = 100
fall.defence_up = 0
liedown.time = 20
airjuggle = 10
[Size]
ground.back = 10
ground.front = 10
air.back = 10
air.front = 10
attack.dist = 100
[Velocity]
jump.neu = 0, -5
jump.fwd = 2
jump.back = -2
[Movement]
airjump.num = 1
yaccel = .5
stand.friction = .5
crouch.friction = .5
)";

// Both camera bounds are 0, which keeps the view from scrolling sideways. The starts of -20 and 20
// put the first two players 40 apart.
constexpr std::string_view kStage = R"(
[Camera]
boundleft = 0
boundright = 0
[PlayerInfo]
leftbound = -1000
rightbound = 1000
topbound = 0
botbound = 0
p1startx = -20
p1starty = 0
p1startz = 0
p1facing = 1
p2startx = 20
p2starty = 0
p2startz = 0
p2facing = -1
[Scaling]
topz = 0
botz = 50
topscale = 1
botscale = 1
[Bound]
screenleft = 10
screenright = 10
[StageInfo]
autoturn = 1
[BGdef]
spr = ../data/box.sff
[BG floor]
type = normal
spriteno = 0, 0
tile = 1, 1
)";

// The keys go in as they are after the trigger, so they may hold several lines, further triggers
// included.
std::string Controller(std::string_view type, std::string_view trigger,
                       std::string_view keys = "") {
    return Format("[State ]\ntype = %s\ntrigger1 = %s\n%s\n", type, trigger, keys);
}

std::string GoTo(std::string_view stateNo, std::string_view trigger) {
    return Controller("ChangeState", trigger, Format("value = %s", stateNo));
}

// The closing Null controller has a trigger of 0 and never fires. It gives a state without
// controllers of its own at least one.
std::string State(int stateNo, std::string_view keys, const std::string& controllers = "") {
    return Format("[Statedef %i]\nanim = 0\n%s\n%s%s", stateNo, keys, controllers,
                  Controller("Null", "0"));
}

// The least set of states the engine can move through: crouching goes 10, 11, 12 and back to 0, a
// jump goes 40 or 45 to 50, and landing in 52 puts the player on the ground and returns to 0.
// Guarding in 120 follows the down key between standing and crouching, and ends when no attack is
// near.
std::string CommonStates() {
    const std::string standing = "physics = S\n";
    const std::string crouching = "type = C\nphysics = C\n";
    const std::string hit = "type = U\nmovetype = H\nvelset = 0, 0\n";
    const std::string flying = "type = A\nphysics = A\nctrl = 1\nvelset = 0, -5";
    // State 0 grants control only in round states 2 and 3, so a player who stands before the fight
    // or after it cannot act.
    std::string states =
        State(0, standing + "ctrl = roundstate >= 2 && roundstate < 4") +
        State(10, crouching, GoTo("11", "1")) + State(11, crouching) +
        State(12, standing, GoTo("0", "1")) +
        State(20, "", Controller("VelSet", "1", "x = ifelse(command = \"fwd\", 2, -2)")) +
        State(40, flying, GoTo("50", "time")) + State(45, flying, GoTo("50", "time")) +
        State(50, "type = A\nphysics = A") +
        State(52, standing + "velset = 0, 0", Controller("PosSet", "1", "y = 0") + GoTo("0", "1")) +
        State(120, "type = U\nvelset = 0, 0",
              Controller("StateTypeSet", "command = \"down\"", "statetype = C") +
                  Controller("StateTypeSet", "statetype = C && command != \"down\"",
                             "statetype = S") +
                  GoTo("0", "!inguarddist")) +
        State(5900, "", GoTo("0", "1")) + State(5150, "type = L\nmovetype = H");
    // The test for death comes first. Otherwise a dead player whose hit time had run out would go
    // back to standing instead of lying down in 5150, which has no way out.
    for (const int stateNo : {150, 152, 5000, 5010, 5020, 5030, 5050}) {
        states +=
            State(stateNo, hit, GoTo("5150", "!alive") + GoTo("0", "hitover && hitshakeover"));
    }
    for (const int stateNo : {170, 175, 180}) states += State(stateNo, standing);
    return states;
}

// The attack box of action 200 spans 10 to 40 ahead and a body reaches 10 to either side. At the
// starting distance of 40 the opponent's body begins 30 ahead, so the two overlap by 10; beyond 50
// the attack misses.
constexpr std::string_view kActions = R"(
[Begin Action 0]
Clsn2Default: 1
Clsn2[0] = -10, -60, 10, 0
0, 0, 0, 0, -1
[Begin Action 200]
Clsn2Default: 1
Clsn2[0] = -10, -60, 10, 0
Clsn1Default: 1
Clsn1[0] = 10, -50, 40, -30
0, 0, 0, 0, -1
[Begin Action 300]
Clsn2Default: 1
Clsn2[0] = -2, -42, 2, -38
Clsn1Default: 1
Clsn1[0] = -2, -42, 2, -38
0, 0, 0, 0, -1
)";

void WriteFighter(const std::string& name, const Fighter& fighter) {
    const std::filesystem::path folder = "chars/" + name;
    WriteFile(folder / (name + ".def"), Format(kDefinition, name));
    // The empty state at the end means that the file has a state even when the fighter brings
    // none.
    WriteFile(folder / "fighter.cns",
              Format("%s%s\n%s", kConstants, fighter.states, State(9999, "")));
    WriteFile(folder / "fighter.air", Format("%s\n%s", fighter.actions, kActions));
    // The common states use "fwd" and "down", so every fighter must define them.
    WriteFile(folder / "fighter.cmd", Format("[Command]\nname = \"fwd\"\ncommand = /$F\n"
                                             "[Command]\nname = \"down\"\ncommand = /$D\n%s\n%s",
                                             fighter.commands, State(9998, "")));
}

void WriteSharedFiles() {
    WriteFile("data/box.sff", SpriteArchiveFile({{.picture = SolidPicture(20, 60)}}));
    WriteFile("data/beep.snd", SoundArchiveFile({{0, 0}}));
    WriteFile("data/fx.air", kActions);
    WriteFile("data/common.cns", CommonStates());
    WriteFile("stages/plain.def", kStage);

    std::string fight =
        "[Files]\nsff = box.sff\nsnd = beep.snd\nfightfx.sff = box.sff\nfightfx.air = fx.air\n"
        "common.snd = beep.snd\n";
    // The fight screen gets each group's heading with nothing under it.
    for (const char* group :
         {"Lifebar", "Turns Lifebar", "Simul Lifebar", "Powerbar", "Face", "Simul Face",
          "Turns Face", "Name", "Simul Name", "Turns Name", "Time", "Combo", "Round", "WinIcon"}) {
        FormatTo(fight, "[%s]\n", group);
    }
    WriteFile("data/fight.def", fight);
}

// The variables must be allocated before the limits can be stored, and the constructor calls
// GameInitVars only after this, with the limits in place.
void Configure() {
    GameAllocVars();
    game->afterImageMax = 4;
    game->layeredSpriteMax = 512;
    game->explodMax = game->sysExplodMax = 256;
    game->helperMax = 56;
    game->playerProjectileMax = 8;
    game->playerPalMax = 12;
    game->playerCache = 4;
}

}  // namespace

void Arena::WriteFiles(const std::vector<Fighter>& fighters) {
    WriteSharedFiles();
    for (size_t index = 0; index < fighters.size(); ++index) {
        WriteFighter(Format("p%i", index + 1), fighters[index]);
    }
}

Arena::Arena(const std::vector<Fighter>& fighters) {
    WriteFiles(fighters);
    CmdLineOptions options{.stageName = "plain"};
    // The names must match the folders from WriteFiles: index 0 is p1.
    for (size_t index = 0; index < fighters.size(); ++index) {
        options.playerName[index] = Format("p%i", index + 1);
    }
    options.rounds = 2;

    Configure();
    // The steps run in this order and the first failure ends the program, so no test runs on a
    // half-built match.
    if (!GameInitVars() || !FightDataLoad("data/fight.def") || !QuickVersusSetUp(options))
        FatalExit();
    // A fixed seed makes each run draw the same random numbers.
    RandomSeed(1);
}

// The match and the cached characters go first, while the game's variables still exist.
Arena::~Arena() {
    MatchUnload();
    CharCacheFreeAll();
    GameFreeVars();
}

void Arena::TakeTurns(int side) {
    TeamRecord& team = game->teams[side - 1];
    // This has to be a copy, because the loop overwrites lists[0], where the members come from.
    const MemberList together = team.lists[0];
    team.listCount = together.count;
    for (int index = 0; index < together.count; ++index) {
        team.lists[index] = {
            .teamMode = TeamMode::Turns, .count = 1, .members = {together.members[index]}};
        // A side of two becomes two lists of one member, and both members take the slot with the
        // side's own number, as they fight there in turn.
        team.lists[index].members[0].slot = side;
    }
    game->fightSides[side - 1] = team.lists[0];
}

void Arena::Load() {
    if (!MatchLoad()) FatalExit();
    MatchStart();
    game->screenMode = ScreenMode::Fight;
    game->inputEnabled = true;
    DisplaySelectPage(Detail::Fine);
}

// Drawing is off from before the load. TickUntil gives up after 3000 ticks without reporting it,
// so a round that never starts shows up only in the test's own checks.
void Arena::Start() {
    game->skipDraw = true;
    Load();
    TickUntil([] { return game->roundState == RoundState::Fight && game->roundStateTime > 2; });
    // Messages from loading and the intro are dropped, so Messages returns only what the test
    // causes.
    ClipClear(game->messageClipboard);
}

void Tick(int count) {
    for (int tick = 0; tick < count; ++tick) {
        FightBeginFrame();
        // The palette is saved only when the frame reports true and drawing is on.
        if (FightRunFrame() && !game->skipDraw) PalGlobalSave();
    }
}

// This queues a single press, which takes effect once ticks run; Release queues the matching
// event.
void Hold(int slot, Button button) { BtnPush(P(slot).buttonQueue, button); }

void Release(int slot, Button button) { BtnPush(P(slot).buttonQueue, button + kBtnRelease); }

// The controller fires at time 0 and the state returns to 0 at time 10. Animation 200 supplies the
// attack box, so the attack can reach an opponent at the starting distance.
std::string AttackState(int stateNo, std::string_view type, std::string_view keys,
                        std::string_view statedefKeys) {
    return Format("[Statedef %i]\n%s\nmovetype = A\nanim = 200\nctrl = 0\n%s%s", stateNo,
                  statedefKeys, Controller(type, "time = 0", keys), GoTo("0", "time = 10"));
}

void Enter(int slot, int stateNo) {
    // Control is cleared after the change because the new state may grant it, as 40 does with ctrl
    // = 1.
    PlayerChangeState(P(slot), stateNo);
    P(slot).ctrl = false;
}

std::string Messages() {
    std::string text;
    for (int line = 0; line < ClipLineCount(game->messageClipboard); ++line) {
        FormatTo(text, "%s\n", ClipLine(game->messageClipboard, line));
    }
    return text;
}
