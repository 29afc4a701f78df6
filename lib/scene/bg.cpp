/*
 * Runs a background's clock and places its elements. BGTick advances controllers, animations and
 * sines; BGSetCamera then works out positions from the camera, the tick count and the controllers'
 * offsets. Positions are computed afresh, not accumulated, so setting the same camera twice in a
 * frame changes nothing.
 */
#include "lib/scene/bg.h"

#include <algorithm>

namespace {

double SineOffset(const BGSine& sine) { return sine.amplitude * WaveAt(sine.time, sine.period); }

void AdvanceSine(BGSine& sine) {
    if (sine.period != 0) ++sine.time;
}

// Where the element is before controllers and the common offset move it.
Vec2f BasePosition(const BGElem& elem, Vec2f camera, double tick, Vec2f anchor) {
    Vec2<double> shift{anchor.x, anchor.y};
    // A linked element ignores camera and velocity and takes the anchor instead: with the anchor
    // at 100,20 and a start of 5,0 it stands at 105,20, sines aside.
    if (!elem.positionLink) {
        shift = {double{camera.x} * elem.delta.x + tick * elem.velocity.x,
                 double{camera.y} * elem.delta.y + tick * elem.velocity.y};
    }
    return {static_cast<float>(elem.start.x + shift.x + SineOffset(elem.sinX)),
            static_cast<float>(elem.start.y + shift.y + SineOffset(elem.sinY))};
}

}  // namespace

void BGReset(BG& bg) {
    for (BGCtrl& ctrl : bg.ctrls) ctrl.timer = 0;
    for (BGElem& elem : bg.elems) {
        if (elem.type == BGElemType::Anim) AnimStartAction(elem.anim, elem.actionNo);
        elem.visible = elem.enabled = true;
        elem.ctrlOffset = elem.ctrlVelocity = {};
        elem.sinX.time = elem.sinY.time = 0;
    }
    bg.tick = 0;
}

void BGTick(BG& bg) {
    // Controllers run first, so a velocity they set moves the element in this same tick.
    for (BGCtrl& ctrl : bg.ctrls) BGCtrlTick(ctrl, bg.elems, bg.tick == 0);
    for (BGElem& elem : bg.elems) {
        elem.ctrlOffset += elem.ctrlVelocity;
        // A disabled element's animation and sines stand still, but its controller velocity has
        // already moved it.
        if (!elem.enabled) continue;
        if (elem.type == BGElemType::Anim) AnimTick(elem.anim);
        AdvanceSine(elem.sinX);
        AdvanceSine(elem.sinY);
    }
    ++bg.tick;
}

void BGSetCamera(BG& bg, Vec2f camera, Vec2f offset) {
    Vec2f anchor;
    for (BGElem& elem : bg.elems) {
        const Vec2f base = BasePosition(elem, camera, bg.tick, anchor);
        // Linked elements leave the anchor alone, so several in a row hang from the same one. It
        // leaves out the controller offset.
        if (!elem.positionLink) anchor = base;
        elem.position = base + (offset + elem.ctrlOffset);
        elem.drawPosition = {UtilRound(elem.position.x), UtilRound(elem.position.y)};
        elem.windowOffset = {UtilRound(camera.x * elem.windowDelta.x),
                             UtilRound(camera.y * elem.windowDelta.y)};
        BGParallax& parallax = elem.parallax;
        parallax.yStep = FloatToInt(double{camera.y} * parallax.yScaleDelta + parallax.yScaleStart);
    }
}

const BGElem* BGFindElemById(const BG& bg, int id) {
    const auto found = std::ranges::find(bg.elems, id, &BGElem::id);
    return found == bg.elems.end() ? nullptr : &*found;
}
