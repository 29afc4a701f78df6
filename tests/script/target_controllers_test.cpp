/*
 * Runs short controller scripts for P1 against three players it has already hit, and checks what
 * the target controllers do to each of them. WithThreeTargets sets up the same fight afresh for
 * every row of the table, then the row's controllers run and the condition in THEN is evaluated. A
 * third string in a row is the warning that must be given. Entry and TargetSlots look into P1's
 * own target list, where bindings and drops can be seen.
 */
#include "tests/script/scene.h"

namespace {

// P1 has hit P2 with ID 5, slot 4 with ID 3, and slot 3, which guarded, with ID 5.
Player& WithThreeTargets(Scene& scene) {
    for (const int slot : {3, 4}) Scene::Enter(slot, *scene.blue, 250);
    // The order here becomes the order of P1's target list: Entry(0) is P2, Entry(1) is slot 4 and
    // Entry(2) is slot 3.
    for (const int slot : {2, 4, 3}) {
        Scene::AddTarget(P1(), Slot(slot));
        Slot(slot).ghChainId = slot == 4 ? 3 : 5;
        Slot(slot).facing = -1;
        Slot(slot).velX = Slot(slot).velY = 1;
    }
    Slot(3).guardAlert = true;
    return P1();
}

const TargetEntry& Entry(int index) { return ArraySlotAt(P1().targets, index); }

std::vector<int> TargetSlots() {
    std::vector<int> slots;
    for (const TargetEntry& entry : P1().targets) slots.push_back(entry.player->playerNo);
    return slots;
}

TEST(Controllers, Targets) {
    // The value is evaluated anew for each target: var(0) becomes 10 for P2 and 20 for slot 4,
    // which leaves lives of 990 and 980. The guarding slot 3 is left out of life, bind and defence
    // changes, yet TargetFacing still turns it. Velocities follow the target's own facing, so x =
    // 3 at facing -1 adds -3 to 1 and gives -2.
    Given{WithThreeTargets}.ExpectOutcomes({
        {"TargetLifeAdd | value = -(var(0) := var(0) + 10)",
         THEN(P2().life == 990 && Slot(4).life == 980 && Slot(3).life == 1000)},
        {"TargetLifeAdd | value = -2000 | kill = 0 | id = 3",
         THEN(P2().life == 1000 && Slot(4).life == 1)},
        {"TargetPowerAdd | value = 40", THEN(P2().power == 80 && P1().power == 0)},
        {"TargetVelSet | x = 3 | id = 5",
         THEN(P2().velX == -3 && P2().velY == 1 && Slot(4).velX == 1)},
        {"TargetVelAdd | x = 3 | y = 2", THEN(P2().velX == -2 && P2().velY == 3)},
        {"TargetState | value = 4 | id = 5\nCtrlSet | value = 0",
         THEN(P2().stateNo == 4 && P2().customStates == P1().states && !Slot(4).customStates &&
              !P1().ctrl)},
        {"TargetState | value = -4", THEN(P2().stateNo == 0), "attempted targetstate to negative"},
        {"TargetFacing | value = 1 | id = 5",
         THEN(P2().facing == 1 && Slot(3).facing == 1 && Slot(4).facing == -1)},
        {"TargetFacing | value = -1", THEN(P2().facing == -1)},
        {"Turn\nTargetFacing | value = -1", THEN(P2().facing == 1)},
        {"TargetBind | pos = 10.9, -5\nTargetBind | pos = 20 | time = 7 | id = 3",
         THEN(Entry(0).bindTime == 1 && Entry(0).bindOffsetX == 10 && Entry(1).bindTime == 7 &&
              Entry(1).bindOffsetX == 20 && Entry(1).bindOffsetY == -5 && Entry(2).bindTime == 0)},
        {"TargetBind | time = -2", THEN(Entry(0).bindTime == 1), "set illegal target bindtime"},
        {"BindToTarget | pos = 25, 10, Head",
         THEN(P1().posX == 190 && P1().posY == -80 && Entry(0).bindOffsetX == 20 &&
              Entry(0).bindOffsetY == 80 && Entry(0).bindTime == 1 && Entry(1).bindTime == 0)},
        {"BindToTarget | pos = 0, 0, mid | id = 3", THEN(P1().posX == 255 && P1().posY == -60)},
        {"BindToTarget | time = -1", THEN(P1().posX == 110 && Entry(0).bindTime == -1)},
        {"TargetDrop", THEN(TargetSlots().empty())},
        {"TargetDrop | excludeid = 5", THEN(TargetSlots() == std::vector{2})},
        {"TargetDrop | excludeid = 5 | keepone = 0", THEN(TargetSlots() == std::vector{2, 3})},
        {"SuperPause | p2defmul = 4", THEN(P2().defenceMul == 0.25F && Slot(3).defenceMul == 1)},
        {"SuperPause | p2defmul = -1", THEN(P2().defenceMul == 1),
         "negative p2defmul for SuperPause"},
    });
}

}  // namespace
