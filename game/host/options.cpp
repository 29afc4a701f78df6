/*
 * Moves the options between GameVars, their defaults and the configuration file. The kOptions
 * table drives reading, writing and resetting, so a new entry joins in without further code.
 * OptionsRead also loads the motif and the key sets, then puts the controls into effect.
 * OptionsWrite stores the options and key sets, but not the motif.
 */
#include "game/host/options.h"

#include "game/host/config.h"
#include "game/host/controls.h"
#include "game/host/key_groups.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "lib/input/codes.h"

namespace {

constexpr struct {
    std::string_view group;
    std::string_view key;
    int OptionVars::*field;
    // OptionsSetDefaults leaves entries with false alone: the two team options and the joystick
    // types.
    bool hasDefault;
} kOptions[] = {
    {"Options", "Difficulty", &OptionVars::difficulty, true},
    {"Options", "Life", &OptionVars::lifePercent, true},
    {"Options", "Time", &OptionVars::roundTimeOption, true},
    {"Options", "GameSpeed", &OptionVars::speedOption, true},
    {"Options", "WavVolume", &OptionVars::wavVolumeOption, true},
    {"Options", "MidiVolume", &OptionVars::midiVolumeOption, true},
    {"Options", "Team.1VS2Life", &OptionVars::team1VS2Life, false},
    {"Options", "Team.LoseOnKO", &OptionVars::teamLoseOnKO, false},
    {"Input", "p1.joystick.type", &OptionVars::p1JoyTypeOption, false},
    {"Input", "p2.joystick.type", &OptionVars::p2JoyTypeOption, false},
};

void ReadMotif(TxtDef& def) {
    if (!TxtFindGroup(def, "Options")) return;
    TxtScanValue(def, "motif", "%s", game->motifPath);
    // An empty path is replaced before the split, so GameSetMotif gets a folder and a name even if
    // the file gives no motif.
    if (game->motifPath.empty()) game->motifPath = "data/system.def";
    const SplitPath motif = FileSplitPath(game->motifPath);
    GameSetMotif(motif.folder, motif.name);
}

// Copies the joystick types that the kOptions loop has just read, so it must run after that loop.
// A missing key group is accepted: the codes already in memory stay.
void ReadControls(TxtDef& def) {
    game->joyType = {game->p1JoyTypeOption, game->p2JoyTypeOption};
    for (const int player : {0, 1}) {
        game->joyEnabled[player] = game->joyType[player] != 0;
        KeyGroupRead(def, game->keySets[kKeyboardKeys + player], kKeyboardGroups[player], kNoKey);
        KeyGroupRead(def, game->keySets[kPadKeys + player], kPadGroups[player], kNoPadCode);
    }
}

bool SaveOptions() {
    auto def = TxtOpenEditable(kConfigPath);
    if (!def) return false;
    // The table mixes two groups, so the group is found anew for each option. If it is absent, the
    // option is passed over and the save still goes ahead.
    for (const auto& option : kOptions) {
        if (TxtFindGroup(*def, option.group)) {
            TxtSetValuef(*def, option.key, "%i", game->*option.field);
        }
    }
    for (const int player : {0, 1}) {
        KeyGroupWrite(*def, game->keySets[kKeyboardKeys + player], kKeyboardGroups[player], kNoKey);
        KeyGroupWrite(*def, game->keySets[kPadKeys + player], kPadGroups[player], kNoPadCode);
    }
    return TxtSave(*def, kConfigPath);
}

}  // namespace

void OptionsSetDefaults() {
    // A freshly made OptionVars carries the defaults, so this function needs no list of values.
    const OptionVars defaults;
    for (const auto& option : kOptions) {
        if (option.hasDefault) game->*option.field = defaults.*option.field;
    }
}

void OptionsRead() {
    auto def = TxtOpen(kConfigPath);
    if (!def) FatalExitf("Error loading options");
    for (const auto& option : kOptions) {
        if (TxtFindGroup(*def, option.group)) TxtGetInt(*def, option.key, game->*option.field);
    }
    ReadMotif(*def);
    ReadControls(*def);

    // The pads come first: GameReinitPads rebuilds the pad sets in use, which GameRemapKeys then
    // reads.
    GameReinitPads();
    if (!GameRemapKeys()) FatalExitf("Cannot init input");
}

void OptionsWrite() {
    if (!SaveOptions()) FatalExitf("Error saving options");
}
