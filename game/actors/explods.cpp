/*
 * Keeps explods in a fixed pool and runs their lives. A spawn takes a free record and ties it to
 * the player that holds its sprites; its owner and the player it follows are tied separately.
 * These ties form linked lists per player, through which the owner's calls reach its explods
 * without a search of the pool. ExplodUpdate ages, moves and finally releases each record, and a
 * release must untie it before its slot is free again.
 */
#include "game/actors/explods.h"

#include <algorithm>

#include "game/actors/pause_rule.h"
#include "game/world/slots.h"

namespace {

// Both the storage reserved for each record and the cut made by ExplodSpawnText, so a text fits
// without allocating.
constexpr size_t kLongestText = 47;

int SlotOf(const ExplodPool& pool, const Explod& explod) {
    // The explod must be the pool's own record; a copy has no slot.
    return static_cast<int>(&explod - pool.records.data());
}

// Each list is linked both ways, so that an explod leaves it in one step.
void Untie(ExplodPool& pool, Explod& explod, ExplodTie tie) {
    ExplodLink& link = explod.ties[static_cast<int>(tie)];
    if (link.player == kNoSlot) return;
    const auto neighbour = [&](int slot) -> ExplodLink& {
        return pool.records[slot].ties[static_cast<int>(tie)];
    };
    // With nothing before it the explod heads its list, so the player's entry in the pool has to
    // move on instead.
    if (link.prev != kNoSlot) {
        neighbour(link.prev).next = link.next;
    } else {
        pool.firstTied[link.player][static_cast<int>(tie)] = link.next;
    }
    if (link.next != kNoSlot) neighbour(link.next).prev = link.prev;
    link = {};
}

void Tie(ExplodPool& pool, Explod& explod, ExplodTie tie, int player) {
    // An explod is in at most one list of each tie, so it leaves the old one first. A slot outside
    // the table, such as kNoSlot for a null player, then just leaves it untied.
    Untie(pool, explod, tie);
    if (player < 0 || player >= kSlotTableSize) return;
    const int slot = SlotOf(pool, explod);
    int& first = pool.firstTied[player][static_cast<int>(tie)];
    // The newest goes in front: tying 7 to a list of 5, 2 makes 7 the one before 5 and gives 7, 5,
    // 2.
    if (first != kNoSlot) pool.records[first].ties[static_cast<int>(tie)].prev = slot;
    explod.ties[static_cast<int>(tie)] = {.player = player, .next = first};
    first = slot;
}

// The slot of the player whose own set or effects set these are, or kNoSlot.
int HolderOf(const SpriteSet* sprites) {
    if (!sprites) return kNoSlot;
    for (const Player& player : AllPlayers()) {
        if (sprites == player.ownSpriteSet.get() || sprites == player.ownFxSpriteSet.get()) {
            return player.playerNo;
        }
    }
    // A set that no player holds gives no tie.
    return kNoSlot;
}

const SpriteSet* DrawnWith(const Explod& explod) {
    return explod.spriteSet ? explod.spriteSet : explod.anim.sprites;
}

void TieToHolder(ExplodPool& pool, Explod& explod) {
    Tie(pool, explod, ExplodTie::Sprites, HolderOf(DrawnWith(explod)));
}

Explod* TakeRecord(ExplodPool& pool, ExplodKind kind) {
    const int slot = pool.usedSlots.Take();
    if (slot == kNoSlot) return nullptr;
    Explod& record = pool.records[slot];
    // The text keeps its storage, so that showing one allocates nothing.
    record.text.clear();
    // The new value takes over the text's storage and hands it back, while the fields not named
    // here get their defaults. That wipes the ties without unlinking them, so the record must
    // already be out of every list.
    record = {.inUse = true, .kind = kind, .text = std::move(record.text)};
    return &record;
}

bool FrozenByHitPause(const Explod& explod) {
    if (explod.ignoreHitPause) return false;
    // An explod without a living owner is not held by a hit pause.
    const Player* owner = ExplodOwner(explod);
    return owner && owner->hitPauseTime > 0;
}

Vec2f CameraPosition() {
    return {static_cast<float>(game->cameraXInt), static_cast<float>(game->cameraYInt)};
}

void FollowBinding(Explod& explod) {
    Vec2f position{static_cast<float>(explod.bindOffsetX), static_cast<float>(explod.bindOffsetY)};
    if (explod.followPlayer) {
        position += {explod.followPlayer->screenX, explod.followPlayer->screenY};
    } else if (explod.followCamera) {
        position += CameraPosition();
    }
    // When the count runs out, a screen explod becomes a stage one at the spot it has reached.
    // Following a player at screen x 100 with an offset of 10 and the camera at 50, it gets a
    // stage x of 160, which is still drawn at 110. A negative time never runs out.
    if (explod.bindTime > 0 && --explod.bindTime == 0 && !explod.stageSpace) {
        position += CameraPosition();
        explod.stageSpace = true;
    }
    explod.x = position.x;
    explod.y = position.y;
}

}  // namespace

