/*
 * Starts the program in two stages that share the game variables. The first starts the library,
 * allocates those variables and reads the configuration into place; the second lays the command
 * line over it and then starts the timer, input, sound and graphics, followed by the fonts,
 * options and motif. The second stage depends on the first having run. Failures end in a fatal
 * exit, except for sound, which is merely switched off.
 */
#include "game/app/startup.h"

#include "game/audio/game_sound.h"
#include "game/audio/plugin_host.h"
#include "game/host/config.h"
#include "game/host/controls.h"
#include "game/host/options.h"
#include "game/host/window.h"
#include "game/screens/system_file.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "lib/base/log.h"
#include "lib/base/text.h"
#include "lib/gfx/library.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"
#include "lib/input/timer.h"
#include "platform/video_drivers.h"

namespace {

constexpr int kInterruptsPerSecond = 180;

// The log and the console get separate texts because a log line is continued by its result, while
// the console may get a whole sentence.
void Report(std::string_view toLog, std::string_view toConsole) {
    LogWrite(toLog);
    ConsoleWrite(toConsole);
}

void Report(std::string_view text) { Report(text, text); }

// Overrides what the configuration file set, so it has to run after ConfigRead and before the
// devices start, which look at these flags.
void ApplyCommandLine(const CmdLineOptions& options) {
    if (options.noMusic) {
        game->noMusic = true;
        // noMusic already silences BgmOpen and BgmLoad. Clearing playMp3 as well keeps StartSound
        // from initializing plug-in music.
        game->playCda = game->playMidi = game->playMp3 = game->playMod = false;
    }
    if (options.logFile) {
        game->logEnabled = true;
        game->logFileName = *options.logFile;
        FileOpen(game->logFileName, "w");  // matches are appended, so start it empty
    }
    game->cmdAI = options.ai;
    game->cmdColor = options.color;
    game->cmdLife = options.life;
    game->cmdPower = options.power;
    game->speedTest = options.speedTest;
    game->stressTest = options.stressTest;
    game->noJoy = options.noJoy;
    // It is the second name that turns quick versus on; a first name alone does not.
    game->quickVS = !options.playerName[1].empty();
}

void StartTimer() {
    LogPrintf("Initializing timer...");
    if (!TimerInstall(kInterruptsPerSecond)) FatalExitf("Can't init timer");
    LogPrintf("OK\n");
}

void StartInput() {
    Report("Initializing keyboard...", "Initializing keyboard.\n");
    KbInstall();
    LogPrintf("configuring...OK\n");

    LogPrintf("Initializing input engine...");
    // The built-in key sets take two neighbouring slots, kDefaultKeys for player 0 and the next
    // one for player 1.
    for (const int player : {0, 1}) game->keySets[kDefaultKeys + player] = kDefaultKeySets[player];
    if (!InputInit()) FatalExitf("Can't init input");
    LogPrintf("OK\n");
}

// Settles for one of the two devices if it must.
bool InstallSoundDevices() {
    // Tries wave and MIDI together, then wave alone, then MIDI alone, and keeps the first that
    // works. A failure of the pair followed by success without MIDI is what tells that MIDI was
    // the missing one.
    if (SndInstall(game->wavDevice, game->midiDevice, game->wavChannels)) {
        Report("OK\n", "ok\n");
    } else if (SndInstall(game->wavDevice, kSoundDriverNone, game->wavChannels)) {
        Report("no midi device found.\n");
    } else if (SndInstall(kSoundDriverNone, game->midiDevice, game->wavChannels)) {
        Report("no wave device found.\n");
    } else {
        Report("failed to init sound hardware.\n", "failed to init hardware.\n");
        return false;
    }
    return true;
}

// Without sound the game runs all the same.
void StartSound(bool noSound) {
    Report("Initializing sound...");
    if (noSound) {
        game->soundEnabled = false;
        Report("sound is disabled\n");
    }
    if (game->soundEnabled) {
        // A failure here is not fatal. The flag turns false, and the music and sound effect code
        // checks it before playing.
        game->soundEnabled = InstallSoundDevices();
        // Reset whatever the outcome, because start-up goes on without sound.
        ErrSetInitCode(InitError::None);
        // Until this has run, PluginMusicPlay refuses every file.
        if (game->playMp3) PluginMusicInit();
    }
    // Also reached when sound was off from the start, so the sound library always learns the final
    // state.
    SndSetEnabled(game->soundEnabled);
}

void StartGraphics() {
    Report("Initializing graphics...", "Initializing graphics.\n");
    const std::string mode =
        Format("%ix%ix%i", game->screenWidth, game->screenHeight, game->colorDepth);
    LogPrintf("trying %s mode 0x%X...", mode, game->gfxDriver);
    if (!WindowOpen()) {
        LogPrintf("failed. ");
        // A failure at 640x480x16 exits without naming the mode. Any other is named: 1280x720x32
        // gives "Can't change video mode to 1280x720x32bits".
        if (mode == "640x480x16") FatalExit();
        FatalExitf("Error: Can't change video mode to %sbits\n", mode);
    }
    LogPrintf("success...OK\n");

    LogPrintf("Setting callbacks...");
    GameInstallSwitchCallbacks();
    LogPrintf("OK\n");
}

// Never returns null, since a missing font ends the program. The error text holds the bare name,
// without the font/ folder.
std::shared_ptr<Font> LoadSystemFont(std::string_view name) {
    std::shared_ptr<Font> font = FontLoad(Format("font/%s", name));
    if (!font) {
        ErrSetInitCode(InitError::Fonts);
        FatalExitf("%s", name);
    }
    return font;
}

void LoadOptions(const CmdLineOptions& options) {
    LogPrintf("Loading options...\n");
    // Three layers, each over the last: the defaults, then the options file, then the command
    // line. value_or keeps what was read when the command line has no value.
    OptionsSetDefaults();
    OptionsRead();
    LogPrintf("Options loaded OK\n");
    game->difficulty = options.aiLevel.value_or(game->difficulty);
    game->speedOption = options.speed.value_or(game->speedOption);
}

// A folder under data/, or a definition file there.
void ChooseMotif(std::string motif) {
    // "abc" becomes "abc/system.def", while "abc/other.def" is kept as it is. The folder part then
    // goes behind data/ and the file name is passed separately.
    if (!StrEndsWithNoCase(motif, ".def")) motif += "/system.def";
    const SplitPath path = FileSplitPath(motif);
    GameSetMotif("data/" + path.folder, path.name);
}

void LoadSystem(const CmdLineOptions& options) {
    LogPrintf("Loading system...\n");
    // Without a motif on the command line, the one already set is loaded.
    if (!options.motif.empty()) ChooseMotif(options.motif);
    if (!SystemLoad()) {
        ErrAppend("\nError loading system data: %s%s", game->systemDefDir, game->systemDefName);
        FatalExit();
    }
    // Sets the wave volume only; kVolumeUnchanged passes through the scaling untouched and leaves
    // MIDI alone.
    SndApplyGameVolumes(game->masterWavVolume, kVolumeUnchanged);
    LogPrintf("System loaded OK\n");
}

}  // namespace

