#include "lib/base/txt.h"

#include <algorithm>

#include "lib/base/error.h"
#include "lib/base/text.h"

namespace {

// A longer line is read as several, each with its own comment and trimming.
constexpr size_t kLongestLine = 255;
constexpr std::string_view kBlanks = " \t\r";
constexpr char kDosEndOfFile = '\x1A';

std::string_view TrimBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

void AddRawLine(TxtParse& parse, std::string_view raw) {
    const std::string_view text =
        TrimBlanks(raw.substr(0, std::min(raw.find(';'), raw.find('\0'))));
    if (text.starts_with('[') && text.ends_with(']')) {
        parse.headers.push_back(static_cast<int>(parse.lines.size()));
    }
    if (!text.empty()) parse.lines.push_back({text, static_cast<int>(parse.rawLines.size())});
    parse.rawLines.push_back(raw);
}

// The index of the line at which the group before this header ends.
int LineOfHeader(const TxtParse& parse, int header) {
    return header < std::ssize(parse.headers) ? parse.headers[header]
                                              : static_cast<int>(parse.lines.size());
}

TxtDef Parse(std::string source, std::string_view lineEnds) {
    const auto parse = std::make_shared<TxtParse>();
    parse->source = std::move(source);
    for (std::string_view rest = parse->source; !rest.empty();) {
        std::string_view line = rest.substr(0, rest.find_first_of(lineEnds));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        do {
            AddRawLine(*parse, line.substr(0, kLongestLine));
            line.remove_prefix(std::min(kLongestLine, line.size()));
        } while (!line.empty());
    }
    return {.parse = parse, .groupEnd = LineOfHeader(*parse, 0)};
}

std::string_view HeaderText(const TxtDef& def, int group) {
    return def.parse->lines[def.parse->headers[group]].text;
}

std::optional<std::string_view> WalkToGroup(TxtDef& def, int group) {
    if (TxtSelectGroup(def, group)) return HeaderText(def, group);
    def.selectedGroup = static_cast<int>(def.parse->headers.size());
    return std::nullopt;
}

bool IsKeyLine(std::string_view line, std::string_view key) {
    return line.size() > key.size() && StrContains(" \t\r=", line[key.size()]) &&
           StrStartsWithNoCase(line, key);
}

std::string_view ValueOf(std::string_view line) {
    const size_t equals = line.find('=');
    return TrimBlanks(line.substr(equals == std::string_view::npos ? line.size() : equals + 1));
}

std::optional<std::string_view> FindValueFrom(TxtDef& def, int start, std::string_view key) {
    for (int index = start; index < def.groupEnd; ++index) {
        const std::string_view line = def.parse->lines[index].text;
        if (!IsKeyLine(line, key)) continue;
        def.cursor = index + 1;
        return ValueOf(line);
    }
    return std::nullopt;
}

template <class T, class Convert>
bool GetConverted(TxtDef& def, std::string_view key, T& out, Convert convert) {
    const auto value = TxtGetValue(def, key);
    if (value) out = convert(*value);
    return value.has_value();
}

}  // namespace

std::optional<TxtDef> TxtOpen(std::string_view path) {
    auto stream = StreamOpenFile(path);
    if (!stream) return std::nullopt;
    return TxtOpenStream(*stream);
}

// A loose file is read as DOS text. In memory, a carriage return alone ends a line too.
TxtDef TxtOpenStream(Stream& stream) {
    const std::vector<uint8_t> bytes = StreamReadRest(stream);
    if (!stream.file) return TxtOpenText({bytes.begin(), bytes.end()});
    return Parse({bytes.begin(), std::ranges::find(bytes, kDosEndOfFile)}, "\n");
}

TxtDef TxtOpenText(std::string text) { return Parse(std::move(text), "\r\n"); }

bool TxtFindGroup(TxtDef& def, std::string_view name) {
    const std::string header = Format("[%s]", name);
    for (int group = 0; group < std::ssize(def.parse->headers); ++group) {
        if (StrStartsWithNoCase(HeaderText(def, group), header)) return TxtSelectGroup(def, group);
    }
    return false;
}

bool TxtSelectGroup(TxtDef& def, int index) {
    if (index < 0 || index >= std::ssize(def.parse->headers)) return false;
    def.selectedGroup = index;
    def.groupStart = def.parse->headers[index] + 1;
    def.groupEnd = LineOfHeader(*def.parse, index + 1);
    TxtRewindGroup(def);
    return true;
}

std::optional<std::string_view> TxtFirstGroup(TxtDef& def) { return WalkToGroup(def, 0); }

std::optional<std::string_view> TxtNextGroup(TxtDef& def) {
    return WalkToGroup(def, def.selectedGroup + 1);
}

int TxtCountGroups(const TxtDef& def, std::string_view prefix) {
    return static_cast<int>(std::ranges::count_if(def.parse->headers, [&](int line) {
        return StrStartsWithNoCase(def.parse->lines[line].text.substr(1), prefix);
    }));
}

void TxtRewindGroup(TxtDef& def) { def.cursor = def.groupStart; }

std::optional<std::string_view> TxtFirstLine(TxtDef& def) {
    TxtRewindGroup(def);
    return TxtNextLine(def);
}

std::optional<std::string_view> TxtNextLine(TxtDef& def) {
    if (def.cursor >= def.groupEnd) return std::nullopt;
    return def.parse->lines[def.cursor++].text;
}

std::optional<std::string_view> TxtGetValue(TxtDef& def, std::string_view key) {
    if (txtKeyListener) txtKeyListener(def, key);
    return FindValueFrom(def, def.groupStart, key);
}

std::optional<std::string_view> TxtGetNextValue(TxtDef& def, std::string_view key) {
    return FindValueFrom(def, def.cursor, key);
}

std::vector<TxtNumberedValue> TxtGetNumberedValues(const TxtDef& def, std::string_view stem) {
    std::vector<TxtNumberedValue> values;
    for (int index = def.groupStart; index < def.groupEnd; ++index) {
        const std::string_view line = def.parse->lines[index].text;
        if (!StrStartsWithNoCase(line, stem)) continue;
        const int number = StrToInt(line.substr(stem.size()));
        if (number > 0 && IsKeyLine(line.substr(stem.size()), std::to_string(number))) {
            values.push_back({number, ValueOf(line)});
        }
    }
    std::ranges::stable_sort(values, {}, &TxtNumberedValue::number);
    return values;
}

bool TxtGetInt(TxtDef& def, std::string_view key, int& out) {
    return GetConverted(def, key, out, StrToInt);
}

bool TxtGetFloat(TxtDef& def, std::string_view key, float& out) {
    return GetConverted(def, key, out, StrToFloat);
}

bool TxtGetFlag(TxtDef& def, std::string_view key, bool& out) {
    return GetConverted(def, key, out, [](std::string_view value) { return StrToInt(value) != 0; });
}

bool TxtGetText(TxtDef& def, std::string_view key, std::string& out) {
    return GetConverted(def, key, out, [](std::string_view value) { return value; });
}

bool TxtGetQuoted(TxtDef& def, std::string_view key, std::string& out, size_t longest,
                  std::string_view context) {
    const auto value = TxtGetValue(def, key);
    if (!value) {
        return context.empty() ? ErrFail("Cannot find parameter: %s", key) : ErrFail("%s", context);
    }
    if (value->size() < 2 || !value->starts_with('"') || !value->ends_with('"')) {
        return context.empty() ? ErrFail("String value for %s must be in quotes", key)
                               : ErrFail("String must be in quotes\n%s", context);
    }
    out = value->substr(1, std::min(value->size() - 2, longest));
    return true;
}
