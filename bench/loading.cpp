// Loading must take time in proportion to a character's size.
#include "bench/comparison.h"
#include "game/roster/char_loader.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "tests/support/character_files.h"

namespace {

// Times CharLoad on a generated character with many moves against one with a tenth of them.
// Loading builds the files' text move by move, writes it to a temporary folder once, and then
// loads that same folder in every iteration.
constexpr std::string_view kState = R"(
[Statedef %i]
type = S
anim = %i
[State hit]
type = HitDef
trigger1 = AnimElem = 2 && command = "x"
attr = S, NA
damage = 20 + var(1), 2
[State end]
type = ChangeState
trigger1 = AnimTime = 0
value = 0
)";

// Each move is a state, an action and four sprites.
Comparison::Body Loading(int moves) {
    return [moves](benchmark::State& state) {
        const TempFolder temp;
        TestCharacter character("hero");
        std::vector<TestSprite> sprites;
        for (int move = 1; move <= moves; ++move) {
            character.files["a.cns"] += Format(kState, move, move);
            std::string& actions = character.files["a.air"];
            actions += Format("[Begin Action %i]\nClsn2Default: 1\nClsn2[0] = -9,-80,9,0\n", move);
            for (int image = 0; image < 4; ++image) {
                actions += Format("%i,%i, 0,0, 3\n", move, image);
                sprites.push_back({{move, image}, SolidPicture(32, 48), {}, image > 0});
            }
        }
        character.files["a.sff"] = SpriteArchiveFile(sprites);
        const std::string folder = character.Write();

        GameAllocVars();
        while (state.KeepRunning()) {
            // A failed load ends the program, since its time would mean nothing.
            if (!CharLoad(folder, "hero.def")) FatalExit();
        }
        GameFreeVars();
    };
}

// Ten times the moves may take at most twelve times as long: linear growth gives a ratio near 1/10
// and passes, while quadratic growth would give near 1/100 and miss.
const Comparisons kLoading{
    {"load 1000 moves", "a tenth of the character", 1.0 / 12, Loading(1000), Loading(100)},
};

}  // namespace
