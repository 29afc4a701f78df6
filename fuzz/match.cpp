/*
 * Writes fighters around given state text and plays a match with them, from loading to unloading.
 * Borrow prepares the shared files and texts once from the starter game, and WriteFighter and
 * FighterInOneFile wrap them round the states. PlayMatch writes the sparring partner, lets
 * LoadMatch set up the game and its teams, runs frames up to the tick limit or the match's end,
 * and then goes through the post-match screens. The steps share the global `game`, so their order
 * matters.
 */
#include "fuzz/match.h"

#include "fuzz/small_game.h"
#include "game/app/quick_versus.h"
#include "game/fight/fight_frame.h"
#include "game/fight/match.h"
#include "game/fight/player_update.h"
#include "game/fight/round/round.h"
#include "game/host/display.h"
#include "game/host/options.h"
#include "game/hud/fight_file.h"
#include "game/roster/char_cache.h"
#include "game/screens/fight_screens.h"
#include "game/world/game_vars.h"
#include "game/world/state_numbers.h"
#include "lib/anim/anim_set.h"
#include "lib/base/random.h"
#include "lib/base/text.h"
#include "lib/base/txt.h"
#include "tests/support/gfx_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Takes the name and then further file lines, which stand ahead of the default ones. The shared
// paths climb two folders because fighters live in chars/NAME.
constexpr std::string_view kDefinition = R"(
[Info]
name = "%s"
[Files]
%s
cmd = ../../data/all.cmd
cns = fighter.cns
st = fighter.cns
stcommon = common1.cns
anim = fighter.air
sprite = ../../data/box.sff
sound = ../../data/common.snd
pal1 = ../../data/box.act
)";

// Rounds that begin and end in a few ticks.
constexpr std::string_view kQuickRounds = R"(
[Round]
start.waittime = 1
round.time = 0
fight.time = 0
ctrl.time = 1
slow.time = 4
over.waittime = 4
over.wintime = 2
over.time = 8
[Time]
framespercount = 1
)";

// Groups with these headers only.
std::string GroupsOf(const std::string& text, std::string_view headerStart) {
    std::string groups;
    TxtDef def = TxtOpenText(text);
    for (auto header = TxtFirstGroup(def); header; header = TxtNextGroup(def)) {
        if (!StrStartsWithNoCase(*header, headerStart)) continue;
        // Starts from the header itself, so that it is copied along with its lines.
        for (auto line = header; line; line = TxtNextLine(def)) FormatTo(groups, "%s\n", *line);
    }
    return groups;
}

// What the light characters take from the starter game's.
struct Borrowed {
    Borrowed() {
        std::string commands;
        for (const std::string& file : ReadFiles(kStarterGame, ".cmd")) {
            commands += GroupsOf(file, "[Command]");
        }
        // Just the command groups are taken from the starter game. The one state added here holds
        // a controller whose trigger is never true.
        WriteFile("data/all.cmd",
                  commands + "[Statedef 9999]\n[State ]\ntype = Null\ntrigger1 = 0");
        WriteFile("data/box.sff", SpriteArchiveFile({{{0, 0}, SolidPicture(12, 20), {6, 20}}}));
        WriteFile("data/box.act", PaletteFile(TestColors()));
        WriteFile("data/quick.def", std::string(kQuickRounds) + ReadFile("data/fight.def"));

        const std::string stage = ReadFiles(kStarterGame / "stages", ".def").front();
        // Keeps the stage's text up to its background and puts a plain one in front. The search
        // runs on a lower-case copy, since the header may be in any case; a stage without one is
        // kept whole.
        WriteFile("stages/plain.def",
                  "[BGdef]\nspr = ../data/box.sff\n[BG ]\ntype = normal\nspriteno = 0,0\n" +
                      stage.substr(0, StrLower(stage).find("[bgdef]")));

        const auto set = AnimLoadSetFile(FindFiles(kStarterGame / "chars", ".air")[0].string());
        for (const AnimAction& action : set->actions) {
            FormatTo(actions, "[Begin Action %i]\nClsn2Default: 1\nClsn2[0] = -15,-70,15,0\n",
                     action.number);
            // Actions 200 to 4999 get an extra first frame and an attack box reaching 150 ahead,
            // so they last 5 ticks where the others last 4.
            if (action.number >= 200 && action.number < 5000) {
                actions += "0,0, 0,0, 1\nClsn1Default: 1\nClsn1[0] = 0,-60,150,0\n";
            }
            actions += "0,0, 0,0, 2\n0,0, 0,0, 2\n";
        }
    }

    std::string constants = ReadFiles(kStarterGame / "chars", ".cns").front();
    std::string actions;
};

// The static makes the files and texts on the first call; later calls write nothing.
const Borrowed& Borrow() {
    static const Borrowed borrowed;
    return borrowed;
}

