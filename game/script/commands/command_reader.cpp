/*
 * Compiles the [Command] groups of a text definition into a CommandList. The file-wide defaults
 * and the button remapping are read first, because each command is built from them. A command then
 * gets a label for its name, its sequence is split at commas into elements, and its own times
 * replace the defaults. Commands of the same name share a label, so several sequences can activate
 * the same one. The first error ends the reading and leaves the list with the commands read up to
 * then.
 */
#include "game/script/commands/command_reader.h"

#include <algorithm>
#include <unordered_map>

#include "lib/base/error.h"
#include "lib/base/text.h"
#include "lib/base/txt.h"

namespace {

constexpr size_t kMostElements = 256;
constexpr int kLongestBufferTime = 30;
// CmdReadList starts the label count one above this, so other names are numbered from 1.
constexpr int kRecoveryLabel = 0;

// A release time is kept in steps of four ticks, in ten bits.
constexpr int kHeldTicksMask = 0xFFC;

// In the order of their bits.
constexpr std::string_view kButtonLetters = "abcxyzs";

// No input has this bit, so a button remapped to it never matches.
constexpr uint32_t kNoSuchButton = 0x1;

// The diagonals come first, since they begin like U and D.
constexpr struct {
    std::string_view symbol;
    uint32_t bits;
} kDirections[] = {
    {"DB", kInputDown | kInputBack},
    {"DF", kInputDown | kInputForward},
    {"UB", kInputUp | kInputBack},
    {"UF", kInputUp | kInputForward},
    {"B", kInputBack},
    {"D", kInputDown},
    {"F", kInputForward},
    {"U", kInputUp},
    {"N", kInputNeutral},
};

// What each button letter stands for.
using Remap = std::array<uint32_t, kButtonLetters.size()>;

// These values hold when the file has no [Defaults]. A command's own "time" and "buffer.time"
// overrule them.
struct FileSettings {
    int time = 15;
    int bufferTime = 1;
    Remap remap{};
};

using LabelsByName = std::unordered_map<std::string_view, int>;

// Gives the letter's place in kButtonLetters, or npos for an empty text or another character. Case
// matters: `b` is a button and `B` a direction.
size_t LeadingButton(std::string_view text) {
    return text.empty() ? std::string_view::npos : kButtonLetters.find(text.front());
}

FileSettings ReadSettings(TxtDef& def) {
    FileSettings settings;
    if (TxtFindGroup(def, "Defaults")) {
        TxtGetInt(def, "command.time", settings.time);
        TxtGetInt(def, "command.buffer.time", settings.bufferTime);
        settings.time = std::max(settings.time, 1);
        settings.bufferTime = std::clamp(settings.bufferTime, 1, kLongestBufferTime);
    }

    const bool remapped = TxtFindGroup(def, "Remap");
    for (size_t index = 0; index < kButtonLetters.size(); ++index) {
        std::string_view letter = kButtonLetters.substr(index, 1);
        // A button that [Remap] does not mention keeps its own letter.
        if (remapped) letter = TxtGetValue(def, letter).value_or(letter);
        const size_t button = LeadingButton(letter);
        // The shift needs the button bits to follow one another from kInputA in the order of the
        // letters: `x` is at 3 and gives kInputA << 3. A value that names no button becomes
        // kNoSuchButton and not 0, as CmdParseSymbol's callers take 0 for a missing symbol and
        // would reject the command.
        settings.remap[index] =
            button == std::string_view::npos ? kNoSuchButton : kInputA << button;
    }
    return settings;
}

// Takes one symbol off the text and gives its bits; 0 when the text starts with none.
uint32_t CmdParseSymbol(std::string_view& text, const Remap& remap) {
    for (const auto& [symbol, bits] : kDirections) {
        if (!text.starts_with(symbol)) continue;
        text.remove_prefix(symbol.size());
        return bits;
    }
    const size_t button = LeadingButton(text);
    if (button == std::string_view::npos) return 0;
    text.remove_prefix(1);
    return remap[button];
}

// Whatever follows the symbols is ignored.
std::optional<CmdElement> ParseElement(std::string_view text, const Remap& remap) {
    CmdElement element;
    // The marks are accepted only in the order `>`, `/`, `~` with its ticks, `$`. In another order
    // a mark is left where a symbol is expected, and the element fails.
    text = StrTrimLeft(text);
    element.strict = StrTakeChar(text, '>');
    if (StrTakeChar(text, '/')) element.bits |= kInputHold;
    if (StrTakeChar(text, '~')) {
        element.bits |= kInputReleased;
        if (CharIsDigit(StrFirstLetter(text))) {
            // The mask rounds down to a multiple of four, so `~30` asks for 28 ticks. From 4096 on
            // the value wraps round to 0.
            element.heldTicks = StrTakeInt(text).value_or(0) & kHeldTicksMask;
        }
    }
    if (StrTakeChar(text, '$')) element.bits |= kInputDirectionClass;

    StrTakeChar(text, '+');
    do {
        const uint32_t symbol = CmdParseSymbol(text, remap);
        // A symbol is needed at the start and again after each plus, so both an empty element and
        // `a+` are errors.
        if (symbol == 0) return std::nullopt;
        element.bits |= symbol;
    } while (StrTakeChar(text, '+'));
    return element;
}

// The same direction twice is a double tap: press, release, press, with nothing in between.
void AppendElement(std::vector<CmdElement>& elements, CmdElement element) {
    // Strictness is not compared. `F, F` becomes F, a strict release of F and a strict F. A third
    // F finds that last F and adds two more, making five elements.
    const bool repeats = !elements.empty() && elements.back().bits == element.bits &&
                         elements.back().heldTicks == element.heldTicks;
    if (repeats && (element.bits & (kInputDirections | kInputNeutral))) {
        element.strict = true;
        elements.push_back(element);
        elements.back().bits |= kInputReleased;
    }
    elements.push_back(element);
}

bool CmdParseElements(Command& command, std::string_view text, const Remap& remap) {
    do {
        const std::string_view part = text.substr(0, text.find(','));
        const std::optional<CmdElement> element = ParseElement(part, remap);
        if (!element) return false;
        AppendElement(command.elements, *element);
        // Checked after the append because a double tap adds two elements at once.
        if (command.elements.size() > kMostElements) return false;
        text.remove_prefix(part.size());
    } while (StrTakeChar(text, ',') && !text.empty());
    return true;
}

// "recovery" has a label of its own, yet uses up one of the others every time it appears.
void AssignLabel(Command& command, std::string_view name, CommandList& list, LabelsByName& labels) {
    if (name == "recovery") {
        command.label = kRecoveryLabel;
        command.kind = CmdKind::Recovery;
        ++list.labelCount;
        return;
    }
    // The keys are views into the definition's text, which has to stay unchanged while the list is
    // read. The names "a", "recovery", "a", "b" get the labels 1, 0, 1 and 3.
    const auto [entry, isNew] = labels.try_emplace(name, list.labelCount);
    command.label = entry->second;
    if (isNew) ++list.labelCount;
}

bool ReadCommand(TxtDef& def, const FileSettings& file, CommandList& list, LabelsByName& labels) {
    const size_t number = list.commands.size() + 1;
    const std::optional<std::string_view> quoted = TxtGetValue(def, "name");
    if (!quoted) return ErrFail("Command %i missing name parameter", number);
    // The length is checked too, since a single quote mark both starts and ends with one and the
    // subtraction below would wrap.
    if (quoted->size() < 2 || !quoted->starts_with('"') || !quoted->ends_with('"')) {
        return ErrFail("Command %i name not in quotes", number);
    }
    const std::string_view name = quoted->substr(1, quoted->size() - 2);

    Command command{.time = file.time, .bufferTime = file.bufferTime};
    AssignLabel(command, name, list, labels);
    // The count is one more than the highest label in use, so this keeps the labels below
    // kCmdLabelCount.
    if (list.labelCount >= kCmdLabelCount) {
        return ErrFail("Player has too many commands. Only %i unique commands labels allowed.",
                       kCmdLabelCount);
    }

    const std::optional<std::string_view> elements = TxtGetValue(def, "command");
    if (!elements) return ErrFail("Command %i \"%s\" missing command parameter", number, name);
    if (!CmdParseElements(command, *elements, file.remap)) {
        return ErrAppend("\nError in command: %s", name);
    }

    TxtGetInt(def, "time", command.time);
    TxtGetInt(def, "buffer.time", command.bufferTime);
    // The limit also keeps the value within the 8 bits in which Activate stores it.
    command.bufferTime = std::min(command.bufferTime, kLongestBufferTime);
    list.commands.push_back(std::move(command));
    // Names run parallel to the commands, with repeated names kept, so both lists have the same
    // indexes.
    list.names.emplace_back(name);
    return true;
}

}  // namespace

bool CmdReadList(TxtDef& def, CommandList& list) {
    list = {.labelCount = kRecoveryLabel + 1};
    // Done before the walk, which starts over at the first group, so the settings also apply to
    // commands that stand above them in the file.
    const FileSettings settings = ReadSettings(def);
    LabelsByName labels;
    for (auto header = TxtFirstGroup(def); header; header = TxtNextGroup(def)) {
        if (!StrStartsWithNoCase(*header, "[Command]")) continue;
        if (!ReadCommand(def, settings, list, labels)) return false;
    }
    if (list.commands.empty()) return ErrFail("Need at least 1 command");
    return true;
}
