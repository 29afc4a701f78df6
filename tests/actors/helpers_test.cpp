#include "game/actors/after_images.h"
#include "game/actors/explods.h"
#include "game/actors/placement.h"
#include "game/actors/services.h"
#include "tests/support/duel.h"

using testing::ElementsAre;

namespace {

class Helpers : public DuelTest {
protected:
    static Explod& BindExplodTo(Player& owner) {
        Explod& explod = *ExplodSpawnAnim(game->explods, 0, owner.anim.set, owner.spriteSet);
        explod.ownerId = owner.id;
        explod.followPlayer = &owner;
        explod.removeTime = explod.bindTime = -1;
        return explod;
    }

    // Lasts until it is removed.
    Explod& MakeExplod(const Player* owner, SpriteSet* sprites) {
        Explod& explod = *ExplodSpawnAnim(game->explods, 0, red->anims.get(), sprites);
        explod.ownerId = owner ? owner->id : 0;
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
        EXPECT_EQ(walked, marked);
        return walked;
    }
};

TEST_F(Helpers, ArePlacedByTheirPositionType) {
    game->cameraXInt = 30;
    p2->p2 = p1;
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
        HelperDestroy(helper);
    }
}

TEST_F(Helpers, BelongToTheirRootsFamilyUntilTheSlotsRunOut) {
    Player& first = Spawn(*p1, {.id = 7});
    Player& second = Spawn(first, {.id = 8});
    Spawn(*p2, {.id = 7});
    EXPECT_EQ(second.name, "Red's helper's helper");
    EXPECT_EQ(HelperCount(second, kAnyHelperId), 2);
    EXPECT_EQ(HelperFind(*p1, 8), &second);
    EXPECT_EQ(HelperSpawn(*p1, {}), nullptr);

    HelperDestroy(first);
    EXPECT_EQ(HelperSpawn(first, {}), nullptr) << "it is still running in its record";
    EXPECT_EQ(HelperGetParent(second), &first);
    Spawn(*p2);
    EXPECT_EQ(HelperGetParent(second), nullptr);
}

TEST_F(Helpers, WhatOneLeavesBehindDoesNotPassToTheNextInItsRecord) {
    Player& helper = Spawn(*p1, {.ownPal = true});
    Player& child = Spawn(helper);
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
    ASSERT_EQ(&next, &helper);
    PlayerUpdateScreenPos(next);
    ExplodUpdateAll(game->explods);
    EXPECT_EQ(explod.x, 110);
    EXPECT_EQ(explod.anim.sprites->sprites, red->sprites->sprites);
    EXPECT_EQ(child.anim.sprites->sprites, red->sprites->sprites);
    EXPECT_EQ(p2->lastAttacker->side, 1);
}

// A helper that destroys itself leaves its explods to run on. They go with its root, or with the
// sprites they are drawn with.
TEST_F(Helpers, ExplodsAtScatteredSlotsOutliveTheirHelperUntilItsRootGoes) {
    game->explods = ExplodPoolNew(8);
    std::vector<Explod>& records = game->explods.records;
    Player& helper = Spawn(*p1, {.ownPal = true});
    const Player& child = Spawn(helper);
    PlayerUpdateScreenPos(helper);
    const int helperId = helper.id;
    const struct {
        const Player* owner;
        SpriteSet* sprites;
    } kExplods[] = {
        {p2, p2->spriteSet},      {&helper, helper.spriteSet}, {p2, p2->spriteSet},
        {&child, p1->spriteSet},  {nullptr, helper.spriteSet}, {p2, p2->spriteSet},
        {&helper, p2->spriteSet},
    };
    for (const auto& [owner, sprites] : kExplods) MakeExplod(owner, sprites);
    for (const int slot : {2, 5}) ExplodRelease(game->explods, records[slot]);
    Explod& follower = records[1];
    follower.followPlayer = &helper;
    follower.bindTime = -1;
    follower.bindOffsetX = 3;

    HelperDestroy(helper);
    EXPECT_THAT(SlotsInUse(), ElementsAre(0, 1, 3, 4, 6));
    EXPECT_EQ(ExplodCount(game->explods, helperId, kAnyExplodId), 2);
    EXPECT_EQ(records[1].anim.sprites, p1->fxSpriteSet) << "its colours outlive it";
    EXPECT_EQ(records[4].anim.sprites, p1->fxSpriteSet);

    ASSERT_EQ(&Spawn(*p2), &helper);
    PlayerUpdateScreenPos(helper);
    ExplodUpdateAll(game->explods);
    EXPECT_EQ(follower.followPlayer, nullptr);
    EXPECT_EQ(follower.x, 113) << "it stays where its helper stood, at p1's x";
    EXPECT_EQ(&MakeExplod(p2, p2->spriteSet), &records[2]);

    PlayerEnableSet(1, false);
    PlayerUnlink(*p1);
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
    game->players[1].reset();
    ExplodUpdateAll(game->explods);
    EXPECT_EQ(game->explods.Used(), 0);
}

TEST_F(Helpers, NoReferenceOutlivesAnUnlinkedPlayer) {
    Player& helper = Spawn(*p1);
    Player& resting = Spawn(*p1);
    BindExplodTo(resting);
    HelperDestroy(resting);
    ExplodSpawnSprite(game->sysExplods = ExplodPoolNew(1), {0, 0}, p1->spriteSet);
    AfterImageStart(*(p1->afterImage = AfterImagePoolTake()), {.length = 2}, p1->anim);

    const Explod& follower = BindExplodTo(*p2);
    game->explods.records[1].followPlayer = p1;
    AddTarget(*p2, *p1);
    AddTarget(*p2, helper);
    p2->p2 = p2->prevP2 = p2->lastAttacker = p2->boundBy = p1;
    PlayerEnterStatesOf(*p2, *p1);
    p2->anim.set = p2->customAnimSet;
    PlayerChangeAnim(*p2, 5);

    PlayerEnableSet(1, false);
    PlayerUnlink(*p1);
    game->players[1].reset();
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
    EXPECT_FALSE(resting.root || resting.charData || resting.spriteSet || resting.anim.set);
}

}  // namespace
