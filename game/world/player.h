// One fighter or helper.
#pragma once

#include <string>

#include "game/world/char_data.h"
#include "game/world/player/ai.h"
#include "game/world/player/body.h"
#include "game/world/player/combat.h"
#include "game/world/player/look.h"
#include "game/world/player/state.h"
#include "game/world/player/tick_values.h"
#include "game/world/proj.h"
#include "lib/base/clipboard.h"

struct PlayerIdentity {
    CharData* charData = nullptr;  // null in a helper slot that has not been used
    std::string name;
    int id = 0;        // never reused within a match
    int playerNo = 0;  // the slot
    int side = 0;
    int sideIndex = -1;  // with the next two: where in the teams it was placed from
    int teamListNo = 0;
    int memberNo = 0;
    int roundsExisted = 0;
    bool enabled = false;
    bool standby = false;
};

struct PlayerRelations {
    bool isHelper = false;
    HelperType helperType = HelperType::Normal;
    int helperId = 0;
    int parentId = 0;  // tells whether the parent's slot has been reused
    Player* parent = nullptr;
    Player* root = nullptr;  // null for a team member

    Player* p2 = nullptr;
    Player* prevP2 = nullptr;
};

struct Player : PlayerIdentity,
                PlayerRelations,
                PlayerVitals,
                PlayerMotion,
                PlayerCornerPush,
                PlayerBinding,
                PlayerTickValues,
                PlayerState,
                PlayerVariables,
                PlayerInput,
                PlayerAttack,
                PlayerHitState,
                PlayerLook,
                PlayerAIDriver,
                PlayerAILearning {
    Player() = default;
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    CharConsts consts;  // a helper may have sizes of its own
    ProjList projectiles;
    Clipboard clipboard{kClipboardWidth, 3};
};

// Puts one part of a record back to its defaults: ResetPart<PlayerCornerPush>(player).
template <class Part>
void ResetPart(Part& part) {
    part = {};
}
