// The files of one character, whether they lie in a folder or are packed in a zip archive.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "lib/base/numeric.h"
#include "lib/base/txt.h"
#include "lib/gfx/color.h"

struct SndSet;
struct SpriteSet;

// A packed character's "folder" is the path of its archive.
inline bool CharIsPacked(std::string_view folder) { return FileGetKind(folder) == FileKind::Zip; }

// The first word of a key's value, which is how a definition names its files; empty without one.
std::string CharFileName(TxtDef& def, std::string_view key);

// "pal1" for palette 0.
std::string CharPaletteKey(int palette);

// None of the readers writes the error text.
class CharFiles {
public:
    explicit CharFiles(std::string_view folder);

    const std::string& Folder() const { return folder_; }
    bool IsPacked() const { return CharIsPacked(folder_); }
    bool ArchiveIsOpen() const { return archive_.has_value(); }
    bool HasEntry(std::string_view name);  // never in a folder

    // An entry that the archive lacks is an empty text; only a damaged one fails.
    std::optional<TxtDef> ReadText(std::string_view name);
    std::optional<TxtDef> ReadDefinition(std::string_view name);  // must be there
    std::optional<PalColors> ReadPalette(std::string_view name);
    std::shared_ptr<SndSet> ReadSounds(std::string_view name);
    std::shared_ptr<SpriteSet> ReadSprites(std::string_view name);

    // A few sprites of the archive that the definition names, without loading the character.
    std::shared_ptr<SpriteSet> ReadSomeSprites(TxtDef def, std::span<const GroupItem> wanted);

private:
    // Moves the archive's stream to that entry.
    bool Unpack(std::string_view name);
    std::string PathOf(std::string_view name) const { return FileJoinPath(folder_, name); }

    std::string folder_;
    std::optional<Stream> archive_;
};