ExplodPool ExplodPoolNew(int count) {
    ExplodPool pool{.usedSlots = UsedSlots(std::max(count, 0))};
    // Sized by the slot set's own capacity, so that each slot it hands out has a record.
    pool.records.resize(pool.usedSlots.Capacity());
    for (Explod& explod : pool.records) explod.text.reserve(kLongestText);
    pool.sorted.reserve(pool.records.size());
    return pool;
}

// A record's ties are cleared when it is taken again.
void ExplodPoolClear(ExplodPool& pool) {
    // ExplodRelease goes by this flag, so releasing a record after the clear does nothing and its
    // outdated links are not followed.
    for (Explod& explod : ExplodsInUse(pool)) explod.inUse = false;
    pool.usedSlots.Clear();
    pool.firstTied = kNoExplodsTied;
}

Explod* ExplodSpawnAnim(ExplodPool& pool, int action, const AnimSet* anims, SpriteSet* sprites) {
    // Checked before a record is taken, so that a failed spawn uses up no slot.
    if (!anims || !sprites || !AnimHasAction(*anims, action)) return nullptr;
    Explod* explod = TakeRecord(pool, ExplodKind::Anim);
    if (!explod) return nullptr;
    explod->anim = {anims, sprites};
    AnimStartAction(explod->anim, action);
    // Comes after the sprites are set, for the holder is found from them.
    TieToHolder(pool, *explod);
    return explod;
}

Explod* ExplodSpawnSprite(ExplodPool& pool, GroupItem key, const SpriteSet* sprites) {
    const int index = sprites ? SprFindIndex(*sprites, key) : kNoSlot;
    if (index == kNoSlot) return nullptr;
    Explod* explod = TakeRecord(pool, ExplodKind::Sprite);
    if (!explod) return nullptr;
    explod->spriteSet = sprites;
    explod->spriteIndex = index;
    TieToHolder(pool, *explod);
    return explod;
}

Explod* ExplodSpawnText(ExplodPool& pool, std::string_view text, const Font* font, int bank,
                        int align) {
    Explod* explod = TakeRecord(pool, ExplodKind::Text);
    if (!explod) return nullptr;
    explod->text = text.substr(0, kLongestText);
    explod->font = font;
    explod->fontBank = bank;
    explod->fontAlign = align;
    return explod;
}

void ExplodSetLifeSpan(Explod& explod, int ticks) {
    explod.removeTime = explod.pauseMoveTime = explod.superMoveTime = ticks;
}

void ExplodRelease(ExplodPool& pool, Explod& explod) {
    // A second release must not give back a slot that is already free.
    if (!explod.inUse) return;
    explod.inUse = false;
    // A record left in a list would carry that list into its next use.
    for (int tie = 0; tie < kExplodTies; ++tie) Untie(pool, explod, static_cast<ExplodTie>(tie));
    pool.usedSlots.Release(SlotOf(pool, explod));
}

void ExplodSetOwner(ExplodPool& pool, Explod& explod, const Player* owner) {
    explod.ownerId = owner ? owner->id : 0;
    Tie(pool, explod, ExplodTie::Owner, owner ? owner->playerNo : kNoSlot);
}

void ExplodFollow(ExplodPool& pool, Explod& explod, const Player* player) {
    explod.followPlayer = player;
    Tie(pool, explod, ExplodTie::Binding, player ? player->playerNo : kNoSlot);
}

