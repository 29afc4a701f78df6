/*
 * Turns the text lines of a box block into a shared list, and tests two lists for contact. Parsing
 * puts each box's corners in order before scaling, and the overlap test relies on the lesser edge
 * coming first. Mirroring happens at the test, so the stored boxes never change.
 */
#include "lib/anim/clsn.h"

#include <algorithm>
#include <optional>

#include "lib/base/text.h"
#include "lib/base/txt.h"

namespace {

// Empty when the mark does not occur.
std::string_view After(std::string_view text, char mark, size_t from = 0) {
    const size_t at = text.find(mark, from);
    return at == std::string_view::npos ? std::string_view() : text.substr(at + 1);
}

int Scaled(int value, float scale) { return FloatToInt(static_cast<float>(value) * scale); }

std::optional<ClsnBox> ParseBox(std::string_view line, Vec2f scale) {
    if (!StrStartsWithNoCase(line, "clsn")) return std::nullopt;
    std::string_view rest = After(line, '=', kClsnKeywordLength);
    // Each number starts at the next digit or minus sign, and the rest is cut at the comma after
    // it. The fourth needs no comma; an earlier one without it leaves nothing to search, and the
    // line fails.
    ClsnBox box;
    for (int* number : {&box.x1, &box.y1, &box.x2, &box.y2}) {
        const size_t start = rest.find_first_of("-0123456789");
        if (start == std::string_view::npos) return std::nullopt;
        *number = StrToInt(rest.substr(start));
        rest = After(rest, ',', start);
    }
    // Corners may come in either order: 20, -80, -10, 0 becomes x from -10 to 20.
    if (box.x2 < box.x1) std::swap(box.x1, box.x2);
    if (box.y2 < box.y1) std::swap(box.y1, box.y2);
    if (scale == Vec2f{1, 1}) return box;
    return ClsnBox{Scaled(box.x1, scale.x), Scaled(box.y1, scale.y), Scaled(box.x2, scale.x),
                   Scaled(box.y2, scale.y)};
}

ClsnBox Placed(ClsnBox box, Vec2i at, bool mirror) {
    // Negating swaps which edge is the lesser, so the two trade places: -10 to 30 becomes -30 to
    // 10.
    if (mirror) box = {-box.x2, box.y1, -box.x1, box.y2};
    return {at.x + box.x1, at.y + box.y1, at.x + box.x2, at.y + box.y2};
}

bool Touch(const ClsnBox& a, const ClsnBox& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

}  // namespace

std::shared_ptr<const ClsnList> ClsnListParse(std::string_view header, TxtDef& def, Vec2f scale) {
    const std::string_view countText = StrTrimLeft(After(header, ':', kClsnKeywordLength));
    const int count = StrToInt(countText);
    if (count <= 0 || !CharIsDigit(countText.front())) return nullptr;

    auto list = std::make_shared<ClsnList>();
    // When the text ends early, the empty line fails to parse, so too large a count gives null and
    // not a short list.
    while (std::ssize(*list) < count) {
        const auto box = ParseBox(TxtNextLine(def).value_or(""), scale);
        if (!box) return nullptr;
        list->push_back(*box);
    }
    return list;
}

bool ClsnOverlap(ClsnBoxes a, ClsnBoxes b, Vec2i offset, bool mirrorA, bool mirrorB) {
    for (const ClsnBox& boxA : a) {
        const ClsnBox placedA = Placed(boxA, {}, mirrorA);
        for (const ClsnBox& boxB : b) {
            if (Touch(placedA, Placed(boxB, offset, mirrorB))) return true;
        }
    }
    return false;
}
