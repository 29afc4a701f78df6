/*
 * Plays one piece of music per slot through whichever device suits the file. Opening picks the
 * device from the file's kind and records it in the slot, and pausing, resuming and stopping then
 * switch on that record; a slot whose kind is None is silent but valid. Loading ties it together
 * by setting the volumes, opening and playing. The CD player and the plug-in host exist once for
 * the whole program, so slots that use the same one share its state.
 */
#include "game/audio/bgm.h"

#include "game/audio/cd_player.h"
#include "game/audio/game_sound.h"
#include "game/audio/plugin_host.h"
#include "game/audio/plugin_table.h"
#include "game/world/game_vars.h"
#include "game/world/warn.h"
#include "lib/base/random.h"
#include "lib/base/text.h"
#include "lib/sound/midi.h"
#include "lib/sound/mod_player.h"

namespace {

// Disc tracks are numbered from 1, which leaves 0 free for this.
constexpr int kRandomCdTrack = 0;

// While this holds, BgmOpen and BgmLoad report success and leave the slot as it was.
bool MusicIsOff() { return !game->soundEnabled || game->noMusic; }

FileKind BgmFileKind(std::string_view fileName) {
    // A registered plug-in that claims the file wins over the file's own kind, so a file need not
    // be an MP3 to come out as Mp3.
    return PluginFindForFile(fileName) != kNoPlugin ? FileKind::Mp3 : FileGetKind(fileName);
}

int PluginVolume(const BgmSlot& slot) {
    // With an offset of -20 and an mp3Volume of 200 this gives 190. Results out of range are
    // clamped by OutModSetMusicVolume.
    return SndHalveVolume(slot.volumeOffset) + game->mp3Volume;
}

void OpenPlugin(BgmSlot& slot, std::string_view fileName) {
    if (!game->playMp3) return;
    // Set before playing, because the host hands the current music volume to the plug-in as soon
    // as it has started.
    PluginMusicSetVolume(PluginVolume(slot));
    // Decoding begins here already, which is why BgmPlay has no call for plug-ins. If it fails,
    // the kind stays None and the slot is silent.
    if (PluginMusicPlay(fileName, slot.loop)) slot.kind = BgmKind::Plugin;
}

void OpenMidi(BgmSlot& slot, std::string_view fileName) {
    // BgmOpen has just reset the slot, so midi is still null when MIDI is switched off.
    if (game->playMidi) slot.midi = SndLoadMidi(fileName);
    if (slot.midi) slot.kind = BgmKind::Midi;
}

void OpenModule(BgmSlot& slot, std::string_view fileName) {
    if (!game->playMod) return;
    if (!ModPlayerInstall(game->modVoices)) {
        MessagePost("Warning: could not allocate mod voices\n");
        slot.fileName.clear();
        return;
    }
    slot.module = ModPlayerLoad(fileName);
    if (!slot.module) return;
    slot.kind = BgmKind::Module;
    ModPlayerSetVolume(SndHalveVolume(slot.volumeOffset) + game->modVolume);
}

void OpenCdTrack(BgmSlot& slot, std::string_view fileName) {
    // With no name kept, BgmLoad never sees a CD track as the piece already playing, so asking for
    // it again starts it anew.
    slot.fileName.clear();
    if (!game->playCda) return;
    CdOpen(game->cdaDevice);
    // The track number is the file's base name: a base name of 5 means track 5, and 0 is replaced
    // by a random track when playing starts.
    const int track = StrToInt(FileBaseName(fileName));
    if (track < 0) return;
    slot.cdTrack = track;
    slot.kind = BgmKind::CdTrack;
}

// Any track from the first audio track on, since a disc has its data in front.
int RandomCdTrack() {
    const int last = CdTrackCount();
    for (int first = 1; first <= last; ++first) {
        // On a disc of 10 tracks whose first audio track is 2, this is 2 + RandomBelow(9), so 2 to
        // 10. The track may still be a data track, which CdPlayTrack refuses.
        if (CdIsAudioTrack(first)) return first + RandomBelow(last - first + 1);
    }
    return 1;
}

void PauseDevice(const BgmSlot& slot) {
    switch (slot.kind) {
        case BgmKind::None: break;
        case BgmKind::Midi: SndPauseMidi(); break;
        case BgmKind::Module: ModPlayerPause(); break;
        case BgmKind::CdTrack: CdPause(); break;
        case BgmKind::Plugin:
            PluginMusicSetVolume(0);
            PluginMusicPause();
            break;
    }
}

void ResumeDevice(const BgmSlot& slot) {
    switch (slot.kind) {
        case BgmKind::None: break;
        case BgmKind::Midi: SndResumeMidi(); break;
        case BgmKind::Module: ModPlayerResume(); break;
        case BgmKind::CdTrack: CdResume(); break;
        case BgmKind::Plugin:
            PluginMusicResume();
            // Worked out afresh, because pausing set the volume to 0.
            PluginMusicSetVolume(PluginVolume(slot));
            break;
    }
}

void FollowFocus(BgmSlot& slot) {
    // pausedByGame is kept apart from paused so that music the game had paused itself stays paused
    // when the focus returns. BgmPause and BgmResume in turn leave a pause for lost focus alone.
    if (!game->windowActive && !BgmIsPaused(slot)) {
        PauseDevice(slot);
        slot.pausedByGame = true;
    } else if (game->windowActive && slot.pausedByGame) {
        ResumeDevice(slot);
        slot.pausedByGame = false;
    }
}

}  // namespace

