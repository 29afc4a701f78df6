/*
 * Tests how a statedef is read, what entering it does, which controllers fire on a tick and how
 * faults are reported. The fixture is a scene itself: Load adds states to P1's character, Enter
 * changes to one and runs its first tick, and Tick runs more. Faults in the text are found at
 * loading and end up in errorText, while bad numbers met on entry go to the messages as warnings.
 */
#include "game/actors/services.h"
#include "game/script/commands/command_reader.h"
#include "game/script/state_table.h"
#include "lib/base/error.h"
#include "tests/script/scene.h"

namespace {

class States : public testing::Test, protected Scene {
protected:
    // The state has already run once when this returns, so the counts in the tests include the
    // entry tick.
    void Enter(int stateNo) {
        PlayerChangeState(*p1, stateNo);
        Tick();
    }

    void Tick(int count = 1) {
        for (; count > 0; --count, ++p1->time) StateRun(*p1);
    }

    std::string LoadError(const std::string& text) {
        EXPECT_FALSE(StateTableNew(TxtOpenText(text), *red)) << text;
        return errorText;
    }
};

TEST_F(States, EntryAppliesTheStatedefOnce) {
    Load(
        "[Statedef 200, jab]\ntype = Air\nmovetype = A\nphysics = c\njuggle = 4\nfacep2 = 1\n"
        "sprpriority = 3\nvelset = 2\nanim = 5\nctrl = 0\npoweradd = 30\n" +
        Controllers("Null"));
    // Right of P2 at 210, so facep2 has to turn P1 to the left, and velset = 2 then gives -2.
    p1->posX = 300;
    p1->velY = 7;
    Enter(200);
    // A second tick must not apply the entry again, or poweradd would bring power to 60.
    Tick();
    EXPECT_EQ(p1->stateType, StateType::Air);
    EXPECT_EQ(p1->moveType, MoveType::Attack);
    EXPECT_EQ(p1->physics, Physics::Crouching);
    EXPECT_EQ(p1->hitDef.juggle, 4);
    EXPECT_EQ(p1->hitDef.guardDist, 160);
    EXPECT_EQ(p1->sprPriority, 3);
    EXPECT_EQ(p1->velX, -2);  // it turns first
    EXPECT_EQ(p1->velY, 7);
    EXPECT_EQ(AnimGetActionNo(p1->anim), 5);
    EXPECT_FALSE(p1->ctrl);
    EXPECT_EQ(p1->power, 30);
}

TEST_F(States, EntryForgetsTheLastAttackUnlessToldToKeepIt) {
    Load(
        "[Statedef 200]\ntype = U\nmovetype = U\nphysics = U\nhitdefpersist = 1\n"
        "hitcountpersist = 1\nmovehitpersist = 1\n" +
        Controllers("Null"));
    // State 200 keeps what the last attack left, state 1 has the defaults, and state 999 does not
    // exist. For 999 the state type and the active flag stay as they were, but the attribute, the
    // counts and the contact are still cleared.
    for (const int state : {200, 1, 999}) {
        SCOPED_TRACE(state);
        p1->stateType = StateType::Lying;
        p1->hitDef = {.active = true, .attr = 9};
        p1->hitCount = p1->uniqHitCount = p1->moveContactTime = 2;
        p1->moveContact = MoveContact::Hit;
        Enter(state);
        const bool kept = state == 200;
        EXPECT_EQ(p1->stateExists, state != 999);
        EXPECT_EQ(p1->stateType, state == 1 ? StateType::Standing : StateType::Lying);
        EXPECT_EQ(p1->hitDef.active, state != 1);
        EXPECT_EQ(p1->hitDef.attr, kept ? 9 : 0);
        EXPECT_EQ(p1->hitCount + p1->uniqHitCount + p1->moveContactTime, kept ? 6 : 0);
        EXPECT_EQ(p1->moveContact == MoveContact::Hit, kept);
    }
}

TEST_F(States, FaultyEntryValuesWarn) {
    const struct {
        const char* key;
        const char* warning;
        bool ctrl;
    } kCases[] = {
        {"ctrl = 2", "ctrl in statedef should be 1 or 0", true},
        {"ctrl = -2", "ctrl in statedef should be 1 or 0", false},
        {"juggle = -2", "Illegal juggle points", false},
        {"anim = -2", "illegal anim number", false},
    };
    int state = 200;
    for (const auto& test : kCases) {
        // Each case gets its own number, from 201 on, because a second definition of the same
        // state would be ignored.
        Load(Format("[Statedef %i]\n%s\n", ++state, test.key) + Controllers("Null"));
        ClipClear(game->messageClipboard);
        // Starting without control shows that ctrl = 2 warns and still gives it, while ctrl = -2
        // warns and does not.
        p1->ctrl = false;
        Enter(state);
        EXPECT_THAT(Messages(), testing::EndsWith(test.warning));
        EXPECT_EQ(p1->ctrl, test.ctrl) << test.key;
    }
}

// Enter and Tick(6) make seven runs. Persistent 0 fires once per entry. 3 + 1 is read up to the 3
// and fires on runs 1, 4 and 7; a 4 would fire just twice. 258 works as 258 - 256 = 2 and fires on
// runs 1, 3, 5 and 7. Entering again starts the counting afresh, so each variable goes up by one.
TEST_F(States, PersistenceSpacesOutTheFirings) {
    Load("[Statedef 200]\n" + Controllers("VarAdd | var(0) = 1\n"
                                          "VarAdd | var(1) = 1 | persistent = 0\n"
                                          "VarAdd | var(2) = 1 | persistent = 3 + 1\n"
                                          "VarAdd | var(3) = 1 | persistent = 258"));
    Enter(200);
    Tick(6);
    EXPECT_THAT(std::span(p1->intVars).first(4), testing::ElementsAre(7, 1, 3, 4));
    Enter(200);
    EXPECT_THAT(std::span(p1->intVars).first(4), testing::ElementsAre(8, 2, 4, 5));
}

// During the hit pause the statedef's entry waits, so ctrl = 0 has not taken effect and P1 still
// has control. StateRun returns false for state 999, which does not exist.
TEST_F(States, HitPauseRunsOnlyWhatIgnoresItAndDelaysTheEntry) {
    Load("[Statedef 200]\nctrl = 0\n" + Controllers("VarAdd | var(0) = 1\n"
                                                    "VarAdd | var(1) = 1 | ignorehitpause = 1"));
    p1->hitPauseTime = 5;
    PlayerChangeState(*p1, 999);
    EXPECT_FALSE(StateRun(*p1));
    Enter(200);
    EXPECT_TRUE(p1->ctrl);
    EXPECT_THAT(std::span(p1->intVars).first(2), testing::ElementsAre(0, 1));
}

// The amounts are powers of two, so the sum shows which controllers fired; 2 means b alone. In a,
// both trigger1 lines must hold, and trigger3 does not count because trigger2 is missing. In c,
// triggerall = 0 outweighs trigger1. The change to state 1 stops the run before 8 is added.
// [Notes] ends the statedef, so the bare [State ignored] after it is not read.
TEST_F(States, RowsEndAtTheFirstGapAndAStateChangeEndsTheRun) {
    Load(
        "[Statedef 200]\n"
        "[State a]\ntype = VarAdd\nvar(0) = 1\ntrigger1 = 1\ntrigger1 = 0\ntrigger3 = ?\n"
        "[State b]\ntype = VarAdd\nvar(0) = 2\ntrigger1 = 0\ntrigger2 = 1\n"
        "[State c]\ntype = VarAdd\nvar(0) = 4\ntriggerall = 0\ntrigger1 = 1\n" +
        Controllers("ChangeState | value = 1\nVarAdd | var(0) = 8") + "[Notes]\n[State ignored]\n");
    PlayerChangeState(*p1, 200);
    EXPECT_TRUE(StateRun(*p1));
    EXPECT_EQ(p1->intVars[0], 2);
}

// The scene already defines state 1, and the later one is dropped without an error. A file without
// a statedef makes StateTableAddFile return false but leaves errorText empty, unlike
// StateTableNew, which names the lack.
TEST_F(States, TheFirstDefinitionOfAStateWins) {
    Load("[Statedef 1]\n" + Controllers("VarSet | var(0) = 1"));
    Enter(1);
    EXPECT_EQ(p1->intVars[0], 0);
    EXPECT_FALSE(StateTableAddFile(red->states, TxtOpenText("[Data]"), *red));
    EXPECT_EQ(errorText, "");
}

// Two of the four calls count: the first, as P1 is still in its own states, and the second, as Run
// permits another player's states. The third skips, and there is no state -3. persistent = 0 does
// not hold the controller to one firing, and type = ? in the header is no error here.
TEST_F(States, NegativeStatesAreTheOwnOnesAndKnowNoPersistence) {
    Load("[Statedef -2]\ntype = ?\n" + Controllers("VarAdd | var(0) = 1 | persistent = 0"));
    StateRunNegative(*p1, -2, InCustomState::Skip);
    PlayerEnterStatesOf(*p1, *p2);
    StateRunNegative(*p1, -2, InCustomState::Run);
    StateRunNegative(*p1, -2, InCustomState::Skip);
    StateRunNegative(*p1, -3, InCustomState::Run);
    EXPECT_EQ(p1->intVars[0], 2);
}

TEST_F(States, OnlyAStateChangeByCommandIsAnnouncedAsAMove) {
    TxtDef commands = TxtOpenText("[Command]\nname = \"recovery\"\ncommand = a\n");
    ASSERT_TRUE(CmdReadList(commands, red->commands)) << errorText;
    // In state 200 the command is a trigger of the Null, not of the ChangeState, so the change to
    // 201 is not announced. The change out of 201 is triggered by the command and is announced,
    // with 201 recorded as the state P1 left.
    Load("[Statedef 200]\n" +
         Controllers("Null | trigger1 = command = \"recovery\"\nChangeState | value = 201") +
         "[Statedef 201]\n" +
         Controllers("ChangeState | value = 1 | trigger1 = command = \"recovery\""));
    // Marks the first command in the list, recovery, as active without key input.
    p1->cmdState.activity[0] = 1;
    Enter(200);
    EXPECT_FALSE(p1->aiAnnounced);
    Tick();
    EXPECT_TRUE(p1->aiAnnounced);
    EXPECT_EQ(p1->aiMoveCmds.count, 1);
    EXPECT_EQ(p1->preCtrl.stateNo, 201);
}

TEST_F(States, TooManyControllersEndTheProgramOnEntry) {
    std::string controllers;
    for (int i = 0; i < 512; ++i) controllers += Controllers("VarAdd | var(0) = 1");
    // State 200 has exactly 512 controllers and runs them all; state 201 has 513 and still loads.
    // EXPECT_EXIT enters it in a child process, so the test itself goes on.
    Load("[Statedef 200]\n" + controllers + "[Statedef 201]\n" + controllers + Controllers("Null"));
    Enter(200);
    EXPECT_EQ(p1->intVars[0], 512);
    EXPECT_EXIT(Enter(201), testing::ExitedWithCode(1),
                "state 201 can only have max of 512 controllers");
}

// Surplus text is dropped: the 7 after 5, 6, the junk after the scale. In 5, 6) the stray bracket
// costs the second number, which becomes 0. When a key appears twice the first counts, so damage
// stays 5; attr is S 0x1 + NA 0x8 = 9.
TEST(Controllers, SloppyValuesThatStillLoad) {
    ExpectOutcomes({
        {"Width | value = 5, 6, 7", THEN(P1().tickWidth.playerBack == 6)},
        {"Width | edge = 5, 6)",
         THEN(P1().tickWidth.edgeFront == 5 && P1().tickWidth.edgeBack == 0)},
        {"VarRandom | v = 0 | range = 4, 4,", THEN(P1().intVars[0] == 4)},
        {"AngleDraw | scale = 2, 3, junk", THEN(P1().drawScaleY == 3)},
        {"NotHitBy | time = 3",
         THEN(P1().hitByMask2 == 0 && P1().hitByTime2 == 3 && P1().hitByMask1 == kAttrAll)},
        {"HitBy | value = SX", THEN(P1().hitByMask1 == -1 && P1().hitByMask2 == kAttrAll)},
        {"HitDef | damage = 5, | pausetime = | attr = s , na x | damage = 9",
         THEN(P1().hitDef.damage == 5 && P1().hitDef.attr == 9)},
        {"VarSet | VAR (2) is = 7", THEN(P1().intVars[2] == 7)},
    });
}

TEST_F(States, FaultyStatedefsAreRefused) {
    EXPECT_EQ(LoadError("[Data]"), "Need at least one statedef");
    const std::string null = Controllers("Null");
    const std::pair<std::string, std::string> kCases[] = {
        {"[Other]\n" + null, "Need at least one state controller"},
        {"type = X\n" + null, "State type \"X\" not valid"},
        {"movetype = S\n" + null, "State movetype \"S\" not valid"},
        {"physics = L\n" + null, "State physics \"L\" not valid"},
        {"velset = , 3\n" + null, "\nError parsing velset"},
        {"velset = 1,2,3,4\n" + null, "\nError parsing velset"},
        {"[State 7, a]\ntype = Null\ntrigger2 = 1",
         "Need at least 1 trigger\nError parsing [State 7, a]"},
        {"[State 7, a]\ntrigger1 = 1", "\nError parsing [State 7, a]"},
    };
    // Errors are put together from the inside out: the reason, then the section that holds it.
    // Where there is no reason to give, the text starts with an empty line, hence the leading
    // break in some entries.
    for (const auto& [body, error] : kCases) {
        EXPECT_EQ(LoadError("[Statedef 7]\n" + body), error + "\nError in [Statedef 7]");
    }
}

// Controllers names its section [State 1], so that line and the statedef's follow the error of
// each case. "trigger2, 2" means the second line of trigger2. The first fault ends the reading:
// with both postype and attr wrong, Projectile reports postype.
TEST_F(States, FaultyControllersAreTracedToTheirKey) {
    const std::pair<std::string, std::string> kCases[] = {
        {"ChangeStates", "Not a valid elem type: changestates"},
        {"Null | trigger2 = 1 | trigger2 = nonsense",
         "Invalid trigger: nonsense\nError parsing trigger2, 2"},
        {"Null | triggerall = )", "\nError parsing triggerall"},
        {"ChangeState", "\nError parsing value"},
        {"ChangeState | value = 1.5 | ctrl = oops", "\nError parsing value"},
        {"VelSet | z = )", "\nError parsing z"},
        {"StateTypeSet | value = U", "State type \"U\" not valid"},
        {"HitFallSet | velocity = 1, 2, 3", "\nError parsing velocity"},
        {"BindToTarget | pos = 1, 2, Knee", "Invalid bind position: Knee"},
        {"TargetBind | pos = 1, oops", "Invalid trigger: oops\nError parsing pos"},
        {"VarSet | v = 1", "\nError parsing value"},
        {"VarSet | var 1 = 2", "\nError parsing var"},
        {"VarSet | fvar(1)", "\nError parsing fvar"},
        {"ParentVarSet | sysvar(1) = 2", "\nError parsing value"},
        {"VarRangeSet", "VarRangeSet value not specified."},
        {"Trans | trans = glass", "Invalid trans type: glass"},
        {"EnvColor | value = 1, 2", "\nError parsing value"},
        {"AssertSpecial", "AssertSpecial flag parameter missing"},
        {"AssertSpecial | flag = no", "AssertSpecial flag \"no\" not valid"},
        {"AssertSpecial | flag = noko | flag2 = no", "AssertSpecial flag2 \"no\" not valid"},
        {"AssertSpecial | flag = noko | flag3 = no", "AssertSpecial flag3 \"no\" not valid"},
        {"StopSnd", "Missing channel parameter"},
        {"SndPan | pan = 1", "Missing channel parameter"},
        {"PlaySnd", "\nError parsing value\nError parsing PlaySnd"},
        {"PalFX | sinadd = 1, 2", "\nError parsing sinadd"},
        {"EnvShake | dir = )", "\nError parsing dir\nError parsing EnvShake"},
        {"AfterImage | paladd = 1,2,3,4", "\nError parsing paladd\nError parsing AfterImage"},
        {"Pause | time =", "\nError parsing time\nError parsing Pause"},
        {"SuperPause | sound = S1,2,", "\nError parsing sound\nError parsing SuperPause"},
        {"Explod | postype = top", "Illegal postype: top"},
        {"Helper | helpertype = norm", "Illegal helper type: norm\nError parsing Helper"},
        {"Helper | name = Bob", "String value for name must be in quotes\nError parsing Helper"},
        {"DisplayToClipboard", "Text not specified for displaytoclipboard."},
        {"DisplayToClipboard | text = \"", "Message text not quote-delimited."},
        {"AppendToClipboard | text = \"%d%d%d%d%d%d\"",
         "More than 5 parameters to appendtoclipboard."},
        {"AppendToClipboard | text = \"a\\\"", "Unterminated backslash escape sequence"},
        {"AppendToClipboard | text = \"%d%%\" | params = 1, 2", "\nError parsing params"},
        {"HitDef | affectteam = x", "Invalid affectteam value\nError parsing Hitdef"},
        {"HitDef | animtype = x", "Invalid animtype\nError parsing Hitdef"},
        {"HitDef | air.animtype = x", "Invalid air.animtype\nError parsing Hitdef"},
        {"HitDef | fall.animtype = x", "Invalid fall.animtype\nError parsing Hitdef"},
        {"HitDef | ground.type = x", "Invalid ground.type\nError parsing Hitdef"},
        {"HitDef | air.type = x", "Invalid air.type\nError parsing Hitdef"},
        {"HitDef | priority = 1, x", "Invalid priority type: x\nError parsing Hitdef"},
        {"HitDef | damage = 1, 2, 3", "\nError parsing damage\nError parsing Hitdef"},
        {"ReversalDef", "Missing reversal.attr parameter\nError parsing Reversaldef"},
        {"ReversalDef | reversal.attr = X", "Invalid reversal.attr: X\nError parsing Reversaldef"},
        {"HitOverride | attr = S, X", "Invalid attr: S, X\nError parsing HitOverride"},
        {"Projectile | postype = x | attr = X", "Illegal postype: x\nError parsing Projectile"},
        {"Projectile | attr = X",
         "Invalid attr: X\nError parsing Hitdef of projectile\nError parsing Projectile"},
        {"Projectile | afterimage.time = )",
         "\nError parsing afterimage.time\nError parsing Afterimage of projectile\nError parsing Projectile"},
    };
    for (const auto& [lines, error] : kCases) {
        EXPECT_EQ(LoadError("[Statedef 7]\n" + Controllers(lines)),
                  error + "\nError parsing [State 1]\nError in [Statedef 7]");
    }
}

}  // namespace
