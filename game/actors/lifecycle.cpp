/*
 * Builds a player record from a character, recolours its own sprite copies, resets it, and keeps
 * the tally of enabled slots. A record made with a character ends its construction in PlayerReset,
 * so the character, its constants and the sprite sets are put in place before that call. The reset
 * works group by group, from life and power to the picture on the screen, and does nothing for a
 * record that has no character. Enabling is a separate step, because it also changes counters in
 * the shared game state that must agree with the flags on the records.
 */
#include "game/actors/lifecycle.h"

#include <algorithm>

#include "game/actors/after_images.h"
#include "game/actors/projectiles.h"
#include "game/actors/services.h"
#include "game/world/slots.h"

namespace {

// The first stance and the small portrait: every sprite that shares their palettes is recoloured.
constexpr GroupItem kRecolouredSprites[] = {{0, 0}, kSmallPortrait};

// No position gives this, so the next screen position is worked out afresh.
constexpr int kStaleScreenCache = -32000;

// Falls back from the wanted palette to the first one, then to the first stance's own. For n = 3
// the keys tried are 1,3 then 1,0 then 0,0, and kNoSlot comes back when none of them exists.
int FindCharPalette(const SpriteSet& sprites, int n) {
    for (const GroupItem key : {GroupItem{1, n}, GroupItem{1, 0}, GroupItem{0, 0}}) {
        const int index = SprPalFindIndex(sprites, key);
        if (index != kNoSlot) return index;
    }
    return kNoSlot;
}

void ResetVitals(Player& player) {
    const CharConsts& data = player.consts;
    // Multiplying before dividing keeps whole numbers exact: 50 percent of 1050 is 52500 / 100 =
    // 525, where dividing first would lose the 50.
    player.lifeMax = game->lifePercent * data.life / 100;
    player.life = player.lifeBarFront = player.lifeBarRed = player.lifeMax;
    player.alive = true;
    player.koTicks = 0;
    player.attackMul = static_cast<float>(data.attack * 0.01);
    PlayerResetDefence(player);

    // The side number doubles as the slot of the side's leader, so a side 1 player in slot 3 uses
    // the power of slot 1. When that slot is still empty the player points at its own power. These
    // are plain pointers and hold only while the leader's record lives.
    Player& leader = PlayerInSlot(player.side) ? *PlayerInSlot(player.side) : player;
    player.powerRef = &leader.power;
    player.powerMaxRef = &leader.powerMax;
    player.powerMax = data.power;
    player.power = player.powerBarShown = 0;
}

void ResetMotion(Player& player) {
    player.facing = 1;
    player.facingRequest = 0;
    player.velX = player.velY = player.velZ = 0;
    player.posFreeze = player.airJumpsLeft = 0;
    player.pauseMoveTime = player.superMoveTime = 0;
    ResetPart<PlayerCornerPush>(player);
    ResetPart<PlayerBinding>(player);

    // Until its first update, a new player does not draw the camera to itself.
    static_cast<PlayerTickValues&>(player) = {.moveCameraX = player.moveCameraX,
                                              .moveCameraY = player.moveCameraY};
}

void ResetState(Player& player) {
    // The right-hand side is built in full before the old part is overwritten, which is how the
    // state table here and the key set below survive. Fields not named go back to their defaults.
    static_cast<PlayerState&>(player) = {.states = &player.charData->states};
    static_cast<PlayerInput&>(player) = {.keySet = player.keySet};
    PlayerReturnToOwnStates(player);
    ResetPart<PlayerAIDriver>(player);
    player.p2 = player.prevP2 = nullptr;

    // Variables from the persist index upward are kept between rounds. With an index of 60,
    // entries 0 to 59 are cleared and 60 onward stay.
    std::fill_n(player.intVars.begin(), player.consts.intPersistIndex, 0);
    std::fill_n(player.floatVars.begin(), player.consts.floatPersistIndex, 0.0F);
    player.sysVars = {};
    player.sysFVars = {};
}

void ResetCombat(Player& player) {
    ResetPart<PlayerHitState>(player);
    player.hitSerialBy.fill(-1);
    player.ghRecoverTime = player.consts.lieDownTime;

    player.hitDef = {};
    ArrayClear(player.targets);
    player.moveContact = MoveContact::None;
    player.moveContactTime = 0;
    player.comboHits = player.hitCount = player.uniqHitCount = 0;

    // Not a plain ArrayClear as for the targets: a projectile can hold a trail, which has to be
    // released before its slot is given up.
    ProjRemoveAll(player.projectiles);
    player.projContactKind = ProjContact::None;
    player.projContactId = player.projContactTime = 0;
}

void ResetLook(Player& player) {
    player.sprPriority = 0;
    player.drawAngle = player.zScale = player.screenX = player.screenY = 0;
    // This sets the first entry, the whole-number x position, and leaves the rest 0. One differing
    // entry is enough for PlayerUpdateScreenPos to see a change and work out the zeroed scale and
    // screen position again.
    player.screenCache = {kStaleScreenCache};
    AfterImageRelease(player.afterImage);
    PalFXInit(player.palFX);

    PlayerChangeAnim(player, 0);
    AnimRestart(player.anim);
    player.animInvalid = false;
}

// Recounts the enabled flags and stops the program when they disagree with the running total. The
// complaint needs two integer places, for the recount first and the total second.
void CheckEnabledCount(std::string_view complaint) {
    int count = 0;
    for (const Player& player : AllPlayers()) count += player.enabled;
    if (count != game->slotsInUse) FatalExitf(complaint, count, game->slotsInUse);
}

void FitSlotWindow() {
    // With nothing enabled the window stays 0 to -1, so a loop from first to last runs no steps.
    // With slots 2 and 4 enabled it is 2 to 4, so a slot inside the window may still be disabled.
    game->firstSlot = 0;
    game->lastSlot = -1;
    for (int slot = 1; slot <= game->slotCount; ++slot) {
        if (!PlayerInSlot(slot) || !PlayerInSlot(slot)->enabled) continue;
        if (game->firstSlot == 0) game->firstSlot = slot;
        game->lastSlot = slot;
    }
}

}  // namespace

