/*
 * Cuts the ties between a player and the rest of the game before its record goes away. Detach
 * releases its targets and effects and clears the references that others hold to it; helpers are
 * then destroyed and emptied, and remaining players give back states and animations borrowed from
 * its character data. The steps compare addresses, so the player's data must still exist while
 * they run.
 */
#include "game/actors/unlink.h"

#include <algorithm>

#include "game/actors/after_images.h"
#include "game/actors/explods.h"
#include "game/actors/helpers.h"
#include "game/actors/lifecycle.h"
#include "game/actors/projectiles.h"
#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/world/slots.h"

namespace {

template <class Pointee>
void ClearIfAt(Pointee*& reference, const Player& player) {
    if (reference == &player) reference = nullptr;
}

// The null test matters: an explod without a set would otherwise match a player that lacks one of
// its own sets.
bool IsOwnSet(const Player& player, const SpriteSet* set) {
    return set && (set == player.ownSpriteSet.get() || set == player.ownFxSpriteSet.get());
}

// Sparks, faces and what earlier helpers left behind use the player's sprites under other owners.
void RemoveExplodsDrawnWith(ExplodPool& pool, const Player& player) {
    for (Explod& explod : ExplodsTiedTo(pool, ExplodTie::Sprites, player.playerNo)) {
        if (IsOwnSet(player, explod.anim.sprites) || IsOwnSet(player, explod.spriteSet)) {
            ExplodRelease(pool, explod);
        }
    }
}

void RemoveExplodsDrawnWith(const Player& player) {
    RemoveExplodsDrawnWith(game->explods, player);
    RemoveExplodsDrawnWith(game->sysExplods, player);
}

void RemoveEffects(Player& player) {
    ExplodRemove(game->explods, player, kAnyExplodId);
    RemoveExplodsDrawnWith(player);
    ProjRemoveAll(player.projectiles);
    AfterImageRelease(player.afterImage);
    PalRegRemoveGroup(player.palGroupMask);
}

// Leaves `root` alone, because PlayerUnlink still finds the player's helpers by it afterwards.
void Forget(Player& other, const Player& player) {
    ClearIfAt(other.p2, player);
    ClearIfAt(other.prevP2, player);
    ClearIfAt(other.parent, player);
    ClearIfAt(other.lastAttacker, player);
    ClearIfAt(other.boundBy, player);
    // Whoever used this player's gauge falls back to its own, so that powerRef doesn't dangle.
    if (other.powerRef == &player.power) {
        other.powerRef = &other.power;
        other.powerMaxRef = &other.powerMax;
    }
    if (other.aiWatched == &player) {
        other.aiWatched = nullptr;
        other.aiWatching = false;
    }
    other.aiEventCount = 0;
}

// The player's own explods go before PlayerLeaveExplodsBehind, so that those left on stage belong
// to others and merely followed it.
void Detach(Player& player) {
    PlayerDropTargets(player);
    RemoveEffects(player);
    PlayerLoseFollowers(player);
    PlayerLeaveExplodsBehind(player);
    for (Player& other : AllPlayers()) Forget(other, player);
}

// Leaves the helper's record without anything of its root's.
void Vacate(Player& helper) {
    helper.charData = nullptr;
    helper.root = helper.parent = nullptr;
    helper.commands = nullptr;
    helper.customAnimSet = nullptr;
    helper.spriteSet = helper.fxSpriteSet = nullptr;
    *helper.ownSpriteSet = SpriteSet();
    // The draw list is kept, so the emptied record can still be drawn through the same one when it
    // is used again.
    helper.anim = {.drawList = helper.anim.drawList};
    ResetPart<PlayerState>(helper);
}

// The element on show stays that of the old set until the animation's next tick.
bool PlaysFrom(const Anim& anim, const AnimSet& set) {
    // Compares addresses, not contents; a null element matches nothing, and the set pointer then
    // decides.
    const auto isShown = [&](const AnimElem& elem) { return &elem == anim.elem; };
    for (const AnimAction& action : set.actions) {
        if (std::ranges::any_of(action.elements, isShown)) return true;
    }
    return anim.set == &set;
}

void TakeBackLoans(Player& borrower, const CharData& lender) {
    if (borrower.customStates == &lender.states || borrower.customAnimSet == lender.anims.get()) {
        PlayerReturnToOwnStates(borrower);
    }
    // A borrower with the same character data is left alone, since the lender's set is also its
    // own. Others restart in action 0 of their own set, which must be in place before the action
    // is looked up.
    if (borrower.charData != &lender && PlaysFrom(borrower.anim, *lender.anims)) {
        borrower.anim.set = borrower.charData->anims.get();
        AnimSetAction(borrower.anim, 0);
        AnimRestart(borrower.anim);
    }
}

}  // namespace

void PlayerLoseFollowers(const Player& player) {
    for (Player& other : AllPlayers()) {
        if (other.bindTarget == &player) ResetPart<PlayerBinding>(other);
        if (const TargetEntry* entry = PlayerTargetFind(other.targets, player)) {
            ArrayRemove(other.targets, ArraySlotOf(other.targets, *entry));
        }
    }
}

void PlayerLeaveExplodsBehind(const Player& player) {
    for (Explod& explod : ExplodsTiedTo(game->explods, ExplodTie::Binding, player.playerNo)) {
        if (explod.followPlayer != &player) continue;
        ExplodFollow(game->explods, explod, nullptr);
        // The offset was relative to the player and now has to stand alone: 10 from a player at
        // screen x 100 becomes 110.
        explod.bindOffsetX += FloatToInt(player.screenX);
        explod.bindOffsetY += FloatToInt(player.screenY);
    }
}

void PlayerUnlink(Player& player) {
    Detach(player);
    for (Player& other : AllPlayers()) {
        // Vacate comes last because it clears the root and character data. A record emptied
        // earlier has no character data and is skipped by the branch below.
        if (other.root == &player) {
            HelperDestroy(other);
            Detach(other);
            Vacate(other);
        } else if (other.charData && player.charData) {
            TakeBackLoans(other, *player.charData);
        }
    }
    // An "ownpal" helper destroyed above has handed what was drawn in its colours to the player's
    // effects set, even the explods of a helper whose record another side has taken since.
    RemoveExplodsDrawnWith(player);
}
