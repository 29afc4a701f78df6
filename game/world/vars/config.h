// Settings from the configuration file and the command line, fixed after start-up.
#pragma once

#include <array>
#include <string>

enum class GameType { Versus = 0, Melee = 1 };

// The doubleres mode in which sprites are drawn at 640x480; the lower ones filter a 320x240 frame.
constexpr int kDoubleResSprites = 4;

// How the AI's level climbs over the matches of a run.
struct AIRamp {
    int startMatch = 0, startValue = 0;
    int endMatch = 0, endValue = 0;
};
enum AIRampKind : int { kArcadeRamp, kTeamRamp, kSurvivalRamp };

struct EngineConfig {
    GameType rulesGameType = GameType::Versus;
    float attackLifeToPowerMul = 3;
    float getHitLifeToPowerMul = 2;
    float superTargetDefenceMul = 1;

    int gameSpeed = 60;
    bool drawShadows = true;
    int afterImageMax = 0;
    int layeredSpriteMax = 0;
    int explodMax = 0;
    int sysExplodMax = 0;
    int helperMax = 0;
    int playerProjectileMax = 0;
    int playerPalMax = 0;
    bool firstRun = false;

    int playerCache = 0;
    bool precacheSetting = false;
    bool bufferedRead = false;
    bool unloadSystem = false;
    bool pauseOnDefocus = false;

    bool aiRandomColor = false;
    bool aiCheat = false;
    std::array<AIRamp, 3> aiRamp{};
};

struct VideoConfig {
    int screenWidth = 0, screenHeight = 0;
    int colorDepth = 0;
    int gfxDriver = 0;
    int blitMode = 0;
    bool stretch = false;
    int doubleRes = 0;
    int vretraceSetting = 0;
};

struct SoundConfig {
    bool soundEnabled = false;
    bool stereoEffects = false;
    int panningWidth = 0;
    bool pauseBgmOnDefocus = false;
    int wavDevice = 0, midiDevice = 0;
    int wavChannels = 0, modVoices = 0;
    std::string cdaDevice;

    int masterWavVolume = 0, wavVolume = 0;
    int midiVolume = 0, mp3Volume = 0, modVolume = 0, cdaVolume = 0;
    bool noMusic = false;
    bool playMidi = false, playMp3 = false, playMod = false, playCda = false;
};

struct CommandLineVars {
    bool quickVS = false;
    bool logEnabled = false;
    std::string logFileName;
    bool noJoy = false;
    bool speedTest = false;
    int stressTest = 0;

    // By player; -1 where not given.
    std::array<int, 4> cmdAI{-1, -1, -1, -1};
    std::array<int, 4> cmdColor{-1, -1, -1, -1};
    std::array<int, 4> cmdLife{-1, -1, -1, -1};
    std::array<int, 4> cmdPower{-1, -1, -1, -1};
};
