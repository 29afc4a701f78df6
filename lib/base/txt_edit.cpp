#include "lib/base/txt_edit.h"

#include <algorithm>

std::optional<TxtEditable> TxtOpenEditable(std::string_view path) {
    const auto def = TxtOpen(path);
    if (!def) return std::nullopt;
    return TxtEditable{*def, {def->parse->rawLines.begin(), def->parse->rawLines.end()}};
}

bool TxtSetValue(TxtEditable& def, std::string_view key, std::string_view value) {
    TxtDef search = def;
    if (!TxtGetValue(search, key)) return false;
    std::string& line = def.rawLines[def.parse->lines[search.cursor - 1].rawIndex];

    const size_t equals = line.find('=');
    const size_t comment = line.find(';');
    if (equals >= comment) return false;

    std::string edited = line.substr(0, line.find_first_not_of(" \t\r", equals + 1));
    edited += value;
    if (comment != std::string::npos) {
        edited.resize(std::max(edited.size(), comment), ' ');
        edited += line.substr(comment);
    }
    line = edited;
    return true;
}

bool TxtSave(const TxtEditable& def, std::string_view path) {
    const TxtParse& parse = *def.parse;
    const bool dosFile = parse.source.find("\r\n") != std::string::npos;
    std::string contents;
    for (size_t i = 0; i < def.rawLines.size(); ++i) {
        const std::string_view asRead = parse.rawLines[i];
        const bool endedInLineFeed = *(asRead.data() + asRead.size()) == '\n';
        contents.append(def.rawLines[i]).append(dosFile && !endedInLineFeed ? "\r\n" : "\n");
    }
    return FileReplace(path, contents);
}
