// The interface between the game and a music plug-in. A plug-in is a shared library that exports
//
//     extern "C" InModule* winampGetInModule2();
//
// It decodes on a thread of its own into the OutModule that the game gives it, and posts
// kPluginEndOfFile to the game's window once the output has stopped playing. The order of the
// fields is binding. Times are in milliseconds, volumes 0 to 255.
#pragma once

constexpr char kPluginEntryPoint[] = "winampGetInModule2";
constexpr int kPluginEndOfFile = 1026;

// For OutModule::setVolume: whatever the game has set.
constexpr int kPluginCurrentVolume = -666;

struct PluginWindow {
    void (*postMessage)(int message);  // from any thread
};

// Every function may be called from any thread.
struct OutModule {
    int version;
    const char* description;
    int id;
    PluginWindow* window;
    void* library;

    void (*configure)(PluginWindow* parent);
    void (*about)(PluginWindow* parent);
    void (*init)();
    void (*quit)();

    // The output's latency, or -1 when it cannot take the format.
    int (*open)(int rate, int channels, int bits, int bufferTime, int prebufferTime);
    void (*close)();

    // Takes unsigned 8-bit or signed 16-bit values. 1 when there is no room: nothing was taken.
    int (*write)(const char* data, int size);
    int (*canWrite)();  // in bytes
    int (*isPlaying)();
    int (*pause)(int paused);  // returns the former state
    void (*setVolume)(int volume);
    void (*setPan)(int pan);
    void (*flush)(int time);  // what is written next belongs to that time in the file
    int (*getOutputTime)();
    int (*getWrittenTime)();
};

// For displays and effects that the game does not have. It fills these with functions that do
// nothing.
struct PluginHooks {
    void (*visualsInit)(int latency, int rate);
    void (*visualsDeinit)();
    void (*spectrumAddPcm)(void* pcm, int channels, int bits, int time);
    int (*spectrumGetMode)();
    void (*spectrumAdd)(void* data, int time, int mode);
    void (*visualsAddPcm)(void* pcm, int channels, int bits, int time);
    int (*visualsGetMode)(int* spectrumChannels, int* waveChannels);
    void (*visualsAdd)(void* data, int time);
    void (*visualsSetInfo)(int rate, int channels);
    int (*dspIsActive)();
    int (*dspProcess)(short* samples, int count, int bits, int channels, int rate);
};

// The game calls these from its main thread. Those marked "unused" may be null.
struct InModule {
    int version;
    const char* description;
    PluginWindow* window;  // set by the game
    void* library;         // set by the game
    const char* extensions;
    int isSeekable;
    int usesOutput;

    void (*configure)(PluginWindow* parent);
    void (*about)(PluginWindow* parent);  // unused
    void (*init)();
    void (*quit)();
    void (*getFileInfo)(const char* file, char* title, int* length);  // unused
    int (*showFileInfo)(const char* file, PluginWindow* parent);      // unused
    int (*isOurFile)(const char* file);                               // unused

    int (*play)(const char* file);  // 0 on success
    void (*pause)();
    void (*resume)();
    int (*isPaused)();       // unused
    void (*stop)();          // follows every successful play, and must end the decoding thread
    int (*getLength)();      // unused
    int (*getOutputTime)();  // unused
    void (*seek)(int time);
    void (*setVolume)(int volume);
    void (*setPan)(int pan);  // unused

    PluginHooks hooks;                                                 // set by the game
    void (*setEqualizer)(int on, char* bands, int preamp);             // unused
    void (*setInfo)(int bitrate, int rate, int stereo, int isSynced);  // set by the game
    OutModule* output;                                                 // set by the game
};