void FormTeams(const MatchSetup& setup) {
    for (const int side : {0, 1}) {
        TeamRecord& team = game->teams[side];
        for (TeamMember& member : MembersOf(team.lists[0])) member.aiFlag = true;
        if (setup.teamModes[side] != TeamMode::Turns) continue;

        // A copy, because the loop overwrites lists[0] while later members are still to be taken
        // from it. Three members become three lists of one.
        const MemberList together = team.lists[0];
        team.listCount = together.count;
        for (int index = 0; index < together.count; ++index) {
            team.lists[index] = {TeamMode::Turns, false, 1, {together.members[index]}};
            // Turns members fight one at a time, so each gets its side's first slot: 1 or 2.
            team.lists[index].members[0].slot = side + 1;
        }
    }
    // Comes after the split, so that a Turns side opens with its first member alone.
    game->fightSides = {game->teams[0].lists[0], game->teams[1].lists[0]};

    // So that a character who leaves is unloaded.
    game->playerCache = 1;
    CharCacheFitTeams();
}

bool LoadMatch(const MatchSetup& setup) {
    SmallGameStart(setup.doubleRes);
    game->debugMode = setup.debugDisplay;
    game->clsnDisplay = setup.debugDisplay ? ClsnDisplay::Filled : ClsnDisplay::Off;
    game->roundTimeOption = setup.roundTime;
    game->difficulty = 8;
    game->stageDefPath = setup.stage;
    if (setup.configuredOptions) OptionsRead();

    CmdLineOptions options;
    options.rounds = 3;
    for (size_t player = 0; player < setup.players.size(); ++player) {
        // Players 0 and 1 always take part. Later ones alternate between the sides, so player 3
        // joins side 1 unless that side is Single.
        const bool fights = player < 2 || setup.teamModes[player % 2] != TeamMode::Single;
        if (fights) options.playerName[player] = setup.players[player];
    }
    if (!FightDataLoad(setup.fightFile) || !QuickVersusSetUp(options)) return false;
    // Needs the member lists that the quick versus set-up has just filled.
    FormTeams(setup);
    if (setup.training) game->gameMode = GameMode::Training;
    return MatchLoad();
}

}  // namespace

void WriteSharedFiles() { Borrow(); }

void WriteFighter(std::string_view name, std::string_view states, std::string_view moreFiles) {
    const Borrowed& borrowed = Borrow();
    const std::filesystem::path folder = Format("chars/%s", name);
    WriteFile(folder / Format("%s.def", name), Format(kDefinition, name, moreFiles));
    WriteFile(folder / "fighter.cns", Format("%s\n%s", states, borrowed.constants));
    // The states go into the animation file as well, so one input reaches both readers.
    WriteFile(folder / "fighter.air", Format("%s\n%s", states, borrowed.actions));
}

std::string FighterInOneFile(std::string_view name, std::string_view states) {
    std::string files = "ai = learned.ai\n";
    // Names the definition file itself as its command, state and animation file, so one text
    // passes through all those readers.
    for (const char* key : {"cmd", "cns", "st", "anim"})
        FormatTo(files, "%s = %s.def\n", key, name);
    // Has to come before all.cmd is read, since the first call is what writes that file.
    const Borrowed& borrowed = Borrow();
    return Format(kDefinition, name, files) + GroupsOf(ReadFile("data/all.cmd"), "[Command]") +
           Format("%s\n%s\n%s", states, borrowed.constants, borrowed.actions);
}

const std::string& SparringStates() {
    static const std::string states = ReadFile(ZARVO_SOURCE_DIR "/fuzz/sparring.cns");
    return states;
}

void PlayPostMatch() {
    for (PostMatchScreen* screen : {&game->winScreen, &game->survResults}) {
        // Short times let both screens end after a few ticks.
        screen->fadeIn = screen->fadeOut = 2;
        screen->showTime = 8;
    }
    if (!game->systemSprites) game->systemSprites = game->fightSprites;
    game->skipMode = 6;
    game->humanSide = 1;
    WinScreenRun();
    game->survivalSide = 1;
    SurvivalResultsRun();

    // The continue screen itself would wait for a key.
    game->screenMode = ScreenMode::AfterMatch;
    RoundStart();
    const std::vector<Player*> fighters = PoseFighters(1, kStateContinue);
    for (int tick = 0; tick < 10; ++tick) {
        // Ten updates run the states that the fighters would show on that screen.
        for (Player* fighter : fighters) PlayerUpdate(*fighter);
    }
}

bool PlayMatch(const MatchSetup& setup) {
    constexpr int kTicksPerDrawnFrame = 7;
    WriteFighter("sparring", SparringStates());
    if (!LoadMatch(setup)) return false;

    // Seeded after loading, so that random numbers drawn while loading cannot shift those of the
    // match.
    RandomSeed(setup.seed);
    MatchStart();
    game->screenMode = ScreenMode::Fight;
    game->inputEnabled = true;
    DisplaySelectPage(Detail::Fine);
    for (int tick = 0; tick < setup.ticks && !game->matchOver; ++tick) {
        // Reloads once, before that tick's frame. A reloadTick outside the ticks played never
        // matches, so nothing is reloaded.
        if (tick == setup.reloadTick && !MatchReload()) return false;
        // Ticks 0, 7, 14 and so on are drawn; the rest run the game without the cost of drawing.
        game->skipDraw = tick % kTicksPerDrawnFrame != 0;
        FightBeginFrame();
        FightRunFrame();
    }
    // Runs before the unloading because it still poses and updates the match's fighters.
    PlayPostMatch();
    MatchUnload();
    CharCacheFreeAll();
    if (setup.configuredOptions) OptionsWrite();
    return true;
}
