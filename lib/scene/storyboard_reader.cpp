/*
 * Reads a storyboard from its text. StoryLoad opens the file and StoryRead does the rest: it
 * selects the [<prefix>def] group, loads sprites and animations, and then has one SceneReader turn
 * every [<prefix> ...] group into a scene. The sets have to be loaded before the scenes, because
 * the backgrounds and layer animations are given pointers to them. The storyboard owns both sets.
 */
#include <map>

#include "lib/base/error.h"
#include "lib/base/file.h"
#include "lib/base/text.h"
#include "lib/scene/scene_file.h"
#include "lib/scene/storyboard.h"

namespace {

// Longer names are cut to this length without an error.
constexpr size_t kLongestMusicName = 127;

StoryFading ReadFade(TxtDef& def, std::string_view name) {
    int time = 0;
    int brightness = 0;
    TxtGetInt(def, Format("%s.time", name), time);
    TxtGetInt(def, Format("%s.col", name), brightness);
    // A single number chooses the colour: 128 and above fades through white, anything lower
    // through black.
    return {time, brightness >= 128};
}

// `window` comes in as the previous scene's. A first window needs all four numbers, but a later
// one may change fewer: 0,0,319,239 with a key of "10" becomes 10,0,319,239. An x1 of -1, or an x2
// left of x1, removes the window for this scene and for those after it until one gives a new
// window.
void ReadWindow(TxtDef& def, std::optional<VBufClipRect>& window) {
    VBufClipRect box = window.value_or(VBufClipRect{});
    const int given = TxtScanValue(def, "window", "%i,%i,%i,%i", box.x1, box.y1, box.x2, box.y2);
    if (given == 4 || window) window = box;
    if (box.x1 == -1 || box.x2 < box.x1) window.reset();
}

// Without its keys a layer has no action, no offset and a start at tick 0.
StoryLayer ReadLayer(TxtDef& def, int index) {
    StoryLayer layer;
    TxtGetInt(def, Format("layer%i.anim", index), layer.action);
    TxtScanValue(def, Format("layer%i.offset", index), "%i,%i", layer.offset.x, layer.offset.y);
    TxtGetInt(def, Format("layer%i.starttime", index), layer.startTime);
    return layer;
}

// Adds scenes to a storyboard, remembering what each hands down to the next.
class SceneReader {
public:
    explicit SceneReader(Storyboard& story) : story_(story) {}

    bool Read(SceneGroup& group) {
        TxtDef& def = group.def;
        StoryScene& scene = story_.scenes.emplace_back();
        if (const auto bgm = TxtGetValue(def, "bgm")) scene.bgm = bgm->substr(0, kLongestMusicName);
        TxtGetFlag(def, "bgm.loop", scene.bgmLoop);
        scene.fadeIn = ReadFade(def, "fadein");
        scene.fadeOut = ReadFade(def, "fadeout");
        ReadInherited(def, scene);
        if (const auto name = TxtGetValue(def, "bg.name")) {
            scene.bg = Background(def, *name);
            if (!scene.bg) return false;
        }
        for (int index = 0; index < kStoryLayerCount; ++index) {
            scene.layers[index] = ReadLayer(def, index);
        }
        // The end time is required, even for a scene that never ends, which has to say -1.
        if (!TxtGetInt(def, "end.time", scene.endTime)) {
            return LibErrFail("\nIn %s: end.time not specified.", group.header);
        }
        return true;
    }

private:
    // The members are updated first and then copied into the scene, so a scene without these keys
    // repeats the values of the one before.
    void ReadInherited(TxtDef& def, StoryScene& scene) {
        scene.clearColor = SceneReadColor(def, "clearcolor", clearColor_);
        ReadWindow(def, window_);
        scene.window = window_;
        TxtScanValue(def, "layerall.pos", "%i,%i", layerAllPos_.x, layerAllPos_.y);
        scene.layerAllPos = layerAllPos_;
    }

    // Each background is read once and then shared. Names are compared in lower case, so "Title"
    // and "title" give the same one. A background without its own spr key uses the storyboard's
    // sprites.
    std::shared_ptr<const BG> Background(const TxtDef& def, std::string_view name) {
        auto& bg = backgrounds_[StrLower(name)];
        if (!bg) bg = BGRead(def, story_.folder, name, story_.sprites.get(), story_.anims.get());
        return bg;
    }

    Storyboard& story_;
    RgbTerms clearColor_ = kSceneNoColor;
    std::optional<VBufClipRect> window_;
    Vec2i layerAllPos_;
    std::map<std::string, std::shared_ptr<const BG>> backgrounds_;
};

}  // namespace

std::unique_ptr<Storyboard> StoryRead(TxtDef def, std::string_view folder,
                                      std::string_view prefix) {
    if (!SceneSelectDef(def, prefix)) return nullptr;
    auto story = std::make_unique<Storyboard>();
    story->folder = folder;
    story->sprites = SceneReadSprites(def, folder);
    if (!story->sprites) return nullptr;
    TxtGetInt(def, "startscene", story->scene);

    if (AnimFileHasActions(def)) {
        story->anims = AnimReadSet(def);
        if (!story->anims) return LibErrAppend("\nError loading anim.");
    }
    // Every layer gets the same two sets, so this has to follow their loading; the animation set
    // is null when the file has no actions.
    story->layerAnims.fill({story->anims.get(), story->sprites.get()});

    SceneReader reader(*story);
    for (SceneGroup& group : SceneFindGroups(def, prefix)) {
        if (!reader.Read(group)) return nullptr;
    }
    if (story->scenes.empty()) return LibErrFail("Need at least one [%s] type act", prefix);
    // startscene counts from 0, and can be checked only now that the number of scenes is known.
    // Playback indexes the scenes without a check of its own.
    if (story->scene < 0 || story->scene >= std::ssize(story->scenes)) {
        return LibErrFail("startscene %i is not one of the %i scenes", story->scene,
                          story->scenes.size());
    }
    return story;
}

// The sprite and music names in the file are resolved against the folder it lies in. Errors are
// appended, so the text keeps the first cause and adds the path.
std::unique_ptr<Storyboard> StoryLoad(std::string_view path, std::string_view prefix) {
    const auto def = TxtOpen(path);
    if (!def) return LibErrAppend("\nTXTPARSE error opening %s", path);
    auto story = StoryRead(*def, FileSplitPath(path).folder, prefix);
    if (!story) return LibErrAppend("\nCutscene error reading %s", path);
    return story;
}
