// The system file and the select file, on the way from the title screen to a match.
#include <algorithm>

#include "fuzz/match.h"
#include "fuzz/small_game.h"
#include "fuzz/target.h"
#include "game/actors/explods.h"
#include "game/app/match_setup.h"
#include "game/fight/match.h"
#include "game/roster/opponents.h"
#include "game/roster/select_file.h"
#include "game/screens/motif.h"
#include "game/screens/select/select_draw.h"
#include "game/screens/select/select_screen.h"
#include "game/screens/select/session.h"
#include "game/screens/system_file.h"
#include "game/screens/title/title_screen.h"
#include "game/screens/versus_screen.h"
#include "game/world/game_vars.h"
#include "lib/base/random.h"
#include "tests/support/temp_folder.h"

namespace {

// A screen may last as long as its author likes, which is no fault.
void ShortenScreens() {
    // Only caps the times: 60 becomes 3, while 1 stays 1. It has to come after SystemLoad, which
    // would otherwise put the file's times back.
    for (int* time : {&motif.title.fade.in, &motif.title.fade.out, &motif.versus.fade.in,
                      &motif.versus.fade.out, &motif.versus.time, &motif.select.fade.in,
                      &motif.select.fade.out}) {
        *time = std::min(*time, 3);
    }
    game->demoTitleWaitTime = 3;  // which is how the title screen ends without a key
    game->skipMode = 5;
}

// False when random presses did not get through it.
bool ChooseTeams(MenuChoice mode) {
    // Plays the select screen with random presses for at most 300 ticks. A session that ends by
    // itself succeeds unless it was cancelled; one still running at the end counts as not got
    // through.
    game->screenMode = ScreenMode::Select;
    ScreenOpen(Detail::Fine);
    BGReset(*motif.selectBG);
    SelectSession session(mode, RandomBelow(2));
    for (int tick = 0; tick < 300; ++tick) {
        const auto button = static_cast<Button>(kBtnUp + RandomBelow(kBtnA));
        if (!session.Tick({.menu = {BtnMenuBit(button), RandomBelow(2)}})) {
            return !session.Cancelled();
        }
        ExplodUpdateAll(game->sysExplods);
        ScreenTickBackground(*motif.selectBG);
        // Draws on every twelfth tick, which leaves most of the run to the menu logic.
        if (tick % 12 == 0) SelectDraw(session);
    }
    return false;
}

// Walks from the title screen to the end of a match. False means that a file was refused, the
// roster came out empty or the match failed to load; being stopped by the random presses still
// counts as accepted.
bool VisitScreens(const std::string& selectFile, size_t variety) {
    // Seeded by the input's length, so the same input takes the same way through the screens.
    RandomSeed(static_cast<unsigned>(variety));
    if (!SystemLoad() || !SelectRead(TxtOpenText(selectFile))) return false;
    if (game->charList.empty()) return false;
    ShortenScreens();
    TitleMenuRun();
    // The title screen has just run out without a key, so the demo flag is cleared before a mode
    // is chosen as if by a player.
    game->demoMode = false;

    // Draws from the choices that come before Options in the enum.
    game->menuChoice = static_cast<MenuChoice>(RandomBelow(static_cast<int>(MenuChoice::Options)));
    if (!ChooseTeams(game->menuChoice) || !RunLineUpOpponents()) return true;
    game->screenMode = ScreenMode::None;
    RunDefaultStage();
    MatchChooseOpponentsAndStage();
    VersusScreenRun();
    // Past this point the match is loaded, and the unload below is its counterpart.
    if (!MatchLoad()) return false;
    MatchStart();
    PlayPostMatch();
    MatchUnload();
    return true;
}

// Prepares the fighter and the engine for a visit and frees the system file afterwards. That also
// happens when the fatal exit is thrown, and before the Engine in FuzzRun frees the game
// variables, since that object lives longer.
class Screens {
public:
    // The input's length picks the mode and the resolution.
    explicit Screens(const std::string& input) : variety_(input.size()) {
        WriteFighter("guest", SparringStates());
        SmallGameStart(variety_ % 5 == 0 ? kDoubleResSprites : 0);
    }
    Screens(const Screens&) = delete;
    ~Screens() { SystemFree(); }

    bool Visit(const std::string& selectFile) const { return VisitScreens(selectFile, variety_); }

private:
    // Serves both as the random seed and, when divisible by 5, as the sign for double resolution.
    size_t variety_;
};

// Names only the guest that Screens writes, along with a random slot and one plain stage, and
// keeps the number of matches low.
constexpr const char* kLightRoster = R"(
[Characters]
guest, stages/plain.def
guest/guest, random, order=2, music=none.mid, includestage=0
randomselect
[ExtraStages]
stages/plain.def
[Options]
arcade.maxmatches = 2,1
team.maxmatches = 2,1
)";

// The motif is set after Screens has started the engine, since that start allocates the game
// variables, and before the visit loads the system file.
bool UseSystemFile(const std::string& input) {
    WriteFile("data/input.txt", input);
    const Screens screens(input);
    GameSetMotif("data/", "input.txt");
    return screens.Visit(kLightRoster);
}

// The temporary Screens lives until Visit has returned.
bool UseSelectFile(const std::string& input) { return Screens(input).Visit(input); }

constexpr FuzzTarget kTargets[] = {
    {"system", InputKind::Text, UseSystemFile, [] { return Seeds{ReadFile("data/system.def")}; }},
    {"select", InputKind::Text, UseSelectFile,
     [] {
         // The light roster is a seed of its own beside the game's select file.
         return Seeds{ReadFile("data/select.def"), kLightRoster};
     }},
};

}  // namespace

std::span<const FuzzTarget> ScreenTargets() { return kTargets; }
