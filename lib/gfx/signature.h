// The first sixteen bytes of sprite archives and fonts: a name, a NUL and a version.
#pragma once

#include <string_view>

#include "lib/base/stream.h"

inline bool GfxReadSignature(Stream& stream, std::string_view name, int version) {
    char found[12] = {};
    StreamRead(stream, found, sizeof found);
    return std::string_view(found, sizeof found - 1) == name && found[sizeof found - 1] == '\0' &&
           StreamReadLE32(stream) == version;
}
