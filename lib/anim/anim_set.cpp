/*
 * Reads animation sets from text definitions. AnimReadSet walks the groups and gives each action
 * to an ActionReader, which goes through the lines twice, first to count the elements and then to
 * build them. Lines for boxes and the loop start stand before the element they concern, so the
 * reader gathers them in a pending element that the element's own line completes. One faulty
 * action fails the whole set.
 */
#include "lib/anim/anim_set.h"

#include <algorithm>
#include <optional>

#include "lib/base/error.h"
#include "lib/base/text.h"
#include "lib/base/txt.h"

namespace {

// Its length is also where the number begins: cut from "[begin action 200]" it leaves "200]" for
// StrToInt.
constexpr std::string_view kActionHeader = "[begin action ";
// Sprite group and item, x, y and time. Flip and blend may be left out.
constexpr int kRequiredFields = 5;

std::string_view FromFirstOf(std::string_view text, std::string_view characters) {
    // Without a match find_first_of gives npos, which the minimum turns into an empty result.
    return text.substr(std::min(text.find_first_of(characters), text.size()));
}

// Takes the text up to the next comma off the front of `line`.
std::string_view TakeField(std::string_view& line) {
    const std::string_view field = line.substr(0, line.find(','));
    // The last field has no comma after it, hence the minimum. Once the line is used up, each
    // further call gives an empty field, which ParseFlip and ParseBlend take as nothing set.
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    return field;
}

// Takes a letter and the digits after it, as in "S128". Without digits the factor stays.
void TakeFactor(std::string_view& text, int& factor) {
    text.remove_prefix(1);
    if (CharIsDigit(StrFirstLetter(text))) factor = StrTakeInt(text).value_or(factor);
}

FlipFlags ParseFlip(std::string_view field) {
    return SprMakeFlip(!FromFirstOf(field, "Hh").empty(), !FromFirstOf(field, "Vv").empty());
}

// "S" subtracts and "A" adds; "A1" and "AS<source>D<destination>" add with alpha factors.
void ParseBlend(std::string_view field, AnimElem& elem) {
    field = FromFirstOf(field, "AaSs");
    if (field.empty()) return;
    elem.trans = StrFirstLetter(field) == 's' ? TransKind::Sub : TransKind::Add;
    if (elem.trans == TransKind::Sub) return;

    field.remove_prefix(1);
    if (field.starts_with('1')) {
        elem.trans = TransKind::AddAlpha;
        elem.alphaDst = kAlphaFull / 2;
    } else if (StrFirstLetter(field) == 's') {
        elem.trans = TransKind::AddAlpha;
        // "AS128D64" sets the source to 128, leaves "D64" and then sets the destination to 64.
        // Without the D part the destination keeps its default.
        TakeFactor(field, elem.alphaSrc);
        field = StrTrimLeft(field);
        if (StrFirstLetter(field) == 'd') TakeFactor(field, elem.alphaDst);
    }
}

// The line from its first number on, when it describes an element.
std::optional<std::string_view> ElemFields(std::string_view line) {
    // The line must not be empty, since front() reads its first character.
    if (line.front() == '-') return line;
    // Without its l, "loopstart" begins with an o, fails the digit test and so is not taken for an
    // element.
    if (StrFirstLetter(line) == 'l') line.remove_prefix(1);
    if (CharIsDigit(StrFirstLetter(line))) return line;
    return std::nullopt;
}

// Builds one action from the lines of the selected group.
class ActionReader {
public:
    ActionReader(TxtDef& def, std::string_view header, Vec2f clsnScale)
        : def_(def), header_(header), clsnScale_(clsnScale) {}

    std::optional<AnimAction> Read() {
        action_.number = StrToInt(header_.substr(kActionHeader.size()));

        // Whatever follows the last element is never read, so it cannot be an error.
        const size_t count = CountElements();
        action_.elements.reserve(count);
        while (action_.elements.size() < count) {
            const auto line = TxtNextLine(def_);
            if (!line) return Fail("Error reading line in %s elem %i");
            if (!ReadLine(*line)) return std::nullopt;
        }
        // The action is moved out, so a reader is good for one Read.
        return std::move(action_);
    }

private:
    size_t CountElements() {
        size_t count = 0;
        while (const auto line = TxtNextLine(def_)) count += ElemFields(*line).has_value();
        // Counting has used up the lines of the group, which the second pass needs again.
        TxtRewindGroup(def_);
        return count;
    }

