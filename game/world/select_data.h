// The characters and stages that can be chosen.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "lib/base/numeric.h"

struct CharData;
struct SpriteSet;

constexpr int kCharPaletteCount = 12;

constexpr GroupItem kSmallPortrait{9000, 0};
constexpr GroupItem kLargePortrait{9000, 1};

// A character of the select list, and its place in the character cache.
struct CharEntry {
    std::string displayName;
    std::string defName;
    std::string folder;  // with its closing slash; for a packed character, the archive's path

    std::shared_ptr<CharData> charData;  // null while not loaded
    int refCount = 0;
    int age = 0;  // of the unreferenced entries, the lowest is evicted first

    std::string stageFile;
    std::string music;
    int includeStage = 0;
    int cellIndex = 0;
    int order = 0;  // arcade group 0 to 9; -1 never an opponent
    std::string introStoryboard;
    std::string endingStoryboard;

    std::array<int, 4> palDefaults{};  // counted from 1
    unsigned palsPresent = 0;          // a bit per palette
    unsigned palsFree = 0;
};

constexpr int kEmptyCell = -1;
constexpr int kRandomCell = -2;

struct SelectCell {
    int charIndex = kEmptyCell;
    std::string displayName;
    std::string defName;
    std::string folder;
    std::shared_ptr<SpriteSet> portraits;
};

struct StageEntry {
    std::string file;
    std::string name;
    int includeStage = 0;
};
