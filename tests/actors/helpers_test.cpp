/*
 * Checks that helpers, explods and players can come and go without leaving stale references
 * behind. A destroyed helper's record is reused by the next spawn, so the tests destroy a helper,
 * let another side take its record, and then look at whatever was owned by, bound to or drawn with
 * the first one. Unlinking a root is the harder case, since its whole family and everything drawn
 * with its sprites must go too. A random run compares the lists kept for each player with a plain
 * walk of the pool.
 */
#include <random>
#include <set>

#include "game/actors/after_images.h"
#include "game/actors/explods.h"
#include "game/actors/placement.h"
#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "tests/support/duel.h"

using testing::ElementsAre;

namespace {

class Helpers : public DuelTest {
protected:
    // Makes an explod that is owned by the player, follows it and is drawn with its sprites. With
    // both times at -1 neither its life nor its binding runs out, so only the events under test
    // can end them.
    static Explod& BindExplodTo(Player& owner) {
        Explod& explod = *ExplodSpawnAnim(game->explods, 0, owner.anim.set, owner.spriteSet);
        ExplodSetOwner(game->explods, explod, &owner);
        ExplodFollow(game->explods, explod, &owner);
        explod.removeTime = explod.bindTime = -1;
        return explod;
    }

    // Lasts until it is removed.
    Explod& MakeExplod(const Player* owner, SpriteSet* sprites) {
        // The action is always red's, whoever the owner is, so that owner and sprites can be
        // chosen independently. The spawned explod is used without a null check, so the pool needs
        // a free slot.
        Explod& explod = *ExplodSpawnAnim(game->explods, 0, red->anims.get(), sprites);
        ExplodSetOwner(game->explods, explod, owner);
        explod.removeTime = -1;
        return explod;
    }

    // Those that a walk visits, which must be those marked in use, lowest first.
    static std::vector<int> SlotsInUse() {
        const auto slotOf = [](const Explod& explod) {
            return static_cast<int>(&explod - game->explods.records.data());
        };
        std::vector<int> walked, marked;
        for (const Explod& explod : ExplodsInUse(game->explods)) walked.push_back(slotOf(explod));
        for (const Explod& explod : game->explods.records) {
            if (explod.inUse) marked.push_back(slotOf(explod));
        }
        // A failure here does not stop the test, and the walked slots are returned either way.
        EXPECT_EQ(walked, marked);
        return walked;
    }

    static int SlotOf(const Explod& explod) {
        return static_cast<int>(&explod - game->explods.records.data());
    }

    static const SpriteSet* DrawnWith(const Explod& explod) {
        // An explod may hold its sprite set directly or only through its animation, and the direct
        // one comes first.
        return explod.spriteSet ? explod.spriteSet : explod.anim.sprites;
    }

