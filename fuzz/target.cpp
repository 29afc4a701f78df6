#include "fuzz/target.h"

#include "fuzz/match.h"
#include "fuzz/small_game.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "lib/base/log.h"
#include "lib/gfx/palette.h"
#include "lib/sound/sound.h"

namespace {

// Thrown out of FatalExit, before it shows its message and ends the process. A failed assertion
// takes another way, and so stays a fault.
struct FatalExitReached {};

// The engine as start-up leaves it, without window, clock, sound card or loading thread.
class Engine {
public:
    Engine() {
        SmallGameEnter();
        WriteSharedFiles();
        LogClose();
        errorText.clear();
        libErrorText.clear();
        FatalSetHooks({.releaseDevices = [] { throw FatalExitReached{}; }});
        SndSetEnabled(true);
        PalGlobalReset();
    }
    Engine(const Engine&) = delete;
    ~Engine() {
        FatalSetHooks({});
        GameFreeVars();
    }
};

}  // namespace

std::vector<FuzzTarget> FuzzTargets() {
    std::vector<FuzzTarget> targets;
    for (const auto family : {FileTargets(), SceneTargets(), MatchTargets(), ScreenTargets()}) {
        targets.insert(targets.end(), family.begin(), family.end());
    }
    return targets;
}

Seeds FuzzSeeds(const FuzzTarget& target) {
    const Engine engine;
    return target.makeSeeds();
}

bool FuzzRun(const FuzzTarget& target, const std::string& input) {
    const Engine engine;
    try {
        return target.use(input);
    } catch (const FatalExitReached&) {
        return false;
    }
}
