#include "lib/gfx/blend.h"

#include "lib/base/text.h"

TransKind GfxParseTrans(std::string_view name, int& alphaSrc, int& alphaDst) {
    if (StrEqualNoCase(name, "add1")) {
        alphaSrc = kAlphaFull;
        alphaDst = kAlphaFull / 2;
        return TransKind::AddAlpha;
    }
    if (StrEqualNoCase(name, "none")) return TransKind::None;
    if (StrEqualNoCase(name, "add")) return TransKind::Add;
    if (StrEqualNoCase(name, "addalpha")) return TransKind::AddAlpha;
    if (StrEqualNoCase(name, "sub")) return TransKind::Sub;
    if (StrEqualNoCase(name, "default") || name.empty()) return TransKind::Default;
    return TransKind::Invalid;
}
