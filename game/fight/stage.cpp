#include "game/fight/stage.h"

#include "game/actors/lifecycle.h"
#include "game/audio/bgm.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/txt.h"
#include "lib/input/timer.h"
#include "lib/scene/bg.h"

namespace {

struct IntKey {
    std::string_view name;
    int& value;
};

// True when every key was there.
bool ReadInts(TxtDef& def, std::initializer_list<IntKey> keys) {
    bool all = true;
    for (const IntKey& key : keys) all &= TxtGetInt(def, key.name, key.value);
    return all;
}

bool ReadCamera(TxtDef& def) {
    ReadInts(def, {{"startx", game->stageCamStart.x},
                   {"starty", game->stageCamStart.y},
                   {"boundleft", game->stageBoundLR.left},
                   {"boundright", game->stageBoundLR.right},
                   {"boundhigh", game->stageBoundHighLow.high},
                   {"boundlow", game->stageBoundHighLow.low},
                   {"tension", game->stageTension},
                   {"floortension", game->stageFloorTension}});
    TxtGetFloat(def, "verticalfollow", game->stageVerticalFollow);
    return true;
}

bool ReadPlayerInfo(TxtDef& def) {
    auto& bounds = game->stagePlayerBounds;
    auto& [p1, p2, p3, p4] = game->stageStart;
    const bool complete = ReadInts(def, {{"leftbound", bounds.left},
                                         {"rightbound", bounds.right},
                                         {"topbound", bounds.top},
                                         {"botbound", bounds.bottom},
                                         {"p1startx", p1.x},
                                         {"p1starty", p1.y},
                                         {"p1startz", p1.z},
                                         {"p1facing", p1.facing},
                                         {"p2startx", p2.x},
                                         {"p2starty", p2.y},
                                         {"p2startz", p2.z},
                                         {"p2facing", p2.facing}});
    constexpr int kPartnerDistance = 25;
    p3 = p1;
    p3.x -= kPartnerDistance;
    p4 = p2;
    p4.x += kPartnerDistance;
    return complete;
}

bool ReadScaling(TxtDef& def) {
    auto& depth = game->stageScaleZ;
    const bool complete = ReadInts(def, {{"topz", depth.top}, {"botz", depth.bottom}}) &&
                          TxtGetFloat(def, "topscale", game->stageScale.top) &&
                          TxtGetFloat(def, "botscale", game->stageScale.bottom);
    if (depth.top == depth.bottom) game->stageScale.bottom += 1;
    return complete;
}

bool ReadBound(TxtDef& def) {
    auto& bound = game->stageScreenBound;
    return ReadInts(def, {{"screenleft", bound.left}, {"screenright", bound.right}});
}

bool ReadStageInfo(TxtDef& def) {
    ReadInts(def, {{"zoffset", game->stageZOffsetBase}, {"zoffsetlink", game->stageZOffsetLink}});
    game->stageZOffset = game->stageZOffsetBase;
    TxtGetFlag(def, "autoturn", game->stageAutoTurn);
    TxtGetFlag(def, "resetbg", game->stageResetBG);
    return true;
}

constexpr struct {
    std::string_view name;
    bool (*read)(TxtDef&);
    std::string_view missing, incomplete;
} kRequiredGroups[] = {
    {"Camera", ReadCamera, "Missing camera info: %s"},
    {"PlayerInfo", ReadPlayerInfo, "Missing player info: %s", "Can't read player info: %s"},
    {"Scaling", ReadScaling, "Missing scaling info: %s", "Can't read scaling info: %s"},
    {"Bound", ReadBound, "Missing bound info: %s", "Can't read bound info: %s"},
    {"StageInfo", ReadStageInfo, "Missing stage info: %s"},
};

void ReadShadow(TxtDef& def) {
    StageShadow& shadow = game->stageShadow;
    RgbTerms color;
    TxtScanValue(def, "color", "%i,%i,%i", color.red, color.green, color.blue);
    shadow.color = Rgb565FromBytes(color.red, color.green, color.blue);
    TxtGetInt(def, "intensity", shadow.intensity);
    TxtGetFloat(def, "yscale", shadow.yScale);
    TxtScanValue(def, "fade.range", "%i,%i", shadow.fadeLow, shadow.fadeHigh);
}

bool OpenMusic(TxtDef& def) {
    std::string file = game->stageMusicOverride;
    if (file.empty() && TxtGetText(def, "bgmusic", file)) {
        TxtGetInt(def, "bgvolume", game->matchBgm.volumeOffset);
    }
    const bool silent = file.empty() || (game->demoMode && !game->demoFightPlayBgm);
    return silent || BgmOpen(game->matchBgm, file, true);
}

bool ReadBackground(TxtDef& def, const std::string& path) {
    const int start = timerTicks;
    const auto sprites = TxtFindGroup(def, "BGdef") ? TxtGetValue(def, "spr") : std::nullopt;
    const bool besideStage = sprites && !sprites->starts_with("stages/");
    game->stageBG = BGRead(def, besideStage ? FileSplitPath(path).folder : "", "BG");
    game->bgLoadTime = timerTicks - start;
    if (!game->stageBG) return ErrAppend("\nBG error reading %s", path);
    return true;
}

void MakeHelperRecords() {
    game->nextHelperId = 0;
    for (int slot = kTeamSlots + 1; slot <= game->slotCount; ++slot) {
        game->players[slot] = PlayerNew(nullptr);
        game->players[slot]->playerNo = slot;
        game->players[slot]->palGroupMask = PalGroupOfSlot(slot);
    }
}

}  // namespace

bool StageLoad() {
    ResetPart<StageVars>(*game);
    const std::string& path = game->stageDefPath;
    std::optional<TxtDef> def = TxtOpen(path);
    if (!def) return ErrFail("Can't open stage: %s", path);

    for (const auto& group : kRequiredGroups) {
        if (!TxtFindGroup(*def, group.name)) return ErrFail(group.missing, path);
        if (!group.read(*def)) return ErrFail(group.incomplete, path);
    }
    if (TxtFindGroup(*def, "Shadow")) ReadShadow(*def);
    if (TxtFindGroup(*def, "Reflection")) TxtGetInt(*def, "intensity", game->stageReflection);
    if (TxtFindGroup(*def, "Music") && game->soundEnabled && !OpenMusic(*def)) return false;
    if (!ReadBackground(*def, path)) return false;

    for (TeamRecord& team : game->teams) team.listIndex = 0;
    MakeHelperRecords();
    game->debugSlot = game->debugMode ? 1 : 0;
    return true;
}
