/*
 * Loads the motif's definition file and the sprites, sounds, fonts, animations, backgrounds and
 * fight data it leads to, storing them in the global motif and the game state. SystemLoad runs the
 * steps in order of dependency and stops at the first failure. SystemUnload and SystemReload drop
 * and restore just the sprites and backgrounds, relying on the rest staying loaded between the two
 * calls. SystemFree clears the motif and the loaded system resources, after which only a new
 * SystemLoad can bring them back.
 */
#include "game/screens/system_file.h"

#include "game/hud/fight_file.h"
#include "game/screens/motif.h"
#include "game/screens/motif_groups.h"
#include "game/world/game_vars.h"
#include "lib/anim/anim_set.h"
#include "lib/base/error.h"
#include "lib/base/fatal.h"
#include "lib/base/file.h"
#include "lib/base/log.h"
#include "lib/gfx/sprite_reader.h"
#include "lib/sound/sound_set.h"

Motif motif;

namespace {

// Ties each background's name in the file to its motif member, so that loading, unloading and
// reloading cover the same set.
constexpr struct {
    std::string_view name;
    std::unique_ptr<BG> Motif::*field;
} kBackgrounds[] = {
    {"TitleBG", &Motif::titleBG},
    {"VersusBG", &Motif::versusBG},
    {"SelectBG", &Motif::selectBG},
    {"OptionBG", &Motif::optionBG},
};

std::optional<TxtDef> OpenSystemFile() {
    return TxtOpen(FileJoinPath(game->systemDefDir, game->systemDefName));
}

std::optional<FoundFile> FindInMotif(std::string_view name) {
    return FileFindIn(name, game->systemDefDir);
}

bool LoadSprites(TxtDef& def) {
    const auto name = TxtGetValue(def, "spr");
    if (!name) return ErrFail("Missing spr specification in [Files]");
    const auto file = FindInMotif(*name);
    if (!file) return false;
    game->systemSprites = SprReadFile(file->path);
    if (!game->systemSprites) return ErrFail("Can't load %s", *name);
    // Kept for SystemReload, which reads the sprites again without looking up the file name.
    motif.systemSprPath = file->path;
    return true;
}

bool LoadSounds(TxtDef& def) {
    const auto name = TxtGetValue(def, "snd");
    // Sounds are optional, unlike the sprites: no name is a success, but a named file that can't
    // be loaded is a failure.
    if (!name) return true;
    const auto file = FindInMotif(*name);
    if (!file) return false;
    game->systemSounds = SndSetLoad(file->path);
    if (!game->systemSounds) return ErrFail("Can't load %s", *name);
    return true;
}

bool ReadFileNames(TxtDef& def, std::string& fightFile) {
    const MotifKeys keys(def);
    keys.Read("select", game->selectDefPath);
    keys.Read("logo.storyboard", game->logoStoryboard);
    keys.Read("intro.storyboard", game->introStoryboard);
    // The storyboards may be absent, but a fight file name and a select file path are required.
    return TxtGetText(def, "fight", fightFile) && !game->selectDefPath.empty();
}

bool LoadFonts(TxtDef& def) {
    LogPrintf("  Load system fonts...");
    for (int number = 0; std::shared_ptr<Font> & font : game->systemFonts) {
        // An unnamed slot keeps this built-in font. The number advances regardless: without font1,
        // slot 1 holds the built-in font and font2 still goes to slot 2.
        font = game->font4x6;
        const auto name = TxtGetValue(def, Format("font%i", number++));
        if (!name) continue;
        const auto file = FindInMotif(*name);
        if (!file) return false;
        font = FontLoad(file->path);
        if (!font) return ErrFail("Can't read font %s", *name);
    }
    LogPrintf("OK\n");
    return true;
}

bool LoadAnims(const TxtDef& def) {
    if (!AnimFileHasActions(def)) return true;
    LogPrintf("  Load system anim...");
    game->systemAnims = AnimReadSet(def);
    if (!game->systemAnims) return ErrFail("Error loading anim");
    LogPrintf("OK\n");
    return true;
}

std::unique_ptr<BG> ReadBackground(const TxtDef& def, std::string_view name) {
    // Takes plain pointers to the sprites and animations, so both must be loaded before any
    // background is read.
    return BGRead(def, game->systemDefDir, name, game->systemSprites.get(),
                  game->systemAnims.get());
}

bool LoadBackgrounds(const TxtDef& def) {
    LogPrintf("  Load ");
    for (const auto& [name, field] : kBackgrounds) {
        LogPrintf("%s...", name);
        motif.*field = ReadBackground(def, name);
        if (!(motif.*field)) return ErrFail("Error loading %s", name);
    }
    LogPrintf("OK\n");
    return true;
}

bool LoadFightData(std::string_view name) {
    LogPrintf("  Loading fight data\n");
    const auto file = FindInMotif(name);
    if (!file) return false;
    // Appends, so that the cause reported by the fight loader stays in front of the file name.
    if (!FightDataLoad(file->path)) return ErrAppend("\nError loading fight data: %s", name);
    LogPrintf("  Fight data loaded OK\n");
    return true;
}

}  // namespace

bool SystemLoad() {
    LogPrintf("  Load system file %s...", game->systemDefName);
    auto def = OpenSystemFile();
    if (!def) return ErrFail("Can't open %s%s", game->systemDefDir, game->systemDefName);
    LogPrintf("OK\n");

    if (!TxtFindGroup(*def, "Files")) return ErrFail("Can't access [Files] group");
    std::string fightFile;
    // The order matters: ReadFileNames fills in the name used by the last step, and the
    // backgrounds need the sprites and animations. What was loaded before a failing step stays in
    // place.
    return LoadSprites(*def) && LoadSounds(*def) && ReadFileNames(*def, fightFile) &&
           LoadFonts(*def) && LoadAnims(*def) && MotifReadGroups(*def) && LoadBackgrounds(*def) &&
           LoadFightData(fightFile);
}

void SystemUnload() {
    LogPrintf("Unloading system background data...");
    // The backgrounds go before the sprites they were read with. The animations and the sprite
    // path stay, as SystemReload needs them.
    for (const auto& background : kBackgrounds) (motif.*background.field).reset();
    LogPrintf("sprite data...");
    game->systemSprites.reset();
    LogPrintf("OK\n");
}

void SystemReload() {
    // The sprite pointer stands for the backgrounds too, since SystemUnload drops them together.
    if (game->systemSprites) return;
    constexpr std::string_view kCannotLoad = "Out of memory loading system file %s";

    LogPrintf("Reloading system sprite data...");
    game->systemSprites = SprReadFile(motif.systemSprPath);
    if (!game->systemSprites) FatalExitf(kCannotLoad, motif.systemSprPath);

    LogPrintf("Reloading system background data...");
    const auto def = OpenSystemFile();
    if (!def) FatalExitf(kCannotLoad, game->systemDefName);
    for (const auto& [name, field] : kBackgrounds) {
        motif.*field = ReadBackground(*def, name);
        if (!(motif.*field)) FatalExitf("Error reloading %s", name);
    }
    LogPrintf("OK\n");
}

void SystemFree() {
    // Releases the backgrounds ahead of the sprites, and also forgets the sprite path that
    // SystemReload depends on.
    motif = {};
    game->selectCells.clear();
    game->systemFonts = {};
    game->systemAnims.reset();
    game->systemSounds.reset();
    game->systemSprites.reset();
}
