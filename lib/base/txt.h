// The one syntax of all the engine's text files: "key = value" lines and free lines, grouped under
// "[headers]", with ';' comments. Names are matched in any case. There are no syntax errors.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "lib/base/stream.h"

struct TxtParse {
    struct Line {
        std::string_view text;  // trimmed, without its comment, never empty
        int rawIndex = 0;
    };

    std::string source;  // what the views point into
    std::vector<std::string_view> rawLines;
    std::vector<Line> lines;
    std::vector<int> headers;  // indexes into `lines`
};

// A selection and a cursor on a parsed file. A copy shares the text and selects on its own. The
// views that the functions below return stay valid as long as any copy lives.
struct TxtDef {
    std::shared_ptr<const TxtParse> parse;
    int selectedGroup = 0;
    int groupStart = 0;  // before any selection, the lines above the first header
    int groupEnd = 0;
    int cursor = 0;
};

// Leaves the error texts alone when the file does not open.
std::optional<TxtDef> TxtOpen(std::string_view path);
TxtDef TxtOpenStream(Stream& stream);
TxtDef TxtOpenText(std::string text);

// Selects the first group of that name; when there is none the selection stays.
bool TxtFindGroup(TxtDef& def, std::string_view name);
bool TxtSelectGroup(TxtDef& def, int index);

// Each selects a group and returns its header line, brackets included.
std::optional<std::string_view> TxtFirstGroup(TxtDef& def);
std::optional<std::string_view> TxtNextGroup(TxtDef& def);

int TxtCountGroups(const TxtDef& def, std::string_view prefix);
void TxtRewindGroup(TxtDef& def);

std::optional<std::string_view> TxtFirstLine(TxtDef& def);
std::optional<std::string_view> TxtNextLine(TxtDef& def);

// The value of the key's first line in the selected group, or of its next one after the cursor.
// A hit moves the cursor past that line.
std::optional<std::string_view> TxtGetValue(TxtDef& def, std::string_view key);
std::optional<std::string_view> TxtGetNextValue(TxtDef& def, std::string_view key);

// The values of `stem`1, `stem`2 and so on, by number and then in the order of their lines. One
// pass finds them all, however many there are.
struct TxtNumberedValue {
    int number = 0;
    std::string_view value;
};
std::vector<TxtNumberedValue> TxtGetNumberedValues(const TxtDef& def, std::string_view stem);

// When set, hears of every TxtGetValue. This is how the fuzzer learns which keys a group may have.
inline void (*txtKeyListener)(const TxtDef& def, std::string_view key) = nullptr;

// Each leaves `out` alone and returns false when the key is absent.
bool TxtGetInt(TxtDef& def, std::string_view key, int& out);
bool TxtGetFloat(TxtDef& def, std::string_view key, float& out);
bool TxtGetFlag(TxtDef& def, std::string_view key, bool& out);
bool TxtGetText(TxtDef& def, std::string_view key, std::string& out);

// A value in double quotes, cut to the given length. Failure sets the error text, in the words of
// `context` when there is one.
bool TxtGetQuoted(TxtDef& def, std::string_view key, std::string& out, size_t longest,
                  std::string_view context = {});

using TxtScanTarget = std::variant<int*, float*, char*, std::string*>;
int TxtScanTargets(std::string_view text, std::string_view format,
                   std::initializer_list<TxtScanTarget> targets);

// Reads values by a format of %i or %d (int), %f (float), %c (char), %s (a word, into a string),
// commas and white space, and returns how many it stored. A comma must follow its value at once:
// "3 ,4" is one value.
template <class... Targets>
int TxtScanf(std::string_view text, std::string_view format, Targets&... targets) {
    return TxtScanTargets(text, format, {&targets...});
}

template <class... Targets>
int TxtScanValue(TxtDef& def, std::string_view key, std::string_view format, Targets&... targets) {
    return TxtScanf(TxtGetValue(def, key).value_or(""), format, targets...);
}
