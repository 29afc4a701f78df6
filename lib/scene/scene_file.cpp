/*
 * Helpers for finding groups by name and reading the sprite file and clear colour they give. A
 * TxtDef carries its selected group, so functions that take it by reference may move the caller's
 * selection, while SceneFindGroups works on a copy.
 */
#include "lib/scene/scene_file.h"

#include "lib/base/error.h"
#include "lib/base/file.h"
#include "lib/base/text.h"
#include "lib/gfx/sprite_reader.h"

// The header must not be empty, as its opening bracket is cut off unchecked. The character after
// the name has to be a space or the closing bracket, so looking for "title" does not match
// [titledef].
bool SceneHeaderIs(std::string_view header, std::string_view name) {
    header.remove_prefix(1);
    return header.size() > name.size() && StrContains(" ]", header[name.size()]) &&
           StrStartsWithNoCase(header, name);
}

std::vector<SceneGroup> SceneFindGroups(TxtDef def, std::string_view name) {
    std::vector<SceneGroup> groups;
    for (auto header = TxtFirstGroup(def); header; header = TxtNextGroup(def)) {
        // Each entry copies def at this point of the walk, so its group can be read later. The
        // result keeps the file's order.
        if (SceneHeaderIs(*header, name)) groups.push_back({*header, def});
    }
    return groups;
}

bool SceneSelectDef(TxtDef& def, std::string_view name) {
    const std::string group = Format("%sdef", name);
    if (!TxtFindGroup(def, group)) return LibErrFail("Can't access group %s", group);
    return true;
}

std::shared_ptr<SpriteSet> SceneReadSprites(TxtDef& def, std::string_view folder) {
    const auto name = TxtGetValue(def, "spr");
    if (!name) return LibErrFail("Error: sff file must be specified");
    const std::string path = FileJoinPath(folder, *name);
    auto sprites = SprReadFile(path);
    if (!sprites) return LibErrFail("Error reading sprite %s", path);
    return sprites;
}

// `color` carries values in and out: 10,20,30 with a key of "40" becomes 40,20,30. Red alone
// decides whether there is a colour, and a red of -1 stays in `color` for the next call.
std::optional<Rgb565> SceneReadColor(TxtDef& def, std::string_view key, RgbTerms& color) {
    TxtScanValue(def, key, "%i,%i,%i", color.red, color.green, color.blue);
    if (color.red == kSceneNoColor.red) return std::nullopt;
    return Rgb565FromBytes(color.red, color.green, color.blue);
}
