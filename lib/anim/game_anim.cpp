/*
 * Runs a list of one-shot animations: each is started as it is added, and its slot is freed when
 * its tick reports the end.
 */
#include "lib/anim/game_anim.h"

#include "lib/anim/draw_list.h"

bool GameAnimAdd(GameAnimList& list, GameAnimEntry entry, int action) {
    // The action starts on the by-value entry, so a failed start leaves the list untouched.
    return AnimStartAction(entry.anim, action) && ArrayAdd(list, entry) != kNoSlot;
}

void GameAnimClear(GameAnimList& list) { ArrayClear(list); }

void GameAnimTickAll(GameAnimList& list) {
    for (GameAnimEntry& entry : list) {
        if (AnimTick(entry.anim)) ArrayRemove(list, ArraySlotOf(list, entry));
    }
}

void GameAnimDrawLayer(const GameAnimList& list, GameAnimLayer layer, Vec2i origin, float factor) {
    for (const GameAnimEntry& entry : list) {
        if (entry.layer != layer) continue;
        AnimDrawScaled(entry.anim, DrawScalePosition(origin + entry.position, factor),
                       {factor, factor}, entry.flip);
    }
}
