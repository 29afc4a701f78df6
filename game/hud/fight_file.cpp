/*
 * Loads what the fight data file names into the global game state: archives first, then fonts, the
 * file's own animations and the layout, and last the explod pools. The steps run in that order and
 * the first failure ends the load, so later steps can count on the earlier ones. Each step reports
 * to the log and returns false on failure. What was loaded before a failure stays until
 * FightDataFree, which also runs at the start of every load.
 */
#include "game/hud/fight_file.h"

#include "game/actors/explods.h"
#include "game/hud/layout_reader.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/log.h"
#include "lib/base/txt.h"
#include "lib/gfx/sprite_reader.h"
#include "lib/sound/sound_set.h"

namespace {

// Loads the files that [Files] names.
struct FilesGroup {
    // Only a reference: the opened file must outlive this struct.
    TxtDef& def;
    std::string folder;

    template <class Loaded, class Loader>
    bool Load(std::string_view key, std::shared_ptr<Loaded>& out, Loader load,
              const char* failure) const {
        const auto name = TxtGetValue(def, key);
        // The key is looked up without naming a group, so LoadFiles has to select [Files] before
        // any call.
        if (!name) return ErrFail("Can't read Files|%s", key);
        const auto file = FileFindIn(*name, folder);
        if (!file) return false;
        // Stored before the check, so a failed load leaves `out` empty and drops what it held.
        out = load(file->path);
        if (!out) return ErrFail(failure, *name);
        return true;
    }
};

bool LoadArchives(const FilesGroup& files) {
    const auto loadAnims = [](std::string_view path) { return AnimLoadSetFile(path); };
    // The chain stops at the first false, so no later load runs after a failure.
    return files.Load("sff", game->fightSprites, SprReadFile, "Can't read %s") &&
           files.Load("snd", game->fightSounds, SndSetLoad, "Can't read %s") &&
           files.Load("fightfx.sff", game->fightFxSprites, SprReadFile, "Can't load %s") &&
           files.Load("fightfx.air", game->fightFxAnims, loadAnims, "Can't load %s") &&
           files.Load("common.snd", game->commonSounds, SndSetLoad, "Can't load %s");
}

bool LoadFonts(const FilesGroup& files) {
    for (int slot = 0; slot < std::ssize(game->fightFonts); ++slot) {
        std::shared_ptr<Font>& font = game->fightFonts[slot];
        // Every slot starts with the small built-in font, which must already be loaded. Slots
        // whose key is missing or empty keep it, and that is no error; a font that is named but
        // can't be loaded is.
        font = game->font4x6;
        const std::string key = Format("font%i", slot);
        if (TxtGetValue(files.def, key).value_or("").empty()) continue;
        if (!files.Load(key, font, FontLoad, "Can't read font %s")) return false;
    }
    return true;
}

bool LoadFiles(const FilesGroup& files) {
    LogWrite("    Reading [Files]...");
    if (!TxtFindGroup(files.def, "Files")) return ErrFail("Missing files info");
    if (!LoadArchives(files)) return false;
    LogWrite("OK\n");

    LogWrite("    Loading fonts...");
    if (!LoadFonts(files)) return false;
    LogWrite("OK\n");
    return true;
}

bool LoadAnims(const TxtDef& def) {
    // Animations are optional: without actions in the file, this succeeds and leaves fightAnims
    // empty.
    if (!AnimFileHasActions(def)) return true;
    LogWrite("    Load fight anim...");
    game->fightAnims = AnimReadSet(def);
    if (!game->fightAnims) return ErrAppend("\nError loading anim in Files");
    LogWrite("OK\n");
    return true;
}

}  // namespace

bool FightDataLoad(std::string_view path) {
    // Clears the previous data before the new file is even opened, so a failed load does not bring
    // the old screen back.
    FightDataFree();
    LogPrintf("    Opening fight data file %s...", path);
    auto def = TxtOpen(path);
    if (!def) return ErrFail("Can't open %s", path);
    LogWrite("OK\n");

    if (!LoadFiles({*def, FileSplitPath(path).folder}) || !LoadAnims(*def) ||
        !FightLayoutRead(*def)) {
        return false;
    }

    LogWrite("    Allocating explods...");
    // Reached only after all reading has succeeded, so a failed load creates no pools.
    game->explods = ExplodPoolNew(game->explodMax);
    game->sysExplods = ExplodPoolNew(game->sysExplodMax);
    LogWrite("OK\n");
    return true;
}

void FightDataFree() {
    // Takes things down in reverse: the pools, which were created last, go before the loaded
    // files.
    game->sysExplods = {};
    game->explods = {};
    ResetPart<FightFiles>(*game);
}
