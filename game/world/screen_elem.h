// One configurable visual of a screen: an animation, a sprite or a line of text.
#pragma once

#include <string>

enum class ScreenElemKind { None, Anim, Sprite, Text };

struct ScreenElem {
    ScreenElemKind kind = ScreenElemKind::None;
    int group = 0;  // the action, the sprite's group or the font's number
    int index = 0;  // the sprite's image or the font's bank
    int align = 0;  // 1 left, 0 centre, -1 right
    int displayTime = 0;
    int offsetX = 0, offsetY = 0;
    int layerNo = 0;
    int uniqueId = 0;
    int facing = 0, vfacing = 0;  // -1 mirrors
    float scaleX = 1, scaleY = 1;
    std::string text;
};
