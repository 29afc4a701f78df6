/*
 * Decides whether a sound effect may be heard, works out its volume, pan and owner from the game's
 * settings, and passes it on to the sound channels. It also scales the master volumes by the
 * player's options.
 */
#include "game/audio/game_sound.h"

#include <algorithm>

#include "game/world/game_vars.h"
#include "game/world/player.h"

namespace {

bool MayPlay(const SndSet* set, GroupItem sound) {
    return game->soundEnabled && set && !game->sndSuppress && sound.group != kNoSound.group;
}

int GameVolume(int volume) { return SndHalveVolume(volume) + game->wavVolume; }

int ScaleByOption(int volume, int option) {
    constexpr int kNeutralOption = 50;
    // An option of 50 changes nothing: a volume of 200 stays 200, and at 25 becomes 100.
    // kVolumeUnchanged is a marker, not a volume, so it must not be scaled.
    return volume == kVolumeUnchanged ? volume : volume * option / kNeutralOption;
}

}  // namespace

void SndPlaySystem(const SndSet* set, GroupItem sound, int volume, int owner) {
    if (MayPlay(set, sound)) SndPlayOwned(owner, *set, sound, GameVolume(volume));
}

void SndPlayPlayer(int owner, int screenX, const SndSet* set, GroupItem sound, int volume) {
    if (!MayPlay(set, sound)) return;
    // Loaded first and started last, so that volume and pan are in place before anything is heard.
    const int channel = SndLoadOwned(owner, *set, sound);
    SndChannelSetVolume(channel, GameVolume(volume));
    SndChannelSetPan(channel, game->stereoEffects ? SndPanFromScreenX(screenX) : 0);
    SndChannelStart(channel);
}

void SndPlayHitSound(const Player& player, const HitSound& sound, int screenX) {
    const CharData& character = *player.charData;
    SndPlayPlayer(kNoOwner, screenX, (sound.common ? game->commonSounds : character.sounds).get(),
                  sound.key, sound.common ? 0 : character.volume);
}

int SndPanFromScreenX(int screenX) {
    constexpr double kCentreZoneLeft = 120;
    constexpr double kCentreZoneRight = 200;
    const double width = game->panningWidth - 20.0;
    // A panningWidth of 20 or less would make the division below meaningless, so the sound stays
    // in the centre.
    if (width <= 0) return 0;

    // Zero between 120 and 200. With a panningWidth of 340, x = 300 is 100 past the zone and pans
    // by 100 * 128 / 320 / 2 = 20; x = 20 gives -20.
    const double distance =
        screenX - std::clamp<double>(screenX, kCentreZoneLeft, kCentreZoneRight);
    return FloatToInt(std::clamp<double>(distance * 128 / width / 2, -kMaxPan, kMaxPan));
}

int SndPlayerOwnerId(const Player& player, int slot) {
    constexpr int kFirstOwnerId = 1000;
    // With a slotCount of 60, slot 2 of player 5 is 2 * 60 + 5 + 1000 = 1125. The ids stay
    // distinct as long as playerNo is below slotCount.
    return slot == -1 ? kNoOwner : slot * game->slotCount + player.playerNo + kFirstOwnerId;
}

void SndApplyGameVolumes(int digiVolume, int midiVolume) {
    if (!game->soundEnabled) return;
    SndSetVolumes(ScaleByOption(digiVolume, game->wavVolumeOption),
                  ScaleByOption(midiVolume, game->midiVolumeOption));
}

void SndApplyConfiguredVolumes() { SndApplyGameVolumes(game->masterWavVolume, game->midiVolume); }

void SndReadGroupNumber(TxtDef& def, std::string_view key, GroupItem& sound) {
    sound.group = kNoSound.group;
    TxtScanValue(def, key, "%i,%i", sound.group, sound.item);
}
