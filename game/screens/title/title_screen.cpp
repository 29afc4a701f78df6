/*
 * Runs the title screen and leaves the chosen item and player in the game state. TitleMenuRun
 * creates one TitleMenu and calls RunFrames until it returns something other than a request for
 * the options. Within a frame loop the tick callback updates menu, background and brightness, and
 * the drawing only reads the menu. The menu object outlives the visits to the options, which is
 * how selection and scroll position survive them.
 */
#include "game/screens/title/title_screen.h"

#include <utility>

#include "game/audio/game_sound.h"
#include "game/screens/drawing.h"
#include "game/screens/options/options_screen.h"
#include "game/screens/select/select_screen.h"
#include "game/screens/title/title_menu.h"
#include "game/world/game_vars.h"
#include "lib/base/log.h"
#include "lib/base/version.h"
#include "lib/gfx/primitives.h"
#include "lib/input/keyboard.h"

namespace {

// Refers into the global motif, so newly loaded settings show up here without rebinding.
const TitleLayout& layout = motif.title;

void DrawItem(const TitleMenu& menu, MenuChoice item, Vec2i at) {
    const bool active = item == menu.Selected() && !game->demoMode;
    const int tick = menu.Fade().Tick();
    // The box cursor waits until the fade-in is over.
    if (active && layout.boxCursorVisible && tick >= layout.fade.in) {
        ScreenDrawPulse(at + layout.boxCursorFrom, at + layout.boxCursorTo, tick);
    }

    const std::string& name = layout.itemNames[static_cast<int>(item)];
    const TextStyle& style = active ? layout.itemActiveFont : layout.itemFont;
    if (style.font == kNoFont) {
        FontPrint(name, game->font6x9.get(), at, kAlignCenter,
                  active ? kWhite : Rgb565FromUnits(16, 32, 16));
    } else {
        ScreenPrint(name, style, at);
    }
}

void DrawItems(const TitleMenu& menu) {
    const Vec2i pos = layout.menuPos;
    const int spacing = layout.itemSpacing.y;
    const VBufClipRect clip = VBufSaveClip();
    // Cuts off rows that are partly scrolled out, leaving the motif's margins above the first and
    // below the last visible row.
    VBufSetClip(0, pos.y - layout.marginTop, kScreenWidth - 1,
                pos.y + (layout.visibleItems - 1) * spacing + layout.marginBottom);

    // The items make way for the information box, to the left and the right in turn.
    for (int y = pos.y - menu.Scroll(); const MenuChoice item : menu.Items()) {
        // The side depends on the item's enum value, not its row, so hiding an item does not
        // change where the others go.
        const int awayX = static_cast<int>(item) % 2 != 0 ? 409 : -91;
        // Interpolates between the menu position and the far point: from x 159 toward 409, half
        // the progress gives 284.
        const int x =
            FloatToInt(pos.x + static_cast<double>(menu.Box().Progress()) * (awayX - pos.x));
        DrawItem(menu, item, {x, y});
        y += spacing;
    }
    VBufRestoreClip(clip);
}

void DrawBottomBar(const TitleMenu& menu) {
    constexpr int kHeight = 7;
    constexpr int kHintTravel = 18;
    // Full brightness puts the bar on the bottom edge. At zero it is 10 pixels lower, and being 7
    // high it is out of sight.
    const int top = kScreenHeight - kHeight + 10 * (kPalUnit - menu.Fade().Brightness()) / kPalUnit;
    VBufFillAddHalf(0, top, kScreenWidth - 1, top + kHeight - 1, Rgb565FromUnits(0, 0, 8));

    const Font* font = game->font4x6.get();
    const int y = top + kHeight - 1;
    if (game->demoMode) {
        FontPrint("Loading demo", font, {kScreenWidth - 1, y}, kAlignRight, kMenuGrey);
        return;
    }
    const auto [year, month, day] = kEngineVersion;
    FontPrintf(font, {1, y}, kAlignLeft, kMenuGrey, "Beta %i.%02i.%02i", year, month, day);
    // The two hints trade places: as the box opens, the first sinks by up to 18 pixels while the
    // second rises into its place.
    const int pushed = FloatToInt(kHintTravel * menu.Box().Progress());
    FontPrint("Press F1 for info", font, {kScreenCentreX, y + pushed}, kAlignCenter, kMenuGrey);
    FontPrint("Press F1 to continue", font, {kScreenCentreX, y + kHintTravel - pushed},
              kAlignCenter, kMenuGrey);
}

void Draw(const TitleMenu& menu) {
    BGDrawLayer(*motif.titleBG, 0);
    DrawItems(menu);
    menu.Box().Draw();
    DrawBottomBar(menu);
}

// Until an item is chosen, Options included.
TitleMenu::Request RunFrames(TitleMenu& menu) {
    ScreenOpen(Detail::Plain);
    const ScreenVisit visit("title screen");
    BGReset(*motif.titleBG);

    // The frame loop is told only whether to go on, so the reason for stopping is carried out
    // through this variable. It starts as Stay, which also ends the loop in TitleMenuRun.
    TitleMenu::Request request{};
    const auto tick = [&](const FrameInput& input) {
        request = menu.Tick(input);
        ScreenTickBackground(*motif.titleBG);
        PalGlobalSetBrightness(menu.Fade().Brightness());
        return request == TitleMenu::Request::Stay;
    };
    FrameRun(tick, [&] { Draw(menu); });
    return request;
}

}  // namespace

void TitleMenuRun() {
    // Clears demo mode for the new visit but remembers it, since the demo left Versus as the menu
    // choice and the cursor should start on Arcade.
    const bool afterDemo = std::exchange(game->demoMode, false);
    SelectForgetCursors();
    SelectForgetTeamMenus();
    SndApplyConfiguredVolumes();
    // TitleMenu needs at least one visible item. Without any, the game goes straight to Arcade, or
    // exits if there are no characters or Esc is held; player -1 marks that nobody chose.
    if (TitleVisibleItems().empty()) {
        const bool leave = game->charList.empty() || kbHeld[kKeyEsc];
        game->menuChoice = leave ? MenuChoice::Exit : MenuChoice::Arcade;
        game->menuChoicePlayer = -1;
        return;
    }

    TitleMenu menu(afterDemo ? MenuChoice::Arcade : game->menuChoice);
    ScreenPlayMusic(motif.titleBgm);
    while (RunFrames(menu) == TitleMenu::Request::OpenOptions) {
        LogPrintf("Options Screen\n");
        OptionsRun();
        LogPrintf("Return from Options Screen\n");
        // Clears the Options choice, which would otherwise send the next tick straight back there.
        menu.Restart();
    }
    PalRegResetAll();
    // Falls back to Exit when the frames stopped without a choice.
    game->menuChoice = menu.Choice().value_or(MenuChoice::Exit);
    game->menuChoicePlayer = menu.ChoicePlayer();
}
