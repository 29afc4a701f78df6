/*
 * Runs the continue question as a small frame loop over the loaded match. The human side's
 * fighters are put into the continue state, and on each frame the prompt takes the input, the
 * fighters advance and the scene is drawn with the question on top. ContinuePrompt holds the
 * answer and the fade counters, and its Tick ends the loop once the fade-out is done. The
 * persistent variables of both sides are cleared afterwards, whichever answer was given.
 */
#include "game/screens/continue_screen.h"

#include <algorithm>

#include "game/actors/player_draw.h"
#include "game/fight/player_update.h"
#include "game/fight/round/round.h"
#include "game/fight/stage.h"
#include "game/host/display.h"
#include "game/roster/teams.h"
#include "game/screens/fight_screens.h"
#include "game/screens/screen.h"
#include "game/world/game_vars.h"
#include "game/world/state_numbers.h"
#include "lib/anim/game_anim.h"
#include "lib/scene/bg.h"

namespace {

// Length of both the fade-in and the fade-out.
constexpr int kFadeFrames = 8;

void TickFighters(const std::vector<Player*>& fighters) {
    PalRegResetAll();
    for (Player* fighter : fighters) PlayerUpdate(*fighter);
    for (Player* fighter : fighters) AnimTick(fighter->anim);
    GameAnimTickAll(game->persistAnims);
}

// Draws from back to front, so the order of the calls decides what covers what. The fighters go
// through the sprite layer, which is scaled as a whole on a larger page.
void DrawScene(const std::vector<Player*>& fighters) {
    const auto scale = static_cast<float>(DisplayScale());
    const Vec2i origin{-game->cameraXInt, -game->cameraYInt};
    FightDrawStage();
    for (const Player* fighter : fighters) PlayerDrawShadow(*fighter);
    GameAnimDrawLayer(game->persistAnims, GameAnimLayer::Back, origin, scale);

    DrawListClear(game->spriteLayer);
    for (const Player* fighter : fighters) PlayerDraw(*fighter);
    if (scale > 1) DrawListScale(game->spriteLayer, scale);
    DrawListDraw(game->spriteLayer);

    FightDrawStageFront();
    GameAnimDrawLayer(game->persistAnims, GameAnimLayer::Front, origin, scale);
}

void DrawQuestion(const Font* font, bool yes) {
    // Prints the text twice, in black first so that the coloured copy lies over its shadow.
    const auto print = [&](std::string_view text, int align, Vec2i shadow, Vec2i at, bool bright) {
        FontPrint(text, font, shadow * DisplayScale(), align, kBlack);
        FontPrint(text, font, at * DisplayScale(), align,
                  bright ? kWhite : Rgb565FromUnits(16, 32, 16));
    };
    print("Continue?", kAlignCenter, {160, 41}, {159, 40}, true);
    print("Yes", kAlignRight, {150, 58}, {149, 60}, yes);
    print("No", kAlignLeft, {170, 61}, {169, 60}, !yes);
}

}  // namespace

bool ContinuePrompt::Tick(const FrameInput& input) {
    ++frame_;
    // A confirmation on an earlier frame still counts, which keeps the fade-out running without
    // further input.
    bool confirmed = fadeOutFrames_ > 0;
    // humanSide counts from 1 and the menu's player from 0. When both sides have the same id,
    // either player may answer.
    if (input.menu.player == game->humanSide - 1 || game->sideId[0] == game->sideId[1]) {
        if (const int step = MenuStepRight(input.menu)) yes_ = step < 0;
        confirmed |= MenuPressedConfirm(input.menu);
    }
    if (input.key == kKeyEsc) {
        yes_ = false;
        confirmed = true;
    }
    if (confirmed) ++fadeOutFrames_;
    // The confirming frame counts as 1, so Tick returns true for counts 1 to 7 and false at 8.
    return fadeOutFrames_ < kFadeFrames;
}

int ContinuePrompt::Brightness() const {
    // The fade-in goes from 0 on frame 0 to full on frame 8. The fade-out starts at 8 eighths on
    // its first frame and ends at 1 eighth on its last.
    const int level = fadeOutFrames_ > 0 ? kFadeFrames + 1 - fadeOutFrames_ : frame_;
    return std::min(level, kFadeFrames) * kPalUnit / kFadeFrames;
}

bool ContinueScreenRun() {
    game->screenMode = ScreenMode::AfterMatch;
    ScreenOpen(Detail::Fine);
    const ScreenVisit visit("continue screen");
    RoundStart();
    BGTick(*game->stageBG);
    const std::vector<Player*> fighters = PoseFighters(game->humanSide, kStateContinue);

    std::shared_ptr<Font> font = game->font6x9;
    if (DisplayScale() > 1) font = FontDoubled(*font);

    ContinuePrompt prompt;
    const auto tick = [&](const FrameInput& input) {
        const bool goesOn = prompt.Tick(input);
        TickFighters(fighters);
        // Must come after TickFighters, which resets the palettes at its start. Frame 0 can do
        // without it, as its brightness is 0.
        if (prompt.Frame() > 0) PalRegApplyMul(kPalGroupScenery, {128, 128, 128});
        PalGlobalSetBrightness(prompt.Brightness());
        return goesOn;
    };
    FrameRun(tick, [&] {
        DrawScene(fighters);
        DrawQuestion(font.get(), prompt.SaysYes());
    });

    PlayerPersistClearAll();
    game->screenMode = ScreenMode::None;
    return prompt.SaysYes();
}
