/*
 * Runs music plug-ins, which are shared libraries that decode a file and write the sound to the
 * game's output module. Playing a file finds its plug-in, loads it in place of the previous one
 * and starts it. The plug-in announces the end of the file with a message to its window, which is
 * only queued; the poll, called every frame, takes it from there and stops or restarts the file.
 */
#include "game/audio/plugin_host.h"

#include "game/audio/plugin_output.h"
#include "game/audio/plugin_table.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "platform/message_queue.h"
#include "platform/path.h"
#include "platform/shared_library.h"

namespace {

struct Host {
    bool available = false;

    int plugin = kNoPlugin;  // the one that is loaded
    SharedLibrary library;
    InModule* input = nullptr;

    std::string file;  // as it is spelled on disk
    bool loop = false;
    bool playing = false;  // the plug-in is owed a call of its stop function
    bool startDeferred = false;
};

Host host;
MessageQueue messages;
// Messages are queued rather than acted on, so a plug-in is never stopped from inside its own
// call.
PluginWindow window{[](int message) { messages.Post(message); }};

constexpr PluginHooks kIdleHooks{
    .visualsInit = [](int, int) {},
    .visualsDeinit = [] {},
    .spectrumAddPcm = [](void*, int, int, int) {},
    .spectrumGetMode = [] { return 0; },
    .spectrumAdd = [](void*, int, int) {},
    .visualsAddPcm = [](void*, int, int, int) {},
    .visualsGetMode = [](int*, int*) { return 0; },
    .visualsAdd = [](void*, int) {},
    .visualsSetInfo = [](int, int) {},
    .dspIsActive = [] { return 0; },
    .dspProcess = [](short*, int count, int, int, int) { return count; },
};

// A notice that the stopped file had already posted must not end the next one.
void StopDecoding() {
    if (host.playing) host.input->stop();
    host.playing = false;
    messages.Clear();
}

bool StartDecoding() {
    // The plug-in's play returns 0 on success. After a failure no stop is owed.
    host.playing = host.input->play(host.file.c_str()) == 0;
    return host.playing;
}

void PluginUnload() {
    StopDecoding();
    // quit is code inside the library, so the library may be released only afterwards.
    if (host.input) host.input->quit();
    host.input = nullptr;
    host.library.reset();
    host.plugin = kNoPlugin;
}

bool PluginLoad(int index) {
    if (index == kNoPlugin) return false;
    if (index == host.plugin) return true;
    // The old plug-in goes even if the new one then fails to load, which leaves none loaded.
    PluginUnload();

    SharedLibrary library = LibraryLoad(PluginTable()[index].libraryPath);
    void* entryPoint = library ? LibrarySymbol(library, kPluginEntryPoint) : nullptr;
    InModule* input = entryPoint ? reinterpret_cast<InModule* (*)()>(entryPoint)() : nullptr;
    // Returning here releases the local library, and the host stays empty.
    if (!input) return false;

    // The plug-in may use these fields from init on, so they are all filled in before it.
    input->window = &window;
    input->library = library.get();
    input->hooks = kIdleHooks;
    input->setInfo = [](int, int, int, int) {};
    if (input->usesOutput) input->output = &OutModGet();
    input->init();

    host.plugin = index;
    // Held by the host for as long as the plug-in's functions may be called.
    host.library = std::move(library);
    host.input = input;
    return true;
}

bool PlayFile() {
    if (!PluginLoad(PluginFindForFile(host.file, host.plugin)) || !StartDecoding()) return false;
    host.input->setVolume(OutModGetMusicVolume());
    return true;
}

void Restart() {
    // Read up front, because PluginUnload resets the index that it is looked up by.
    const PluginLoopType loopType = PluginTable()[host.plugin].loopType;
    // While held open, the output ignores the close a plug-in makes when it stops. The sound still
    // buffered plays on and covers the gap.
    OutModHoldOpen(true);
    StopDecoding();
    if (loopType == PluginLoopType::Reload) PluginUnload();
    if (PlayFile() && loopType == PluginLoopType::ReplayAndSeek) host.input->seek(0);
    OutModHoldOpen(false);
    // Comes after the hold is lifted, as the output would otherwise ignore this close as well.
    if (!host.playing) PluginMusicStop();
}

bool FileHasEnded() {
    // Any other messages in front of the notice are dropped.
    while (const auto message = messages.Take()) {
        if (*message == kPluginEndOfFile) return true;
    }
    return false;
}

}  // namespace

bool PluginConfigureAll() {
    for (int index = 0; index < std::ssize(PluginTable()); ++index) {
        // Each load replaces the plug-in before it, so only the last one is left to unload after
        // the loop.
        if (!PluginLoad(index)) {
            return LibErrFail("Couldn't initialize plugin %s!", PluginTable()[index].libraryPath);
        }
        host.input->configure(&window);
    }
    PluginUnload();
    return true;
}

void PluginMusicInit() {
    OutModGet().window = &window;
    OutModSetMusicVolume(game->mp3Volume);
    host.available = true;
}

void PluginMusicShutdown() {
    PluginUnload();
    // The plug-in is unloaded by now, so it can no longer write to the output that goes away here.
    OutModGet().quit();
    PluginTableFree();
    host = {};
}

bool PluginMusicPlay(std::string_view fileName, bool loop) {
    if (!host.available) return false;
    PluginMusicStop();
    host.file = PathResolve(fileName);
    host.loop = loop;
    // Set before the plug-in starts, since it changes what the output answers when asked whether
    // it is still playing.
    OutModSetLooping(loop);
    host.startDeferred = PlayFile();
    return host.playing;
}

void PluginMusicStop() {
    // Decoding stops before the output is closed, so no late data lands in the emptied buffer.
    StopDecoding();
    OutModGet().close();
    host.startDeferred = false;
}

void PluginMusicPoll() {
    // Starting the output here instead of in PluginMusicPlay gives the plug-in time until the next
    // poll to fill the buffer.
    if (host.startDeferred) {
        host.startDeferred = false;
        OutModStart();
    }
    if (!host.playing || !FileHasEnded()) return;
    if (host.loop) {
        Restart();
    } else {
        PluginMusicStop();
    }
}

void PluginMusicPause() {
    if (!host.playing) return;
    host.input->pause();
    OutModGet().pause(1);
}

void PluginMusicResume() {
    if (!host.playing) return;
    host.input->resume();
    OutModGet().pause(0);
}

void PluginMusicSetVolume(int volume) {
    if (host.available) OutModSetMusicVolume(volume);
}

int PluginMusicGetVolume() { return host.available ? OutModGetMusicVolume() : 0; }
