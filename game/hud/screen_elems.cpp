/*
 * Turns text keys into screen elements and shows those elements as explods of the system pool.
 * ScreenElemRead gives an element its kind, numbers and unique id; the Spawn and Show functions
 * add the sprites, animations and fonts to which the numbers refer. Both ways meet in
 * ScreenElemSpawn, which finds the element's living explod by that id or makes a new one, then
 * places it. Spawn leaves the explod to the pool, while Show also draws it at once.
 */
#include "game/hud/screen_elems.h"

#include "game/actors/explods.h"
#include "game/world/game_vars.h"
#include "lib/base/txt.h"

namespace {

constexpr size_t kLongestText = 47;

// The display time of an animation that plays once.
constexpr int kOwnLength = -2;

// What ties an element to its explod.
int nextUniqueId = 0;

// The first key with enough numbers decides, in the order sprite, animation, font. The meaning of
// group changes with the kind: a sprite group, an action or a font slot. A font needs two numbers;
// the third, the alignment, may be left out.
ScreenElemKind ReadKind(TxtDef& def, ScreenElem& elem, const std::string& prefix) {
    if (TxtScanValue(def, prefix + ".spr", "%i,%i", elem.group, elem.index) == 2) {
        return ScreenElemKind::Sprite;
    }
    if (TxtScanValue(def, prefix + ".anim", "%i", elem.group) == 1) return ScreenElemKind::Anim;
    if (TxtScanValue(def, prefix + ".font", "%i,%i,%i", elem.group, elem.index, elem.align) >= 2) {
        return ScreenElemKind::Text;
    }
    return ScreenElemKind::None;
}

// Built on each call, because these are plain pointers into what the game holds at the moment and
// would go stale once the files are replaced.
ScreenElemSets FightSets() {
    return {game->fightSprites.get(), game->fightAnims.get(), game->fightFonts};
}

ScreenElemSets SystemSets() {
    return {game->systemSprites.get(), game->systemAnims.get(), game->systemFonts};
}

Explod* FindExplod(const ScreenElem& elem) {
    for (Explod& explod : ExplodsInUse(game->sysExplods)) {
        if (explod.id == elem.uniqueId) return &explod;
    }
    return nullptr;
}

Explod* NewExplod(const ScreenElem& elem, std::string_view text, const ScreenElemSets& sets) {
    ExplodPool& pool = game->sysExplods;
    if (elem.kind == ScreenElemKind::Anim) {
        return ExplodSpawnAnim(pool, elem.group, sets.anims, sets.sprites);
    }
    if (elem.kind == ScreenElemKind::Sprite) {
        return ExplodSpawnSprite(pool, {elem.group, elem.index}, sets.sprites);
    }
    const Font* font = FontInSlot(sets.fonts, elem.group);
    return font && !text.empty() ? ExplodSpawnText(pool, text, font, elem.index, elem.align)
                                 : nullptr;
}

void Place(Explod& explod, const ScreenElem& elem, Vec2i position) {
    explod.id = elem.uniqueId;
    explod.ignoreHitPause = true;
    explod.flip = SprMakeFlip(elem.facing == -1, elem.vfacing == -1);
    explod.x = static_cast<float>(position.x + elem.offsetX);
    explod.y = static_cast<float>(position.y + elem.offsetY);
    explod.scaleX = elem.scaleX;
    explod.scaleY = elem.scaleY;
    explod.layer = elem.layerNo;
}

// An element that is still alive is only moved: it keeps its age, its picture and its text.
Explod* ScreenElemSpawn(const ScreenElem& elem, std::string_view text, const ScreenElemSets& sets,
                        Vec2i position) {
    if (elem.kind == ScreenElemKind::None) return nullptr;
    Explod* explod = FindExplod(elem);
    if (!explod) {
        explod = NewExplod(elem, text, sets);
        if (!explod) return nullptr;
        // The length is known only now that the action has been found in its set. ScreenElemRead
        // leaves kOwnLength on animations alone, so other kinds are not asked for an animation's
        // length.
        const bool playsOnce = elem.displayTime == kOwnLength;
        ExplodSetLifeSpan(*explod, playsOnce ? AnimGetLength(explod->anim) : elem.displayTime);
    }
    Place(*explod, elem, position);
    return explod;
}

void ScreenElemShowNow(const ScreenElem& elem, std::string_view text, const ScreenElemSets& sets,
                       Vec2i position, int layer) {
    // Leaves before spawning, so a caller can go through the layers one after another and the
    // element appears only in its own.
    if (layer != kAnyElemLayer && layer != elem.layerNo) return;
    Explod* explod = ScreenElemSpawn(elem, text, sets, position);
    if (!explod) return;

    // An animation has no picture before its first tick.
    if (explod->kind == ExplodKind::Anim && explod->age == 0) {
        ExplodUpdate(game->sysExplods, *explod);
    }
    if (!game->skipDraw) ExplodDraw(*explod);
    explod->selfDrawn = true;
    // An explod with one tick to live goes at once, so the next call makes a new one with the text
    // of that moment. That is how a changing value stays up to date; with a longer display time
    // the old text would remain.
    if (explod->removeTime == 1) ExplodRelease(game->sysExplods, *explod);
}

}  // namespace

