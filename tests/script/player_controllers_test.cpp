// Controllers that change the player that runs them.
#include <set>

#include "game/actors/services.h"
#include "tests/script/scene.h"

namespace {

// Runs short controller texts in a staged duel and checks what they leave in the players, the game
// and the clipboard. ExpectOutcomes gives a case a scene of its own and runs it as state 100, so
// no case sees what another did; a Given first alters the scene and says who runs the state. THEN
// makes lambdas without captures, so outcomes reach the players through P1(), P2() and Slot(), and
// helpers inside a test must be static.
int Action() { return AnimGetActionNo(P1().anim); }

// A CtrlSet after another controller is a probe: P1 starts with control, so control still held
// means that the run ended before it, as with TagOut, and control lost that the run went on, as
// with ForceFeedback. The fraction is written 2.5 + 0 because a bare 1.5 is refused at loading,
// while an expression is truncated when it runs.
TEST(Controllers, Flow) {
    ExpectOutcomes({
        {"ChangeState | value = 2",
         THEN(P1().stateNo == 2 && P1().prevStateNo == 100 && P1().ctrl && Action() == 0)},
        {"changestate | value = 2 | ctrl = 0 | anim = 5", THEN(!P1().ctrl && Action() == 5)},
        {"ChangeState | value = -5", THEN(P1().stateNo == 0), "attempted change to negative state"},
        {"ChangeState | value = 2 | anim = -2", THEN(Action() == 0),
         "attempted change to negative anim"},
        {"ChangeState | value = 2.5 + 0", THEN(P1().stateNo == 2), "truncated to integer"},
        {"SelfState | value = -1", THEN(P1().stateNo == 0),
         "attempted to selfstate to negative state"},
        {"CtrlSet | value = 0", THEN(!P1().ctrl)},
        {"ChangeAnim | value = 5 | elem = 2", THEN(Action() == 5 && P1().anim.time == 2)},
        {"ChangeAnim | value = 5 | elem = -1", THEN(Action() == 5 && P1().anim.time == 0),
         "changed to negative animelem"},
        {"StateTypeSet | value = Lying | physics = N",
         THEN(P1().stateType == StateType::Lying && P1().physics == Physics::None)},
        {"StateTypeSet | statetype = c | value = A | movetype = H",
         THEN(P1().stateType == StateType::Crouching && P1().moveType == MoveType::BeingHit &&
              P1().physics == Physics::Standing)},
        {"TagOut\nCtrlSet | value = 0", THEN(P1().standby && P1().ctrl)},
        {"TagIn | stateno = 2\nCtrlSet | value = 0", THEN(P1().stateNo == 100 && P1().ctrl)},
        {"ForceFeedback | time = ?\nCtrlSet | value = 0", THEN(!P1().ctrl)},
    });
}

// The control held before the change decides: ctrl = 0 in ChangeState itself does not stop the
// turn, and ctrl = 5 does not bring it about once CtrlSet took control away. In the air, or with
// SelfState, P1 keeps its facing.
TEST(Controllers, ChangeStateTurnsAPlayerThatHadControl) {
    const auto withP2Behind = [](Scene&) -> Player& {
        game->stageAutoTurn = true;
        // Left of P1 at 110, who still faces right, so a turn shows as facing -1.
        P2().posX = 0;
        return P1();
    };
    Given{withP2Behind}.ExpectOutcomes({
        {"ChangeState | value = 2 | ctrl = 0", THEN(P1().facing == -1)},
        {"CtrlSet | value = 0\nChangeState | value = 2 | ctrl = 5",
         THEN(P1().facing == 1 && P1().ctrl)},
        {"StateTypeSet | value = A\nChangeState | value = 2", THEN(P1().facing == 1)},
        {"SelfState | value = 2", THEN(P1().facing == 1)},
    });
}

// State 100 belongs to P1's character, so P2 gets to run it by entering P1's states. ChangeAnim2
// draws on P1's animations and ChangeAnim on P2's own; SelfState has to bring back animations,
// states and commands together.
TEST(Controllers, InAnotherPlayersStates) {
    const auto thrown = [](Scene&) -> Player& {
        PlayerEnterStatesOf(P2(), P1());
        return P2();
    };
    Given{thrown}.ExpectOutcomes({
        {"ChangeAnim2 | value = 5", THEN(P2().anim.set == P1().anim.set)},
        {"ChangeAnim2 | value = 5\nChangeAnim | value = 5", THEN(P2().anim.set != P1().anim.set)},
        {"ChangeAnim2 | value = 5\nSelfState | value = 2",
         THEN(P2().anim.set != P1().anim.set && !P2().customStates &&
              P2().commands != P1().commands && P2().stateNo == 2)},
    });
}

TEST(Controllers, TagIn) {
    const auto withPartner = [](Scene& scene) -> Player& {
        Player& partner = Scene::Enter(3, *scene.red, 50);
        partner.standby = true;
        partner.facing = -1;
        return P1();
    };
    // A negative stateno calls off the whole tag: P1 stays in state 100, the partner on standby,
    // and the run goes on to CtrlSet.
    Given{withPartner}.ExpectOutcomes({
        {"TagIn | stateno = 2 | partnerstateno = 3",
         THEN(P1().stateNo == 2 && Slot(3).stateNo == 3 && Slot(3).facing == 1 &&
              !Slot(3).standby)},
        {"TagIn | stateno = -1\nCtrlSet | value = 0",
         THEN(P1().stateNo == 100 && Slot(3).standby && !P1().ctrl),
         "attempted change to negative anim"},
    });
}

// Width's value fills both the edge and the player pair, but is passed over when edge is given. In
// HitFallSet, n leaves the x velocity unset, and numproj is 0 here, so y becomes 0 - 6 = -6.
TEST(Controllers, Motion) {
    const auto movingLeft = [](Scene&) -> Player& {
        Player& player = P1();
        game->cameraX = 20;
        player.facing = -1;
        player.velX = -4;
        player.velY = 2;
        player.consts.yAccel = 0.5F;
        player.ghXVel = 6;
        player.ghXVelAdd = 1;
        player.ghYVel = -8;
        return player;
    };
    // Numbers along x point forward, so facing left PosAdd x = 5 goes from 110 to 105 and VelSet x
    // = 3 gives -3. PosSet ignores the facing and adds the camera: 20 + 160 + 5 = 185. VelSet
    // stores x before it works out y, so vel x reads 3, not the old 4. HitVelSet takes ghXVel +
    // ghXVelAdd = 7 with its sign as stored, but HitFallVel mirrors 2.5 to -2.5.
    Given{movingLeft}.ExpectOutcomes({
        {"PosSet | x = 5", THEN(P1().posX == 185)},
        {"PosSet | y = -3 | z = 9", THEN(P1().posX == 110 && P1().posY == -3 && P1().posZ == 0)},
        {"PosAdd | x = 5 | y = -1.5", THEN(P1().posX == 105 && P1().posY == -1.5F)},
        {"PosFreeze", THEN(P1().posFreeze == 1)},
        {"PosFreeze | value = 9", THEN(P1().posFreeze == 1)},
        {"VelSet | x = 3", THEN(P1().velX == -3 && P1().velY == 2)},
        {"VelSet | x = 3 | y = vel x", THEN(P1().velY == 3)},
        {"VelAdd | x = 3 | y = 1", THEN(P1().velX == -7 && P1().velY == 3)},
        {"VelMul | x = .5 | y = 3", THEN(P1().velX == -2 && P1().velY == 6)},
        {"Gravity", THEN(P1().velY == 2.5F)},
        {"Turn", THEN(P1().facing == 1 && P1().velX == -4)},
        {"HitVelSet | x = 1.5 + 0", THEN(P1().velX == 7 && P1().velY == 2)},
        {"HitVelSet | y = 1", THEN(P1().velX == -4 && P1().velY == -8)},
        {"HitFallVel", THEN(P1().velX == -4 && P1().velY == -4.5F)},
        {"HitFallSet | velocity = 2.5, -6\nHitFallVel",
         THEN(P1().velX == -2.5F && P1().velY == -6 && P1().ghFall == 0)},
        {"HitFallSet | value = 1 | velocity = n, numproj - 6",
         THEN(P1().ghFall == 1 && P1().ghFallXVel == kUnsetFloat && P1().ghFallYVel == -6)},
        {"PlayerPush | value = 0", THEN(!P1().playerPush)},
        {"Width | value = 5, 6",
         THEN(P1().tickWidth.edgeFront == 5 && P1().tickWidth.playerBack == 6)},
        {"Width | edge = 5, 6 | value = 1, 1",
         THEN(P1().tickWidth.edgeBack == 6 && P1().tickWidth.playerFront == 0)},
        {"Width | player = 5",
         THEN(P1().tickWidth.edgeFront == 0 && P1().tickWidth.playerFront == 5)},
        {"Width | value = var(0) := var(0) + 1",  // worked out anew for each pair
         THEN(P1().tickWidth.edgeFront == 1 && P1().tickWidth.playerFront == 2)},
        {"ScreenBound | movecamera = 2",
         THEN(!P1().screenBound && P1().moveCameraX && !P1().moveCameraY)},
    });
}

// An attribute is a sum of bits: S, C and A make 0x7, NA adds 0x8 and SP 0x400, hence 0x40F.
// NotHitBy stores the complement: S is 0x1 and a lone A after the comma covers the attack kinds,
// 0xFF8, so 0xFFF - 0xFF9 leaves 0x6. Once value is given, value2 is not used.
TEST(Controllers, LifePowerAndHitState) {
    const auto hurt = [](Scene&) -> Player& {
        Player& player = P1();
        player.life = 100;
        player.defenceMul = 2;
        player.consts.attack = 150;
        player.consts.defence = 200;
        player.ghFallDamage = 70;
        player.moveContact = MoveContact::Hit;
        return player;
    };
    // Life changes are scaled by defenceMul: -30 x 2 takes 100 to 40, while absolute = 1 gives 70.
    // HitFallDamage takes its 70 unscaled and uses it up, so the second one changes nothing. The
    // character's constants are percentages: AttackMulSet gives 2 x 150 / 100 = 3, DefenceMulSet 3
    // / (200 / 100) = 1.5.
    Given{hurt}.ExpectOutcomes({
        {"LifeSet | value = 5", THEN(P1().life == 5)},
        {"LifeAdd | value = -30", THEN(P1().life == 40)},
        {"LifeAdd | value = -30 | absolute = 1", THEN(P1().life == 70)},
        {"LifeAdd | value = -300", THEN(P1().life == 0)},
        {"LifeAdd | value = -300 | kill = 0", THEN(P1().life == 1)},
        {"HitFallDamage\nHitFallDamage", THEN(P1().life == 30)},
        {"PowerAdd | value = 7\nPowerSet | value = 500\nPowerAdd | value = -20",
         THEN(P1().power == 480)},
        {"AttackMulSet | value = 2", THEN(P1().attackMul == 3)},
        {"DefenceMulSet | value = 3", THEN(P1().defenceMul == 1.5F)},
        {"HitAdd | value = 2",
         THEN(P1().comboHits == 2 && P1().hitCount == 2 && P1().uniqHitCount == 2 &&
              game->comboInfo[0].runningCount == 2)},
        {"MoveHitReset", THEN(P1().moveContact == MoveContact::None)},
        {"HitBy | value = SCA, NA, SP | value2 = S",
         THEN(P1().hitByMask1 == 0x40F && P1().hitByTime1 == 1 && P1().hitByMask2 == kAttrAll)},
        {"NotHitBy | value2 = S, A | time = 9",
         THEN(P1().hitByMask2 == 0x6 && P1().hitByTime2 == 9 && P1().hitByMask1 == kAttrAll)},
    });
}

// Without "value" the second slot is set. An absent or invalid attribute is -1, and NotHitBy keeps
// its complement within 0xFFF.
TEST(Controllers, HitByWithAnAbsentOrInvalidAttribute) {
    // A comma at the end spoils the list, but a word after a blank is dropped: C, HP x is 0x2 +
    // 0x800, and 0xFFF - 0x802 = 0x7FD. The first slot wins even when value2 is written before
    // value.
    ExpectOutcomes({
        {"HitBy | time = 3",
         THEN(P1().hitByMask2 == -1 && P1().hitByTime2 == 3 && P1().hitByMask1 == kAttrAll)},
        {"NotHitBy | value = SX", THEN(P1().hitByMask1 == 0 && P1().hitByMask2 == kAttrAll)},
        {"HitBy | value = SCA, NA,", THEN(P1().hitByMask1 == -1)},
        {"HitBy | value = S, NX", THEN(P1().hitByMask1 == -1)},
        {"HitBy | value = , Q", THEN(P1().hitByMask1 == -1)},
        {"NotHitBy | value2 = S, HA,", THEN(P1().hitByMask2 == 0)},
        {"HitBy | value2 = SX | value = C, HP",
         THEN(P1().hitByMask1 == 0x802 && P1().hitByMask2 == kAttrAll)},
        {"NotHitBy | value = C, HP x", THEN(P1().hitByMask1 == 0x7FD)},
    });
}

// S is 0x1 and AT the three throw bits, 0x40 + 0x80 + 0x100, together 0x1C1. Bad numbers fall back
// to the defaults with a warning, and the override still becomes active; a time of -1 is taken as
// it is.
TEST(Controllers, HitOverride) {
    static const auto slot = [](int index) { return P1().hitOverrides[index]; };
    ExpectOutcomes({
        {"HitOverride | attr = S, AT | slot = 7 | stateno = 3 | time = -1 | forceair = 1",
         THEN(slot(7).active && slot(7).attr == 0x1C1 && slot(7).stateNo == 3 &&
              slot(7).time == -1 && slot(7).forceAir)},
        {"HitOverride | slot = 8",
         THEN(slot(0).active && slot(0).stateNo == -1 && slot(0).time == 1),
         "illegal override slot: 0 assumed"},
        {"HitOverride | stateno = -2", THEN(slot(0).stateNo == -1), "Illegal hitoverride stateno."},
        {"HitOverride | time = -2", THEN(slot(0).time == 1), "Illegal hitoverride time."},
    });
}

// 7 = 7 is a comparison with the value 1, so var(59) ends at 1 + 2 = 3. The index is checked
// before the value is worked out: with var(60) the := never runs and var(1) stays 0. The cases for
// fvar(40), sysvar(5) and v = 60 look at the start of another array, where a write past the end
// could land. VarRangeSet works its value out once; doing so per variable would give var(59) = 6.
TEST(Controllers, Variables) {
    static const auto var = [](int index) { return P1().intVars[index]; };
    static const auto fvar = [](int index) { return P1().floatVars[index]; };
    ExpectOutcomes({
        {"VarSet | Var (58 + 1) = 7 = 7\nVarAdd | v = 59 | value = 2", THEN(var(59) == 3)},
        {"VarSet | fv = 39 | value = 1.5\nVarAdd | fvar(39) = 1", THEN(fvar(39) == 2.5F)},
        {"VarSet | sysvar(4) = 2\nVarAdd | sysfvar(4) = .5",
         THEN(P1().sysVars[4] == 2 && P1().sysFVars[4] == 0.5F)},
        {"VarSet | var(0) = 4\nVarSet | value = 9", THEN(var(0) == 0)},
        {"VarSet | var(60) = var(1) := 1", THEN(var(1) == 0), "set var out of range (60)"},
        {"VarAdd | fvar(40) = 1", THEN(P1().sysVars[0] == 0), "set var out of range (40)"},
        {"VarSet | sysvar(5) = 1", THEN(P1().sysFVars[0] == 0), "set sysvar out of range (5)"},
        {"VarRandom | v = 60", THEN(fvar(0) == 0), "randomized var out of range (60)"},
        {"VarRandom | v = 1 | range = -2147483648, 2147483647", THEN(var(1) < INT_MIN + 32768)},
        {"VarRangeSet | value = var(0) + 3 | first = 0",
         THEN(var(0) == 3 && var(59) == 3 && fvar(0) == 0)},
        {"VarRangeSet | fvalue = .5 | first = 2",
         THEN(fvar(1) == 0 && fvar(2) == 0.5F && fvar(39) == 0.5F)},
        {"VarRangeSet | value = 1 | first = 10 | last = 5", THEN(var(10) == 0),
         "set illegal var range (10-5)"},
        {"VarRangeSet | fvalue = 1 | last = 40", THEN(fvar(0) == 0),
         "set illegal var range (0-40)"},
        {"ParentVarSet | var(1) = 1", THEN(var(1) == 0)},
    });
}

TEST(Controllers, VarRandomReachesBothEnds) {
    Scene scene;
    // A range given backwards is put in order, 5 to 7, and a single number is the upper end of a
    // range from 0.
    scene.Load("[Statedef 100]\n" +
               Controllers("VarRandom | v = 0 | range = 7, 5\nVarRandom | v = 1 | range = 2"));
    P1().stateNo = 100;
    std::set<int> seen[2];
    // The draws are random, so the test relies on their number: the chance that one of three
    // equally likely values is still missing after 200 is about 3 x (2/3)^200.
    for (int draw = 0; draw < 200; ++draw) {
        StateRun(P1());
        for (const int index : {0, 1}) seen[index].insert(P1().intVars[index]);
    }
    EXPECT_THAT(seen[0], testing::ElementsAre(5, 6, 7));
    EXPECT_THAT(seen[1], testing::ElementsAre(0, 1, 2));
}

// The fraction -2.9 is cut to -2, not rounded down to -3. AngleDraw multiplies the scale: 2 and
// then 2 make 4, while the absent y counts as 1 and leaves 3. Alpha is held within 0 to 256. A
// Trans without trans goes back to the default kind, even after sub. NoKO must not raise NoKOSnd,
// whose name begins the same way.
TEST(Controllers, Look) {
    static const auto blends = [](TransKind kind, int source, int destination) {
        return P1().transType == kind && P1().transAlphaSrc == source &&
               P1().transAlphaDest == destination;
    };
    ExpectOutcomes({
        {"Offset | y = 4\nOffset | x = -2.9",
         THEN(P1().drawOffsetX == -2 && P1().drawOffsetY == 4)},
        {"SprPriority | value = -3", THEN(P1().sprPriority == -3)},
        {"AngleSet | value = 10\nAngleAdd | value = 5\nAngleMul | value = 2\nAngleDraw",
         THEN(P1().angleDraw && P1().drawAngle == 30)},
        {"AngleDraw | value = 45 | scale = 2, 3\nAngleDraw | scale = 2",
         THEN(P1().drawAngle == 45 && P1().drawScaleX == 4 && P1().drawScaleY == 3)},
        {"Trans | trans = Add1", THEN(blends(TransKind::AddAlpha, 256, 128))},
        {"Trans | trans = addalpha | alpha = 300, -5", THEN(blends(TransKind::AddAlpha, 256, 0))},
        {"Trans | trans = sub\nTrans | alpha = 9", THEN(blends(TransKind::Default, 9, 0))},
        {"AssertSpecial | flag = NoKO | flag3 = invisible",
         THEN(game->assertFlags.Has(GlobalFlag::NoKO) &&
              !game->assertFlags.Has(GlobalFlag::NoKOSnd) &&
              P1().assertFlags.Has(PlayerFlag::Invisible))},
    });
}

// The \n in a raw string reaches the controller as two characters and starts the second line
// there; a real line break would make Controllers begin another controller. DisplayToClipboard
// empties the clipboard first, and %d without params prints 0.
TEST(Controllers, Clipboard) {
    static const auto line = [](int index) { return ClipLine(P1().clipboard, index); };
    ExpectOutcomes({
        {R"(DisplayToClipboard | text = "%d%% \"%.1f\"\n%d" | params = life, 2.5, 3)",
         THEN(line(0) == "1000% \"2.5\"" && line(1) == "3")},
        {"AppendToClipboard | text = \"a\"\nDisplayToClipboard | text = \"b%d\"\nAppendToClipboard | text = \"c\"",
         THEN(line(0) == "b0c")},
        {R"(DisplayToClipboard | text = "%s %n" | params = 1, 2)", THEN(line(0) == "%s %n")},
        {"DisplayToClipboard | text = \"a\"\nClearClipboard",
         THEN(ClipLineCount(P1().clipboard) == 0)},
    });
}

}  // namespace
