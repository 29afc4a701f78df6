// Controllers that create helpers and projectiles, and those that only helpers have use for.
#include "game/actors/after_images.h"
#include "tests/script/scene.h"

namespace {

// Checks what controllers create: helpers, which take player slots from 5 on in these scenes, and
// projectiles, which are kept in the list of the root player, P1, even when a helper fires them.
// Outcomes look a new object up by its place, Slot(5) for the first helper and item 0 for the
// first projectile, so they depend on a fresh scene with nothing else spawned before.
const Proj& Shot() { return ArraySlotAt(P1().projectiles.items, 0); }

// With postype = p2 the position is taken from P2, who faces left: 210 - 10 = 200, and facing is
// -1 x -1 = 1. The id is stored before pos is worked out, so numhelper(7) already counts the new
// helper: 110 + 1 x 20 = 130. With four Helpers in a row, two players and three helpers make 5
// slots; the fourth is not made, and its bad id brings no warning. DestroySelf does nothing to P1,
// who is no helper.
TEST(Controllers, Helper) {
    static const auto made = []() -> Player& { return Slot(5); };
    ExpectOutcomes({
        {"Helper", THEN(made().enabled && made().name == "Red's helper" && made().posX == 110 &&
                        made().inputDisabled && made().spriteSet == P1().spriteSet &&
                        made().helperType == HelperType::Normal)},
        {"Helper | name = \"Imp\" | id = 7 | stateno = 3 | helpertype = ProjX | keyctrl = 1 | ownpal = 1",
         THEN(made().name == "Imp" && made().helperId == 7 && made().stateNo == 3 &&
              !made().inputDisabled && made().helperType == HelperType::Proj &&
              made().spriteSet != P1().spriteSet)},
        {"Helper | postype = p2 | pos = 10, -5 | facing = -1 | helpertype = player",
         THEN(made().posX == 200 && made().posY == -5 && made().facing == 1 &&
              made().helperType == HelperType::Player)},
        {"Helper | id = 7 | pos = numhelper(7) * 20, -.5",
         THEN(made().posX == 130 && made().posY == -0.5F)},
        {"Helper | size.xscale = .5 | size.air.front = 9 | size.head.pos = 1 | size.mid.pos = 2, 3",
         THEN(made().consts.xScale == 0.5F && made().consts.airFront == 9 &&
              made().consts.airBack == 3 && made().consts.headPosX == 1 &&
              made().consts.headPosY == -90 && made().consts.midPosY == 3)},
        {"Helper | pausemovetime = 4 | supermovetime = -1",
         THEN(made().pauseMoveTime == 4 && made().superMoveTime == 0),
         "illegal helper supermovetime"},
        {"Helper | stateno = -1", THEN(made().stateNo == 0), "illegal helper stateno"},
        {"Helper | id = -1", THEN(made().helperId == 0), "negative helper ID"},
        {"Helper\nHelper\nHelper\nHelper | id = -1", THEN(game->slotsInUse == 5)},
        {"DestroySelf\nBindToRoot", THEN(P1().enabled && P1().bindTime == 0)},
    });
}

TEST(Controllers, RunByAHelpersHelper) {
    const auto grandchild = [](Scene&) -> Player& {
        // Slot 5 is P1's helper and slot 6, the runner, is that helper's own: its parent is slot
        // 5, its root P1.
        Player& helper = Scene::Spawn(Scene::Spawn(P1()));
        helper.intVars[0] = 8;
        return helper;
    };
    // var(0) is read from the runner and written to the parent: 8, then + 1 = 9. Power goes to P1.
    // After DestroySelf the run goes on, and Explod and Helper still work, but AfterImage takes
    // nothing from the pool.
    Given{grandchild}.ExpectOutcomes({
        {"ParentVarSet | var(1) = var(0)\nParentVarAdd | v = 1 | value = 1",
         THEN(Slot(5).intVars[1] == 9 && P1().intVars[1] == 0)},
        {"ParentVarAdd | fvar(40) = 1", THEN(Slot(5).sysVars[0] == 0),
         "set parentvar out of range"},
        {"BindToParent | pos = 1, 2, 3",
         THEN(Slot(6).bindTarget == &Slot(5) && Slot(6).bindTime == 1 && Slot(6).bindFacing == 0 &&
              Slot(6).bindOffsetZ == 3)},
        {"BindToRoot | facing = -3 | time = -1",
         THEN(Slot(6).bindTarget == &P1() && Slot(6).bindFacing == -1 && Slot(6).bindTime == -1),
         "bind's facing param not +/-1 or 0"},
        {"BindToRoot | time = -2", THEN(Slot(6).bindTime == 1), "illegal helper bindtime"},
        {"PowerAdd | value = 5", THEN(P1().power == 5)},
        {"Projectile | projid = 3", THEN(Shot().id == 3)},
        {"DestroySelf\nAfterImage\nExplod\nHelper",
         THEN(!Slot(6).enabled && Slot(7).enabled && game->explods.Used() == 1 &&
              AfterImagePoolCountUsed() == 0)},
    });

    const auto orphan = [&](Scene& scene) -> Player& {
        Player& helper = grandchild(scene);
        HelperDestroy(Slot(5));
        // The new helper can take the freed slot 5. The orphan must not mistake it for its old
        // parent, which is why the outcomes check that slot 5 stays untouched.
        Scene::Spawn(P1());
        return helper;
    };
    Given{orphan}.ExpectOutcomes({
        {"ParentVarSet | var(1) = 1", THEN(Slot(5).intVars[1] == 0), "no parent for parentvarset"},
        {"ParentVarAdd | var(1) = 1", THEN(Slot(5).intVars[1] == 0), "no parent for parentvaradd"},
        {"BindToParent", THEN(Slot(6).bindTime == 0), "No parent for bindtoparent"},
    });
}

TEST(Controllers, Projectile) {
    const auto facingLeft = [](Scene&) -> Player& {
        P1().facing = -1;
        P1().attackMul = 2;
        P1().consts.projDoScale = 1;
        P1().consts.xScale = 0.5F;
        return P1();
    };
    // Facing left turns x velocities and accelerations round but not velmul, and offset = 10 gives
    // 110 - 10 = 100. With postype = back the origin is the right edge: 320 - 10 = 310. The
    // character's xScale halves projscale 4 to 2, and attackMul doubles damage 15 to 30.
    // projhitanim also serves for removal and cancelling when those animations are not given. The
    // third Projectile in a row is over the limit of two and must not leave an after-image in the
    // pool.
    Given{facingLeft}.ExpectOutcomes({
        {"Projectile",
         THEN(Shot().state == ProjState::Flying && Shot().facing == -1 && Shot().side == 1 &&
              Shot().hitsLeft == 1 && Shot().priority == 1 && Shot().removeOnHit &&
              Shot().removeTime == -1 && Shot().cancelAnim == -1 && Shot().sprPriority == 3 &&
              !Shot().hitDef.active)},
        {"Projectile | projstagebound = 5",
         THEN(Shot().stageLeft == -80 && Shot().stageRight == 400 && Shot().edgeBound == 40 &&
              Shot().heightLow == -240 && Shot().heightHigh == 1)},
        {"Projectile | velocity = 3, 1 | remvelocity = 2 | accel = .5 | velmul = 2 | projscale = 4, 3",
         THEN(Shot().velX == -3 && Shot().velY == 1 && Shot().remVelX == -2 &&
              Shot().accelX == -0.5F && Shot().velMulX == 2 && Shot().velMulY == 1 &&
              Shot().scaleX == 2 && Shot().scaleY == 3)},
        {"Projectile | offset = 10, -50", THEN(Shot().x == 100 && Shot().y == -50)},
        {"Projectile | offset = 10 | postype = back", THEN(Shot().x == 310)},
        {"Projectile | projid = 4 | projanim = 5 | projhitanim = 120",
         THEN(AnimGetActionNo(Shot().anim) == 5 && Shot().remAnim == 120 &&
              Shot().cancelAnim == 120 && P1().aiProjLaunch == 4)},
        {"Projectile | attr = S, SP | damage = 15 | air.juggle = 3",
         THEN(Shot().hitDef.active && Shot().hitDef.damage == 30 && Shot().hitDef.juggle == 3 &&
              Shot().hitDef.guardDist == 90 && !P1().hitDef.active)},
        {"Projectile | afterimage.time = 9",
         THEN(Shot().afterImage->params.time == 9 && Shot().afterImage->owner == &Shot().anim)},
        {"Projectile | afterimage.length = ?", THEN(!Shot().afterImage)},
        {"Projectile | projshadow = 0, 256", THEN(Shot().shadowColor == kStageShadowColor),
         "illegal shadowcolor"},
        {"Projectile | projremovetime = -2", THEN(Shot().removeTime == 1),
         "illegal projremovetime"},
        {"Projectile | projmisstime = -1", THEN(Shot().missTime == 2),
         "negative projectile miss time"},
        {"Projectile | projhits = -1", THEN(Shot().hitsLeft == 1), "negative # of projectile hits"},
        {"Projectile | projcancelanim = -2", THEN(Shot().cancelAnim == -2),
         "illegal projcancel actionid"},
        {"Projectile\nProjectile\nProjectile | afterimage.time = 9",
         THEN(P1().projectiles.items.Used() == 2 && AfterImagePoolCountUsed() == 0)},
    });
}

}  // namespace
