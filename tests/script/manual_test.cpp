// The examples in the author's reference go through the real readers.
#include <fstream>

#include "game/script/commands/command_reader.h"
#include "game/script/state_table.h"
#include "lib/base/error.h"
#include "tests/script/scene.h"

namespace {

// Gathers the fenced ini blocks of each listed page and feeds them one by one to the state table
// reader; a block that fails to load is reported with its page and errorText. The first block of
// commands.md is read as the command list beforehand, so that the state examples can refer to
// those commands.
std::vector<std::string> ExamplesOf(const std::string& page) {
    std::ifstream file(ZARVO_DOCS_DIR "/authoring/" + page);
    std::vector<std::string> examples;
    for (std::string line; std::getline(file, line);) {
        // The line must match to the letter: a fence with a trailing blank is passed over, and its
        // block goes untested.
        if (line != "```ini") continue;
        std::string& example = examples.emplace_back();
        while (std::getline(file, line) && line != "```") example += line + '\n';
    }
    return examples;
}

TEST(Manual, ExamplesLoad) {
    const Scene scene;
    TxtDef commands = TxtOpenText(ExamplesOf("commands.md").at(0));
    ASSERT_TRUE(CmdReadList(commands, scene.red->commands)) << errorText;

    for (const std::string page : {"commands.md", "controllers.md", "expressions.md", "hits.md",
                                   "states.md", "triggers.md"}) {
        const std::vector<std::string> examples = ExamplesOf(page);
        EXPECT_FALSE(examples.empty()) << page;
        for (const std::string& example : examples) {
            // Many are controllers without their statedef.
            const std::string states = "[Statedef 1]\n" + Controllers("Null") + example;
            EXPECT_TRUE(StateTableNew(TxtOpenText(states), *scene.red)) << page << '\n'
                                                                        << errorText;
        }
    }
}

}  // namespace