void ExplodHandOverSprites(ExplodPool& pool, const Player& holder, const SpriteSet* from,
                           SpriteSet* to) {
    // If no player holds the new set, this is kNoSlot and the explods end up untied.
    const int heir = HolderOf(to);
    for (Explod& explod : ExplodsTiedTo(pool, ExplodTie::Sprites, holder.playerNo)) {
        // The holder's list covers both its own set and its effects set, so those drawn with the
        // other one are passed over.
        if (explod.anim.sprites != from) continue;
        explod.anim.sprites = to;
        Tie(pool, explod, ExplodTie::Sprites, heir);
    }
}

void ExplodDisown(ExplodPool& pool, const Player& owner) {
    for (Explod& explod : ExplodsTiedTo(pool, ExplodTie::Owner, owner.playerNo)) {
        // With the tie gone, ExplodOwner gives null even though the id stays.
        Untie(pool, explod, ExplodTie::Owner);
    }
}

// The id makes sure that the record still holds the player that made the explod.
const Player* ExplodOwner(const Explod& explod) {
    const int slot = explod.ties[static_cast<int>(ExplodTie::Owner)].player;
    const Player* owner = slot == kNoSlot ? nullptr : PlayerInSlot(slot);
    return owner && owner->enabled && owner->id == explod.ownerId ? owner : nullptr;
}

const std::vector<int>& ExplodFindAll(ExplodPool& pool, const Player& owner, int id) {
    pool.sorted.clear();
    for (const Explod& explod : ExplodsTiedTo(pool, ExplodTie::Owner, owner.playerNo)) {
        if (ExplodMatches(explod, owner.id, id)) pool.sorted.push_back(SlotOf(pool, explod));
    }
    // The list runs from the newest tie to the oldest, so 7, 5, 2 becomes 2, 5, 7.
    std::ranges::sort(pool.sorted);
    return pool.sorted;
}

int ExplodCount(const ExplodPool& pool, const Player& owner, int id) {
    int count = 0;
    for (const Explod& explod : ExplodsTiedTo(pool, ExplodTie::Owner, owner.playerNo)) {
        count += ExplodMatches(explod, owner.id, id);
    }
    return count;
}

void ExplodSetBindTime(ExplodPool& pool, const Player& owner, int id, int time) {
    for (Explod& explod : ExplodsTiedTo(pool, ExplodTie::Owner, owner.playerNo)) {
        // A time of 0 stops the following at once and, unlike a count that runs out in
        // FollowBinding, leaves the explod in the space it is in.
        if (ExplodMatches(explod, owner.id, id)) explod.bindTime = time;
    }
}

void ExplodRemove(ExplodPool& pool, const Player& owner, int id) {
    for (Explod& explod : ExplodsTiedTo(pool, ExplodTie::Owner, owner.playerNo)) {
        // This unlinks the explod from the very list being walked, so the walk must have read the
        // next slot before it.
        if (ExplodMatches(explod, owner.id, id)) ExplodRelease(pool, explod);
    }
}

void ExplodRemoveOnGetHit(ExplodPool& pool, const Player& owner) {
    for (Explod& explod : ExplodsTiedTo(pool, ExplodTie::Owner, owner.playerNo)) {
        if (explod.removeOnGetHit && explod.ownerId == owner.id) ExplodRelease(pool, explod);
    }
}

void ExplodUpdate(ExplodPool& pool, Explod& explod) {
    if (FrozenByPause(explod) || FrozenByHitPause(explod)) return;
    // Tested before the age goes up, so a time of 2 gives two full updates and a release in the
    // third. A time of -1 sets no limit.
    if (explod.removeTime != -1 && explod.age >= explod.removeTime) {
        return ExplodRelease(pool, explod);
    }

    if (explod.kind == ExplodKind::Anim) AnimTick(explod.anim);
    // The first update leaves the explod where it was placed. From x 0 with a speed of 3 and an
    // acceleration of 1, the first three updates give 0, 3 and 7.
    if (explod.age > 0) {
        explod.x += explod.velX;
        explod.y += explod.velY;
        explod.velX += explod.accelX;
        explod.velY += explod.accelY;
    }
    // Overrides the movement above, but the speed goes on building up and takes effect once the
    // binding ends.
    if (explod.bindTime != 0) FollowBinding(explod);
    ++explod.age;
}

void ExplodUpdateAll(ExplodPool& pool) {
    for (Explod& explod : ExplodsInUse(pool)) ExplodUpdate(pool, explod);
}
