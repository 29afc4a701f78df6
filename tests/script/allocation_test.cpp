/*
 * Checks that a state full of different controllers allocates nothing once a first run has sized
 * its buffers, by clearing the allocation counter between two runs of the same state.
 */
#include "game/actors/projectiles.h"
#include "tests/script/scene.h"
#include "tests/support/allocations.h"

TEST(Controllers, RunningAllocatesNothing) {
    Scene scene;
    Scene::AddTarget(P1(), P2());
    scene.Load("[Statedef 100]\nanim = 5 + time\n" +
               Controllers("HitDef | attr = S, NA | damage = life / 20 | id = -1\n"
                           "Projectile | velocity = vel x | afterimage.time = 3\n"
                           "Helper | size.height = life | ownpal = 1\n"
                           "Explod | pos = time\nModifyExplod | scale = 1.0 + time\nRemoveExplod\n"
                           "AfterImage\nPalFX | time = life\nSuperPause\nGameMakeAnim\nMakeDust\n"
                           "TargetState | value = 1 + time\nVarSet | var(life) = 1\n"
                           "DisplayToClipboard | text = \"%40d %.20f\" | params = life, pos x"));
    P1().stateNo = 100;
    StateRun(P1());  // sizes the buffers that are reused from now on
    // Frees what the first run made, so that the second has to make it anew; the enabled Slot(5)
    // at the end shows that the helper was.
    HelperDestroy(Slot(5));
    ProjRemoveAll(P1().projectiles);

    allocations = 0;
    StateRun(P1());
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(Slot(5).enabled);
}