    // Each player's list of each tie holds what a walk of the whole pool finds for it, and the
    // owner that an update asks for is the one found by id.
    static void ExpectTiesAgreeWithAWalk() {
        for (int slot = 0; slot < kSlotTableSize; ++slot) {
            // Slots past slotCount have no player, so nothing is found for them and their lists
            // must be empty.
            const Player* player = slot <= game->slotCount ? PlayerInSlot(slot) : nullptr;
            std::array<std::vector<int>, kExplodTies> walked, listed;
            const auto found = [&](ExplodTie tie, const Explod& explod) {
                walked[static_cast<int>(tie)].push_back(SlotOf(explod));
            };
            for (const Explod& explod : ExplodsInUse(game->explods)) {
                if (!player) continue;
                const SpriteSet* sprites = DrawnWith(explod);
                // An ownerId of 0 means no owner and must not be matched with a player.
                if (explod.ownerId != 0 && explod.ownerId == player->id) {
                    found(ExplodTie::Owner, explod);
                }
                if (explod.followPlayer == player) found(ExplodTie::Binding, explod);
                // Only sets that the player itself owns count, not those it borrows from a parent
                // or root. The null check matters because a player without sets of its own would
                // otherwise match an explod without sprites.
                if (sprites && (sprites == player->ownSpriteSet.get() ||
                                sprites == player->ownFxSpriteSet.get())) {
                    found(ExplodTie::Sprites, explod);
                }
            }
            for (int tie = 0; tie < kExplodTies; ++tie) {
                for (const Explod& explod :
                     ExplodsTiedTo(game->explods, static_cast<ExplodTie>(tie), slot)) {
                    listed[tie].push_back(SlotOf(explod));
                }
                // The lists promise no order, while the walk runs by slot, so they are sorted
                // before they are compared.
                std::ranges::sort(listed[tie]);
                EXPECT_EQ(listed[tie], walked[tie]) << "slot " << slot << ", tie " << tie;
            }
        }
        for (const Explod& explod : ExplodsInUse(game->explods)) {
            EXPECT_EQ(ExplodOwner(explod), PlayerById(explod.ownerId));
        }
    }
};

TEST_F(Helpers, ArePlacedByTheirPositionType) {
    game->cameraXInt = 30;
    p2->p2 = p1;
    // The spawner p2 stands at 210 and faces left, so the offset of 5 forward gives 210 - 5 = 205.
    // With the camera at 30 the screen spans 30 to 350. Front is then its left edge, 30 - 5 = 25,
    // and Back its right edge, 350 - 5 = 345. Left and Right ignore the facing and add the offset:
    // 35 and 355.
    const struct {
        PosType type;
        float x;
        int facing;
    } kCases[] = {
        {PosType::P1, 205, -1},   {PosType::P2, 115, 1},  {PosType::Front, 25, -1},
        {PosType::Back, 345, -1}, {PosType::Left, 35, 1}, {PosType::Right, 355, 1},
    };
    for (const auto& c : kCases) {
        Player& helper = Spawn(*p2, {}, {.posType = c.type, .offset = {5, 0}});
        EXPECT_EQ(helper.posX, c.x);
        EXPECT_EQ(helper.facing, c.facing);
        // Frees the slot for the next case, as there are fewer helper slots than cases.
        HelperDestroy(helper);
    }
}

TEST_F(Helpers, BelongToTheirRootsFamilyUntilTheSlotsRunOut) {
    Player& first = Spawn(*p1, {.id = 7});
    Player& second = Spawn(first, {.id = 8});
    Spawn(*p2, {.id = 7});
    EXPECT_EQ(second.name, "Red's helper's helper");
    // Counted over the whole family of p1, even when asked through a helper's helper. The helper
    // of p2 with id 7 is left out.
    EXPECT_EQ(HelperCount(second, kAnyHelperId), 2);
    EXPECT_EQ(HelperFind(*p1, 8), &second);
    EXPECT_EQ(HelperSpawn(*p1, {}), nullptr);

    HelperDestroy(first);
    EXPECT_EQ(HelperSpawn(first, {}), nullptr) << "it is still running in its record";
    EXPECT_EQ(HelperGetParent(second), &first);
    // Takes over the record of the first helper. Until then the second still finds its parent
    // there, and afterwards it must find none rather than a stranger.
    Spawn(*p2);
    EXPECT_EQ(HelperGetParent(second), nullptr);
}

TEST_F(Helpers, WhatOneLeavesBehindDoesNotPassToTheNextInItsRecord) {
    Player& helper = Spawn(*p1, {.ownPal = true});
    Player& child = Spawn(helper);
    // The explod is not updated before the helper goes, so the place where it will stay has to
    // come from the helper's screen position.
    PlayerUpdateScreenPos(helper);
    const Explod& explod = BindExplodTo(helper);
    child.bindTarget = &helper;
    child.bindTime = -1;
    AddTarget(*p2, helper);
    p2->lastAttacker = &helper;

    HelperDestroy(helper);
    EXPECT_EQ(child.bindTime, 0);
    EXPECT_EQ(p2->targets.Used(), 0);

    Player& next = Spawn(*p2, {.ownPal = true});
    // Without reuse of the same record the checks below would prove nothing.
    ASSERT_EQ(&next, &helper);
    PlayerUpdateScreenPos(next);
    ExplodUpdateAll(game->explods);
    // The new helper starts from p2 at 210. An explod still bound to the record would jump there
    // instead of staying at 110.
    EXPECT_EQ(explod.x, 110);
    EXPECT_EQ(explod.anim.sprites->sprites, red->sprites->sprites);
    EXPECT_EQ(child.anim.sprites->sprites, red->sprites->sprites);
    // The record now belongs to side 2, so a pointer left on it would report the wrong side.
    EXPECT_EQ(p2->lastAttacker->side, 1);
}

// The record's last helper made an explod in its own colours and was followed by another; p2 has
// one of the same id that follows it.
TEST_F(Helpers, AReusedRecordTakesOverNoneOfItsLastHelpersExplods) {
    Player& last = Spawn(*p1, {.ownPal = true});
    PlayerUpdateScreenPos(last);
    Explod& drawn = MakeExplod(&last, last.spriteSet);
    Explod& follower = BindExplodTo(last);
    follower.bindOffsetX = 3;
    Explod& others = BindExplodTo(*p2);
    // All three share the id that is removed below, so only ownership can keep them from being
    // taken.
    for (Explod* explod : {&drawn, &follower, &others}) explod->id = 7;
    HelperDestroy(last);

    Player& next = Spawn(*p2);
    ASSERT_EQ(&next, &last);
    EXPECT_EQ(ExplodCount(game->explods, next, kAnyExplodId), 0);
    ExplodRemove(game->explods, next, 7);
    EXPECT_EQ(game->explods.Used(), 3);

    next.hitPauseTime = 5;
    const Explod& own = MakeExplod(&next, next.spriteSet);
    // Places the new helper at 210, where a follower still tied to the record would be dragged to
    // 213. Its true place is 110 + 3.
    PlayerUpdateScreenPos(next);
    ExplodUpdateAll(game->explods);
    EXPECT_EQ(own.age, 0) << "its owner's hit pause holds it";
    EXPECT_EQ(drawn.age, 1) << "it has no owner now";
    EXPECT_EQ(drawn.anim.sprites, p1->fxSpriteSet);
    EXPECT_EQ(follower.x, 113) << "it stays where the last helper stood";
    EXPECT_EQ(others.followPlayer, p2);
    EXPECT_EQ(others.anim.sprites, p2->spriteSet);
    EXPECT_EQ(ExplodCount(game->explods, *p2, 7), 1);
}

// A helper that destroys itself leaves its explods to run on. They go with its root, or with the
// sprites they are drawn with.
TEST_F(Helpers, ExplodsAtScatteredSlotsOutliveTheirHelperUntilItsRootGoes) {
    // The pool is replaced before any explod is made, since references into the old records would
    // not survive it.
    game->explods = ExplodPoolNew(8);
    std::vector<Explod>& records = game->explods.records;
    Player& helper = Spawn(*p1, {.ownPal = true});
    const Player& child = Spawn(helper);
    PlayerUpdateScreenPos(helper);
    const struct {
        const Player* owner;
        SpriteSet* sprites;
    } kExplods[] = {
        {p2, p2->spriteSet},      {&helper, helper.spriteSet}, {p2, p2->spriteSet},
        {&child, p1->spriteSet},  {nullptr, helper.spriteSet}, {p2, p2->spriteSet},
        {&helper, p2->spriteSet},
    };
    // Fills slots 0 to 6 in order, which the slot numbers below rely on. Releasing 2 and 5 then
    // leaves gaps between the ones in use.
    for (const auto& [owner, sprites] : kExplods) MakeExplod(owner, sprites);
    for (const int slot : {2, 5}) ExplodRelease(game->explods, records[slot]);
    Explod& follower = records[1];
    ExplodFollow(game->explods, follower, &helper);
    follower.bindTime = -1;
    follower.bindOffsetX = 3;

    HelperDestroy(helper);
    EXPECT_THAT(SlotsInUse(), ElementsAre(0, 1, 3, 4, 6));
    // Slots 1 and 6. The record has not been taken yet, so the destroyed helper can still be asked
    // for its explods.
    EXPECT_EQ(ExplodCount(game->explods, helper, kAnyExplodId), 2);
    EXPECT_EQ(records[1].anim.sprites, p1->fxSpriteSet) << "its colours outlive it";
    EXPECT_EQ(records[4].anim.sprites, p1->fxSpriteSet);

    ASSERT_EQ(&Spawn(*p2), &helper);
    PlayerUpdateScreenPos(helper);
    ExplodUpdateAll(game->explods);
    EXPECT_EQ(follower.followPlayer, nullptr);
    EXPECT_EQ(follower.x, 113) << "it stays where its helper stood, at p1's x";
    // A new explod takes the lowest free slot, here 2 rather than 5 or 7.
    EXPECT_EQ(&MakeExplod(p2, p2->spriteSet), &records[2]);

    PlayerEnableSet(1, false);
    PlayerUnlink(*p1);
    // Slots 1 and 4 go because they are drawn with the root's effects set, and slot 3 because its
    // owner is in the family. Slot 6 was made by the destroyed helper but is drawn with p2's
    // sprites, so it stays.
    EXPECT_THAT(SlotsInUse(), ElementsAre(0, 2, 6));
    EXPECT_EQ(&MakeExplod(p2, p2->spriteSet), &records[1]);
}

// A helper without "ownpal" draws in its parent's colours, which the parent hands on to the root's
// effects set as it goes with the root. What the helper left goes too, though another side has
// taken its record.
TEST_F(Helpers, ExplodsLeftInAHelpersColoursGoWithItsRoot) {
    Player& helper = Spawn(*p1, {.ownPal = true});
    Player& child = Spawn(helper);
    MakeExplod(&child, child.spriteSet);
    HelperDestroy(child);
    ASSERT_EQ(&Spawn(*p2), &child);

    PlayerEnableSet(1, false);
    PlayerUnlink(*p1);
    // The record is freed only after the unlinking, which needs it. The update that follows would
    // touch freed sprites if the explod were still there.
    game->players[1].reset();
    ExplodUpdateAll(game->explods);
    EXPECT_EQ(game->explods.Used(), 0);
}

// Explods are made, moved, handed on and removed, and helpers come and go, in a random order.
TEST_F(Helpers, EachPlayersExplodsAreThoseThatAWalkOfThePoolFinds) {
    game->explods = ExplodPoolNew(24);
    // The seed is fixed and the standard defines this generator's sequence exactly, so a failing
    // step can be repeated.
    std::minstd_rand random(20);
    const auto below = [&](int bound) { return static_cast<int>(random() % bound); };
    const auto anyPlayer = [&]() -> Player* {
        // Slot 0 stands for nobody, so explods without an owner or a player to follow also turn
        // up.
        const int slot = below(game->slotCount + 1);
        return slot == 0 ? nullptr : PlayerInSlot(slot);
    };
    const auto anySprites = [&]() -> SpriteSet* {
        Player* player = anyPlayer();
        if (!player) return game->fightFxSprites.get();
        return below(2) == 0 ? player->spriteSet : player->fxSpriteSet;
    };
    for (int step = 0; step < 600; ++step) {
        switch (below(8)) {
            case 0:
            case 1:
                if (Explod* explod =
                        below(4) == 0
                            ? ExplodSpawnSprite(game->explods, {0, 0}, anySprites())
                            : ExplodSpawnAnim(game->explods, 0, red->anims.get(), anySprites())) {
                    ExplodSetOwner(game->explods, *explod, anyPlayer());
                    ExplodFollow(game->explods, *explod, anyPlayer());
                    explod->id = below(3);
                    // Gives -1, 0 or 1, so some explods stay until they are removed and others end
                    // in a later update.
                    explod->removeTime = below(3) - 1;
                    explod->removeOnGetHit = below(2) == 0;
                }
                break;
            // The slot may already be free, so releasing it twice must do no harm.
            case 2: ExplodRelease(game->explods, game->explods.records[below(24)]); break;
            case 3:
                if (Explod& explod = game->explods.records[below(24)]; explod.inUse) {
                    ExplodFollow(game->explods, explod, anyPlayer());
                }
                break;
            case 4:
                if (Player* parent = anyPlayer(); parent && parent->enabled) {
                    HelperSpawn(*parent, {.consts = parent->consts, .ownPal = below(2) == 0});
                }
                break;
            case 5:
                if (Player* helper = anyPlayer(); helper && helper->enabled) HelperDestroy(*helper);
                break;
            case 6:
                if (Player* owner = anyPlayer()) {
                    if (below(2) == 0) {
                        // The ids asked for run from -1 to 1 and those given out from 0 to 2, so
                        // some requests match nothing that was made.
                        ExplodRemove(game->explods, *owner, below(3) - 1);
                    } else {
                        ExplodRemoveOnGetHit(game->explods, *owner);
                    }
                }
                break;
            default: ExplodUpdateAll(game->explods);
        }
        // Checked after each step, so that a failure points at the operation that broke a list.
        ExpectTiesAgreeWithAWalk();
    }

    // Nothing in the pool may refer to p1's family once p1 is unlinked.
    std::set<const void*> family;
    std::set<int> ids;
    // Gathered before the unlinking, which clears the root that marks a helper as one of the
    // family.
    for (const Player& player : AllPlayers()) {
        if (&player != p1 && player.root != p1) continue;
        family.insert({&player, player.ownSpriteSet.get(), player.ownFxSpriteSet.get()});
        ids.insert(player.id);
    }
    // Players without sets of their own put null in the set, and an explod that follows nobody
    // would then count as a reference to the family.
    family.erase(nullptr);
    PlayerEnableSet(1, false);
    PlayerUnlink(*p1);
    for (const Explod& explod : ExplodsInUse(game->explods)) {
        EXPECT_FALSE(family.contains(DrawnWith(explod)) || family.contains(explod.followPlayer) ||
                     ids.contains(explod.ownerId));
    }
    ExpectTiesAgreeWithAWalk();
}

TEST_F(Helpers, NoReferenceOutlivesAnUnlinkedPlayer) {
    Player& helper = Spawn(*p1);
    Player& resting = Spawn(*p1);
    BindExplodTo(resting);
    HelperDestroy(resting);
    // The assignment yields the new pool itself, so the explod is spawned into sysExplods.
    ExplodSpawnSprite(game->sysExplods = ExplodPoolNew(1), {0, 0}, p1->spriteSet);
    AfterImageStart(*(p1->afterImage = AfterImagePoolTake()), {.length = 2}, p1->anim);

    const Explod& follower = BindExplodTo(*p2);
    // Slot 1 is the explod just bound to p2. It now follows p1 but keeps p2 as owner and p2's
    // sprites, so it must survive with only the binding cut.
    ExplodFollow(game->explods, game->explods.records[1], p1);
    AddTarget(*p2, *p1);
    AddTarget(*p2, helper);
    p2->p2 = p2->prevP2 = p2->lastAttacker = p2->boundBy = p1;
    // p2 now runs on p1's states, commands and animations, and all of these have to be handed back
    // when p1 goes.
    PlayerEnterStatesOf(*p2, *p1);
    p2->anim.set = p2->customAnimSet;
    PlayerChangeAnim(*p2, 5);

    PlayerEnableSet(1, false);
    PlayerUnlink(*p1);
    game->players[1].reset();
    // Drops the fixture's own hold on red's data, so the checks below may compare only with what
    // belongs to blue.
    red.reset();

    EXPECT_EQ(game->slotsInUse, 1);
    EXPECT_EQ(game->explods.Used(), 1);
    EXPECT_EQ(game->sysExplods.Used(), 0);
    EXPECT_EQ(AfterImagePoolCountUsed(), 0);
    EXPECT_EQ(follower.followPlayer, nullptr);
    EXPECT_EQ(p2->targets.Used(), 0);
    EXPECT_FALSE(p2->p2 || p2->prevP2 || p2->lastAttacker || p2->boundBy || p2->customStates);
    EXPECT_EQ(p2->commands, &blue->commands);
    EXPECT_EQ(p2->anim.elem, &ArraySlotAt(blue->anims->actions, 0).elements.front());
    // The helper was destroyed before its root was unlinked, yet its resting record must be
    // cleared as well.
    EXPECT_FALSE(resting.root || resting.charData || resting.spriteSet || resting.anim.set);
}

}  // namespace
