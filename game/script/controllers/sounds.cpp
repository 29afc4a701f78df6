// Controllers for a player's sounds. Their "channel" is one of the player's own sound slots.
#include <algorithm>

#include "game/audio/game_sound.h"
#include "game/script/controllers/evaluate.h"
#include "game/script/controllers/families.h"

namespace {

// A player's slots run from 0 to 31; -1 names no particular one.
constexpr int kAnySlot = -1;
constexpr int kLastSlot = 31;
constexpr int kLowestHertz = 100;

// Pixels toward the player's facing, from the player or from the middle of the screen.
struct PanParam {
    Expr offset;
    bool absolute = false;
};

int EvalPan(Player& player, const PanParam& pan) {
    const int offset = ExprEvalInt(player, pan.offset) * player.facing;
    // The facing is already in the offset. For an offset of 20 and facing -1, the absolute case
    // gives 20 left of the screen's centre, the other 20 left of where the player stands relative
    // to the camera.
    return SndPanFromScreenX(pan.absolute ? kScreenCentreX + offset
                                          : FloatToInt(player.posX - game->cameraXInt + offset));
}

struct PlaySndBlock {
    ExprPair sound;
    AssetSource source = AssetSource::Own;
    Expr volume, slot, lowPriority, freqMul, loop;
    PanParam pan;
};

PlaySndBlock PlaySndRead(ParamReader& in) {
    PlaySndBlock block;
    in.Asset(in.Required("value"), block.sound, block.source);
    block.volume = in.Int("volume");
    block.slot = in.Int("channel", kAnySlot);
    block.lowPriority = in.Int("lowpriority");
    block.freqMul = in.Float("freqmul", 1.0F);
    block.loop = in.Int("loop");
    // The presence of abspan alone decides how the offset is measured, and this is settled at
    // reading; only the offset itself is evaluated at each run.
    block.pan = {in.Int(in.Either("abspan", "pan")), in.Has("abspan")};
    return block;
}

// kNoChannel when nothing is to play.
int LoadSound(Player& player, const PlaySndBlock& block, const SndSet& set) {
    const int slot = EvalChecked(player, block.slot,
                                 {kAnySlot, kAnySlot, "Illegal playsnd channel.", kLastSlot});
    const int owner = SndPlayerOwnerId(player, slot);
    // A low-priority sound gives way only if it asks for a particular slot and that slot is still
    // playing. With kAnySlot there is no slot to respect, so it goes on to load.
    if (EvalFlag(player, block.lowPriority) && slot != kAnySlot && SndIsPlayingOwned(owner)) {
        return kNoChannel;
    }
    const GroupItem sound{EvalChecked(player, block.sound[0], {-1, -1, "Illegal playsnd groupno."}),
                          EvalChecked(player, block.sound[1], {-1, -1, "Illegal playsnd sndno."})};
    return sound.group == -1 ? kNoChannel : SndLoadOwned(owner, set, sound);
}

void ScaleFrequency(Player& player, int channel, float factor) {
    if (factor <= 0) return PlayerWarn(player, "Non-positive freqmul.");
    // At 1 the channel's frequency is left alone.
    if (factor == 1) return;
    // A factor of 0.5 turns 22050 into 11025. A factor of 0.001 would give 22, so the lower limit
    // makes it 100.
    SndChannelSetFreq(channel,
                      std::max(FloatToInt(SndChannelGetFreq(channel) * factor), kLowestHertz));
}

void PlaySndExec(Player& player, const PlaySndBlock& block) {
    const bool own = block.source == AssetSource::Own;
    const SndSet* set = (own ? player.charData->sounds : game->commonSounds).get();
    // This comes before any expression is evaluated, so a muted game or a missing sound set also
    // gives no warnings about the parameters.
    if (!game->soundEnabled || game->sndSuppress || !set) return;
    const int channel = LoadSound(player, block, *set);
    if (channel == kNoChannel) return;

    const int pan = EvalPan(player, block.pan);
    SndChannelSetPan(channel, game->stereoEffects ? pan : 0);
    const int volume = ExprEvalInt(player, block.volume) + (own ? player.charData->volume : 0);
    // The volume parameter counts by halves, and the character's own volume is part of the sum
    // only for own sounds. With a sum of 100 and a wavVolume of -200, the channel gets -150.
    SndChannelSetVolume(channel, FloatToInt(0.5 * volume + game->wavVolume));
    ScaleFrequency(player, channel, ExprEvalFloat(player, block.freqMul));
    SndChannelSetLoop(channel, EvalFlag(player, block.loop));
    // Starting comes last, so that pan, volume, frequency and loop are in force from the first
    // moment of the sound.
    SndChannelStart(channel);
}

SCtrlEffect PlaySnd(ParamReader& in) {
    return [block = PlaySndRead(in)](Player& player) { PlaySndExec(player, block); };
}

Expr ReadSlot(ParamReader& in) {
    if (!in.Has("channel")) in.Fail("Missing channel parameter");
    // After the failure above this key seems absent and the preset comes back; the caller sees the
    // fault through Failed().
    return in.Int("channel");
}

// kAnySlot stops every sound of the game, not only the player's.
SCtrlEffect StopSnd(ParamReader& in) {
    const Expr channel = ReadSlot(in);
    return [=](Player& player) {
        const int slot = ExprEvalInt(player, channel);
        // -1 is let through here, unlike in SndPan, which needs one particular slot.
        if (slot < kAnySlot || slot > kLastSlot) {
            return PlayerWarnf(player, "stopped illegal channel number %i", slot);
        }
        SndStopOwned(SndPlayerOwnerId(player, slot));
    };
}

SCtrlEffect SndPan(ParamReader& in) {
    const Expr channel = ReadSlot(in);
    const PanParam pan{in.Int(in.Either("pan", "abspan")), in.Has("abspan")};
    return [=](Player& player) {
        const int slot = ExprEvalInt(player, channel);
        if (slot < 0 || slot > kLastSlot) {
            return PlayerWarnf(player, "attemted to pan illegal channel number %i", slot);
        }
        const int playing = SndChannelOfOwner(SndPlayerOwnerId(player, slot));
        // If nothing is playing in the slot, the pan expression is not evaluated and nothing is
        // stored for a later sound.
        if (playing != kNoChannel) SndChannelSetPan(playing, EvalPan(player, pan));
    };
}

constexpr SCtrlType kTypes[] = {
    {"playsnd", PlaySnd, "PlaySnd"},
    {"stopsnd", StopSnd},
    {"sndpan", SndPan},
};

}  // namespace

SCtrlFamily SoundControllers() { return kTypes; }
