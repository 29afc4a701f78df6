#include <gmock/gmock.h>

#include <sstream>
#include <tuple>

#include "game/script/commands/command_match.h"
#include "game/script/commands/command_reader.h"
#include "lib/base/error.h"
#include "lib/base/txt.h"

using testing::ElementsAre;
using testing::Field;

namespace {

std::string Group(const std::string& name, const std::string& elements) {
    return "[Command]\nname = \"" + name + "\"\ncommand = " + elements + "\n";
}

std::optional<CommandList> Read(const std::string& file) {
    TxtDef def = TxtOpenText(file);
    CommandList list;
    errorText.clear();
    if (!CmdReadList(def, list)) return std::nullopt;
    return list;
}

// One word per tick: "F" presses, "-F" releases, "!a" is a press that the queue made up, and "."
// is no event. Gives the ticks, from 1, in which the file's first command is active.
std::vector<int> ActiveTicks(const std::string& file, const std::string& script) {
    const CommandList list = Read(file).value();
    BtnQueue queue;
    CmdHistory history;
    CmdState state;
    std::vector<int> active;
    std::istringstream words(script);
    std::string word;
    for (int tick = 1; words >> word; ++tick) {
        const int button = static_cast<int>(std::string_view(".UFDBabcxyzs").find(word.back()));
        const int marks = word[0] == '-' ? kBtnRelease : word[0] == '!' ? kBtnSynthetic : 0;
        if (button != kBtnNone) BtnPush(queue, button | marks);
        CmdPackHeld(history, queue);
        CmdStateTick(state, 0);
        CmdPushEvent(queue, history, BtnPop(queue), tick);
        CmdMatchAll(state, list, list, history, tick);
        if (CmdIsActive(state, list.commands[0].label)) active.push_back(tick);
    }
    return active;
}

TEST(Commands, AreRecognised) {
    const struct {
        const char* command;
        const char* script;
        std::vector<int> active;
    } kCases[] = {
        {"a", "a . -a", {2}},
        {"a", "!a .", {}},
        {"a+b", "a b .", {3}},
        {"a+b", "a . b .", {}},
        {"~a", "a . -a", {3}},
        {"a\nbuffer.time = 3", "a . . . . .", {2, 3, 4}},
        {"a\nbuffer.time = 0", "a . .", {}},
        {"a\nbuffer.time = -250", "a . . . . . . .", {2, 3, 4, 5, 6, 7}},  // kept in a byte
        {"~D, DF, F, x", "D F -D x .", {5}},
        {"~D, DF, F, x", "D -D F x .", {}},
        {"D, F, x\ntime = 4", "D -D F x .", {5}},
        {"D, F, x\ntime = 3", "D -D F x .", {}},
        {"F, F", "F -F F -F F", {3}},
        {"F, F", "F -F a . F", {}},
        {"a, b", "a . -a b .", {5}},
        {"a, >b", "a . -a b .", {}},
        {"/F, a", "F a .", {3}},
        {"/F, a", "F D a .", {}},
        {"$F+a", "F a . -a a F .", {}},  // a direction and a button are never one press
        {"/F+a", "F .", {1, 2}},
        {"/$F", "F D -F", {1, 2}},
        {"/N", ". U -U", {1, 3}},
        {"/N+a", ". U -U", {1, 3}},  // held buttons do not count beside N
        {"/N, a", "U -U a .", {4}},
        {"/N, a", "U a .", {}},
        {"N", "a . -a", {2}},  // any press, of a button or a direction
        {"N", "U -U", {1}},
        {"N", "!a .", {}},
        {"N", "!F .", {1}},   // a made-up direction is a press once it changes those held
        {"a", "a !b .", {}},  // a made-up button spoils the press that it joins
        {"$N", "a . -a", {2}},
        {"~N", "a . -a", {3}},  // any release, also that of F when D joins it
        {"~N", "F D", {2}},
        {"~10N", "U . . . . . . . -U", {9}},
        {"~10N", "U . . . . . . -U", {}},
        {"a, N", "a . -a b .", {5}},
        {"a, >N", "a . -a b .", {}},
        {"N, N", "a . -a b .", {5}},
        {"N, N", "a . b .", {}},
        {"~7$B, F", "B D . . -B -D F", {7}},  // seven ticks round down to four
        {"~7$B, F", "B D . -B -D F", {}},
        {"~8B", "B . . . . . . . . D .", {}},  // rolling on to DB lets go of no key
        {"a\n[Remap]\na = b", "a . b .", {4}},
        {"a\n[Remap]\na = q", "a .", {}},
        {"a\n[Remap]\na = bogus", "a . b .", {4}},
        {"a\n[Remap]\na = B", "a . b .", {}},
        {"a junk,", "a .", {2}},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ActiveTicks(Group("move", c.command), c.script), c.active)
            << c.command << " after " << c.script;
    }
}