void GameReadConfiguration() {
    if (!LibraryStart("Z.A.R.V.O")) {
        FatalExitf("Can't open the display. The game needs an X server; is DISPLAY set?");
    }
    LogPrintf("Allocating game variables\n");
    // The settings are looked up in the game variables from here on, so these must exist before
    // the file is read.
    GameAllocVars();

    LogPrintf("Reading configuration file...");
    if (!ConfigRead(kConfigPath)) {
        ErrAppend("\nError reading %s", kConfigPath);
        FatalExit();
    }
    LogPrintf("OK\n");
}

void GameLoadSystemFonts() {
    LogPrintf("Loading system fonts...");
    game->font4x6 = LoadSystemFont("f-4x6.fnt");
    game->font6x9 = LoadSystemFont("f-6x9.fnt");
    LogPrintf("OK\n");
}

void GameInit(const CmdLineOptions& options) {
    // Comes first because the steps below read what it sets: StartSound, for one, checks playMp3.
    ApplyCommandLine(options);
    LogPrintf("Checking DX version...0x%X\n", kDirectXVersion);
    StartTimer();
    StartInput();
    StartSound(options.noSound);
    StartGraphics();

    LogPrintf("Initializing game variables...");
    if (!GameInitVars()) FatalExit();
    LogPrintf("OK\n");

    GameLoadSystemFonts();
    LoadOptions(options);
    LoadSystem(options);
}
