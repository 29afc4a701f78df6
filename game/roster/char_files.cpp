/*
 * Hides from the loader whether a character lies in a folder or a zip. Each reader picks one of
 * two routes: a path joined to the folder, or Unpack followed by a read from the archive's stream.
 * That one stream serves all entries, so a reader must call Unpack for its own entry right before
 * it reads.
 */
#include "game/roster/char_files.h"

#include "lib/base/format.h"
#include "lib/gfx/palette.h"
#include "lib/gfx/sprite_reader.h"
#include "lib/sound/sound_set.h"

std::string CharFileName(TxtDef& def, std::string_view key) {
    std::string name;
    TxtScanValue(def, key, "%s", name);
    return name;
}

std::string CharPaletteKey(int palette) { return Format("pal%i", palette + 1); }

// If the archive can't be opened, archive_ stays empty and the object can still be used: HasEntry
// is false and the readers return an empty result, because Unpack checks archive_ first.
CharFiles::CharFiles(std::string_view folder) : folder_(folder) {
    if (IsPacked()) archive_ = StreamOpenZip(folder, "");
}

bool CharFiles::HasEntry(std::string_view name) {
    return archive_ && StreamZipHasEntry(*archive_, name);
}

// The HasEntry test separates the two cases: a missing entry stops here as empty text, so a null
// result for an open archive means that unpacking failed.
std::optional<TxtDef> CharFiles::ReadText(std::string_view name) {
    if (archive_ && !HasEntry(name)) return TxtOpenText("");
    return ReadDefinition(name);
}

std::optional<TxtDef> CharFiles::ReadDefinition(std::string_view name) {
    if (!IsPacked()) return TxtOpen(PathOf(name));
    return Unpack(name) ? std::optional(TxtOpenStream(*archive_)) : std::nullopt;
}

std::optional<PalColors> CharFiles::ReadPalette(std::string_view name) {
    if (!IsPacked()) return PalReadActFile(PathOf(name));
    return Unpack(name) ? PalReadActStream(*archive_) : std::nullopt;
}

std::shared_ptr<SndSet> CharFiles::ReadSounds(std::string_view name) {
    if (!IsPacked()) return SndSetLoad(PathOf(name));
    return Unpack(name) ? SndReadArchive(*archive_) : nullptr;
}

std::shared_ptr<SpriteSet> CharFiles::ReadSprites(std::string_view name) {
    if (!IsPacked()) return SprReadFile(PathOf(name));
    return Unpack(name) ? SprReadStream(*archive_) : nullptr;
}

std::shared_ptr<SpriteSet> CharFiles::ReadSomeSprites(TxtDef def,
                                                      std::span<const GroupItem> wanted) {
    if (!TxtFindGroup(def, "Files")) return nullptr;
    const std::string name = CharFileName(def, "sprite");
    if (!IsPacked()) return SprReadSubsetFile(PathOf(name), wanted);
    return Unpack(name) ? SprReadSubsetStream(*archive_, wanted) : nullptr;
}

bool CharFiles::Unpack(std::string_view name) {
    return archive_ && StreamZipLoadEntry(*archive_, name);
}
