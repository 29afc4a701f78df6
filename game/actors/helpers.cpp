#include "game/actors/helpers.h"

#include <algorithm>

#include "game/actors/after_images.h"
#include "game/actors/explods.h"
#include "game/actors/lifecycle.h"
#include "game/actors/placement.h"
#include "game/actors/relations.h"
#include "game/actors/services.h"
#include "game/actors/unlink.h"
#include "game/world/slots.h"

namespace {

// The colours of an "ownpal" helper are those of the effects set, so whatever was drawn with them
// can move to that set before the record is given another character's sprites.
void GiveUpOwnSprites(Player& helper) {
    SpriteSet* const own = helper.ownSpriteSet.get();
    if (helper.spriteSet != own) return;
    SpriteSet* const shared = helper.fxSpriteSet;
    for (Player& user : AllPlayers()) {
        if (user.spriteSet == own) user.spriteSet = user.anim.sprites = shared;
    }
    ExplodHandOverSprites(game->explods, helper, own, shared);
}

// Nothing that referred to the record's last helper may take the new one for it.
void RetireLastHelper(Player& record, const Player& newRoot) {
    PlayerLoseFollowers(record);
    PlayerLeaveExplodsBehind(record);
    ExplodDisown(game->explods, record);
    GiveUpOwnSprites(record);
    PalRegRemoveGroup(record.palGroupMask);
    if (record.root == &newRoot) return;
    for (Player& victim : AllPlayers()) {
        if (victim.lastAttacker == &record) victim.lastAttacker = record.root;
    }
}

void JoinFamily(Player& helper, Player& parent, const HelperSetup& setup) {
    helper.charData = parent.charData;
    helper.consts = setup.consts;
    helper.id = game->nextHelperId++;
    // The reset finds the leader whose power is shared by the record's side, so the side comes
    // first: else a fresh record would keep a power of its own, and a reused one take the power of
    // its last occupant's side.
    helper.side = parent.side;
    helper.keySet = parent.keySet;
    helper.helperId = setup.id;
    helper.helperType = setup.type;
    helper.parentId = parent.id;
    helper.parent = &parent;
    helper.root = &PlayerRootOrSelf(parent);

    helper.name = setup.name;
    if (setup.name.empty()) FormatTo(helper.name, "%s's helper", parent.name);
    helper.name.resize(std::min(helper.name.size(), kLongestName));
}

void TakeSprites(Player& helper, const Player& parent, bool ownPal) {
    helper.fxSpriteSet = parent.fxSpriteSet;
    helper.spriteSet = ownPal ? helper.ownSpriteSet.get() : parent.spriteSet;
    helper.anim.sprites = helper.spriteSet;
    if (!ownPal) return;
    *helper.ownSpriteSet = *parent.fxSpriteSet;
    if (PalGroupAny(helper.palGroupMask)) PalRegAddSet(helper.spriteSet, helper.palGroupMask);
}

void TakeInput(Player& helper, const Player& parent, bool keyCtrl) {
    helper.inputDisabled = !keyCtrl;
    if (!keyCtrl) return;
    helper.buttonQueue = parent.buttonQueue;
    helper.cmdBuffer = parent.cmdBuffer;
}

bool IsFamilyHelper(const Player& other, const Player& player, int id) {
    return other.root == &PlayerRootOrSelf(player) && (id == kAnyHelperId || other.helperId == id);
}

}  // namespace

Player* HelperFreeRecord(const Player& parent) {
    for (int slot = kTeamSlots + 1; slot <= game->slotCount; ++slot) {
        Player* record = PlayerInSlot(slot);
        // A parent that has just destroyed itself is still running in its record.
        if (!record || (!record->enabled && record != &parent)) return record;
    }
    return nullptr;
}

Player* HelperSpawn(Player& parent, const HelperSetup& setup) {
    Player* const record = HelperFreeRecord(parent);
    if (!record) return nullptr;
    Player& helper = *record;
    RetireLastHelper(helper, PlayerRootOrSelf(parent));
    PlayerEnableSet(helper.playerNo, true);

    JoinFamily(helper, parent, setup);
    TakeSprites(helper, parent, setup.ownPal);
    PlayerReset(helper);
    ResetPart<PlayerVariables>(helper);
    PlayerResetTickValues(helper);
    PlayerChangeState(helper, setup.stateNo);
    TakeInput(helper, parent, setup.keyCtrl);

    helper.hitByMask1 = 0;
    helper.hitByTime1 = 1;
    game->slotAlive[helper.playerNo] = true;
    game->helperCreated = true;
    return &helper;
}

void HelperPlace(Player& helper, const HelperPlacement& placement) {
    const Player& parent = *helper.parent;
    const PosOrigin origin = PosTypeOrigin(placement.posType, parent, PlayerP2(parent));
    helper.posX = origin.position.x + placement.offset.x * origin.facing;
    helper.posY = origin.position.y + placement.offset.y;
    helper.posZ = parent.posZ;
    helper.facing = placement.reverseFacing ? -origin.facing : origin.facing;
    BtnSetFacing(helper.buttonQueue, helper.facing == -1);
    helper.p2 = PlayerFindP2(helper);
}

void HelperDestroy(Player& player) {
    if (!player.isHelper) return;
    PlayerDropTargets(player);
    PlayerLoseFollowers(player);
    AfterImageRelease(player.afterImage);
    PalRegRemoveGroup(player.palGroupMask);
    GiveUpOwnSprites(player);
    PlayerEnableSet(player.playerNo, false);
}

Player* HelperGetParent(const Player& player) {
    return player.parent && player.parent->id == player.parentId ? player.parent : nullptr;
}

int HelperCount(const Player& player, int id) {
    int count = 0;
    for (const Player& other : EnabledPlayers()) count += IsFamilyHelper(other, player, id);
    return count;
}

Player* HelperFind(const Player& player, int id) {
    for (Player& other : EnabledPlayers()) {
        if (IsFamilyHelper(other, player, id)) return &other;
    }
    return nullptr;
}
