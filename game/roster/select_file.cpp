/*
 * Turns an opened select file into the match limits, the character list, the stage list and the
 * contents of the select cells. SelectRead drives it: the Characters lines are parsed one by one,
 * and a character whose definition opens is put in a cell and appended to the character list.
 * Stages come last, because they are gathered from the characters just listed before the
 * ExtraStages lines are added. Results go straight into the shared game object, so a failure
 * leaves there what was read up to that point.
 */
#include "game/roster/select_file.h"

#include <algorithm>

#include "game/roster/char_files.h"
#include "game/roster/select_line.h"
#include "game/world/game_vars.h"
#include "lib/base/log.h"
#include "lib/base/text.h"

namespace {

constexpr size_t kMostCharacters = 65280;
constexpr size_t kLongestStageName = 79;
constexpr GroupItem kPortraits[] = {kSmallPortrait, kLargePortrait};

// Positions the list does not reach stay 0: "6,1,1" gives 6, 1, 1 and seven zeros. Values after
// the tenth are ignored.
std::array<int, 10> ReadMatchLimits(TxtDef& file, std::string_view key) {
    std::array<int, 10> limits{};
    const auto values = SelectSplitList(TxtGetValue(file, key).value_or(""));
    for (size_t i = 0; i < std::min(values.size(), limits.size()); ++i) {
        limits[i] = StrToInt(values[i]);
    }
    return limits;
}

void NotePalettes(CharEntry& entry, TxtDef def) {
    if (!TxtFindGroup(def, "Files")) return;
    for (int i = 0; i < kCharPaletteCount; ++i) {
        // Bit i stands for palette i, so files for palettes 0, 1 and 3 give binary 1011, which is
        // 11.
        if (!CharFileName(def, CharPaletteKey(i)).empty()) entry.palsPresent |= 1U << i;
    }
    entry.palsFree = entry.palsPresent;
}

// A character whose definition does not open only leaves its cell empty.
bool AddCharacter(CharEntry entry, int cellIndex) {
    CharFiles files(entry.folder);
    const auto def = files.ReadDefinition(entry.defName);
    if (!def) {
        if (files.ArchiveIsOpen()) LogPrintf("\n******Error reading from MFstream******\n");
        return true;
    }
    if (!CharEntryReadInfo(entry, *def)) return ErrAppend("\nError reading %s", entry.defName);
    CharEntryReadStoryboards(entry, *def);
    NotePalettes(entry, *def);
    entry.cellIndex = cellIndex;

    // The list's size before the push below is the index the entry is about to get, so the cell
    // must be filled first. The entry's strings also have to be used here, before the move empties
    // them.
    game->selectCells[cellIndex] = {.charIndex = static_cast<int>(game->charList.size()),
                                    .displayName = entry.displayName,
                                    .defName = entry.defName,
                                    .folder = entry.folder,
                                    .portraits = files.ReadSomeSprites(*def, kPortraits)};
    game->charList.push_back(std::move(entry));
    return true;
}

bool ReadCharacters(TxtDef& file) {
    if (!TxtFindGroup(file, "Characters")) return ErrFail("Could not locate Characters group.");
    int cell = 0;
    // The cell number also advances for random lines and for characters that did not open, so a
    // line's position in the group decides its place in the grid.
    for (auto text = TxtFirstLine(file); text; text = TxtNextLine(file), ++cell) {
        // Having more lines than cells is no error; reading just stops.
        if (cell == std::ssize(game->selectCells) || game->charList.size() == kMostCharacters) {
            break;
        }
        auto line = SelectParseLine(*text);
        if (!line) return false;
        if (line->isRandom) {
            game->selectCells[cell].charIndex = kRandomCell;
        } else if (!AddCharacter(std::move(line->entry), cell)) {
            return false;
        }
    }
    return true;
}

// Empties the path of a stage that does not open.
bool ListStage(std::string& path, int includeStage) {
    const auto isIt = [&](const StageEntry& stage) { return stage.file == path; };
    // A stage that is already listed keeps its first record, with the includeStage given there.
    // The paths must match exactly to count as the same stage.
    if (std::ranges::any_of(game->stageList, isIt)) return true;
    auto def = TxtOpen(path);
    if (!def) {
        path.clear();
        return true;
    }

    // The path, cut to 79 characters, serves as the name of a stage whose Info group gives none.
    std::string name = path.substr(0, kLongestStageName);
    const bool named = TxtFindGroup(*def, "Info") && TxtGetValue(*def, "name");
    if (named && !TxtGetQuoted(*def, "name", name, kLongestStageName)) {
        return ErrAppend("\nError getting stage name for %s", path);
    }
    game->stageList.push_back({path, name, includeStage});
    return true;
}

bool ReadStages(TxtDef& file) {
    // Taken by reference, so that a path cleared by ListStage is cleared in the character list as
    // well.
    for (CharEntry& entry : game->charList) {
        if (entry.includeStage != 0 && !ListStage(entry.stageFile, entry.includeStage)) {
            return false;
        }
    }
    if (!TxtFindGroup(file, "ExtraStages")) return true;
    for (auto line = TxtFirstLine(file); line; line = TxtNextLine(file)) {
        std::string path(*line);
        if (!ListStage(path, 0)) return false;
    }
    return true;
}

}  // namespace

std::optional<TxtDef> SelectOpen(std::string_view name) {
    const auto found = FileFind(name);
    // A name that is not found and a file that does not open end in the same error.
    auto file = found ? TxtOpen(found->path) : std::nullopt;
    if (!file) return ErrFail("Couldn't find file for selection screen: %s\n", name);
    return file;
}

bool SelectRead(TxtDef file) {
    std::ranges::fill(game->selectCells, SelectCell{});
    if (!TxtFindGroup(file, "Options")) return ErrFail("Could not locate Options group.");
    game->arcadeMaxMatches = ReadMatchLimits(file, "arcade.maxmatches");
    game->teamMaxMatches = ReadMatchLimits(file, "team.maxmatches");
    return ReadCharacters(file) && ReadStages(file);
}

bool CharEntryReadInfo(CharEntry& entry, TxtDef def) {
    if (!TxtFindGroup(def, "Info")) return true;
    auto& [first, second, third, fourth] = entry.palDefaults;
    TxtScanValue(def, "pal.defaults", "%i,%i,%i,%i", first, second, third, fourth);
    // The display name is preferred to the plain name. If it is present but cannot be read, that
    // is a failure, and the plain name is not tried.
    for (const std::string_view key : {"displayname", "name"}) {
        if (TxtGetValue(def, key)) return TxtGetQuoted(def, key, entry.displayName, kLongestName);
    }
    return true;
}

void CharEntryReadStoryboards(CharEntry& entry, TxtDef def) {
    if (!TxtFindGroup(def, "Arcade")) return;
    entry.introStoryboard = CharFileName(def, "intro.storyboard");
    entry.endingStoryboard = CharFileName(def, "ending.storyboard");
}
