/*
 * Makes new fuzz inputs from old ones by small random edits that work on the string in place.
 * Mutated takes its edits from the table that fits the kind of input, or drops state code and
 * writes it anew; Crossed copies groups of one text into another. The edits of lines and groups
 * share AnyPiece, which cuts at line ends, so these move whole. Adding keys relies on what the
 * vocabulary has heard the engine look up, and has no effect before that.
 */
#include "fuzz/mutator/mutator.h"

#include <algorithm>
#include <bit>

#include "fuzz/match.h"
#include "fuzz/mutator/state_writer.h"
#include "fuzz/mutator/vocabulary.h"
#include "game/world/char_consts.h"
#include "lib/base/format.h"
#include "lib/base/text.h"
#include "tests/support/gfx_files.h"

namespace {

constexpr size_t kLongestInput = 100000;

struct Range {
    size_t start = 0;
    size_t size = 0;
};

// Around a random place: from after one mark up to and including the next line end that starts one.
Range AnyPiece(const std::string& text, std::string_view mark) {
    // With no mark before the place, rfind gives npos and the piece starts at 0; with none after
    // it, the piece runs to the end. In "a\nbb\nc" a roll of 3 finds the line end at 1, so start
    // is 2 and the size min(4, 5) + 1 - 2 = 3, which is "bb\n". For an empty text the sums wrap
    // round to an empty range at 0.
    const size_t start = text.rfind(mark, Roll(text.size())) + 1;
    return {start, std::min(text.find(mark, start), text.size() - 1) + 1 - start};
}

Range AnyLine(const std::string& text) { return AnyPiece(text, "\n"); }
Range AnyGroup(const std::string& text) { return AnyPiece(text, "\n["); }

void ReplaceNumber(std::string& text, const std::string& replacement) {
    constexpr const char* kNumber = "-.0123456789";
    const size_t digit = text.find_first_of("0123456789", Roll(text.size()));
    if (digit == std::string::npos) return;
    const size_t start = text.find_last_not_of(kNumber, digit) + 1;
    // A digit behind a letter is part of a name, as in p2stateno, and then nothing is changed.
    if (start > 0 && CharIsLetter(text[start - 1])) return;
    text.replace(start, text.find_first_not_of(kNumber, digit) - start, replacement);
}

void ChangeNumber(std::string& text) { ReplaceNumber(text, AnyNumber()); }

std::string AnyNumbers() {
    std::string list = AnyNumber();
    for (int more = Roll(4); more > 0; --more) list += "," + AnyNumber();
    return list;
}

// They go first in their group, and so hold over any that it has.
void AddKeys(std::string& text) {
    const Range group = AnyGroup(text);
    TxtDef def = TxtOpenText(text.substr(group.start, group.size));
    // No keys are known for a group until one of its kind was read with KeysListen on.
    if (!TxtFirstGroup(def) || KeysOfGroup(def).empty()) return;
    for (int count = 1 + Roll(3); count > 0; --count) {
        const std::string& key = Pick(KeysOfGroup(def));
        const bool takesWord = key == "type" || OneIn(8);
        // group.start stays right while the text grows, because each key goes in below the header
        // line.
        text.insert(text.find('\n', group.start) + 1,
                    Format("%s = %s\n", key, takesWord ? WordNear(key) : AnyNumbers()));
    }
}

void ChangeValue(std::string& text) {
    const size_t equals = text.find("= ", Roll(text.size()));
    if (equals == std::string::npos) return;
    // On a last line without an end this wraps to a huge size, which substr and replace cut off at
    // the end of the text.
    const size_t size = text.find('\n', equals) - equals - 2;
    const std::string word = WordNear(StrLower(text.substr(equals + 2, size)));
    text.replace(equals + 2, size, OneIn(2) ? word : AnyNumbers());
}

template <Range (*Choose)(const std::string&)>
void Remove(std::string& text) {
    const auto [start, size] = Choose(text);
    text.erase(start, size);
}

template <Range (*Choose)(const std::string&)>
void Repeat(std::string& text) {
    const auto [start, size] = Choose(text);
    std::string copies;
    for (int count = OneIn(20) ? 130 : 1; count > 0; --count) copies += text.substr(start, size);
    // The copies go in where another random piece starts, so they do not split a line.
    text.insert(Choose(text).start, copies);
}

void AddController(std::string& text) {
    // The space after the word keeps [Statedef headers from matching.
    const size_t at = text.find("\n[State ", Roll(text.size()));
    if (at != std::string::npos) text.insert(at + 1, AnyController());
}

void ChangeInt(std::string& text) { ReplaceNumber(text, AnyInt()); }

// Both go first, and so replace the character's usual ones.
void AddAction(std::string& text) {
    std::string action = Format("[Begin Action %s]\n", AnyInt());
    for (int count = Roll(4); count > 0; --count) {
        FormatTo(action, "Clsn%i: 1\nClsn[0] = %s,%s,%s,%s\n0,0, %s,%s, %s\n", 1 + Roll(2),
                 AnyInt(), AnyInt(), AnyInt(), AnyInt(), AnyInt(), AnyInt(), AnyInt());
    }
    text.insert(0, action);
}

void AddConstants(std::string& text) {
    const std::string_view name = Pick(CnstTable()).name;
    const std::string_view group = name.substr(0, name.find('.'));
    std::string constants = Format("[%s]\n", group);
    for (const Cnst& constant : CnstTable()) {
        // The group stands in for the character's own, so required constants are written every
        // time and others one time in three.
        if (constant.name.starts_with(group) &&
            (constant.source == Cnst::Source::Required || OneIn(3))) {
            FormatTo(constants, "%s = %s\n", constant.key, AnyNumbers());
        }
    }
    text.insert(0, constants);
}

void StartAfresh(std::string& text) {
    text = "[Match]\n";
    for (const char* key : {"side1", "side2", "mirror", "doubleres", "debug", "training", "reload",
                            "haste", "seed"}) {
        FormatTo(text, "%s = %i\n", key, Roll(120));
    }
    text += WithManyControllers(SparringStates());
    while (OneIn(3)) AddConstants(text);
    while (OneIn(3)) AddAction(text);
}

void ChangeField(std::string& bytes) {
    const int size = OneIn(3) ? 2 : 4;
    if (std::ssize(bytes) < size) return;
    // The last offset still leaves room for a whole field, and rounding down to a multiple of four
    // keeps it so: with 10 bytes and a size of 4 the roll is 0 to 6, and 6 becomes 4.
    const size_t offset = Roll(bytes.size() - size + 1) & (OneIn(2) ? ~3 : ~0);
    const int value = OneIn(3) ? std::bit_cast<int>(StrToFloat(AnyNumber())) : StrToInt(AnyInt());
    PutNumber(bytes, offset, size, value);
}

using Mutation = void (*)(std::string&);

// The more often one is listed, the more often it is made.
constexpr Mutation kOfBinaries[] = {ChangeField, ChangeField, ChangeField, ChangeNumber};
constexpr Mutation kOfTexts[] = {ChangeNumber,     ChangeNumber,    ChangeNumber,
                                 ChangeNumber,     AddKeys,         AddKeys,
                                 AddKeys,          ChangeValue,     Remove<AnyLine>,
                                 Remove<AnyGroup>, Repeat<AnyLine>, Repeat<AnyGroup>};
constexpr Mutation kOfStates[] = {AddController, AddController, AddController,
                                  AddController, AddController, ChangeInt,
                                  ChangeInt,     AddAction,     AddConstants};

}  // namespace

std::string Mutated(InputKind kind, std::string input) {
    // One time in eight state code gets the edits of plain text, which can also remove and repeat
    // its lines.
    if (kind == InputKind::States && OneIn(8)) kind = InputKind::Text;
    if (kind == InputKind::States && OneIn(2)) {
        StartAfresh(input);
        return input;
    }
    // The length is tested before each edit, so the last one may pass the limit, and an input
    // already that long comes back unchanged.
    for (int count = 1 + Roll(OneIn(2) ? 3 : 12); count > 0 && input.size() < kLongestInput;
         --count) {
        if (kind == InputKind::Binary) {
            Pick(kOfBinaries)(input);
        } else if (kind == InputKind::States) {
            Pick(kOfStates)(input);
        } else {
            Pick(kOfTexts)(input);
        }
    }
    return input;
}

std::string Crossed(const std::string& text, const std::string& other) {
    std::string crossed = text;
    for (int count = 1 + Roll(8); count > 0; --count) {
        const auto [start, size] = AnyGroup(other);
        crossed.insert(AnyGroup(crossed).start, other, start, size);
    }
    return crossed;
}
