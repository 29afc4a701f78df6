// The players' slots and the pools of their effects.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/world/after_image.h"
#include "game/world/explod.h"
#include "game/world/player.h"
#include "lib/anim/game_anim.h"

struct ActorVars {
    std::array<std::unique_ptr<Player>, kSlotTableSize> players;
    std::array<bool, kSlotTableSize> slotAlive{};  // takes part in this tick
    int slotCount = kTeamSlots;                    // the highest slot there is
    int slotsInUse = 0;
    int firstSlot = 0, lastSlot = -1;  // of the enabled ones
    int nextHelperId = 0;
    bool helperCreated = false;
    bool updateListDirty = false;  // players may push and hit each other in this tick

    ExplodPool explods;
    ExplodPool sysExplods;
    std::vector<AfterImage> afterImages;
    GameAnimList persistAnims;
};
