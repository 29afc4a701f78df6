// A free-standing animation, sprite or line of text: a character's effect, a spark, or a piece of a
// screen.
#pragma once

#include <array>
#include <iterator>
#include <string>
#include <vector>

#include "game/world/kinds.h"
#include "lib/anim/anim.h"
#include "lib/base/used_slots.h"
#include "lib/gfx/font.h"

struct Player;

enum class ExplodKind { Anim = 1, Sprite = 2, Text = 3 };

// The players an explod is tied to. A player keeps a list of its explods for each tie, so that what
// is done to a player costs its own explods and not all of them.
enum class ExplodTie {
    Owner,    // made it, and has the id in `ownerId`
    Binding,  // is followed, as `followPlayer`
    Sprites,  // holds the sprites it is drawn with, as its own set or its effects set
};
constexpr int kExplodTies = 3;

// An explod's place in one of a player's lists. The neighbours are slots of the pool.
struct ExplodLink {
    int player = kNoSlot;  // the player's slot, or kNoSlot when the explod is in no such list
    int prev = kNoSlot;
    int next = kNoSlot;
};

struct Explod {
    bool inUse = false;
    ExplodKind kind = ExplodKind::Anim;
    bool selfDrawn = false;
    int ownerId = 0;
    int id = 0;
    // `ownerId`, `followPlayer` and the sprites are set through the functions that keep these.
    std::array<ExplodLink, kExplodTies> ties;

    int age = 0;
    int removeTime = 0;  // -1 never
    int pauseMoveTime = 0, superMoveTime = 0;
    bool removeOnGetHit = false;
    bool ignoreHitPause = false;

    float x = 0, y = 0;
    float velX = 0, velY = 0;
    float accelX = 0, accelY = 0;
    bool stageSpace = false;  // otherwise x and y are on the screen
    bool shakes = false;

    // While bound, it keeps its offset from a player's screen position or from the camera.
    int bindTime = 0;  // -1 for ever
    int bindOffsetX = 0, bindOffsetY = 0;
    int bindBaseX = 0;  // the part of the offset that leads to the right edge of the screen
    const Player* followPlayer = nullptr;
    bool followCamera = false;

    int layer = 0;
    FlipFlags flip = FlipFlags::None;
    float scaleX = 1, scaleY = 1;
    TransKind transType = TransKind::Default;
    int alphaSrc = 256, alphaDst = 0;
    int shadowColor = 0;  // a pixel, 0 for none, or kStageShadowColor

    Anim anim;

    const SpriteSet* spriteSet = nullptr;
    int spriteIndex = -1;

    const Font* font = nullptr;
    int fontBank = 0;
    int fontAlign = 0;
    std::string text;
};

// For each player slot, the first explod of its list of each tie.
using ExplodTieHeads = std::array<std::array<int, kExplodTies>, kSlotTableSize>;
constexpr ExplodTieHeads kNoExplodsTied = [] {
    ExplodTieHeads heads{};
    for (auto& player : heads) player.fill(kNoSlot);
    return heads;
}();

// Its records are made with it. Those in use are listed, so that its size costs memory, not time.
struct ExplodPool {
    std::vector<Explod> records;
    UsedSlots usedSlots;
    ExplodTieHeads firstTied = kNoExplodsTied;
    std::vector<int> sorted;  // room for the slots of every record, to walk some in slot order

    int Used() const { return usedSlots.Count(); }
};

// The records in use, lowest slot first: the order of updating and drawing, and so of the picture.
inline UsedRecords<std::vector<Explod>> ExplodsInUse(ExplodPool& pool) {
    return {pool.records, pool.usedSlots};
}
inline UsedRecords<const std::vector<Explod>> ExplodsInUse(const ExplodPool& pool) {
    return {pool.records, pool.usedSlots};
}

// The explods tied to the player in a slot, in no set order. The body may untie or release the
// record it is at, and no other.
template <class Pool>
class TiedExplods {
    struct Iterator {
        Pool* pool;
        ExplodTie tie;
        int slot;
        int next;

        auto& operator*() const { return pool->records[slot]; }
        void operator++() {
            slot = next;
            next = slot == kNoSlot ? kNoSlot : NextOf(*pool, tie, slot);
        }
        bool operator==(std::default_sentinel_t /*end*/) const { return slot == kNoSlot; }
    };

    static int NextOf(const ExplodPool& pool, ExplodTie tie, int slot) {
        return pool.records[slot].ties[static_cast<int>(tie)].next;
    }

public:
    TiedExplods(Pool& pool, ExplodTie tie, int player) : pool_(&pool), tie_(tie), player_(player) {}

    Iterator begin() const {
        const bool listed = player_ >= 0 && player_ < kSlotTableSize;
        const int first = listed ? pool_->firstTied[player_][static_cast<int>(tie_)] : kNoSlot;
        return {pool_, tie_, first, first == kNoSlot ? kNoSlot : NextOf(*pool_, tie_, first)};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    Pool* pool_;
    ExplodTie tie_;
    int player_;
};

inline TiedExplods<ExplodPool> ExplodsTiedTo(ExplodPool& pool, ExplodTie tie, int player) {
    return {pool, tie, player};
}
inline TiedExplods<const ExplodPool> ExplodsTiedTo(const ExplodPool& pool, ExplodTie tie,
                                                   int player) {
    return {pool, tie, player};
}
