// What the readers of backgrounds and storyboards have in common. Failures set the library error
// text.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/base/txt.h"
#include "lib/gfx/sprite.h"

struct SceneGroup {
    std::string_view header;
    TxtDef def;  // with the group selected
};

// Whether the header is [<name>] or [<name> anything].
bool SceneHeaderIs(std::string_view header, std::string_view name);
std::vector<SceneGroup> SceneFindGroups(TxtDef def, std::string_view name);

// Selects [<name>def].
bool SceneSelectDef(TxtDef& def, std::string_view name);

// Loads the file that the selected group names under "spr".
std::shared_ptr<SpriteSet> SceneReadSprites(TxtDef& def, std::string_view folder);

// A clear colour as files write it, where a red of -1 stands for none.
constexpr RgbTerms kSceneNoColor{.red = -1};

// Overwrites as many channels of `color` as the key gives, and returns the result.
std::optional<Rgb565> SceneReadColor(TxtDef& def, std::string_view key, RgbTerms& color);