bool BgmReadParam(TxtDef& def, BgmSpec& music, std::string_view key) {
    // Cleared even if the key is missing, so nothing of an earlier definition stays behind.
    music = {};
    if (!TxtGetValue(def, key)) return false;
    TxtScanValue(def, key, "%s", music.fileName);
    TxtGetFlag(def, Format("%s.loop", key), music.loop);
    return true;
}

bool BgmOpen(BgmSlot& slot, std::string_view fileName, bool loop) {
    if (MusicIsOff()) return true;
    // Leaves the kind at None, which the openers rely on: they set it only once they have
    // something to play.
    BgmStop(slot);
    slot.loop = loop;
    if (fileName.empty()) return true;

    slot.fileName = fileName;
    switch (BgmFileKind(fileName)) {
        case FileKind::Mp3: OpenPlugin(slot, fileName); return true;
        case FileKind::Midi: OpenMidi(slot, fileName); return true;
        case FileKind::Module: OpenModule(slot, fileName); return true;
        case FileKind::CdTrack: OpenCdTrack(slot, fileName); return true;
        default: slot.fileName.clear(); return ErrFail("Music file not supported: %s", fileName);
    }
}

void BgmPlay(BgmSlot& slot) {
    if (slot.kind == BgmKind::Midi) SndPlayMidiLooped(slot.midi);
    if (slot.kind == BgmKind::Module) ModPlayerPlay(slot.module, true);
    if (slot.kind == BgmKind::CdTrack) {
        const int track = slot.cdTrack == kRandomCdTrack ? RandomCdTrack() : slot.cdTrack;
        // If the CD player refuses the track, the slot does not count as playing.
        if (!CdPlayTrack(track, true)) return;
    }
    // Also set for a silent slot, so a looping file that could not be opened is not tried again on
    // each request.
    slot.playing = true;
}

bool BgmLoad(BgmSlot& slot, std::string_view fileName, bool loop, int volumeOffset) {
    if (MusicIsOff()) return true;
    if (fileName.empty()) {
        BgmStop(slot);
        return true;
    }
    // Both the old and the new request must loop; a piece that plays once starts over. When the
    // piece goes on, its volume offset stays as it was too.
    if (slot.playing && slot.loop && loop && StrEqualNoCase(slot.fileName, fileName)) return true;

    SndApplyConfiguredVolumes();
    // Stored before opening, since the openers work out the volume from it. The BgmStop inside
    // BgmOpen carries it over.
    slot.volumeOffset = volumeOffset;
    if (!BgmOpen(slot, fileName, loop)) return ErrFail("Error loading BGM: %s", fileName);
    BgmPlay(slot);
    return true;
}

void BgmStop(BgmSlot& slot) {
    switch (slot.kind) {
        case BgmKind::None: break;
        case BgmKind::Midi: SndDestroyMidi(slot.midi); break;
        case BgmKind::Module: ModPlayerRemove(); break;
        case BgmKind::Plugin: PluginMusicStop(); break;
        case BgmKind::CdTrack: CdStop(); break;
    }
    // Everything but the volume offset returns to its default, including both pause flags.
    slot = {.volumeOffset = slot.volumeOffset};
}

bool BgmPlaySystem(std::string_view fileName, bool loop) {
    return BgmLoad(game->systemBgm, fileName, loop, 0);
}

void BgmStopSystem() { BgmStop(game->systemBgm); }

void BgmPause(BgmSlot& slot) {
    if (BgmIsPaused(slot)) return;
    PauseDevice(slot);
    slot.paused = true;
}

void BgmResume(BgmSlot& slot) {
    if (!slot.paused) return;
    ResumeDevice(slot);
    slot.paused = false;
}

bool BgmIsPaused(const BgmSlot& slot) { return slot.paused || slot.pausedByGame; }

void BgmTick(BgmSlot& slot) {
    if (!game->soundEnabled) return;
    if (game->pauseBgmOnDefocus) FollowFocus(slot);
    if (slot.kind != BgmKind::Plugin) return;
    PluginMusicPoll();
    // Fades further each frame while paused: 110 becomes 100 - 4 = 96. From 0 it would be -4,
    // which is clamped back to 0.
    if (BgmIsPaused(slot)) PluginMusicSetVolume(PluginMusicGetVolume() * 10 / 11 - 4);
}
