/*
 * Supplies the random choices, numbers, words and keys that the mutators build their text from.
 * Words are read from the engine's source once, at the first call of WordNear. Keys are gathered
 * while the engine runs: with KeysListen on, NoteKey files each lookup under the kind of its group
 * and in a ring of the latest four. Since these lists grow, the same seed repeats a result only if
 * the same keys were heard before.
 */
#include "fuzz/mutator/vocabulary.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <unordered_set>

#include "fuzz/small_game.h"
#include "lib/base/format.h"
#include "lib/base/text.h"

namespace {

std::minstd_rand dice;

constexpr const char* kUsualInts[] = {"-1",  "-1",  "-2",  "10",   "20",   "40",   "50",  "60",
                                      "100", "120", "150", "200",  "210",  "220",  "230", "240",
                                      "-30", "255", "256", "5000", "5050", "5110", "5150"};
// Kept as text, so that numbers past the range of an int can be written too.
constexpr const char* kExtremeInts[] = {
    "2147483647", "-2147483648", "2147483646", "-2147483647", "1073741824", "-1073741824",
    "65536",      "65535",       "32768",      "-32769",      "16777217",   "99999",
    "-99999",     "4097",        "1000",       "-1000",       "715827883",  "4294967296"};
constexpr const char* kFloats[] = {"0.5",          "-0.5",
                                   "1.5",          "0.0",
                                   "-0.0",         "0.001",
                                   "0.0000000001", "-0.00001",
                                   "300.7",        "2147483648.0",
                                   "-5000000000.", "340000000000000000000000000000000000000.0",
                                   "-2.5",         "9999999999999999999999999999999999999999.0"};

// Every short string literal, in the order of the source.
std::vector<std::string> ReadWords() {
    std::vector<std::string> words;
    for (const char* folder : {ZARVO_SOURCE_DIR "/lib", ZARVO_SOURCE_DIR "/game"}) {
        for (const std::string& source : ReadFiles(folder, ".cpp")) {
            for (size_t at = 0; (at = source.find('"', at)) != std::string::npos; ++at) {
                std::string word;
                while (CharIsWord(source[++at]) || source[at] == '.') word += source[at];
                // Only literals made of word characters and dots count. After any other, its
                // closing quote is tried as an opening one, and the comma or bracket that tends to
                // follow ends that at once. Duplicates stay, since WordNear goes by position.
                if (source[at] == '"' && !word.empty()) words.push_back(word);
            }
        }
    }
    return words;
}

// The set keeps the list free of duplicates, and the list lets Pick choose by index, so both must
// change together.
struct KnownKeys {
    std::vector<std::string> list;
    std::unordered_set<std::string> set;
};

KnownKeys& KeysLike(const TxtDef& def) {
    static std::map<std::string, KnownKeys> byKind;
    const TxtParse& parse = *def.parse;
    if (def.groupStart == 0) return byKind[""];

    const std::string_view header = parse.lines[def.groupStart - 1].text;
    // The first word of the header and the first type line make the kind: "[State 200, 1]" with
    // "type = HitDef" gives "[statetype = hitdef".
    std::string kind(header.substr(0, header.find(' ')));
    for (int line = def.groupStart; line < def.groupEnd; ++line) {
        if (!parse.lines[line].text.starts_with("type ")) continue;
        kind += parse.lines[line].text;
        break;
    }
    return byKind[StrLower(kind)];
}

std::array<std::string, 4> recentKeys;
size_t lookUps = 0;

void NoteKey(const TxtDef& def, std::string_view key) {
    const std::string& noted = recentKeys[++lookUps % recentKeys.size()] = key;
    KnownKeys& known = KeysLike(def);
    if (known.set.insert(noted).second) known.list.push_back(noted);
}

}  // namespace

void DiceSeed(unsigned seed) { dice.seed(seed); }

// A draw of 1000 with 9 sides gives 62 % 9 = 8. Zero sides give 0, which suits an empty text but
// not Pick, which needs at least one choice.
int Roll(size_t sides) { return sides == 0 ? 0 : static_cast<int>(dice() / 16 % sides); }

std::string AnyInt() {
    if (OneIn(4)) return Pick(kExtremeInts);
    return OneIn(2) ? Pick(kUsualInts) : Format("%i", Roll(OneIn(2) ? 2 : 9));
}

std::string AnyNumber() { return OneIn(4) ? Pick(kFloats) : AnyInt(); }

const std::string& WordNear(std::string_view word) {
    static const std::vector<std::string> words = ReadWords();
    std::vector<int> places;
    for (int place = 0; place < std::ssize(words); ++place) {
        if (words[place] == word) places.push_back(place);
    }
    if (places.empty()) return Pick(words);
    const int reach = OneIn(2) ? 6 : 60;
    // A reach of 6 shifts the place by -6 to 6, so the word itself can come back. Past either end
    // the first or last word is taken.
    const int place = Pick(places) + Roll(2 * reach + 1) - reach;
    return words[std::clamp<int>(place, 0, static_cast<int>(words.size()) - 1)];
}

void KeysListen(bool listen) { txtKeyListener = listen ? NoteKey : nullptr; }

const std::vector<std::string>& KeysOfGroup(const TxtDef& def) { return KeysLike(def).list; }

// Ages run from 0 to 3, and 4 would be the latest again. Before the fourth lookup the subtraction
// wraps, but still lands on an unused, empty slot.
const std::string& KeyRecent(int age) { return recentKeys[(lookUps - age) % recentKeys.size()]; }
