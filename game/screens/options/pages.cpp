/*
 * Describes the option pages as tables and applies the joystick and input settings behind them. A
 * row can tie a game variable to functions that step and show it, with an optional call after a
 * change, and can name an action. The menu walks these tables without knowing the variables. A
 * changed joystick type goes on to the pad driver, and the keys are remapped if that is installed.
 */
#include "game/screens/options/pages.h"

#include <algorithm>

#include "game/audio/game_sound.h"
#include "game/host/controls.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "lib/base/log.h"
#include "lib/input/codes.h"
#include "lib/input/pad.h"

namespace {

// Taking the member as a template argument gives each variable a plain function, as OptionValue's
// pointer needs; both players get the same variable.
template <int OptionVars::*field>
int& Field(int) {
    return game->*field;
}

template <int lowest, int highest, int step = 1>
int Within(int value, int direction) {
    // The inner clamp keeps the sum from overflowing on an extreme value. For 30 to 300 by 10,
    // both 295 stepped up and 1000 stepped down give 300.
    return std::clamp(std::clamp(value, lowest - step, highest + step) + direction * step, lowest,
                      highest);
}

int SteppedTime(int time, int direction) {
    constexpr int kNoLimit = -1;
    constexpr std::array kLimits{20, 40, 60, 80, 99};
    if (time < 0) return direction > 0 ? kNoLimit : kLimits.back();
    if (direction > 0) {
        // Finds the first limit above `time`: 60 and 70 both go to 80, and 99 goes to no limit.
        const auto* longer = std::ranges::upper_bound(kLimits, time);
        return longer == kLimits.end() ? kNoLimit : *longer;
    }
    // Finds the first limit not below `time` and takes the one before it: 60 and 50 both go to 40.
    // From above 99 that is 99, and 20 stays as it is.
    const auto* notShorter = std::ranges::lower_bound(kLimits, time);
    return notShorter == kLimits.begin() ? kLimits.front() : notShorter[-1];
}

// Right only switches a disabled joystick on, as type 1, shown as Auto; a specific type such as 22
// stays until left clears it to 0.
int SteppedJoyType(int type, int direction) { return direction < 0 ? 0 : type == 0 ? 1 : type; }

std::string ShownDifficulty(int level) {
    return Format("%s %i", level <= 2 ? "Easy" : level <= 5 ? "Medium" : "Hard", level);
}

std::string ShownPercent(int percent) { return Format("%i%%", percent); }
std::string ShownTime(int time) { return time < 0 ? "None" : Format("%i", time); }
std::string ShownLoadSave(int save) { return save != 0 ? "Save" : "Load"; }

std::string ShownSpeed(int speed) {
    return speed == 0 ? "Normal" : Format(speed < 0 ? "Slow %i" : "Fast %i", IntAbs(speed));
}

std::string ShownVolume(int volume) {
    return volume == 0 ? "Off" : volume == 100 ? "Max" : Format("%i", volume);
}

std::string ShownJoyType(int type) {
    switch (type) {
        case 0: return "Disabled";
        case 20: return "Sidewinder";
        case 21: return "SNESKey";
        case 22: return "PSX Pad";
        case 23: return "N64 Pad";
        default: return type >= 4 && type <= 8 ? Format("%i button", type) : "Auto";
    }
}

std::string ShownKORule(int rule) {
    return rule == 0 ? "Team loses" : rule == 2 ? "Control AI" : "AI keeps fighting";
}

using enum OptionAction;

constexpr OptionRow kBlank{};

// Load/Save has both a value and an action: left and right choose which, confirm does it.
constexpr OptionRow kMainRows[] = {
    {"Difficulty", {Field<&OptionVars::difficulty>, Within<1, 8>, ShownDifficulty}},
    {"Life", {Field<&OptionVars::lifePercent>, Within<30, 300, 10>, ShownPercent}},
    {"Time Limit", {Field<&OptionVars::roundTimeOption>, SteppedTime, ShownTime}},
    {"Game Speed", {Field<&OptionVars::speedOption>, Within<-9, 9>, ShownSpeed}},
    {"Wav Volume",
     {Field<&OptionVars::wavVolumeOption>, Within<0, 100>, ShownVolume, SndApplyConfiguredVolumes}},
    {"Midi Volume",
     {Field<&OptionVars::midiVolumeOption>, Within<0, 100>, ShownVolume,
      SndApplyConfiguredVolumes}},
    {"Input Config", {}, OpenInputPage, kKeyF1},
    {"Team Mode Config", {}, OpenTeamPage, kKeyF2},
    kBlank,
    {"Load/Save", {Field<&OptionVars::optionsLoadSave>, Within<0, 1>, ShownLoadSave}, LoadOrSave},
    {"Default Values", {}, RestoreDefaults},
    kBlank,
    {"Return to Main Menu", {}, Return, kKeyEsc},
};

// The first row is blank because the players' headings are drawn there.
constexpr OptionRow kInputRows[] = {
    kBlank,
    {"Key Config", {}, ConfigureKeys, kKeyF1},
    kBlank,
    {"Joystick Type", {OptionJoyType, SteppedJoyType, ShownJoyType, OptionsApplyJoysticks}},
    {"Joystick Config", {}, ConfigurePads, kKeyF2},
    kBlank,
    {"Default Values", {}, DisableJoystick},
    {"Return to Options", {}, Return, kKeyEsc},
};

constexpr OptionRow kTeamRows[] = {
    {"1P VS Team Advantage",
     {Field<&OptionVars::team1VS2Life>, Within<100, 300, 10>, ShownPercent}},
    {"If player KOed", {Field<&OptionVars::teamLoseOnKO>, Within<0, 1>, ShownKORule}},
    {"Default Values", {}, RestoreTeamDefaults},
    kBlank,
    {"Return to Options", {}, Return, kKeyEsc},
};

}  // namespace

// The height of 169 is 13 rows of 13, so a further row needs a taller panel.
const OptionPage kMainPage{{"OPTIONS", {69, 50}, {180, 169}}, kMainRows};
const OptionPage kInputPage{{"INPUT CONFIG", {29, 50}, {260, 105}, 2}, kInputRows};
const OptionPage kTeamPage{{"TEAM MODE CONFIG", {49, 50}, {220, 80}}, kTeamRows};

std::string OptionHint(int hotKey) {
    if (hotKey == 0) return {};
    // Counts on function key codes that follow one another: kKeyF1 + 1 gives (F2).
    return hotKey == kKeyEsc ? "(Esc)" : Format("(F%i)", hotKey - kKeyF1 + 1);
}

int& OptionJoyType(int player) {
    return player == 0 ? game->p1JoyTypeOption : game->p2JoyTypeOption;
}

void OptionsApplyJoysticks() {
    for (const int player : {0, 1}) {
        game->joyType[player] = OptionJoyType(player);
        game->joyEnabled[player] = OptionJoyType(player) != 0;
    }
    // The driver is installed only if it isn't yet, for the type of the first player whose
    // joystick is on. If that fails, both are switched off, though the chosen types stay in the
    // options.
    if (!game->joyEnabled[0] && !game->joyEnabled[1]) {
        PadRemove();
    } else if (!PadIsInstalled() && !game->noJoy &&
               !PadInstall(OptionJoyType(game->joyEnabled[0] ? 0 : 1))) {
        game->joyEnabled = {};
    }
    GameRefreshPadSets();
    if (PadIsInstalled()) OptionsSetUpInput();
}

void OptionsSetUpInput() {
    LogPrintf("Setting up input\n");
    if (!GameRemapKeys()) FatalExitf("Cannot init input");
}