// An element as bits, release ticks and strictness.
using Element = std::tuple<uint32_t, int, bool>;

std::vector<Element> ElementsOf(const std::string& elements) {
    const CommandList list = Read(Group("move", elements)).value();
    std::vector<Element> parsed;
    for (const CmdElement& e : list.commands[0].elements) {
        parsed.emplace_back(e.bits, e.heldTicks, e.strict);
    }
    return parsed;
}

TEST(Commands, ElementsAreReadWithDoubleTapsForDirectionsAndN) {
    constexpr uint32_t kN = kInputNeutral;
    constexpr uint32_t kRelease = kInputReleased;
    constexpr uint32_t kHold = kInputHold;
    const struct {
        const char* elements;
        std::vector<Element> parsed;
    } kCases[] = {
        {"N", {{kN, 0, false}}},
        {">/~13$N", {{kN | kHold | kRelease | kInputDirectionClass, 12, true}}},
        {"+N+a", {{kN | kInputA, 0, false}}},
        {"F, F",
         {{kInputForward, 0, false},
          {kInputForward | kRelease, 0, true},
          {kInputForward, 0, true}}},
        {"N, N", {{kN, 0, false}, {kN | kRelease, 0, true}, {kN, 0, true}}},
        {"~4N, ~7N",
         {{kN | kRelease, 4, false}, {kN | kRelease, 4, true}, {kN | kRelease, 4, true}}},
        {"/N, >/N",
         {{kN | kHold, 0, false}, {kN | kHold | kRelease, 0, true}, {kN | kHold, 0, true}}},
        {"N, $N", {{kN, 0, false}, {kN | kInputDirectionClass, 0, false}}},
        {"a, a", {{kInputA, 0, false}, {kInputA, 0, false}}},
    };
    for (const auto& c : kCases) EXPECT_EQ(ElementsOf(c.elements), c.parsed) << c.elements;
}

TEST(Commands, StillMatchAfterTheHistoryHasWrapped) {
    std::string script;
    for (int i = 0; i < 63; ++i) script += "U -U ";
    EXPECT_THAT(ActiveTicks(Group("dash", "F, F"), script + "F -F F"), ElementsAre(129));
}

TEST(Commands, RecoveryComesFromTheOwnListAndTheRestFromTheBorrowedOne) {
    const CommandList own = Read(Group("jab", "/a") + Group("recovery", "/a")).value();
    const CommandList borrowed = Read(Group("recovery", "/b") + Group("jab", "/a")).value();
    CmdHistory history{.heldBits = kInputA};
    CmdState state;
    CmdMatchAll(state, borrowed, own, history, 1);
    EXPECT_THAT(std::span(state.activity).first(3), ElementsAre(1, 0, 1));
}

TEST(Commands, ShareALabelByExactNameAndTakeTheFilesDefaults) {
    const CommandList list = Read("[Defaults]\ncommand.time = -3\ncommand.buffer.time = 45\n" +
                                  Group("QCF", "a") + Group("qcf", "a") + Group("QCF", "b"))
                                 .value();
    EXPECT_THAT(list.commands, ElementsAre(Field(&Command::label, 1), Field(&Command::label, 2),
                                           Field(&Command::label, 1)));
    EXPECT_EQ(list.commands[0].time, 1);
    EXPECT_EQ(list.commands[0].bufferTime, 30);
}

TEST(Commands, MistakesAreNamed) {
    std::string mostLabels;
    for (int i = 0; i < 126; ++i) mostLabels += Group(std::to_string(i), "a");
    EXPECT_TRUE(Read(mostLabels));

    const std::pair<std::string, std::string> kCases[] = {
        {"[Defaults]\n", "Need at least 1 command"},
        {Group("ok", "a") + "[Command]\ncommand = a\n", "Command 2 missing name parameter"},
        {"[Command]\nname = \"\n", "Command 1 name not in quotes"},
        {"[Command]\nname = \"x\"\n", "Command 1 \"x\" missing command parameter"},
        {Group("x", "a,,b"), "\nError in command: x"},
        {Group("x", "A"), "\nError in command: x"},
        {Group("x", "~ 5F"), "\nError in command: x"},
        {Group("x", "x+ y"), "\nError in command: x"},
        {mostLabels + Group("recovery", "a"),
         "Player has too many commands. Only 128 unique commands labels allowed."},
    };
    for (const auto& [file, message] : kCases) {
        EXPECT_FALSE(Read(file)) << message;
        EXPECT_EQ(errorText, message);
    }
}

}  // namespace
