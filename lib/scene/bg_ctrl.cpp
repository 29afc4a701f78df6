/*
 * Reads controllers from a text definition and applies them on their ticks. BGReadCtrls copies the
 * defaults of the latest ctrldef group into a new controller, takes its effect from kCtrlTypes and
 * lets ReadValues fill in the group's own settings. BGCtrlTick later calls that effect on the
 * elements that Reaches selects, then moves the controller's timer on.
 */
#include "lib/scene/bg_ctrl.h"

#include <algorithm>

#include "lib/base/error.h"
#include "lib/base/text.h"
#include "lib/scene/scene_file.h"

namespace {

constexpr size_t kMostIds = 10;

// `given`, with any axis that the controller left out taken from `other`.
Vec2f GivenOr(Vec2f given, Vec2f other) {
    // Lets "posset" with just an x keep the element's y, while "posadd" passes zeros so that a
    // missing axis adds nothing.
    return {given.x == kUnsetFloat ? other.x : given.x, given.y == kUnsetFloat ? other.y : given.y};
}

// An effect runs on each active tick, so "posadd" with x 2 over times 0 to 9 moves an element by
// 20. Types with a null effect are listed so that FindType accepts their names.
const struct CtrlType {
    std::string_view name;
    BGCtrlEffect effect;
} kCtrlTypes[] = {
    {"visible", [](const BGCtrl& c, BGElem& e) { e.visible = c.value != 0; }},
    {"enable", [](const BGCtrl& c, BGElem& e) { e.enabled = c.value != 0; }},
    {"posset", [](const BGCtrl& c, BGElem& e) { e.ctrlOffset = GivenOr(c.xy, e.ctrlOffset); }},
    {"velset", [](const BGCtrl& c, BGElem& e) { e.ctrlVelocity = GivenOr(c.xy, e.ctrlVelocity); }},
    {"posadd", [](const BGCtrl& c, BGElem& e) { e.ctrlOffset += GivenOr(c.xy, {}); }},
    {"veladd", [](const BGCtrl& c, BGElem& e) { e.ctrlVelocity += GivenOr(c.xy, {}); }},
    {"anim", [](const BGCtrl& c, BGElem& e) { AnimStartAction(e.anim, c.value); }},
    {"sinx", [](const BGCtrl& c, BGElem& e) { e.sinX = c.sine; }},
    {"siny", [](const BGCtrl& c, BGElem& e) { e.sinY = c.sine; }},
    {"null", nullptr},
    {"dummy", nullptr},
};

const CtrlType* FindType(std::string_view name) {
    for (const CtrlType& type : kCtrlTypes) {
        if (StrEqualNoCase(type.name, name)) return &type;
    }
    return nullptr;
}

// An id of -1 ends the list. Without the key the list stays.
void ReadIds(TxtDef& def, std::vector<int>& ids) {
    auto text = TxtGetValue(def, "ctrlid");
    if (!text) return;
    // Once the key is present the inherited ids are dropped, even if it holds just -1. The list is
    // then empty, which Reaches takes as every element.
    ids.clear();
    while (ids.size() < kMostIds) {
        const int id = StrTakeInt(*text).value_or(-1);
        if (id == -1) return;
        ids.push_back(id);
        if (!text->starts_with(',')) return;
        text->remove_prefix(1);
    }
}

// What the controllers below a ctrldef group start from.
BGCtrl ReadCtrlDef(TxtDef& def) {
    // Starts from a fresh controller, so a second ctrldef group replaces the first one's settings
    // instead of adding to them.
    BGCtrl ctrl;
    TxtGetInt(def, "looptime", ctrl.loopTime);
    ReadIds(def, ctrl.ctrlIds);
    return ctrl;
}

void ReadValues(TxtDef& def, BGCtrl& ctrl) {
    ReadIds(def, ctrl.ctrlIds);
    if (TxtScanValue(def, "time", "%i,%i,%i", ctrl.timeStart, ctrl.timeEnd, ctrl.loopTime) == 1) {
        // A lone start time means a single tick: "time = 30" gives 30 to 30.
        ctrl.timeEnd = ctrl.timeStart;
    }
    TxtGetInt(def, "value", ctrl.value);
    TxtGetFloat(def, "x", ctrl.xy.x);
    TxtGetFloat(def, "y", ctrl.xy.y);
    // The same key is read both as a number and as a sine, because the type that decides which one
    // counts is not looked at here.
    ctrl.sine = BGReadSine(def, "value");
}

bool Reaches(const BGCtrl& ctrl, const BGElem& elem) {
    return ctrl.ctrlIds.empty() || std::ranges::count(ctrl.ctrlIds, elem.id) > 0;
}

}  // namespace

BGSine BGReadSine(TxtDef& def, std::string_view key) {
    BGSine sine;
    TxtScanValue(def, key, "%f,%f,%f", sine.amplitude, sine.period, sine.time);
    return sine;
}

bool BGReadCtrls(TxtDef def, std::string_view name, std::vector<BGCtrl>& ctrls) {
    const std::string ctrlName = Format("%sctrl", name);
    const std::string ctrlDefName = ctrlName + "def";
    BGCtrl defaults;
    for (auto header = TxtFirstGroup(def); header; header = TxtNextGroup(def)) {
        if (SceneHeaderIs(*header, ctrlDefName)) defaults = ReadCtrlDef(def);
        if (!SceneHeaderIs(*header, ctrlName)) continue;

        const auto typeName = TxtGetValue(def, "type");
        if (!typeName) {
            const int count = TxtCountGroups(def, ctrlName) - TxtCountGroups(def, ctrlDefName);
            return LibErrFail("\n%i/%i %s: Missing \"type\" parameter.", ctrls.size(), count,
                              *header);
        }
        const CtrlType* type = FindType(*typeName);
        if (!type) return LibErrFail("\n%s: Invalid type: %s", *header, *typeName);
        BGCtrl& ctrl = ctrls.emplace_back(defaults);
        ctrl.effect = type->effect;
        ReadValues(def, ctrl);
    }
    return true;
}

void BGCtrlTick(BGCtrl& ctrl, std::span<BGElem> elems, bool firstTick) {
    // The timer starts at 0, so a start and end of -1 never match the range; firstTick fires them,
    // once per reset however often the timer loops.
    const bool active = (ctrl.timeStart <= ctrl.timer && ctrl.timer <= ctrl.timeEnd) ||
                        (ctrl.timeStart == -1 && firstTick);
    if (active && ctrl.effect) {
        for (BGElem& elem : elems) {
            if (Reaches(ctrl, elem)) ctrl.effect(ctrl, elem);
        }
    }
    // With a looptime of 60 the timer runs from 0 to 59 and starts over. A looptime of 0 holds it
    // at 0.
    if (++ctrl.timer >= ctrl.loopTime && ctrl.loopTime != -1) ctrl.timer = 0;
}
