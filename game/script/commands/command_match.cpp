/*
 * Turns button events into a ring of timed input entries and looks for commands by walking back
 * through it. CmdPushEvent adds the entries, and CmdMatchAll tries each one added since its last
 * call as the end of a command. A match sets the label's remaining ticks, which CmdStateTick
 * counts down. Elements that ask for a held input read `heldBits` instead of the entries, so
 * CmdPackHeld has to run before CmdMatchAll for them to see the current buttons.
 */
#include "game/script/commands/command_match.h"

#include <algorithm>
#include <bit>
#include <optional>

namespace {

// Includes the low bits that no input sets, which a command may ask for so as never to match.
constexpr uint32_t kButtonBits = 0x0FFF;
constexpr uint32_t kInputBits = kButtonBits | kInputDirections;

// By Button.
constexpr std::array<uint32_t, kBtnNumberMask + 1> kBitOfButton{
    0,       kInputUp, kInputForward, kInputDown, kInputBack, kInputA,
    kInputB, kInputC,  kInputX,       kInputY,    kInputZ,    kInputStart};

int Next(int index) { return (index + 1) % kCmdHistorySize; }
// The size is added first so that the step back from 0 gives the last index and not a negative
// one.
int Previous(int index) { return (index + kCmdHistorySize - 1) % kCmdHistorySize; }

uint32_t HeldBits(const BtnQueue& queue) {
    uint32_t bits = 0;
    for (size_t button = 0; button < queue.held.size(); ++button) {
        if (queue.held[button]) bits |= kBitOfButton[button];
    }
    return bits;
}

// Entries that name no input are dropped. When the ring is full the oldest entry gives way, so it
// holds at most kCmdHistorySize - 1 entries, and `read == write` means that it is empty.
void Write(CmdHistory& history, const CmdHistory::Entry& entry) {
    if (!(entry.bits & kInputBits)) return;
    history.entries[history.write] = entry;
    history.write = Next(history.write);
    if (history.write == history.read) history.read = Next(history.read);
}

CmdHistory::Entry EntryOfEvent(CmdHistory& history, int event, int time) {
    const uint32_t bit = kBitOfButton[event & kBtnNumberMask];
    CmdHistory::Entry entry{bit, time};
    if (event & kBtnRelease) entry.bits |= kInputReleased;
    if (event & kBtnSynthetic) entry.bits |= kInputSynthetic;
    // Event 0 has to leave here, since the bit index of 0 would be 32 and lie outside the table of
    // press times.
    if (bit == 0) return entry;

    int& pressTime = history.pressTime[std::countr_zero(bit)];
    if (event & kBtnRelease) {
        // A press at tick 100 and a release at 112 give a hold of 12, which IsEntered compares
        // with the element's `heldTicks`.
        entry.hold = time - pressTime;
    } else {
        pressTime = time;
    }
    return entry;
}

// Going from F to DF is written as a release of F and a press of DF.
void ChangeDirection(CmdHistory& history, CmdHistory::Entry& entry, uint32_t direction) {
    Write(history, {history.directionState | kInputReleased, entry.time, entry.hold});
    // Only a release passes its synthetic mark on. A synthetic release of D out of DF thus leaves
    // a synthetic press of F, which IsEntered refuses, while a synthetic press loses the mark and
    // can match.
    const uint32_t synthetic = entry.bits & kInputReleased ? entry.bits & kInputSynthetic : 0;
    entry = {direction | synthetic, entry.time};
    history.directionState = direction;
}

bool Contains(uint32_t bits, uint32_t part) { return (bits & part) == part; }
bool IsHold(const CmdElement& element) { return element.bits & kInputHold; }

// With D and F both held, `/$F` is satisfied but `/F` is not, as that wants the exact direction.
// Among several buttons one is enough. Once the element names a direction, its buttons are not
// looked at.
bool IsHeld(const CmdElement& element, uint32_t held) {
    const uint32_t direction = element.bits & kInputDirections;
    if (element.bits & kInputNeutral) return !(held & kInputDirections);
    if (direction == 0) return held & element.bits & kButtonBits;
    if (element.bits & kInputDirectionClass) return Contains(held, direction);
    return (held & kInputDirections) == direction;
}

// An element without directions asks for at least its buttons. A bare N names none, so it takes any
// press, and ~N any release.
bool IsEntered(const CmdElement& element, const CmdHistory::Entry& entry) {
    const uint32_t wanted = element.bits & kInputBits;
    if (entry.hold < element.heldTicks) return false;
    if ((entry.bits ^ element.bits) & kInputReleased) return false;
    if ((entry.bits & kInputSynthetic) && !(entry.bits & kInputReleased)) return false;

    // D without `$` refuses an entry of DF, while `$D` accepts it.
    const bool exact = (wanted & kInputDirections) && !(element.bits & kInputDirectionClass);
    return exact ? (entry.bits & kInputBits) == wanted : Contains(entry.bits, wanted);
}

// A hold element ignores `index`: it is tested against what is held now, whichever entry the walk
// has reached.
bool CmdElementMatches(const CmdHistory& history, int index, const CmdElement& element) {
    return IsHold(element) ? IsHeld(element, history.heldBits)
                           : IsEntered(element, history.entries[index]);
}

// Walks back from the newest entry, one element per entry at most. Gives the time of the entry that
// began the command.
std::optional<int> CmdMatchOne(const CmdHistory& history, int newest, const Command& command) {
    // There has to be at least one element, since it is read before the first test for the end.
    // CmdParseElements fails rather than leave the list empty.
    auto element = command.elements.rbegin();
    // The last element has to match the newest entry itself. After that an entry that does not fit
    // is skipped, unless the element matched just before was strict.
    bool mustMatch = true;
    for (int index = newest;; index = Previous(index)) {
        const CmdHistory::Entry& entry = history.entries[index];
        // With a time of 15 and the newest entry at tick 100, entries from before tick 85 are too
        // old.
        const bool tooOld = history.entries[newest].time - entry.time > command.time;
        if (tooOld && !IsHold(*element)) return std::nullopt;

        if (CmdElementMatches(history, index, *element)) {
            mustMatch = element->strict;
            if (++element == command.elements.rend()) return entry.time;
        } else if (mustMatch) {
            return std::nullopt;
        }
        // A hold element is still tried on the first entry that is too old, because it does not
        // depend on the entry's time, but the walk ends there if it fails.
        if ((tooOld && IsHold(*element)) || index == history.read) return std::nullopt;
    }
}

void Activate(CmdState& state, int label, int ticks, int now) {
    state.activity[label] = static_cast<uint8_t>(ticks);
    state.activationTick[label] = now;
}

void MatchKind(CmdState& state, const CommandList& list, CmdKind kind, const CmdHistory& history,
               int tick) {
    for (int index = history.match; index != history.write; index = Next(index)) {
        for (const Command& command : list.commands) {
            if (command.kind != kind) continue;
            // Input from before a label's last activation does not count for it again.
            const std::optional<int> began = CmdMatchOne(history, index, command);
            if (began && *began > state.activationTick[command.label]) {
                // This also moves the label's activation tick, so a second command with the same
                // label that began no later than `tick` does not replace the buffer time given
                // here.
                Activate(state, command.label, command.bufferTime, tick);
            }
        }
    }

    // A lone hold such as `/F` needs no new entry: each call renews it for one tick while it is
    // held. Coming second, this replaces a longer buffer time that the loop above may have given.
    for (const Command& command : list.commands) {
        if (command.kind != kind || command.elements.size() != 1) continue;
        const CmdElement& only = command.elements.front();
        if (IsHold(only) && IsHeld(only, history.heldBits)) Activate(state, command.label, 1, tick);
    }
}

}  // namespace

