/*
 * Tests the triggers, the names through which an expression reads the state of a fight. Each test
 * sets fields of the players or of the shared game directly and then checks what the triggers
 * report through Expect, usually as seen by self. Fields that a test leaves alone keep their
 * defaults, and several results depend on that. Changes stay in force for later tables of the same
 * test, so the order of the steps matters.
 */
#include "game/actors/explods.h"
#include "lib/base/random.h"
#include "lib/input/timer.h"
#include "tests/expr/expr_fixture.h"

namespace {

using Triggers = ExprFixture;

// A redirection covers only the trigger right after it, so ctrl - partner, ctrl is self's 1 minus
// partner's 0. Most fields are set to values that differ from the defaults, so that reading the
// wrong player or field shows. The palette is stored from 0 but reported from 1, so 2 becomes 3.
TEST_F(Triggers, OwnState) {
    self.time = 14;
    self.stateNo = 200;
    self.prevStateNo = 20;
    self.stateType = StateType::Lying;
    self.moveType = MoveType::BeingHit;
    self.life = 300;
    self.lifeMax = 900;
    self.alive = true;
    self.palNo = 2;
    partner.standby = true;
    partner.ctrl = false;
    Expect({
        {"TIME", 14},
        {"StateTime", 14},
        {"stateno", 200},
        {"prevstateno", 20},
        {"statetype = L", 1},
        {"statetype=a", 0},
        {"statetype != c", 1},
        {"partner, statetype = S && !0", 1},
        {"movetype = H", 1},
        {"movetype != h", 0},
        {"partner, movetype = I", 1},
        {"ctrl - partner, ctrl", 1},
        {"standby - partner, standby", -1},
        {"alive - partner, alive", 1},
        {"life", 300},
        {"lifemax", 900},
        {"id", 11},
        {"palno", 3},
    });
}

TEST_F(Triggers, ComparisonsAfterAComma) {
    // Which of the times 0 to 4 each comparison accepts.
    const std::pair<const char*, const char*> kCases[] = {
        {"2", "..x.."},     {"= 2", "..x.."},        {"!= 2", "xx.xx"},
        {"< 2", "xx..."},   {"<=2", "xxx.."},        {"> 2", "...xx"},
        {">= 2", "..xxx"},  {"[1,3]", ".xxx."},      {"[1, 3)", ".xx.."},
        {"(1,3]", "..xx."}, {"= (-1, 3 )", "xxx.."}, {"< -2147483648", "....."},
    };
    for (const auto& [comparison, expected] : kCases) {
        // The trailing && 1 proves that the parser finds the end of the comparison and goes on
        // from there.
        const Expr expr = Compile(Format("timemod = 5, %s && 1", comparison));
        std::string accepted;
        // The times 10 to 14 leave the remainders 0 to 4 when divided by 5, one for each place in
        // the expected pattern. The interval (-1, 3 ) accepts 0, 1 and 2, and nothing is below the
        // smallest int.
        for (self.time = 10; self.time < 15; ++self.time) {
            accepted += ExprEvalInt(self, expr) ? 'x' : '.';
        }
        EXPECT_EQ(accepted, expected) << comparison;
    }
}

TEST_F(Triggers, PowerIsTheSidesExceptInAMelee) {
    self.power = 100;
    self.powerMax = 3000;
    enemy.power = 200;
    enemy.powerMax = 2000;
    partner.power = 7;
    // The partner reports self's 100 and not its own 7. The third case reads the power of the
    // second enemy, which comes from the first: 200, plus 2000 for the limit.
    Expect(partner,
           {{"power", 100}, {"powermax", 3000}, {"enemy(1), power + enemy, powermax", 2200}});
    game->rulesGameType = GameType::Melee;
    // In a melee the partner's own 7 is what counts, and the redirected form gives 7 as well.
    Expect(partner, {{"power", 7}, {"enemy, power", 7}});
}

TEST_F(Triggers, CommandsAreNotedWhenFoundTrue) {
    commands.names = {"a", "QCF, x", "held"};
    // Names and commands go together by position, and the label then picks the place in activity.
    // So "QCF, x" has label 5 and is active, while "a" has label 1 and is not.
    commands.commands = {{.label = 1}, {.label = 5}, {.label = 6}};
    self.cmdState.activity[5] = self.cmdState.activity[6] = 2;
    Expect({
        {"command = \"a\"", 0},
        {"command != \"a\"", 1},
        {"command != \"held\"", 0},
        {"command = \"QCF, x\" && 1", 1},
    });
    // Only a command found true with = is noted. "held" is just as active, but it was tested with
    // != and does not appear. The comma in the name is part of the name and does not split the
    // text.
    EXPECT_EQ(std::vector(self.cmdUsedList.begin(), self.cmdUsedList.end()), std::vector{5});
}

TEST_F(Triggers, Animation) {
    AnimSet borrowed{Array<AnimAction>(1)};
    // The three elements start at 0, 3 and 7, and the whole action lasts 9. At time 3 this puts
    // the second element at its very first tick.
    ArrayAdd(borrowed.actions, {40, {{0, 3}, {3, 4}, {7, 2}}, 9}, 40);
    self.charData->anims = std::make_shared<AnimSet>(AnimSet{Array<AnimAction>(1)});
    ArrayAdd(self.charData->anims->actions, {41}, 41);
    self.anim = {.set = &borrowed, .time = 3};
    // Times are relative to the start of an element: animtime is 3 - 9 = -6 and animelemtime(3) is
    // 3 - 7 = -4. The argument of animelemno is an offset from now, so 4 looks at time 7 and finds
    // element 3, while -4 would be before the start. Action 40 exists only in the borrowed set and
    // 41 only in the character's own, which tells animexist and selfanimexist apart.
    Expect({
        {"anim", 40},
        {"animtime", -6},
        {"animelem = 2", 1},
        {"animelem = 1", 0},
        {"animelem != 2", 1},
        {"animelem = 1, 3", 1},
        {"animelem = 3, < -3", 1},
        {"(animelem = 2) && (1 = [1,2])", 1},
        {"animelem = 4", kShortCircuited},
        {"animelemtime(3)", -4},
        {"animelemtime(4)", kShortCircuited},
        {"animelemtime(0)", kShortCircuited},
        {"animelemno(0)", 2},
        {"animelemno(4)", 3},
        {"animelemno(-4)", kShortCircuited},
        {"animexist(40) + 2 * animexist(41)", 1},
        {"selfanimexist(40) + 2 * selfanimexist(41)", 2},
    });
}

TEST_F(Triggers, PositionsAndDistances) {
    game->cameraX = 20;
    game->cameraY = -5;
    game->stageZOffset = 200;
    self.facing = -1;
    self.posX = 150.5F, self.posY = -10, self.posZ = 1;
    self.velX = 2, self.velY = 3, self.velZ = 4;
    self.ghXVel = 5, self.ghYVel = 6;
    self.consts.groundFront = 12;
    enemy.posX = 100, enemy.posY = -30, enemy.posZ = 4;
    enemy.consts.groundFront = 15;
    // Without an opponent in p2 there is nothing to measure to, so the distances are
    // short-circuited and not 0.
    Expect({{"p2dist x", kShortCircuited}, {"p2bodydist y", kShortCircuited}});

    self.p2 = &enemy;
    // The x position is measured from the middle of the screen: 150.5 - 20 - 160 = -29.5. The
    // screen height is -10 + 5 + 200 = 195. Facing left flips the sign of x values, so the enemy
    // 50.5 to the left is 50 ahead after the fraction is dropped. The body distance takes off both
    // front widths: 50 - 12 - 15 = 23.
    Expect({
        {"pos x", -29.5F},
        {"pos Y", -10.0F},
        {"pos z", 1.0F},
        {"screenpos x", 130.5F},
        {"screenpos y", 195.0F},
        {"screenpos z", 1.0F},
        {"vel x", -2.0F},
        {"vel y", 3.0F},
        {"vel z", 4.0F},
        {"hitvel x", -5.0F},
        {"hitvel y", 6.0F},
        {"hitvel z", 0.0F},
        {"p2dist x", 50.0F},
        {"p2dist y", -20.0F},
        {"p2dist z", 3.0F},
        {"p2bodydist x", 23.0F},
        {"p2bodydist y", -20.0F},
        {"facing", -1},
        {"parentdist x", kShortCircuited},
        {"rootdist x", kShortCircuited},
    });

    Player& child = AddHelper(5, self, 1);
    child.posX = 30;
    Player& grandchild = AddHelper(6, child, 2);
    // The grandchild is at 0, so its parent is 30 away. The root is at 150.5, which is reported as
    // 150.
    Expect(grandchild, {{"parentdist x", 30.0F}, {"rootdist x", 150.0F}, {"rootdist y", -10.0F}});
    // The parent is recognised by its id as well as by its pointer. The grandchild still expects
    // 15, so the 99 makes the parent count as gone.
    child.id = 99;  // the record now holds another helper
    Expect(grandchild, {{"parentdist x", kShortCircuited}});
}

TEST_F(Triggers, EdgeDistancesFollowTheCamera) {
    game->stageScreenBound = {10, 10};
    // The left limit is 100 + 10 and the right one 100 + 320 - 10.
    game->cameraX = game->cameraXInt = 100;  // the limits are 110 and 410
    self.zScale = 1;
    self.posX = 369.5F;
    // The edge widths differ from the player widths of 50 so that using the wrong pair would be
    // obvious.
    self.tickWidth = {.edgeFront = 5, .edgeBack = 7, .playerFront = 50, .playerBack = 50};
    self.stateType = StateType::Air;
    // The right limit is 410 - 369.5 = 40.5 away and the left one 259.5, both cut to whole
    // numbers. The body distances are smaller by the edge width and one more: 40 - 5 - 1 = 34 and
    // 259 - 7 - 1 = 251.
    Expect({{"frontedgedist", 40},
            {"frontedgebodydist", 34},
            {"backedgedist", 259},
            {"backedgebodydist", 251}});
    self.facing = -1;
    self.stateType = StateType::Lying;
    // Turned round, the front looks at the left limit, so the large distance now belongs to the
    // front. From 259 and 40 the widths 5 and 7 are taken, and 2 more each: 252 and 31.
    Expect({{"frontedgebodydist", 252}, {"backedgebodydist", 31}});
}

TEST_F(Triggers, VariablesAndConstants) {
    // Sets the last place of each array, so the highest valid index is tested here and the first
    // invalid one in the cases below.
    self.intVars[59] = 1;
    self.floatVars[39] = 2;
    self.sysVars[4] = 3;
    self.sysFVars[4] = 4;
    self.consts.height = 70;
    self.consts.xScale = 0.5F;
    // A fractional index is cut, with a warning: 59.9 reads var(59). An index that failed or lies
    // outside gives a short-circuited value instead of reading past the array. Blanks and capitals
    // in a constant's name do not matter.
    Expect({
        {"var (58 + 1)", 1},
        {"fvar(39)", 2.0F},
        {"sysvar(4)", 3},
        {"sysfvar(4)", 4.0F},
        {"var(59.9)", 1, "trigger arg truncated to int"},
        {"var(1/0)", kShortCircuited, "Divison by zero"},
        {"var(60)", kShortCircuited, "(11) in state 0:\nvar index out of range"},
        {"fvar(40)", kShortCircuited, "\nfvar index out of range"},
        {"sysvar(-1)", kShortCircuited, "sysvar index out of range"},
        {"sysfvar(5)", kShortCircuited, "sysfvar index out of range"},
        {"const( Size.Height )", 70},
        {"const(size.xscale] * 2", 1.0F},
    });
}

TEST_F(Triggers, OwnAttack) {
    self.hitCount = 2;
    self.uniqHitCount = 3;
    self.hitPauseTime = 8;
    // The state bits and the attack bits share one word. Special and throw overlap in exactly the
    // special throw, so this is the attribute written as C, ST.
    self.hitDef.attr = kAttrCrouching | (kAttrSpecial & kAttrThrow);
    // As long as self is not attacking, hitdefattr is false even for SCA, A, which would match
    // anything.
    Expect({{"hitcount", 2}, {"uniqhitcount", 3}, {"hitpausetime", 8}, {"hitdefattr = SCA, A", 0}});

    self.moveType = MoveType::Attack;
    // The first part must name the state and one of the others must match the kind of attack. S
    // stands for any special and AT for any throw, and both include ST. In SA, ST the kind fits,
    // but crouching is not among the states. A state without any kind matches nothing.
    Expect({
        {"(hitdefattr = sc, NA, ST) && 1", 1},
        {"hitdefattr = C, S && 1", 1},
        {"hitdefattr = C, AT", 1},
        {"hitdefattr = SA, ST", 0},
        {"hitdefattr = C, N, H, SA, AP", 0},
        {"hitdefattr = C", 0},
    });

    self.moveContactTime = 4;
    // The digits keep the four triggers apart. The contact time of 4 is reported as 5, so a hit
    // gives 1000 * 5 + 10 * 5 = 5050. Hit and guarded also count as contact, and a reversal does
    // not.
    const std::pair<MoveContact, int> kContacts[] = {{MoveContact::None, 0},
                                                     {MoveContact::Hit, 5050},
                                                     {MoveContact::Guarded, 550},
                                                     {MoveContact::Reversed, 5}};
    for (const auto& [contact, digits] : kContacts) {
        self.moveContact = contact;
        Expect({{"1000*movehit + 100*moveguarded + 10*movecontact + movereversed", digits}});
    }
}

TEST_F(Triggers, LastHitReceived) {
    // Before any hit the shake counts as over but the hit does not: hitover needs a hit time below
    // 0, and the default is 0.
    Expect({{"hitshakeover", 1},
            {"hitover", 0},
            {"canrecover", 0},
            {"inguarddist", 0},
            {"gethitvar(isbound)", 0}});
    // Both players are still at the same place, so any positive guard distance reaches self.
    enemy.moveType = MoveType::Attack;
    enemy.hitDef.guardDist = 10;
    self.ghHitTime = -1;
    self.ghFallRecover = true;
    Expect({{"hitover", 1},
            {"canrecover", 1},
            {"inguarddist", 1},
            {"gethitvar(guarded)", 0},
            {"gethitvar(fall.kill)", 0},
            {"gethitvar(fall.recover)", 1}});

    self.ghGuarded = true;
    self.boundBy = &enemy;
    Expect({{"gethitvar(guarded)", 1}, {"gethitvar(isbound)", 1}, {"gethitvar(fall.kill)", 0}});

    // These kinds and the shake values get numbers of their own, so a trigger that reads a
    // neighbouring field gives itself away.
    self.ghType = HitType::High, self.ghAirType = HitType::Low, self.ghGroundType = HitType::Trip;
    self.ghAnimType = HitAnimType::Up;
    self.ghFallEnvShake = {.time = 5, .freq = 6, .ampl = -7.5F, .phase = 8};
    // Each assignment both sets the field and supplies the expected value, in the field's own
    // type. The whole list is built before Expect is entered, so all fields are already set when
    // the first case is evaluated. The amplitude of -7.5 comes back as the int -7, while frequency
    // and phase stay floats. A shake time of 15 also makes hitshakeover false.
    Expect({
        {"gethitvar(type)", 1},
        {"gethitvar(airtype)", 2},
        {"gethitvar(groundtype)", 3},
        {"gethitvar(animtype)", 4},
        {"gethitvar(fall.envshake.time)", 5},
        {"gethitvar(fall.envshake.freq)", 6.0F},
        {"gethitvar(fall.envshake.ampl)", -7},
        {"gethitvar(fall.envshake.phase)", 8.0F},
        {"gethitvar(fall.envshake.dir)", 0},
        {"gethitvar(xveladd)", self.ghXVelAdd = 10},
        {"gethitvar(yveladd)", self.ghYVelAdd = 11},
        {"gethitvar(damage)", self.ghDamage = 12},
        {"gethitvar(hitcount)", self.ghHitCount = 13},
        {"gethitvar(fallcount)", self.ghFallCount = 14},
        {"gethitvar(hitshaketime)", self.ghHitShakeTime = 15},
        {"gethitvar(hittime)", self.ghHitTime = 16},
        {"gethitvar(slidetime)", self.ghSlideTime = 17},
        {"gethitvar(ctrltime)", self.ghCtrlTime = 18},
        {"gethitvar(recovertime)", self.ghRecoverTime = 19},
        {"gethitvar(xoff)", self.ghXOff = 20},
        {"gethitvar(yoff)", self.ghYOff = 21},
        {"gethitvar(zoff)", self.ghZOff = 22},
        {"gethitvar(xvel)", self.ghXVel = 23},
        {"gethitvar(yvel)", self.ghYVel = 24},
        {"gethitvar(yaccel)", self.ghYAccel = 25},
        {"gethitvar(chainid)", self.ghChainId = 26},
        {"gethitvar(fall)", self.ghFall = 27},
        {"gethitvar(Fall.Damage)", self.ghFallDamage = 28},
        {"gethitvar(fall.xvel)", self.ghFallXVel = 29},
        {"gethitvar(fall.yvel)", self.ghFallYVel = 30},
        {"gethitvar(fall.time)", self.ghFallTime = 31},
        {"gethitvar(fall.recovertime)", self.ghFallRecoverTime = 32},
        {"hitfall", 27},
        {"hitshakeover", 0},
        {"canrecover", 0},
    });
}

TEST_F(Triggers, OpponentAndNames) {
    self.charData->author = "Some One";
    // With no p2 the numeric and state triggers are short-circuited, but the comparison of a name
    // is simply false, even with !=. Names are compared without regard to case. Player id 14 is
    // the last one that exists here, since ids are the slot plus 10.
    Expect({
        {"p2life", kShortCircuited},
        {"p2statetype != A", kShortCircuited},
        {"p2name != \"Bo\"", 0},
        {"name = \"ANA\"", 1},
        {"p1name != \"Ana\"", 0},
        {"authorname = \"some one\"", 1},
        {"p3name = \"Cy\"", 1},
        {"p4name = \"Bo\"", 1},  // equally far
        {"numpartner", 1},
        {"numenemy", 2},
        {"playeridexist(14) + 2 * playeridexist(15)", 1},
    });
    // A helper has the name of its owner Cy, and its partner is therefore Ana. Being a helper does
    // not add it to the team.
    Expect(AddHelper(5, partner, 1), {{"name = \"Cy\"", 1}, {"p3name = \"Ana\"", 1}});
    // Moving Di away makes Bo the nearest enemy and Di the second nearest, which is what p4name
    // reports.
    secondEnemy.posX = -50;
    Expect({{"p4name = \"Di\"", 1}});

    // Once p2 is Di, p4name means the other enemy, although Bo is nearer.
    self.p2 = &secondEnemy;
    secondEnemy.life = 40;
    secondEnemy.stateNo = 50;
    secondEnemy.stateType = StateType::Air;
    secondEnemy.moveType = MoveType::Attack;
    Expect({{"p2life", 40},
            {"p2stateno", 50},
            {"p2statetype = A", 1},
            {"p2movetype != A", 0},
            {"p2name = \"Di\"", 1},
            {"p4name = \"Bo\"", 1}});

    game->rulesGameType = GameType::Melee;
    Expect({{"p2life", kShortCircuited}, {"p3name != \"\"", 0}, {"p4name != \"\"", 0}});

    game->rulesGameType = GameType::Versus;
    // Destroys the player that secondEnemy refers to and that self.p2 points to. The reference
    // must not be used after this, and p2 gets a new target before the next evaluation.
    game->players[4].reset();
    self.p2 = &AddHelper(6, enemy, 1);
    // The helper of Bo stands in as p2 and leaves no second enemy, so even the comparison with !=
    // is false.
    Expect({{"p4name != \"\"", 0}});
}

TEST_F(Triggers, Projectiles) {
    self.projectiles.items = Array<Proj>(3);
    // Two projectiles share id 7 and one has id 0. A negative id is reported and then treated as
    // 0, so numprojid(-1) finds one.
    for (const int id : {0, 7, 7})
        ArrayAdd(self.projectiles.items, {.id = id, .state = ProjState::Flying});
    Expect({
        {"numproj", 3},
        {"numprojid(7)", 2},
        {"numprojid(-1)", 1, "Negative projID specified."},
        {"projcontact = 0", 1},
        {"projcontact = 1", 0},
        {"projcontacttime(0)", -1},
    });

    self.projContactId = 7;
    self.projContactKind = ProjContact::Hit;
    // A number right after the name restricts the trigger to that projectile id. The contact time
    // is still 0, so the hit is fresh and needs no comparison after a comma. A hit also counts as
    // contact.
    Expect({{"projhit = 1", 1},
            {"ProjHit7 = 1", 1},
            {"projhit8 = 1", 0},
            {"projhit8 = 0", 1},
            {"projhit7 = 0", 0},
            {"projguarded = 1", 0},
            {"projcontact7 = 1", 1}});

    self.projContactTime = 4;
    // Four ticks later the plain form no longer holds, and the age has to be asked for: 4 is < 5,
    // but not < 4, so the form with 0 is true for the latter. An id of 0, or a negative one after
    // its warning, means any projectile. A kind that did not happen gives -1.
    Expect({
        {"projhit = 1", 0},
        {"projhit = 1, < 5", 1},
        {"projhit = 0, < 4", 1},
        {"projhittime(7)", 4},
        {"projhittime(8)", -1},
        {"projhittime(-3)", 4, "Negative projectile ID specified."},
        {"projguardedtime(0)", -1},
        {"projcanceltime(0)", -1},
    });
    self.projContactKind = ProjContact::Guarded;
    Expect({{"projguarded7 = 1, 4", 1}, {"projguardedtime(7)", 4}, {"projcontacttime(7)", 4}});
    self.projContactKind = ProjContact::Cancelled;
    // A cancelled projectile has its own trigger and, unlike hit and guarded, does not count as
    // contact.
    Expect({{"projcanceltime(7)", 4}, {"projcontacttime(7)", -1}});
}

TEST_F(Triggers, HelpersExplodsAndTargets) {
    // The grandchild counts among self's helpers because its root is self. The helper of the enemy
    // has the same helper id 3 and must be left out.
    Player& helper = AddHelper(5, self, 3);
    AddHelper(6, helper, 4);
    AddHelper(7, enemy, 3);
    game->explods = ExplodPoolNew(3);
    for (const auto& [owner, id] : {std::pair{&self, 1}, {&self, 2}, {&enemy, 1}}) {
        // The result is used without a check, so the pool has to have room for each text spawned
        // here; it was made for three.
        Explod& explod = *ExplodSpawnText(game->explods, "", nullptr, 0, 0);
        ExplodSetOwner(game->explods, explod, owner);
        explod.id = id;
    }
    // The id of a target is taken from the chain id of the player who was hit, so numtarget(9)
    // finds only this enemy.
    enemy.ghChainId = 9;
    ArrayAdd(self.targets, {&enemy});
    ArrayAdd(self.targets, {&secondEnemy});
    Expect({
        {"numhelper", 2},
        {"numhelper (3)", 1},
        {"ishelper", 0},
        {"ishelper(1/0)", 0, "Divison by zero"},
        {"numexplod", 2},
        {"numexplod(1)", 1},
        {"numexplod(-2)", 2, "illegal explod ID for numexplod"},
        {"numtarget", 2},
        {"numtarget(9)", 1},
        {"numtarget(-2)", 2, "illegal target ID for numtarget"},
    });
    // The argument is evaluated in both cases, as the warnings show. For a player who is no helper
    // the answer is 0 whatever it is; for a helper the failed argument decides.
    Expect(helper, {{"ishelper", 1},
                    {"ishelper(3)", 1},
                    {"ishelper(4)", 0},
                    {"ishelper(1/0)", kShortCircuited, "Divison by zero"}});
}

TEST_F(Triggers, Redirections) {
    // A failed redirection acts like any other short-circuited value: 5 + root, ... gives 5. All
    // arguments of the skipped trigger have to be passed over as well, which the ifelse checks.
    Expect({
        {"parent, life", kShortCircuited, "has no parent"},
        {"5 + root, ifelse(1, 2, 3)", 5, "has no root"},
        {"helper, id", kShortCircuited, "has no helper 0"},
        {"target, id", kShortCircuited, "has no target"},
        {"target(7), id", kShortCircuited, "has no target with hit ID 7"},
        {"partner(1), id", kShortCircuited, "has no 1-th partner"},
        {"enemy(2), id", kShortCircuited, "has no 2-th enemy"},
        {"enemynear(2), id", kShortCircuited, "has no 2-th nearest enemy"},
        {"playerid(5), id", kShortCircuited, "tried to access non-existent player with ID 5"},
    });

    Player& child = AddHelper(5, self, 3);
    Expect(AddHelper(6, child, 4), {{"parent, id", 15}, {"Root , id", 11}});
    ArrayAdd(self.targets, {&enemy});
    ArrayAdd(self.targets, {&secondEnemy});
    secondEnemy.ghChainId = 7;
    // The first enemy is moved away so that the order by distance differs from the order by slot:
    // enemy finds 12 first and enemynear finds 14.
    enemy.posX = 100;
    enemy.intVars[2] = 30;
    self.intVars[0] = 2;
    // Arguments may contain redirections of their own: enemy(1), id - 1 is 13, the partner. With
    // var(0) = 2, enemy(var(0) - 2), var(var(0)) reads the enemy's var(2), which is 30. A wrong
    // negative argument causes a warning and is then replaced by the default, the first match. In
    // a redirected warning both the runner and the player it was led to are named.
    Expect({
        {"helper, id", 15},
        {"helper (4) ,id", 16},
        {"target, id", 12},
        {"target(7), id", 14},
        {"partner, id", 13},
        {"enemy, id", 12},
        {"enemynear, id", 14},
        {"enemynear(1), id", 12},
        {"playerid(enemy(1), id - 1), id", 13},
        {"enemy(var(0) - 2), var(var(0))", 30},  // both arguments are the runner's
        {"enemy(.5 + 1), id", 14, "player Ana (11) in state 0: 1.500000"},
        {"enemy, var(60)", kShortCircuited,
         "Ana (11) in state 0:\nin redirected trigger from player Bo (12) in state 0:\n"
         "var index out of range"},
        {"helper(-1), id", 15, "Illegal helper ID in retargeted trigger"},
        {"target(-2), id", 12, "Illegal target ID in retargeted trigger"},
        {"partner(-1), id", 13, "Illegal partner number in retargeted trigger"},
        {"enemy(-1), id", 12, "Illegal enemy number in retargeted trigger"},
        {"enemynear(-1), id", 14, "Illegal near enemy number in retargeted trigger"},
    });
    // For playerid the replacement is 0, so a player with that id is needed to show that the
    // search still takes place.
    partner.id = 0;
    Expect({{"playerid(-1), id", 0, "Illegal player number in retargeted trigger"}});
}

TEST_F(Triggers, MatchAndTeams) {
    game->frameCount = 1234;
    game->roundNo = 3;
    game->matchNo = 5;
    game->roundState = RoundState::WinPoses;
    game->teams[0].roundsToWin = game->teams[1].roundsToWin = 2;
    game->teams[0].maxDrawGames = game->teams[1].maxDrawGames = 1;
    game->fightSides[0].teamMode = TeamMode::Simul;
    self.roundsExisted = 2;
    timerSpeed = 50;
    // The second half of the teammode case reads side 2, whose mode was left at its default. The
    // home team is side 1 here, so the difference is 1 - 0.
    Expect({
        {"gametime", 1234},
        {"roundno", 3},
        {"matchno", 5},
        {"roundstate", 4},
        {"roundsexisted", 2},
        {"tickspersecond", 50},
        {"enemy, teamside", 2},
        {"matchover", 0},
        {"(teammode = Simul) && enemy, teammode = single", 1},
        {"teammode = turns", 0},
        {"ishometeam - enemy, ishometeam", 1},
    });

    // The human side counts from 0, so 1 makes the second side the home team and turns the
    // difference into -1. A list of two fighters is reported as turns, though the mode is still
    // set to simul. Two rounds won by side 2 reach the number needed and end the match.
    game->humanSide = 1;
    game->teams[0].listCount = 2;
    game->roundsWon[1] = 2;
    Expect({{"ishometeam - enemy, ishometeam", -1}, {"teammode = turns", 1}, {"matchover", 1}});
}

TEST_F(Triggers, RoundOutcome) {
    const struct {
        RoundEnd end;
        int winner;
        int partnerLife;
        std::string trueOnes;
    } kCases[] = {
        {RoundEnd::None, 0, 10, ""},
        {RoundEnd::KO, 1, 10, "win WinKO winperfect "},
        {RoundEnd::TimeOver, 1, 9, "win wintime "},
        {RoundEnd::KO, 2, 10, "lose loseko "},
        {RoundEnd::TimeOver, 2, 10, "lose losetime "},
        {RoundEnd::DoubleKO, 0, 10, "drawgame "},
    };
    partner.lifeMax = 10;
    // A perfect win takes the whole team into account: the partner's life of 9 out of 10 is enough
    // to lose it in the second win. A draw is neither won nor lost.
    for (const auto& test : kCases) {
        game->roundEndKind = test.end;
        game->roundWinner = test.winner;
        partner.life = test.partnerLife;
        std::string trueOnes;
        // The blank at the end of each name is ignored by the compiler and keeps the names apart
        // in the collected text.
        for (const char* name : {"win ", "WinKO ", "wintime ", "winperfect ", "lose ", "loseko ",
                                 "losetime ", "drawgame "}) {
            if (ExprEvalInt(self, Compile(name))) trueOnes += name;
        }
        EXPECT_EQ(trueOnes, test.trueOnes);
    }
}

TEST_F(Triggers, Functions) {
    // An int passes through ceil unchanged, without the detour through a float that would lose the
    // last digit of 16777217. For ifelse 0.0 is false but -0.0 is true. All three arguments are
    // evaluated, so a division by zero in the branch not taken still warns. Arguments outside the
    // domain of a function, including base 1 for log, give a short-circuited value instead of a
    // number.
    Expect({
        {"pi", 3.14159274F},
        {"e", 2.71828175F},
        {"sin(pi / 2)", 1.0F},
        {"cos(pi)", -1.0F},
        {"floor(1000 * tan(1))", 1557},
        {"2 * asin(1) = pi", 1},
        {"acos(-1) = pi", 1},
        {"4 * atan(1) = pi", 1},
        {"exp(1) = e", 1},
        {"floor(1000 * ln(2))", 693},
        {"log(10, 1000)", 3.0F},
        {"abs(-3)", 3},
        {"abs(-2.5)", 2.5F},
        {"floor(-2.5)", -3},
        {"ceil(2.1)", 3},
        {"ceil(16777217)", 16777217},
        {"ifelse(0.0, 1, 2.5)", 2.5F},
        {"ifelse(-0.0, 1, 2.5)", 1},
        {"ifelse(1, 2, 1/0)", 2, "Divison by zero"},
        {"ifelse(1/0, 2, 3)", 3, "Divison by zero"},
        {"ln(abs(floor(cos(1/0))))", kShortCircuited, "Divison by zero"},
        {"log(1/0, 2)", kShortCircuited, "Divison by zero"},
        {"asin(2)", kShortCircuited, "asin argument out of range"},
        {"acos(-1.1)", kShortCircuited, "acos argument out of range"},
        {"ln(0)", kShortCircuited, "took ln of a non-positive number"},
        {"log(1, 5)", kShortCircuited, "took log with non-positive base or argument."},
        {"log(2, 0)", kShortCircuited, "took log with non-positive base or argument."},
    });

    RandomSeed(5);
    const int first = RandomNext() % 1000;
    const int second = RandomNext() % 1000;
    // The same seed repeats the sequence, so the left random must be the first draw and the right
    // one the second. Draws of 12 and 345 would give 12345, and swapping them would show.
    RandomSeed(5);
    Expect({{"random * 1000 + random", first * 1000 + second}});
}

TEST_F(Triggers, RejectsBadSyntax) {
    // The only command is written in small letters, so "QCF_a" below must be unknown: command
    // names depend on case, unlike names of players.
    commands.names = {"qcf_a"};
    commands.commands.resize(1);
    // An empty message means that compiling fails but leaves errorText empty. In statetype = air
    // the letter a is taken as the state and the rest, ir, is read as a trigger. Redirections do
    // not chain, so the second name after parent is not accepted. Within ifelse the comma after
    // animelem = 1 belongs to animelem, which leaves ifelse short of an argument.
    const struct {
        const char* text;
        const char* message = "";
    } kCases[] = {
        {"lives", "Invalid trigger: lives"},
        {"parent, root, life", "Invalid trigger: root"},
        {"statetype = air", "Invalid trigger: ir"},
        {"winner", "Invalid win trigger: winner"},
        {"loser", "Invalid lose trigger: loser"},
        {"animelem = 0", "Anim must be > 0"},
        {"gethitvar", "Need to specify gethitvar(varname): gethitvar"},
        {"gethitvar(fall]", "Missing closing parenthesis: gethitvar"},
        {"gethitvar(foo)", "Invalid varname foo in: gethitvar"},
        {"const + 1", "Need to specify const(varname): const"},
        {"const(size.xscale", "Missing closing parenthesis: const"},
        {"const(size)", "Invalid cnstname size in: const"},
        {"stagevar", "Need to specify stagevar(varname): stagevar"},
        {"stagevar(info.name)", "Invalid varname info.name in: stagevar"},
        {"teammode = tag", "Invalid TeamMode tag in teammode"},
        {"command = \"QCF_a\"",
         "Undefined command label: \"QCF_a\".\nIf not misspelling in CNS, check CMD"},
        {"command = \"qcf_a"},
        {"name = Ana"},
        {"name"},
        {"playerid, life"},
        {"enemynear(1) life"},
        {"parent(1), life"},
        {"helper(1.5), life"},
        {"pos"},
        {"vel w"},
        {"statetype = X"},
        {"movetype = S"},
        {"animelem = -1"},
        {"timemod = 4"},
        {"timemod = 0, 0"},
        {"timemod = 4, [1,2"},
        {"projhit"},
        {"hitdefattr = SX"},
        {"hitdefattr = S, X"},
        {"hitdefattr = SCA, NA,"},
        {"(hitdefattr = S, N)"},
        {"var"},
        {"var(1"},
        {"var(1, 2)"},
        {"ifelse(1, 2)"},
        {"ifelse(animelem = 1, 2, 3)"},
    };
    for (const auto& [text, message] : kCases) {
        // The text is global and would otherwise still hold the message of the case before.
        errorText.clear();
        Expr expr;
        EXPECT_FALSE(ExprCompile(text, expr, commands)) << text;
        EXPECT_EQ(errorText, message) << text;
    }
}

}  // namespace
