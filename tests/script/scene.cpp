/*
 * Sets up the duel and drives the controller tables. ExpectOutcomes loads a case as state 100,
 * lets prepare alter the scene and name the runner, runs the states once, and then checks the
 * outcome and the messages. The scene lives for one case, so the outcome must be asked before it
 * ends.
 */
#include "tests/script/scene.h"

#include "game/actors/placement.h"
#include "game/script/state_table.h"
#include "lib/base/error.h"

Scene::Scene() {
    std::string idleStates;
    for (int number = 0; number < 10; ++number) {
        idleStates += Format("[Statedef %i]\n", number) + Controllers("Null");
    }
    red->states = blue->states = *StateTableNew(TxtOpenText(idleStates), *red);
    p1->p2 = p2;
    p2->p2 = p1;
    PlayerUpdateScreenPos(*p1);
}

void Scene::Load(const std::string& states) {
    ASSERT_TRUE(StateTableAddFile(red->states, TxtOpenText(states), *red)) << errorText;
}

std::string Controllers(std::string_view lines) {
    constexpr std::string_view kStart = "[State 1]\ntrigger1 = 1\ntype = ";
    std::string text(kStart);
    for (const char c : lines) {
        text += c == '|' ? '\n' : c;
        // The header ends in "type = ", so the first word of a line becomes the type. A line break
        // at the very end of the input would therefore add a controller with an empty type.
        if (c == '\n') text += kStart;
    }
    return text + '\n';
}

void Given::ExpectOutcomes(std::initializer_list<ControllerCase> cases) const {
    for (const ControllerCase& test : cases) {
        SCOPED_TRACE(test.lines);
        Scene scene;
        scene.Load("[Statedef 100]\n" + Controllers(test.lines));
        Player& runner = prepare(scene);
        runner.stateNo = 100;
        runner.time = 1;  // past the entry, which would undo some of the preparations
        StateRun(runner);

        EXPECT_TRUE(test.outcome());
        if (test.warning.empty()) {
            EXPECT_EQ(Scene::Messages(), "");
        } else {
            EXPECT_THAT(Scene::Messages(), testing::HasSubstr(test.warning));
        }
    }
}

void ExpectOutcomes(std::initializer_list<ControllerCase> cases) {
    Given{[](Scene&) -> Player& { return P1(); }}.ExpectOutcomes(cases);
}
