/*
 * Takes the program from its arguments to its exit status. The command line comes first and may
 * end the run with the help; then the configuration is read, and either the music plugins are
 * configured or the game runs. A game run initializes, prepares the first frame, and plays either
 * one storyboard or the whole game before it shuts down. Failures on the way end in FatalExit, and
 * running out of memory is caught in main.
 */
#include <cstdlib>
#include <new>
#include <vector>

#include "game/app/command_line.h"
#include "game/app/mode_loop.h"
#include "game/app/quick_versus.h"
#include "game/app/shutdown.h"
#include "game/app/startup.h"
#include "game/audio/plugin_host.h"
#include "game/host/frame.h"
#include "game/roster/select_file.h"
#include "game/screens/story_player.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "lib/base/log.h"
#include "lib/gfx/library.h"
#include "lib/input/timer.h"
#include "platform/memory_limit.h"

namespace {

constexpr int kFramesPerFpsReading = 30;

// A small, well-formed file can ask for any amount: a huge picture of one colour, one archive named
// a thousand times. That must end with the out-of-memory message, not with the machine's memory.
constexpr uint64_t kMostMemory = uint64_t{2} << 30;

// Ends with its own short teardown, because GameInit has not run on this path and GameShutdown is
// not called.
void ConfigurePlugins() {
    LogPrintf("Configuring music plugins.\n");
    if (!PluginConfigureAll()) FatalExit();
    PluginMusicShutdown();
    GameFreeVars();
    LibraryExit();
}

void PrepareFirstFrame() {
    LogPrintf("Set up graphics...");
    DisplaySelectPage(Detail::Plain);
    LogPrintf("timer...");
    TimerSetFpsInterval(kFramesPerFpsReading);
    timerTicks = 0;
    TimerSetSpeed(kScreenTicksPerSecond);
    LogPrintf("OK\n");
}

// A failure adds its line to the error text and returns false; the caller ends the program.
bool ReadSelectData() {
    const std::string& path = game->selectDefPath;
    LogPrintf("Initializing select screen...");
    const auto file = SelectOpen(path);
    if (!file) return ErrAppend("\nCannot load char select data in %s", path);
    LogPrintf("finding characters...");
    if (!SelectRead(*file)) return ErrAppend("\nError finding characters/stages in %s", path);
    LogPrintf("OK\n");
    return true;
}

void PlayGame(const CmdLineOptions& options) {
    StoryPlay(game->logoStoryboard);
    LogPrintf("Initializing character info...OK\n");
    // The fighters must be known before the main loop, which draws random characters and stages
    // from the character list. Quick versus adds just those named on the command line and does not
    // read the select file.
    if (game->quickVS) {
        LogPrintf("Playing quick VS.\n");
        if (!QuickVersusSetUp(options)) FatalExit();
    } else if (!ReadSelectData()) {
        FatalExit();
    }
    LogPrintf("Entering main loop.\n");
    GameModeLoop();
    LogPrintf("Returned from main loop.\n");
}

void Run(const CmdLineOptions& options) {
    // Comes first, as the steps after it use the game's variables and the display.
    GameInit(options);
    LogPrintf("Initialize OK\n");
    PrepareFirstFrame();

    // A storyboard from the command line is played alone, without characters or the main loop.
    if (options.storyboard.empty()) {
        PlayGame(options);
    } else {
        StoryPlay(options.storyboard);
    }

    LogPrintf("Deinitializing...\n");
    GameShutdown();
    LogPrintf("Successful program termination.\n");
}

int GameMain(std::span<const std::string_view> arguments) {
    LogPrintf("Parsing command line...\n");
    CmdLineOptions options;
    if (const CmdLineResult result = CmdLineParse(options, arguments);
        result != CmdLineResult::Run) {
        CmdLineShowHelp();
        // Both cases show the help, but only a request for it counts as success.
        return result == CmdLineResult::HelpWanted ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    LogPrintf("Parse command line OK\n");

    LogPrintf("Initializing...\n");
    GameReadConfiguration();
    if (options.configPlugins) {
        ConfigurePlugins();
    } else {
        Run(options);
    }
    LogClose();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    // Set before anything else, so that a failure during startup finds the hooks in place.
    FatalSetHooks({.releaseDevices = GameReleaseDevices, .exitLibrary = LibraryExit});
    try {
        const MemoryLimit limit(kMostMemory);  // ends in time to leave room for the message
        // The temporary vector lives until GameMain returns, so the span made from it stays valid
        // throughout.
        return GameMain(std::vector<std::string_view>(argv, argv + argc));
    } catch (const std::bad_alloc&) {
        // Leaving the try block has already destroyed the limit.
        FatalOutOfMemory();
    }
}
