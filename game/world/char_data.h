// A loaded character: what all players of it share. Only the AI store changes after loading.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/ai_store.h"
#include "game/world/char_consts.h"
#include "game/world/commands.h"
#include "lib/base/array.h"
#include "lib/base/version.h"

struct AnimSet;
struct SndSet;
struct SpriteSet;
struct StateDef;

// Names that players see are cut to this length.
constexpr size_t kLongestName = 47;

// Keyed by state number; of two statedefs with one number the first read wins.
struct StateTable {
    Array<std::shared_ptr<const StateDef>> defs;
};

struct CharData {
    std::string name;
    std::string displayName;
    std::string author;
    Date versionDate;
    Date madeForVersion;
    int cacheIndex = 0;  // its entry in the character list

    CharConsts consts;
    CommandList commands;
    StateTable states;
    std::shared_ptr<SpriteSet> sprites;
    std::shared_ptr<AnimSet> anims;
    std::shared_ptr<SndSet> sounds;  // null without sound
    int volume = 0;

    std::vector<std::string> fileNames;  // as the definition names them, all but the AI file
    std::string aiFileName;
    bool aiFileInvalid = false;
    AIStore aiStore;
};