    int ElemNumber() const { return static_cast<int>(action_.elements.size()) + 1; }
    Failure Fail(std::string_view format) const {
        return LibErrFail(format, header_, ElemNumber());
    }

    bool ReadLine(std::string_view line) {
        if (const auto fields = ElemFields(line)) return ReadElem(*fields);
        // The loop begins with the coming element: after elements of 5 and 7 ticks, at 12.
        if (StrStartsWithNoCase(line, "loopstart")) action_.loopStartTime = next_.start;
        if (StrStartsWithNoCase(line, "clsn1") && !ReadBoxes(line, &AnimElem::clsn1)) {
            return Fail("Error in clsn1 in %s elem %i");
        }
        if (StrStartsWithNoCase(line, "clsn2") && !ReadBoxes(line, &AnimElem::clsn2)) {
            return Fail("Error in clsn2 in %s elem %i");
        }
        return true;
    }

    bool ReadBoxes(std::string_view line, std::shared_ptr<const ClsnList> AnimElem::*list) {
        next_.*list = ClsnListParse(line, def_, clsnScale_);
        // A d after the keyword makes the boxes the default for later elements too. Otherwise they
        // serve the coming element alone.
        if (StrFirstLetter(line.substr(kClsnKeywordLength)) == 'd') defaults_.*list = next_.*list;
        return next_.*list != nullptr;
    }

    bool ReadElem(std::string_view line) {
        const int fieldCount = static_cast<int>(std::ranges::count(line, ',')) + 1;
        if (fieldCount < kRequiredFields) {
            return LibErrFail("Too few arguments on element %i of %s:\n%s (%i)", ElemNumber(),
                              header_, line, fieldCount);
        }
        // Starts as a copy of the pending element, which brings its start time and boxes; the
        // fields of the line fill in the rest.
        AnimElem& elem = action_.elements.emplace_back(next_);
        for (int* number :
             {&elem.sprite.group, &elem.sprite.item, &elem.offset.x, &elem.offset.y, &elem.time}) {
            *number = StrToInt(TakeField(line));
        }
        elem.flip = ParseFlip(TakeField(line));
        ParseBlend(TakeField(line), elem);

        // An endless element in the middle counts as -1 ticks, so that action still ends.
        action_.length = elem.time == kAnimForever ? kAnimForever : action_.length + elem.time;
        // Drops the boxes meant for one element only. It also overwrites the start, which
        // therefore has to be set afterwards: an element at 10 that lasts 5 puts the next at 15.
        next_ = defaults_;
        next_.start = elem.start + elem.time;
        return true;
    }

    TxtDef& def_;
    std::string_view header_;
    Vec2f clsnScale_;
    AnimAction action_;
    AnimElem defaults_;
    AnimElem next_;  // what is known of the coming element before its own line
};

int CountActions(const TxtDef& def) { return TxtCountGroups(def, kActionHeader.substr(1)); }

}  // namespace

bool AnimFileHasActions(const TxtDef& def) { return CountActions(def) > 0; }

std::unique_ptr<AnimSet> AnimReadSet(const TxtDef& def, Vec2f clsnScale) {
    const int count = CountActions(def);
    if (count == 0) return LibErrFail("Need at least one action");

    auto set = std::make_unique<AnimSet>();
    ArrayGrow(set->actions, count);
    // A copy, because stepping through groups and lines changes the definition's position, and the
    // caller's is const.
    TxtDef group = def;
    for (auto header = TxtFirstGroup(group); header; header = TxtNextGroup(group)) {
        if (!StrStartsWithNoCase(*header, kActionHeader)) continue;
        auto action = ActionReader(group, *header, clsnScale).Read();
        if (!action) return nullptr;
        // Taken out first, so that it does not depend on an action which the same call moves from.
        const int number = action->number;
        ArrayAdd(set->actions, std::move(*action), number);
    }
    return set;
}

std::unique_ptr<AnimSet> AnimLoadSetFile(std::string_view path, Vec2f clsnScale) {
    const auto def = TxtOpen(path);
    if (!def) return LibErrAppend("\nTXTPARSE error opening %s", path);
    auto set = AnimReadSet(*def, clsnScale);
    // Appended, so that the path follows the cause AnimReadSet has already recorded.
    if (!set) return LibErrAppend("\nAnim error reading %s", path);
    return set;
}