void ScreenElemRead(TxtDef& def, ScreenElem& elem, std::string_view prefix) {
    const std::string name(prefix);
    // Reading an element again gives it a new number, so it no longer finds an explod spawned from
    // its former self.
    elem.uniqueId = nextUniqueId++;
    elem.kind = ReadKind(def, elem, name);
    if (elem.kind == ScreenElemKind::None) return;

    if (const auto text = TxtGetValue(def, name + ".text")) {
        elem.text = text->substr(0, kLongestText);
    }
    elem.displayTime = kOwnLength;
    TxtGetInt(def, name + ".displaytime", elem.displayTime);
    // Without a displaytime key a sprite or text gets 1 tick, while an animation keeps -2, to be
    // replaced by its length when it is spawned.
    if (elem.displayTime == kOwnLength && elem.kind != ScreenElemKind::Anim) elem.displayTime = 1;

    TxtScanValue(def, name + ".offset", "%i,%i", elem.offsetX, elem.offsetY);
    TxtGetInt(def, name + ".facing", elem.facing);
    TxtGetInt(def, name + ".vfacing", elem.vfacing);
    TxtGetInt(def, name + ".layerno", elem.layerNo);
    TxtScanValue(def, name + ".scale", "%f,%f", elem.scaleX, elem.scaleY);
}

const Font* FontInSlot(std::span<const std::shared_ptr<Font>> fonts, int slot) {
    return slot >= 0 && slot < std::ssize(fonts) ? fonts[slot].get() : nullptr;
}

void ScreenElemSpawnFight(const ScreenElem& elem, Vec2i position) {
    ScreenElemSpawn(elem, elem.text, FightSets(), position);
}

void ScreenElemSpawnSystem(const ScreenElem& elem, Vec2i position) {
    ScreenElemSpawn(elem, elem.text, SystemSets(), position);
}

void ScreenElemShowIn(const ScreenElem& elem, const ScreenElemSets& sets, Vec2i position,
                      int layer) {
    ScreenElemShowNow(elem, elem.text, sets, position, layer);
}

void ScreenElemShowFight(const ScreenElem& elem, Vec2i position, int layer) {
    ScreenElemShowNow(elem, elem.text, FightSets(), position, layer);
}

void ScreenElemShowSystem(const ScreenElem& elem, Vec2i position, int layer) {
    ScreenElemShowNow(elem, elem.text, SystemSets(), position, layer);
}

void ScreenElemSpawnFightText(const ScreenElem& elem, std::string_view text, Vec2i position) {
    ScreenElemSpawn(elem, text, FightSets(), position);
}

void ScreenElemShowFightText(const ScreenElem& elem, std::string_view text, Vec2i position,
                             int layer) {
    ScreenElemShowNow(elem, text, FightSets(), position, layer);
}
