/*
 * Prints the debugging texts in the small font: frame figures and the chosen player's identity,
 * action and state at the foot of the page, and the message lines. DebugDrawText decides whether
 * anything is shown, sets the rows, and gives up early when the chosen player is absent or
 * disabled. The row printers only format what they are given. Yellow marks an action or state
 * borrowed from another player, for which StateOwner is the common test for states.
 */
#include "game/hud/debug_display.h"
#include "game/world/slots.h"
#include "lib/input/timer.h"

namespace {

constexpr int kLeft = 10;
constexpr Rgb565 kGrey = Rgb565FromUnits(25, 50, 27);

// For what a player has borrowed from another.
constexpr Rgb565 kYellow = Rgb565FromUnits(31, 63, 15);

// The engine stands in for a missing state below this number.
constexpr int kFirstOwnState = 200;

template <class... Values>
void Print(Vec2i at, Rgb565 color, std::string_view format, const Values&... values) {
    FontPrintf(game->font4x6.get(), at, kAlignLeft, color, format, values...);
}

const char* InvalidMark(bool invalid) { return invalid ? " (invalid)" : ""; }

void PrintFrameFigures(int y) {
    Print({kLeft, y}, kWhite, "Frames: %i (%.1f FPS)", game->frameCount,
          std::max(TimerGetFps(), 0.0F));
    // The skip mode is printed as one character, 'a' for automatic or the digit itself, so a fixed
    // mode must lie between 0 and 9.
    Print({110, y}, kWhite, "VRet: %i, Speed: %i, Skip: %c", game->vretrace, game->speedUp,
          game->skipMode == kSkipAutomatic ? 'a' : '0' + game->skipMode);
}

const Player* StateOwner(const Player& player) {
    // An owner of -1 stands for none. The result is also null when the owner's slot is empty, so
    // callers need just the one check.
    const bool borrowed = player.customStates && player.customStateOwner != -1;
    return borrowed ? PlayerInSlot(player.customStateOwner) : nullptr;
}

void PrintIdentity(const Player& player, int y) {
    static std::string line;
    line.clear();
    FormatTo(line, "%s %i", player.name, player.id);
    // The number in brackets appears only where it tells more than the id. Id 0 with playerNo 1
    // prints no bracket, id 57 with playerNo 3 prints "57 (2)".
    if (player.id != player.playerNo - 1) FormatTo(line, " (%i)", player.playerNo - 1);
    if (const Player* owner = StateOwner(player)) {
        FormatTo(line, " (in %s %i's state rc)", owner->name, owner->id);
    }
    FontPrintLeft(line, game->font4x6.get(), {kLeft, y}, kGrey);
}

void PrintAction(const Player& player, int y) {
    const Anim& anim = player.anim;
    const AnimAction& action = AnimGetAction(anim);
    // Without a current element the sprite reads -1,-1 instead of following a null pointer.
    const GroupItem sprite = anim.elem ? anim.elem->sprite : GroupItem{-1, -1};
    Print({kLeft, y}, player.customAnimSet ? kYellow : kWhite,
          "ActionID: %i; Spr: %i,%i; Elemno: %i/%i; Time: %i/%i%s", action.number, sprite.group,
          sprite.item, anim.elemIndex + 1, action.elements.size(), anim.time, action.length,
          InvalidMark(player.animInvalid));
}

void PrintState(const Player& player, int y) {
    Print({kLeft, y}, StateOwner(player) ? kYellow : kWhite,
          "State no: %i; Ctrl: %i; Type: %i; Movetype %i; Time: %i%s", player.stateNo, player.ctrl,
          player.stateType, player.moveType, player.time - 1,
          InvalidMark(!player.stateExists && player.stateNo >= kFirstOwnState));
}

}  // namespace

void ClipDraw(const Clipboard& ring, const Font& font, Vec2i at) {
    for (int line = 0; line < ClipLineCount(ring); ++line) {
        FontPrintLeft(ClipLine(ring, line), &font, at, kWhite);
        // `at` is a copy, so moving it down does not affect the caller.
        at.y += font.cellH + font.spacingY;
    }
}

void DebugDrawText() {
    // Slot 0 means that no player is chosen. During a demo the texts need their own switch as
    // well.
    if (!game->debugMode || game->debugSlot == 0 || (game->demoMode && !game->demoDebugInfo)) {
        return;
    }
    const int pageHeight = VBufCurrent().height;
    // On a page 240 high the rows stand at 201, 209, 216 and 223, and the player's clipboard
    // starts below them at 230.
    const int top = pageHeight - 39;
    PrintFrameFigures(top);

    const Player* player = PlayerInSlot(game->debugSlot);
    if (!player || !player->enabled) {
        // Slots count from 1 but the text counts from 0, so slot 1 is "Player 0". Returning here
        // also leaves out both message rings.
        return Print({kLeft, top + 8}, kGrey, "Player %i Disabled", game->debugSlot - 1);
    }
    PrintIdentity(*player, top + 8);
    PrintAction(*player, top + 15);
    PrintState(*player, top + 22);
    ClipDraw(game->messageClipboard, *game->font4x6, {kLeft, 50});
    ClipDraw(player->clipboard, *game->font4x6, {kLeft, pageHeight - 10});
}
