// The game's rules for sound effects: how loud they are, where they are heard, and whose they are.
#pragma once

#include <string_view>

#include "lib/base/txt.h"
#include "lib/sound/channels.h"
#include "lib/sound/sound.h"

struct HitSound;
struct Player;

// Both play at half of `volume` plus the configured volume, and do nothing while sound is off or
// suppressed, without a set, or for group -1.
void SndPlaySystem(const SndSet* set, GroupItem sound, int volume = 0, int owner = kNoOwner);
void SndPlayPlayer(int owner, int screenX, const SndSet* set, GroupItem sound, int volume);

// One of the common sounds, or one of the player's own at its character's volume.
void SndPlayHitSound(const Player& player, const HitSound& sound, int screenX);

// Whether or not stereo effects are on.
int SndPanFromScreenX(int screenX);

// The owner of one of a player's sound slots; slot -1 has none.
int SndPlayerOwnerId(const Player& player, int slot);

// Sets the master volumes, scaled by the options. Either may be kVolumeUnchanged.
void SndApplyGameVolumes(int digiVolume, int midiVolume);
void SndApplyConfiguredVolumes();

// Reads "group,number". Without the key the group is -1 and the number stays.
void SndReadGroupNumber(TxtDef& def, std::string_view key, GroupItem& sound);