void CmdPackHeld(CmdHistory& history, const BtnQueue& queue) { history.heldBits = HeldBits(queue); }

void CmdPushEvent(const BtnQueue& queue, CmdHistory& history, int event, int time) {
    CmdHistory::Entry entry = EntryOfEvent(history, event, time);
    if (entry.bits & kInputDirections) {
        // The direction is taken from all the held buttons and not from the event, so that F
        // pressed while D is down becomes DF.
        const uint32_t direction = HeldBits(queue) & kInputDirections;
        if (direction != history.directionState) ChangeDirection(history, entry, direction);
    }

    if (entry.bits & (kInputDirections | kInputReleased)) {
        Write(history, entry);
    } else if (entry.bits & kButtonBits) {
        // A at tick 10, B at tick 11 and no event at tick 12 give one entry of A and B with time
        // 12. Releases and directions do not wait for that and are written at once.
        history.pendingButtons |= entry.bits;
    } else {
        Write(history, {history.pendingButtons, time});
        history.pendingButtons = 0;
    }
}

void CmdMatchAll(CmdState& state, const CommandList& inUse, const CommandList& own,
                 CmdHistory& history, int tick) {
    MatchKind(state, inUse, CmdKind::Ordinary, history, tick);
    MatchKind(state, own, CmdKind::Recovery, history, tick);
    // Moved only after both kinds have seen the new entries. Older entries can still serve as the
    // earlier elements of a later match.
    history.match = history.write;
}

void CmdStateTick(CmdState& state, int floor) {
    for (uint8_t& ticks : state.activity) {
        // Inactive labels stay at 0, even when the floor is higher. With a floor of 1 an active
        // command stays active.
        if (ticks != 0) ticks = static_cast<uint8_t>(std::max(ticks - 1, floor));
    }
}
