/*
 * Shows both sides' fighters before a match while their characters are loaded ahead.
 * VersusScreenRun queues the loading, runs the frames under the control of VersusTiming, and then
 * waits for the loader, so a fast button press can't outrun it. The result is false if the screen
 * was cancelled.
 */
#include "game/screens/versus_screen.h"

#include "game/audio/bgm.h"
#include "game/roster/precache.h"
#include "game/screens/drawing.h"
#include "game/world/game_vars.h"
#include "lib/input/input.h"

namespace {

void DrawSide(const MemberList& list, const VersusLayout::Side& layout) {
    for (int row = 0; const TeamMember& member : MembersOf(list)) {
        if (member.charIndex >= 0) {
            const SelectCell& cell = game->selectCells[game->charList[member.charIndex].cellIndex];
            if (row == 0) ScreenDrawPortrait(cell, kLargePortrait, layout.face);
            ScreenPrint(cell.displayName, layout.nameFont,
                        layout.namePos + Vec2i{0, row * kNameSpacing});
        }
        // Members without a character still take up a row, and the portrait belongs to row 0
        // alone.
        ++row;
    }
}

void Draw() {
    BGDrawLayer(*motif.versusBG, 0);
    // Only the first list is shown, so a Turns side appears with its first member.
    for (const int side : {0, 1}) DrawSide(game->teams[side].lists[0], motif.versus.sides[side]);
    BGDrawLayer(*motif.versusBG, 1);
    ScreenDrawMessages();
}

}  // namespace

bool VersusTiming::Tick(const FrameInput& input) {
    const VersusLayout& layout = motif.versus;
    fade_.Advance();
    cancelled_ = input.key == kKeyEsc || (game->demoMode && input.AnyPress());
    // Timed so that the fade-out ends at `time`: with a time of 150 and a fade of 20, it starts at
    // tick 130.
    if (fade_.Tick() == layout.time - layout.fade.out || MenuPressedConfirm(input.menu)) {
        fade_.StartOut();
    }
    // The screen ends one tick after its clock has passed `time`, or one tick after its fade-out
    // has run out, so that the black frame is shown. A fade-out that a button started late does not
    // outlast `time`.
    const bool over = fade_.Tick() > layout.time || fade_.OutFinished(1);
    return !over && !cancelled_;
}

bool VersusScreenRun() {
    for (const TeamRecord& team : game->teams) PrecacheQueueTeam(team.lists[0]);
    PrecacheStart();
    ScreenOpen(Detail::Plain);
    const ScreenVisit visit("versus screen");
    BGReset(*motif.versusBG);
    ScreenPlayMusic(motif.vsBgm);

    VersusTiming timing;
    const auto tick = [&](const FrameInput& input) {
        const bool goesOn = timing.Tick(input);
        ScreenTickBackground(*motif.versusBG);
        PalGlobalSetBrightness(timing.Brightness());
        return goesOn;
    };
    FrameRun(tick, Draw);

    // Stops the loader before the wait below.
    if (timing.Cancelled()) PrecacheStop();
    BgmStopSystem();
    InputFlushAll();
    PrecacheWait();
    PalGlobalReset();
    return !timing.Cancelled();
}
