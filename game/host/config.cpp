/*
 * Turns the configuration file into GameVars fields. ConfigRead opens the file and runs one reader
 * per topic, stopping at the first that returns false. Most readers find their group and hand a
 * table of keys, fields, defaults and limits to ReadSettings, then deal by hand with what fits no
 * table. The order of the readers matters, because later ones use or override what earlier ones
 * stored.
 */
#include "game/host/config.h"

#include <algorithm>
#include <span>
#include <variant>

#include "game/audio/plugin_table.h"
#include "game/host/controls.h"
#include "game/host/key_groups.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/log.h"
#include "lib/base/text.h"
#include "lib/gfx/sprite_reader.h"
#include "lib/gfx/video.h"
#include "lib/input/codes.h"
#include "lib/sound/channels.h"
#include "lib/sound/sound.h"
#include "lib/sound/sound_set.h"
#include "platform/video_drivers.h"

namespace {

// A key that holds one int or one switch.
struct Setting {
    std::string_view key;
    std::variant<int GameVars::*, bool GameVars::*> field;
    // Used when the key is missing, and then clamped like a value from the file.
    int absent = 0;
    int least = INT_MIN;
    int most = INT_MAX;
};

// The pools are made at their full size, so these keep a slip of the finger from eating all memory.
constexpr int kMostLargeRecords = 4096;
constexpr int kMostSmallRecords = 65536;

// Where the default lies below the lower limit, the limit becomes the default: a missing explodmax
// gives 8. An explodmax of 100000 is cut to 65536.
constexpr Setting kEngineSettings[] = {
    {"gamespeed", &GameVars::gameSpeed, 60},
    {"drawshadows", &GameVars::drawShadows, 1},
    {"afterimagemax", &GameVars::afterImageMax, 0, 1, kMostLargeRecords},
    {"layeredspritemax", &GameVars::layeredSpriteMax, 0, 32, kMostSmallRecords},
    {"explodmax", &GameVars::explodMax, 0, 8, kMostSmallRecords},
    {"sysexplodmax", &GameVars::sysExplodMax, 0, 8, kMostSmallRecords},
    {"helpermax", &GameVars::helperMax, 0, 4, 56},
    {"playerprojectilemax", &GameVars::playerProjectileMax, 0, 5, kMostLargeRecords},
    {"playerpalmax", &GameVars::playerPalMax, 0, 12, kMostLargeRecords},
    {"firstrun", &GameVars::firstRun},
};

constexpr Setting kDebugSettings[] = {
    {"debug", &GameVars::debugMode},
    {"allowdebugmode", &GameVars::allowDebugMode},
    {"allowdebugkeys", &GameVars::allowDebugKeys},
};

// ReadVideo fails unless the file has these four, so their default of 0 does not outlast a
// successful read.
constexpr Setting kRequiredVideoSettings[] = {
    {"vretrace", &GameVars::vretraceSetting},
    {"depth", &GameVars::colorDepth},
    {"height", &GameVars::screenHeight},
    {"width", &GameVars::screenWidth},
};

// Keep the limits on doubleres in step with the filter table in DisplayPresent, which is indexed
// by this value minus one.
constexpr Setting kVideoSettings[] = {
    {"stretch", &GameVars::stretch},
    {"doubleres", &GameVars::doubleRes, 0, 0, kDoubleResSprites},
};

constexpr Setting kSoundSettings[] = {
    {"sound", &GameVars::soundEnabled, 1},
    {"stereoeffects", &GameVars::stereoEffects, 1},
    {"panningwidth", &GameVars::panningWidth, 160},
    {"pausebgmondefocus", &GameVars::pauseBgmOnDefocus},
    {"masterwavvolume", &GameVars::masterWavVolume, 200},
    {"wavvolume", &GameVars::wavVolume, 175},
    {"midivolume", &GameVars::midiVolume},
    {"mp3volume", &GameVars::mp3Volume, 175},
    {"modvolume", &GameVars::modVolume, 175},
    {"cdavolume", &GameVars::cdaVolume, -1},
    {"playcda", &GameVars::playCda, 1},
    {"playmp3", &GameVars::playMp3, 1},
    {"playmidi", &GameVars::playMidi, 1},
    {"playmod", &GameVars::playMod, 1},
    {"wavchannels", &GameVars::wavChannels, 8},
    {"modvoices", &GameVars::modVoices},
};

constexpr Setting kMiscSettings[] = {
    {"playercache", &GameVars::playerCache},       {"precache", &GameVars::precacheSetting},
    {"bufferedread", &GameVars::bufferedRead},     {"unloadsystem", &GameVars::unloadSystem},
    {"pauseondefocus", &GameVars::pauseOnDefocus},
};

constexpr Setting kArcadeSettings[] = {
    {"ai.randomcolor", &GameVars::aiRandomColor},
    {"ai.cheat", &GameVars::aiCheat},
};

// A key whose value is known by its first letter.
struct Choice {
    char letter;
    int value;
};

constexpr Choice kVideoDrivers[] = {
    {'f', kVideoDriverSafe},    {'h', kVideoDriverAccelerated}, {'n', kVideoDriverGdi},
    {'o', kVideoDriverOverlay}, {'s', kVideoDriverSoftware},    {'w', kVideoDriverWindow},
};

// Normal, page flipping, and triple buffering, which is accepted and behaves as normal.
constexpr Choice kBlitModes[] = {{'n', 0}, {'p', 1}, {'t', 2}};

// Returns whether all of the keys were there.
bool ReadSettings(TxtDef& def, std::span<const Setting> settings) {
    // The &= does not short-circuit, so a missing key still lets the settings after it be read or
    // given their defaults.
    bool complete = true;
    for (const Setting& setting : settings) {
        int value = setting.absent;
        complete &= TxtGetInt(def, setting.key, value);
        value = std::clamp(value, setting.least, setting.most);
        // The generic lambda serves both kinds of field. For a bool field the assignment turns a
        // nonzero number into true, so a 2 in the file counts as on.
        std::visit([value](auto field) { game->*field = value; }, setting.field);
    }
    return complete;
}

// A missing key is no error and leaves `out` as it was, so whatever the caller stored there
// beforehand acts as the default. A value whose first letter is not in the table fails with the
// complaint.
bool ReadChoice(TxtDef& def, std::string_view key, std::span<const Choice> choices, int& out,
                std::string_view complaint) {
    const auto value = TxtGetValue(def, key);
    if (!value) return true;
    const auto choice = std::ranges::find(choices, StrFirstLetter(*value), &Choice::letter);
    if (choice == choices.end()) return ErrFail(complaint, *value);
    out = choice->value;
    return true;
}

// The group and the game type are required, and only the type's first letter counts. The
// multipliers are optional: nobody checks whether their keys were there.
bool ReadRules(TxtDef& def) {
    if (!TxtFindGroup(def, "Rules")) return ErrFail("Can't load rules.");
    const char type = StrFirstLetter(TxtGetValue(def, "gametype").value_or(""));
    if (type != 'm' && type != 'v') return ErrFail("Can't get game type.");
    game->rulesGameType = type == 'm' ? GameType::Melee : GameType::Versus;
    TxtGetFloat(def, "default.attack.lifetopowermul", game->attackLifeToPowerMul);
    TxtGetFloat(def, "default.gethit.lifetopowermul", game->getHitLifeToPowerMul);
    TxtGetFloat(def, "super.targetdefencemul", game->superTargetDefenceMul);
    return true;
}

bool ReadEngine(TxtDef& def) {
    if (!TxtFindGroup(def, "Config")) return ErrFail("Can't access config.");
    ReadSettings(def, kEngineSettings);
    return true;
}

bool ReadDebug(TxtDef& def) {
    // Unlike most groups this one may be absent, and the debug fields then stay as they are.
    if (!TxtFindGroup(def, "Debug")) return true;
    ReadSettings(def, kDebugSettings);
    // Starting in debug mode implies the permission for it, even if allowdebugmode was read as 0.
    // The speedup key is looked at only in this case.
    if (game->debugMode) {
        game->allowDebugMode = true;
        TxtGetFlag(def, "speedup", game->speedUp);
    }
    TxtGetText(def, "startstage", game->startStage);
    return true;
}

bool ReadVideo(TxtDef& def) {
    constexpr std::string_view kGroup = "video win";
    if (!TxtFindGroup(def, kGroup)) return ErrFail("Can't load video config: [%s]", kGroup);
    if (!ReadSettings(def, kRequiredVideoSettings)) return ErrFail("Can't read video config.");
    ReadSettings(def, kVideoSettings);

    // Has to be set before ReadChoice, which leaves it alone when dxmode is missing.
    game->gfxDriver = kVideoDriverAccelerated;
    if (!ReadChoice(def, "dxmode", kVideoDrivers, game->gfxDriver, "Unrecognised DXmode: %s")) {
        return false;
    }
    // A windowed driver takes the desktop's depth over the configured one, so this can only be
    // settled once the driver is known. A reported depth of 0 leaves the configured value
    // standing.
    const int desktopDepth = GfxDesktopDepth();
    if (desktopDepth != 0 && VideoDriverIsWindowed(game->gfxDriver))
        game->colorDepth = desktopDepth;
    return ReadChoice(def, "blitmode", kBlitModes, game->blitMode, "Unrecognised BlitMode: %s");
}

// The plugin key may occur more than once. The values are gathered first because the table is
// allocated for their number before the first is registered. If the allocation returns false, none
// is registered and reading goes on.
bool RegisterPlugins(TxtDef& def) {
    std::vector<std::string_view> plugins;
    for (auto value = TxtGetValue(def, "plugin"); value; value = TxtGetNextValue(def, "plugin")) {
        plugins.push_back(*value);
    }
    if (!PluginTableAlloc(static_cast<int>(plugins.size()))) return true;
    for (const std::string_view plugin : plugins) {
        if (!PluginRegister(plugin)) return ErrFail("Error registering plugin: %s", plugin);
    }
    return true;
}

// A missing key selects kSoundDriverAuto without calling deviceFromName. A name that is given but
// not recognised comes back as kSoundDriverInvalid and fails the read.
bool ReadSoundDevice(TxtDef& def, std::string_view key, int (*deviceFromName)(std::string_view),
                     int& device, std::string_view complaint) {
    const auto name = TxtGetValue(def, key);
    device = name ? deviceFromName(*name) : kSoundDriverAuto;
    if (device == kSoundDriverInvalid) return ErrFail(complaint, *name);
    return true;
}

bool ReadSound(TxtDef& def) {
    constexpr std::string_view kGroup = "sound win";
    if (!TxtFindGroup(def, kGroup)) return ErrFail("Can't load sound config: [%s]", kGroup);
    ReadSettings(def, kSoundSettings);
    // The sound library is told only when the key is there, so a file without it leaves the
    // library's own setting alone.
    if (bool reverse = false; TxtGetFlag(def, "reversestereo", reverse))
        SndSetReverseStereo(reverse);
    TxtGetText(def, "cdadevice", game->cdaDevice);

    if (!RegisterPlugins(def) ||
        !ReadSoundDevice(def, "wavdevice", SndDigiCardFromName, game->wavDevice,
                         "Invalid wav device: %s") ||
        !ReadSoundDevice(def, "mididevice", SndMidiCardFromName, game->midiDevice,
                         "Invalid midi device: %s")) {
        return false;
    }
    // A plugin that takes .mid files displaces the MIDI device. The check must come after
    // RegisterPlugins, to find the plugin, and after mididevice is read, which would overwrite the
    // result.
    if (PluginFindForFile(".mid") != kNoPlugin) game->midiDevice = kSoundDriverNone;
    return true;
}

bool ReadMisc(TxtDef& def) {
    if (!TxtFindGroup(def, "Misc")) return ErrFail("Can't load misc config.");
    ReadSettings(def, kMiscSettings);
    game->playerCache += 2;  // the setting counts the characters beyond the two who fight
    SprReadSetBuffered(game->bufferedRead);
    SndSetBufferedRead(game->bufferedRead);
    // Overrides the pausebgmondefocus that ReadSound stored, so ReadMisc must stay behind
    // ReadSound in ConfigRead's list. Otherwise the music could play on while the game waits for
    // the focus.
    if (game->pauseOnDefocus) game->pauseBgmOnDefocus = true;
    return true;
}

// The mode forms the key: "arcade" reads arcade.AIramp.start and arcade.AIramp.end. Each value is
// a pair, so a start of 2,4 sets startMatch to 2 and startValue to 4.
void ReadRamp(TxtDef& def, std::string_view mode, AIRamp& ramp) {
    TxtScanValue(def, Format("%s.AIramp.start", mode), "%i,%i", ramp.startMatch, ramp.startValue);
    TxtScanValue(def, Format("%s.AIramp.end", mode), "%i,%i", ramp.endMatch, ramp.endValue);
}

bool ReadArcade(TxtDef& def) {
    if (!TxtFindGroup(def, "Arcade")) return ErrFail("Can't load arcade config.");
    ReadSettings(def, kArcadeSettings);
    ReadRamp(def, "arcade", game->aiRamp[kArcadeRamp]);
    ReadRamp(def, "team", game->aiRamp[kTeamRamp]);
    ReadRamp(def, "survival", game->aiRamp[kSurvivalRamp]);
    return true;
}

bool ReadInput(TxtDef& def) {
    if (!TxtFindGroup(def, "Input")) return ErrFail("Can't load input config.");
    for (const int player : {0, 1}) {
        TxtGetFlag(def, Format("p%i.usekeyboard", player + 1), game->useKeyboard[player]);
        TxtGetInt(def, Format("p%i.joystick.type", player + 1), game->joyType[player]);
        // A joystick type of 0 means that the player has none. ReadPadSets relies on this flag
        // through GameRefreshPadSets, so the input group is read before the pad groups.
        game->joyEnabled[player] = game->joyType[player] != 0;
    }
    // An enabled joystick turns force feedback on by default, and the forcefeedback key, read
    // next, can override that.
    game->forceFeedback = game->joyEnabled[0] || game->joyEnabled[1];
    TxtGetInt(def, "forcefeedback", game->forceFeedback);
    TxtGetInt(def, "psxdelay", game->psxDelay);
    return true;
}

// A player who uses the keyboard must have a key group. For one who does not, the group is not
// even looked up, and the unset entries are filled with kNoKey.
bool ReadKeyboardSets(TxtDef& def) {
    for (const int player : {0, 1}) {
        KeySet& keys = game->keySets[kKeyboardKeys + player];
        if (!game->useKeyboard[player]) {
            KeySetFillUnset(keys, kNoKey);
        } else if (!KeyGroupRead(def, keys, kKeyboardGroups[player], kNoKey)) {
            return ErrFail("Can't read p%i key config.", player + 1);
        }
    }
    return true;
}

bool ReadPadSets(TxtDef& def) {
    for (const int player : {0, 1}) {
        KeySet& keys = game->keySets[kPadKeys + player];
        // The first entry belongs to no button, and the rest follow the order of kDefaultKeySets:
        // up, right, down, left. The entries not listed become 0. Keys that are absent from the
        // group keep these directions.
        keys = {0, kPadUp, kPadRight, kPadDown, kPadLeft};
        // Unlike a keyboard group, a missing pad group is no error. The set then holds just the
        // directions, with the other entries marked as having no code.
        if (KeyGroupRead(def, keys, kPadGroups[player], kNoPadCode)) {
            ConsolePrintf("Loading button config for %s.\n", kPadGroups[player]);
        }
    }
    // The sets in use are copies, so they are rebuilt once both configured sets are complete.
    GameRefreshPadSets();
    return true;
}

// Opens the file a second time, in editable form, and saves it with the mark at 0. The field in
// GameVars is not touched, so the rest of this run can still tell that it is the first. A failure
// is ignored and leaves the mark in the file for the next start.
void ClearFirstRun(std::string_view path) {
    auto def = TxtOpenEditable(path);
    if (def && TxtFindGroup(*def, "Config") && TxtSetValue(*def, "FirstRun", "0")) {
        TxtSave(*def, path);
    }
}

}  // namespace

bool ConfigRead(std::string_view path) {
    auto def = TxtOpen(path);
    if (!def) return ErrFail("Can't open %s. Make sure you have extracted with directories", path);
    for (const auto read : {ReadRules, ReadEngine, ReadDebug, ReadVideo, ReadSound, ReadMisc,
                            ReadArcade, ReadInput, ReadKeyboardSets, ReadPadSets}) {
        if (!read(*def)) return false;
    }
    // Comes after the readers, so a file that fails to load keeps its mark.
    if (game->firstRun) ClearFirstRun(path);
    return true;
}
