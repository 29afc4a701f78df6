/*
 * Lists the steps each player goes through in a mode, and sets the game's mode fields. Scripts
 * belong to players, but a step names the side whose team it concerns, so one player can fill
 * both. The session copies a team menu's result into the step right after it, so a menu must be
 * followed directly by the Cells or ComputerTeam step of the same side.
 */
#include "game/screens/select/script.h"

#include "game/world/game_vars.h"

namespace {

using Kind = SelectStep::Kind;

constexpr TeamShape kSingle{TeamMode::Single, 1};
constexpr TeamShape kSimul{TeamMode::Simul, 2};
constexpr SelectStep kStage{Kind::Stage};

SelectStep Menu(int side, TeamShape first) { return {Kind::TeamMenu, side, first}; }
SelectStep Cells(int side) { return {Kind::Cells, side}; }
SelectStep CoopCells(int side) { return {Kind::Cells, side, kSimul, true}; }
SelectStep Computer(int side) { return {Kind::ComputerTeam, side}; }

// Survival's opponents never run out, so they cannot take turns.
SelectStep SurvivalMenu(int side) {
    return {.kind = Kind::TeamMenu, .side = side, .shape = kSingle, .offersTurns = false};
}

// `own` is the player's number, used as a side: for player 1, Arcade gives the cells of side 1 and
// then a computer team for side 0.
std::vector<SelectStep> Script(MenuChoice mode, int own) {
    const int other = 1 - own;
    switch (mode) {
        case MenuChoice::Arcade: return {Cells(own), Computer(other)};
        case MenuChoice::Versus: return {Cells(own), kStage};
        case MenuChoice::TeamArcade:
            return {Menu(own, kSimul), Cells(own), Menu(other, kSimul), Computer(other)};
        case MenuChoice::TeamVersus: return {Menu(own, kSimul), Cells(own), kStage};
        case MenuChoice::TeamCoop: return {CoopCells(own), Menu(other, kSimul), Computer(other)};
        case MenuChoice::Survival:
            return {Menu(own, kSingle), Cells(own), SurvivalMenu(other), Computer(other), kStage};
        case MenuChoice::SurvivalCoop:
            return {CoopCells(own), SurvivalMenu(other), Computer(other), kStage};
        case MenuChoice::Training: return {Cells(own), Cells(other), kStage};
        // Watch lands here: one player decides the shape and characters of both teams.
        default:
            return {Menu(own, kSingle), Cells(own), Menu(other, kSingle), Cells(other), kStage};
    }
}

}  // namespace

std::array<std::vector<SelectStep>, 2> SelectScripts(MenuChoice mode, int chooser) {
    const bool bothChoose = mode == MenuChoice::Versus || mode == MenuChoice::TeamVersus;
    std::array<std::vector<SelectStep>, 2> scripts;
    for (const int player : {0, 1}) {
        // A player left out keeps an empty script, which counts as done from the start, so nothing
        // waits for it.
        if (bothChoose || player == chooser) scripts[player] = Script(mode, player);
    }
    return scripts;
}

void SelectEnterMode(MenuChoice mode, int chooser) {
    // Cleared first, since each mode sets only some of these. Sides count from 1 here, with 0 for
    // none: chooser 1 becomes side 2.
    game->humanSide = game->survivalSide = 0;
    game->gameMode = GameMode::Normal;
    switch (mode) {
        case MenuChoice::Arcade:
        case MenuChoice::TeamArcade:
        case MenuChoice::TeamCoop: game->humanSide = chooser + 1; break;
        case MenuChoice::Survival:
        case MenuChoice::SurvivalCoop:
            game->survivalSide = chooser + 1;
            game->gameMode = GameMode::Survival;
            break;
        case MenuChoice::Training: game->gameMode = GameMode::Training; break;
        case MenuChoice::Watch: game->gameMode = GameMode::Watch; break;
        default: break;
    }
}