std::unique_ptr<Player> PlayerNew(CharData* charData) {
    auto player = std::make_unique<Player>();
    player->id = game->nextHelperId++;
    player->isHelper = !charData;
    player->name.reserve(2 * kLongestName);
    player->moveCameraX = player->moveCameraY = false;
    player->anim.drawList = &game->spriteLayer;
    player->ownSpriteSet = std::make_shared<SpriteSet>();
    // A helper record leaves here without a reset and with an empty sprite set. PlayerReset will
    // not touch it until it has been given a character.
    if (!charData) return player;

    player->charData = charData;
    player->name = charData->name;
    player->consts = charData->consts;
    player->projectiles.items = Array<Proj>(std::max(game->playerProjectileMax, 0));
    *player->ownSpriteSet = *charData->sprites;
    // The body and the effects each get a set of their own, because PlayerSetPal writes into them
    // while reading the character's set as the source.
    player->ownFxSpriteSet = std::make_shared<SpriteSet>(*charData->sprites);
    player->spriteSet = player->anim.sprites = player->ownSpriteSet.get();
    player->fxSpriteSet = player->ownFxSpriteSet.get();
    PlayerReset(*player);
    return player;
}

void PlayerSetPal(Player& player, int n) {
    const SpriteSet& source = *player.charData->sprites;
    const int chosen = FindCharPalette(source, n);
    if (chosen == kNoSlot) return;
    for (const GroupItem key : kRecolouredSprites) {
        const Sprite* sprite = SprGetByKey(*player.ownSpriteSet, key);
        if (!sprite || sprite->palIndex == kNoSlot) continue;
        // Replaces the contents of the palette entry, not the sprite's index, so sprites using the
        // same entry change with it.
        SprPalGet(*player.ownSpriteSet, sprite->palIndex) = SprPalGet(source, chosen);
    }
    *player.ownFxSpriteSet = *player.ownSpriteSet;
}

void PlayerReset(Player& player) {
    if (!player.charData) return;
    ResetVitals(player);
    ResetMotion(player);
    ResetState(player);
    ResetCombat(player);
    ResetLook(player);
    ClipClear(player.clipboard);
}

void PlayerEnableSet(int slot, bool enable) {
    if (slot < 0 || slot > game->slotCount) {
        FatalExitf("PlayerEnableSet: pidx out of range %i %i", slot, 0);
    }
    // Checking on entry separates a mismatch that was already there from one caused by this call.
    CheckEnabledCount("PlayerEnableSet: count does not match enabled %i != %i");
    Player* player = PlayerInSlot(slot);
    ZARVO_ASSERT(player);
    // Enabling twice must not count twice, or the total would drift from the flags.
    if (player->enabled == enable) return;

    player->enabled = enable;
    game->slotsInUse += enable ? 1 : -1;
    FitSlotWindow();
    if (game->slotsInUse < 0 || game->slotsInUse > game->slotCount) {
        FatalExitf("PlayerEnableSet: out of range %i %i", game->slotsInUse, game->slotCount);
    }
    CheckEnabledCount("PlayerEnableSet end: count does not match enabled %i != %i");
}
