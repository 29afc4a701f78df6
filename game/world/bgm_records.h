// Background music as the game's records hold it. game/audio/bgm.h plays it.
#pragma once

#include <memory>
#include <string>

struct MidiPiece;
class ModuleDecoder;

// A music setting of a definition file.
struct BgmSpec {
    std::string fileName;
    bool loop = true;
};

enum class BgmKind { None, Midi, Module, Plugin, CdTrack };

struct BgmSlot {
    BgmKind kind = BgmKind::None;
    std::shared_ptr<MidiPiece> midi;
    std::shared_ptr<ModuleDecoder> module;
    int cdTrack = 0;            // 0 is any audio track
    bool paused = false;        // by BgmPause
    bool pausedByGame = false;  // because the window lost the focus
    int volumeOffset = 0;       // survives stopping and reopening
    bool playing = false;
    bool loop = false;
    std::string fileName;  // empty for a CD track
};
