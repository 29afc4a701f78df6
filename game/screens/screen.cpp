/*
 * Gives screens their common services: visit logging, page opening, fades, system music and
 * sounds, and menu presses turned into steps. A fade runs on its own tick count: its owner
 * advances it every tick, asks for the end with StartOut, and then reads Brightness and
 * OutFinished.
 */
#include "game/screens/screen.h"

#include <algorithm>

#include "game/audio/bgm.h"
#include "game/audio/game_sound.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "lib/base/log.h"
#include "lib/gfx/palette.h"
#include "lib/scene/bg.h"

namespace {

int StepBetween(MenuPress press, int back, int forth) {
    return ((press.buttons & forth) != 0) - ((press.buttons & back) != 0);
}

int Progress(int ticks, int duration) {
    // The first test also covers a duration of 0, which would otherwise divide by zero. With
    // kPalUnit at 256, 5 ticks of 20 give 64.
    return ticks >= duration ? kPalUnit : static_cast<int>(int64_t{ticks} * kPalUnit / duration);
}

}  // namespace

ScreenVisit::ScreenVisit(std::string_view name) : name_(name) {
    LogPrintf("Entering %s.\n", name_);
}

ScreenVisit::~ScreenVisit() { LogPrintf("Leaving %s.\n", name_); }

void ScreenFade::StartOut() {
    if (FullyShown()) outStart_ = tick_;
}

bool ScreenFade::OutFinished(int ticksAgo) const {
    // Begun at tick 100 with an out time of 30, the fade is finished from tick 130, or from 131
    // when ticksAgo is 1.
    return outStart_ && tick_ - *outStart_ - ticksAgo >= times_.out;
}

int ScreenFade::Brightness() const {
    if (outStart_) return kPalUnit - Progress(tick_ - *outStart_, times_.out);
    // tick_ is -1 until the first Advance, so it is held at 0.
    return Progress(std::max(tick_, 0), times_.in);
}

void ScreenOpen(Detail detail) {
    PalGlobalReset();
    PalGlobalCommit();
    FrameOpenScreen(detail);
}

void ScreenPlayMusic(const BgmSpec& music) {
    if (!BgmPlaySystem(music.fileName, music.loop)) FatalExit();
}

void ScreenPlaySound(GroupItem sound) { SndPlaySystem(game->systemSounds.get(), sound); }

void ScreenTickBackground(BG& background) {
    BGSetCamera(background, {});
    BGTick(background);
}

bool MenuPressedEscape(const FrameInput& input) {
    constexpr int kPsxPad = 22;
    constexpr int kPsxEscape = 11;
    return input.key == kKeyEsc ||
           (input.pad == kPsxEscape && std::ranges::count(game->joyType, kPsxPad) > 0);
}

int MenuStepDown(MenuPress press) { return StepBetween(press, kMenuUp, kMenuDown); }
int MenuStepRight(MenuPress press) { return StepBetween(press, kMenuLeft, kMenuRight); }
