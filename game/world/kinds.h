// The small vocabularies of a fighter's state. Characters see these numbers, so they are fixed.
#pragma once

#include <cstdint>

enum class StateType { Standing = 1, Crouching = 2, Air = 3, Lying = 4 };
enum class MoveType { Idle = 0, Attack = 1, BeingHit = 2 };
enum class Physics { None = 0, Standing = 1, Crouching = 2, Air = 3 };
enum class HelperType { Normal = 0, Player = 1, Proj = 2 };
enum class MoveContact { None = 0, Guarded = 1, Hit = 2, Reversed = 4 };
enum class ProjContact { None = 0, Guarded = 1, Hit = 2, Cancelled = 3 };

// What a helper, explod or projectile is placed relative to.
enum class PosType { P1 = 0, Front = 1, Back = 2, Left = 3, Right = 4, P2 = 5 };

// What AssertSpecial can assert for one tick, of the whole game and of one player.
enum class GlobalFlag {
    Intro,
    RoundNotOver,
    NoKO,
    NoKOSnd,
    NoKOSlow,
    NoMusic,
    GlobalNoShadow,
    TimerFreeze,
    NoBarDisplay,
    NoBG,
    NoFG,
};
enum class PlayerFlag {
    NoStandGuard,
    NoCrouchGuard,
    NoAirGuard,
    NoAutoTurn,
    NoShadow,
    NoJuggleCheck,
    NoWalk,
    Unguardable,
    Invisible,
};

template <class Flag>
class FlagSet {
public:
    void Set(Flag flag) { bits_ |= Bit(flag); }
    bool Has(Flag flag) const { return (bits_ & Bit(flag)) != 0; }

private:
    static constexpr uint32_t Bit(Flag flag) { return 1U << static_cast<int>(flag); }

    uint32_t bits_ = 0;
};

// Slots 1 and 3 hold side 1's fighters, 2 and 4 side 2's, and the rest helpers. Slot 0 is unused.
constexpr int kTeamSlots = 4;
constexpr int kSlotTableSize = 64;

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;

// Positions carry this offset, so that x minus the camera is the x on the screen.
constexpr int kScreenCentreX = kScreenWidth / 2;

// The shadow colour that stands for the stage's own.
constexpr int kStageShadowColor = -1;
