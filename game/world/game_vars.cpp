/*
 * Creates, fills and destroys the one shared record. GameAllocVars must run first, and the
 * configured sizes must be in the record before GameInitVars, which builds the pages, draw list
 * and pools from them.
 */
#include "game/world/game_vars.h"

#include <ctime>
#include <filesystem>

#include "lib/base/file.h"
#include "lib/base/random.h"

GameVars* game = nullptr;

namespace {

constexpr int kOneShotAnimCount = 32;

// The probe name is relative, so this tests the current directory. The "x" in the mode makes the
// open fail if the name still exists.
bool FolderIsWritable() {
    constexpr const char* kProbe = "_zarvo__.tmp";
    std::remove(kProbe);  // a link of that name must not be written through
    if (!FileOpen(kProbe, "wbx")) return false;
    std::remove(kProbe);
    return true;
}

}  // namespace

void GameAllocVars() {
    // Drops an earlier record, so a repeated call starts again from defaults.
    GameFreeVars();
    game = new GameVars;
}

void GameFreeVars() {
    delete game;
    // The null makes a second call harmless, and lets GameAllocVars call this before any record
    // exists.
    game = nullptr;
}

bool GameInitVars() {
    std::error_code error;
    game->workingDir = std::filesystem::current_path(error);
    if (error) return false;
    game->dirWritable = FolderIsWritable();

    game->screenPage = std::make_unique<Page>(kScreenWidth, kScreenHeight);
    if (game->doubleRes != 0) {
        game->hiresPage = std::make_unique<Page>(2 * kScreenWidth, 2 * kScreenHeight);
    }
    VBufSelect(*game->screenPage);

    game->spriteLayer = DrawList(game->layeredSpriteMax);
    game->persistAnims = GameAnimList(kOneShotAnimCount);
    game->afterImages.resize(game->afterImageMax);
    game->slotCount = kTeamSlots + game->helperMax;
    game->vretrace = game->vretraceSetting;
    GameSetMotif("data/", "system.def");
    RandomSeed(static_cast<unsigned>(std::time(nullptr)));
    return true;
}

void GameSetMotif(std::string_view folder, std::string_view name) {
    game->systemDefDir = folder;
    game->systemDefName = name;
    FileSetMotifFolder(folder);
}
