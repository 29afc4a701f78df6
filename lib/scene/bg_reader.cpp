/*
 * Builds a BG from a definition text: first the [<name>def] group with its sprites and clear
 * colour, then one element for each [<name> ...] group in file order, then the controllers. BGRead
 * is the entry and the helpers each fill one part of an element. The sprite and animation sets
 * must be in place before the elements are read, since elements look up their sprites and start
 * their actions in them. Steps that can fail return false or null with the library error text set,
 * and the first failure drops the whole background.
 */
#include "lib/base/error.h"
#include "lib/base/text.h"
#include "lib/scene/bg.h"
#include "lib/scene/bg_ctrl.h"
#include "lib/scene/scene_file.h"

namespace {

constexpr Rgb565 kDebugColor = Rgb565FromBytes(255, 0, 255);

// Takes def by value, so the group selected here does not change the caller's selection. The
// background loads its own sprites when the group has an spr key or the caller passed none.
// Otherwise it borrows the caller's set, which must then outlive it.
bool ReadDefGroup(BG& bg, TxtDef def, std::string_view folder, std::string_view name) {
    if (!SceneSelectDef(def, name)) return false;
    if (!bg.sprites || TxtGetValue(def, "spr")) {
        bg.ownSprites = SceneReadSprites(def, folder);
        bg.sprites = bg.ownSprites.get();
    }
    // bgclearcolor is looked at only when debugbg gives no flag; a debugbg that is on uses
    // kDebugColor instead.
    if (bool debug = false; !TxtGetFlag(def, "debugbg", debug)) {
        RgbTerms color = kSceneNoColor;
        bg.clearColor = SceneReadColor(def, "bgclearcolor", color);
    } else if (debug) {
        bg.clearColor = kDebugColor;
    }
    return bg.sprites != nullptr;
}

// Only the first letter decides, so "normal" and "n" read alike.
bool ReadType(BGElem& elem, SceneGroup& group) {
    const auto type = TxtGetValue(group.def, "type");
    if (!type) return LibErrFail("Missing type in %s", group.header);
    switch (StrFirstLetter(*type)) {
        case 'n': elem.type = BGElemType::Normal; return true;
        case 'p': elem.type = BGElemType::Parallax; return true;
        case 'h': elem.type = BGElemType::Hidden; return true;
        case 'a': elem.type = BGElemType::Anim; return true;
        case 'd': elem.type = BGElemType::Dummy; return true;
        default: return LibErrFail("Invalid type: %s\n\tin %s", *type, group.header);
    }
}

bool ReadBlend(BGElem& elem, SceneGroup& group) {
    int mask = 0;
    TxtGetInt(group.def, "mask", mask);
    // A missing mask, or a number other than 1, means unmasked.
    elem.mask = mask == 1;

    if (const auto name = TxtGetValue(group.def, "trans")) {
        Blend factors;
        TxtScanValue(group.def, "alpha", "%i,%i", factors.alphaSrc, factors.alphaDst);
        const TransKind trans = GfxParseTrans(*name, factors.alphaSrc, factors.alphaDst);
        if (trans == TransKind::Invalid) {
            return LibErrFail("Invalid argument: trans = %s\nin %s", *name, group.header);
        }
        elem.blend = Blend::FromTrans(trans, factors.alphaSrc, factors.alphaDst);
    }
    // Masked blending holds only together with mask = 1; without it the element is drawn opaque.
    // Other kinds of blend keep their factors.
    if (elem.blend.kind == Blend::Kind::Masked && !elem.mask) elem.blend = Blend::Opaque();
    return true;
}

// delta = 0.5,1 is stored as -0.5,-1, so a camera that moves 10 pixels right shifts the element 5
// pixels left. Without the key the element moves one pixel against each pixel of the camera.
void ReadMotion(BGElem& elem, TxtDef& def) {
    Vec2f delta{1, 1};
    TxtScanValue(def, "delta", "%f,%f", delta.x, delta.y);
    elem.delta = delta * -1;
    TxtScanValue(def, "start", "%i,%i", elem.start.x, elem.start.y);
    TxtScanValue(def, "velocity", "%f,%f", elem.velocity.x, elem.velocity.y);
    TxtGetFlag(def, "positionlink", elem.positionLink);
    elem.sinX = BGReadSine(def, "sin.x");
    elem.sinY = BGReadSine(def, "sin.y");
}

// Runs before ReadAnim and ReadParallax, which adjust the tile values stored here.
void ReadLayout(BGElem& elem, TxtDef& def) {
    TxtGetInt(def, "id", elem.id);
    TxtGetInt(def, "layerno", elem.layerNo);
    TxtScanValue(def, "tile", "%i,%i", elem.tile.x, elem.tile.y);
    TxtScanValue(def, "tilespacing", "%i,%i", elem.tileSpacing.x, elem.tileSpacing.y);
    VBufClipRect box;
    // A window needs all four numbers. With fewer the element has no window, and windowdelta is
    // not read.
    if (TxtScanValue(def, "window", "%i,%i,%i,%i", box.x1, box.y1, box.x2, box.y2) == 4) {
        elem.window = box;
        TxtScanValue(def, "windowdelta", "%f,%f", elem.windowDelta.x, elem.windowDelta.y);
    }
}

bool ReadAnim(BGElem& elem, SceneGroup& group, const BG& bg) {
    if (!TxtGetInt(group.def, "actionno", elem.actionNo)) {
        return LibErrFail("Missing actionno in %s", group.header);
    }
    elem.anim = {bg.anims, bg.sprites};
    if (!AnimStartAction(elem.anim, elem.actionNo)) {
        return LibErrFail("Error adding anim for %s", group.header);
    }
    // A spacing of 0 or less becomes 1 on either axis.
    elem.tileSpacing = {std::max(elem.tileSpacing.x, 1), std::max(elem.tileSpacing.y, 1)};
    return true;
}

bool ReadSprite(BGElem& elem, SceneGroup& group, const BG& bg) {
    // The -1 values show up in the error text for numbers that the key did not give.
    GroupItem key{-1, -1};
    if (TxtScanValue(group.def, "spriteno", "%i,%i", key.group, key.item) != 2) {
        return LibErrFail("Invalid or missing spriteno: %i,%i\n\tin %s", key.group, key.item,
                          group.header);
    }
    elem.spriteIndex = SprFindIndex(*bg.sprites, key);
    if (elem.spriteIndex != kNoSlot) return true;
    LibErrFail("Sprite doesn't exist: %i,%i", key.group, key.item);
    return LibErrAppend("\nError in %s", group.header);
}

// Needs the spriteIndex that ReadSprite found, because xscale is relative to the sprite's width:
// 320 pixels with xscale = 1,2.5 give a topWidth of 320 and a bottomWidth of 800. A width key with
// both numbers wins, and xscale is then ignored.
bool ReadParallax(BGElem& elem, SceneGroup& group, const BG& bg) {
    BGParallax& parallax = elem.parallax;
    parallax.rowWidthGiven =
        TxtScanValue(group.def, "width", "%i,%i", parallax.topWidth, parallax.bottomWidth) == 2;
    if (!parallax.rowWidthGiven) {
        float top = 0;
        float bottom = 0;
        if (TxtScanValue(group.def, "xscale", "%f,%f", top, bottom) != 2) {
            return LibErrFail("Missing or invalid width or xscale for parallax in %s.",
                              group.header);
        }
        const auto width = static_cast<float>(SprGet(*bg.sprites, elem.spriteIndex).width);
        parallax.topWidth = FloatToInt(width * top);
        parallax.bottomWidth = FloatToInt(width * bottom);
    }

    // The file gives percentages; drawing counts in thousandths.
    float start = 100;
    float delta = 0;
    TxtGetFloat(group.def, "yscalestart", start);
    TxtGetFloat(group.def, "yscaledelta", delta);
    // yscalestart = 100 is kept as 1000, and yscaledelta = 0.5 as 5.
    parallax.yScaleStart = FloatToInt(start * 10);
    parallax.yScaleDelta = delta * 10;
    // Vertical tiling is dropped, and of x only the lowest bit stays: 1 and 3 both become
    // kBGTileEndless, 2 becomes 0.
    elem.tile = {elem.tile.x & 1, 0};
    return true;
}

// The type is read first because it decides what else is required. A Dummy needs nothing more and
// an Anim needs an actionno, while the other types, Hidden included, need a sprite that exists.
bool ReadElem(BGElem& elem, SceneGroup& group, const BG& bg) {
    if (!ReadType(elem, group) || !ReadBlend(elem, group)) return false;
    ReadMotion(elem, group.def);
    ReadLayout(elem, group.def);
    switch (elem.type) {
        case BGElemType::Dummy: return true;
        case BGElemType::Anim: return ReadAnim(elem, group, bg);
        case BGElemType::Parallax:
            return ReadSprite(elem, group, bg) && ReadParallax(elem, group, bg);
        default: return ReadSprite(elem, group, bg);
    }
}

}  // namespace

std::unique_ptr<BG> BGRead(const TxtDef& def, std::string_view folder, std::string_view name,
                           SpriteSet* sprites, const AnimSet* anims) {
    std::vector<SceneGroup> groups = SceneFindGroups(def, name);
    if (groups.empty()) return LibErrFail("Need at least one [%s] type bg", name);

    auto bg = std::make_unique<BG>(BG{.sprites = sprites, .anims = anims});
    if (!ReadDefGroup(*bg, def, folder, name)) return nullptr;
    // The file's own actions are read only when the caller passed no set. If the file has none
    // either, bg->anims stays null.
    if (!anims && AnimFileHasActions(def)) {
        bg->ownAnims = AnimReadSet(def);
        bg->anims = bg->ownAnims.get();
        if (!bg->anims) return nullptr;
    }
    for (SceneGroup& group : groups) {
        // The element is filled in place at the back of elems, which keeps the file's order;
        // positionLink depends on it.
        if (!ReadElem(bg->elems.emplace_back(), group, *bg)) return nullptr;
    }
    if (!BGReadCtrls(def, name, bg->ctrls)) return LibErrAppend("\nError reading bg control data");
    return bg;
}
