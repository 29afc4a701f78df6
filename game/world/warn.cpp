/*
 * Formats messages and appends them to the game's message clipboard. A warning makes two appends,
 * first a heading that names the player and then its own text.
 */
#include "game/world/warn.h"

#include "game/world/game_vars.h"

namespace {

void PostHeading(const Player& player) {
    MessagePost("%4i: Warning: Player %s (%i) in state %i:\n", game->frameCount, player.name,
                player.id, player.stateNo);
}

}  // namespace

void MessagePostValues(std::string_view format, std::span<const FormatValue> values) {
    // Static, so that its capacity serves the next call.
    static std::string text;
    text.clear();
    FormatValuesTo(text, format, values);
    ClipAppend(game->messageClipboard, text);
}

void PlayerWarnValues(const Player& player, std::string_view format,
                      std::span<const FormatValue> values) {
    PostHeading(player);
    MessagePostValues(format, values);
}

void PlayerWarn(const Player& player, std::string_view message) {
    // Passing the message through %s keeps a percent sign in it from being read as a format.
    PlayerWarnf(player, "%s", message);
}

void PlayerWarnRedirected(const Player& player, const Player& from, std::string_view message) {
    PlayerWarnf(player, "in redirected trigger from player %s (%i) in state %i:\n%s", from.name,
                from.id, from.stateNo, message);
}
