// A character's commands, the input history they are matched against, and which of them are active.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Shared by command elements and history entries. Forward and back are relative to the facing.
enum InputBit : uint32_t {
    kInputA = 0x10,
    kInputB = 0x20,
    kInputC = 0x40,
    kInputX = 0x80,
    kInputY = 0x100,
    kInputZ = 0x200,
    kInputStart = 0x400,

    kInputUp = 0x1000,
    kInputForward = 0x2000,
    kInputDown = 0x4000,
    kInputBack = 0x8000,
    kInputDirections = 0xF000,

    kInputReleased = 0x10000,
    kInputHold = 0x20000,
    kInputDirectionClass = 0x40000,
    kInputNeutral = 0x80000,
    kInputSynthetic = 0x100000,  // issued by the button queue itself, as when the player turns
};

constexpr int kCmdLabelCount = 128;
constexpr int kCmdHistorySize = 128;

struct CmdElement {
    uint32_t bits = 0;
    int heldTicks = 0;    // for a release: how long the input must have been held
    bool strict = false;  // nothing may come between the previous element and this one
};

enum class CmdKind { Ordinary = 1, Recovery = 2 };

struct Command {
    std::vector<CmdElement> elements;
    int time = 0;
    int bufferTime = 0;
    int label = 0;  // shared by all commands of one name
    CmdKind kind = CmdKind::Ordinary;
};

struct CommandList {
    std::vector<Command> commands;
    std::vector<std::string> names;  // one per command, kept only while the states are read
    int labelCount = 0;
};

// A ring: the entries from `read` up to `write` are valid, those from `match` on not yet matched.
struct CmdHistory {
    struct Entry {
        uint32_t bits = 0;
        int time = 0;
        int hold = 0;  // for a release: ticks the input had been held
    };

    std::array<Entry, kCmdHistorySize> entries{};
    int read = 0;
    int write = 0;
    int match = 0;
    std::array<int, 16> pressTime{};  // by bit position
    bool countdownHold = false;       // commands stay active through a hit pause
    uint32_t heldBits = 0;
    uint32_t directionState = 0;
    uint32_t pendingButtons = 0;
};

struct CmdState {
    std::array<uint8_t, kCmdLabelCount> activity{};  // ticks left, by label
    std::array<int, kCmdLabelCount> activationTick{};
};

inline void CmdClearState(CmdState& state) { state.activity = {}; }
inline bool CmdIsActive(const CmdState& state, int label) { return state.activity[label] != 0; }

// A few command labels.
struct IntList {
    std::array<int, 9> values{};
    int count = 0;

    const int* begin() const { return values.data(); }
    const int* end() const { return values.data() + count; }
};

// False when the list is full.
inline bool IntListAppend(IntList& list, int value) {
    if (list.count == std::ssize(list.values)) return false;
    list.values[list.count++] = value;
    return true;
}

inline void IntListClear(IntList& list) { list.count = 0; }
