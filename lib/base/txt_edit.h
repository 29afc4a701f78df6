// Changing values in a definition file while keeping everything else its owner wrote there.
#pragma once

#include "lib/base/format.h"
#include "lib/base/txt.h"

// Look-ups keep answering with what the file held when it was opened.
struct TxtEditable : TxtDef {
    std::vector<std::string> rawLines;
};

std::optional<TxtEditable> TxtOpenEditable(std::string_view path);

// Replaces the value on the key's first line in the selected group; a comment keeps its column if
// it can. False when the group has no such line or the line has no '='.
bool TxtSetValue(TxtEditable& def, std::string_view key, std::string_view value);

template <class... Values>
bool TxtSetValuef(TxtEditable& def, std::string_view key, std::string_view format,
                  const Values&... values) {
    return TxtSetValue(def, key, Format(format, values...));
}

// Each line keeps its kind of line end. On failure the old file stays as it was.
bool TxtSave(const TxtEditable& def, std::string_view path);
