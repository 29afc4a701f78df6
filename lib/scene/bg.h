// A layered, scrolling background, as stages, menus and storyboards show. Its owner resets it, then
// every frame ticks it, sets the camera and draws it one layer at a time.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "lib/gfx/sprite.h"
#include "lib/scene/bg_ctrl.h"
#include "lib/scene/bg_elem.h"

struct BG {
    int tick = 0;  // since the last reset
    int scale = 1;
    std::optional<Rgb565> clearColor;
    std::vector<BGElem> elems;  // in drawing order
    std::vector<BGCtrl> ctrls;

    // Those in use: the background's own, or ones lent to it.
    SpriteSet* sprites = nullptr;
    const AnimSet* anims = nullptr;
    std::shared_ptr<SpriteSet> ownSprites;
    std::shared_ptr<const AnimSet> ownAnims;
};

// Reads the groups [<name>def], [<name> ...], [<name>ctrldef ...] and [<name>ctrl ...]. `sprites`
// serves when the file names none, `anims` in place of the file's actions; both must outlive the
// background. Failure sets the library error text.
std::unique_ptr<BG> BGRead(const TxtDef& def, std::string_view folder, std::string_view name,
                           SpriteSet* sprites = nullptr, const AnimSet* anims = nullptr);

void BGReset(BG& bg);
void BGTick(BG& bg);

// Places every element. The offset moves all of them alike, whatever their depth.
void BGSetCamera(BG& bg, Vec2f camera, Vec2f offset = {});

// 2 for drawing into a page of double size.
inline void BGSetScale(BG& bg, int scale) { bg.scale = scale; }

// Layer 0 starts with the clear colour.
void BGDrawLayer(const BG& bg, int layer);

// The first with that id, or null.
const BGElem* BGFindElemById(const BG& bg, int id);
