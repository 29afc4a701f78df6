/*
 * Parses one character line of the select file into a CharEntry. SelectParseLine splits the line
 * at its commas: the first piece becomes folder and definition name, the second the stage, and the
 * rest flag=value pairs. The pieces are views into the caller's text, which must outlive them.
 */
#include "game/roster/select_line.h"

#include <algorithm>

#include "game/roster/char_files.h"
#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

constexpr int kStageIncluded = 3;
constexpr int kOrderGroups = 10;
constexpr std::string_view kDefExtension = ".def";

void LocateCharacter(std::string_view name, CharEntry& entry) {
    auto [folder, file] = FileSplitPath(name);
    // A bare name doubles as its folder: "abc" becomes folder "chars/abc/" and, further down,
    // definition "abc.def".
    if (folder.empty()) folder = file + "/";
    if (!FileIsAbsolute(name)) folder.insert(0, "chars/");

    if (CharIsPacked(file)) {
        // Without its final slash the folder no longer ends like a directory. The last four
        // characters of the file name give way to ".def", so a packed name must be at least that
        // long.
        folder.pop_back();
        file.replace(file.size() - kDefExtension.size(), kDefExtension.size(), kDefExtension);
    } else if (file.size() <= kDefExtension.size() || !StrEndsWithNoCase(file, kDefExtension)) {
        file += kDefExtension;
    }
    entry.folder = folder;
    entry.defName = file;
}

void ReadStage(std::string_view field, CharEntry& entry) {
    entry.stageFile = StrTakeWord(field).value_or("");
    // A line naming "random" leaves includeStage as it was. The flags are read later, so an
    // includestage flag overrides what is set here.
    if (!StrEqualNoCase(entry.stageFile, "random")) entry.includeStage = kStageIncluded;
}

bool ReadFlag(std::string_view field, std::string_view line, CharEntry& entry) {
    const size_t equals = field.find('=');
    const std::string key = StrLower(StrTrim(field.substr(0, equals)));
    if (equals == std::string_view::npos) {
        return ErrFail("\n[Characters]: On line: %s\n-- Param %s missing '='", line, key);
    }

    const std::string_view value = StrTrim(field.substr(equals + 1));
    if (key == "includestage") {
        entry.includeStage = StrToInt(value) != 0 ? kStageIncluded : 0;
    } else if (key == "music") {
        entry.music = StrLower(value);
    } else if (key == "order") {
        // Stored counting from 0: order=1 gives 0, order=10 and anything above give 9, and order=0
        // or less gives -1.
        entry.order = std::clamp(StrToInt(value), 0, kOrderGroups) - 1;
    } else {
        return ErrFail("\n[Characters]: On line: %s\n-- Unknown flag: %s", line, key);
    }
    return true;
}

}  // namespace

std::optional<SelectLine> SelectParseLine(std::string_view text) {
    const std::vector<std::string_view> fields = SelectSplitList(text);
    SelectLine line{.isRandom = StrEqualNoCase(fields[0], "randomselect")};
    // Runs for a random line too, as do the flag checks below, so a bad flag makes that line fail
    // as well.
    LocateCharacter(fields[0], line.entry);
    if (fields.size() > 1) ReadStage(fields[1], line.entry);
    for (size_t i = 2; i < fields.size(); ++i) {
        if (!fields[i].empty() && !ReadFlag(fields[i], text, line.entry)) return std::nullopt;
    }
    return line;
}

std::vector<std::string_view> SelectSplitList(std::string_view text) {
    std::vector<std::string_view> pieces;
    do {
        // Without another comma the piece runs to the end of the text. "a,,b" gives "a", "" and
        // "b", and an empty text gives one empty piece.
        const size_t length = std::min(text.find(','), text.size());
        pieces.push_back(StrTrim(text.substr(0, length)));
        text.remove_prefix(length);
    } while (StrTakeChar(text, ','));
    return pieces;
}
