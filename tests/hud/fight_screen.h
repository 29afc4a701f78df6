// An arena whose fight screen is laid out by the test, and a look at the frame it draws.
//
// Sprites 1,0 and 1,1 are strips as wide as the screen and 2 high, for bars. Sprites 2,0 to 2,3 are
// squares of 4 pixels with the axis at their top left; action 1 shows the first two of them for two
// ticks each. Font 1 has glyphs of 3x5 pixels, one column apart.
#pragma once

#include <gmock/gmock.h>

#include "game/hud/fight_file.h"
#include "lib/base/error.h"
#include "tests/support/arena.h"
#include "tests/support/gfx_files.h"

// Indexes of TestColors.
enum Ink : uint8_t { kFront = 20, kMid, kSquare0, kSquare1, kSquare2, kSquare3, kText = 255 };

constexpr VBufClipRect kNowhere{};

inline void PrintTo(const VBufClipRect& area, std::ostream* out) {
    *out << Format("%i,%i to %i,%i", area.x1, area.y1, area.x2, area.y2);
}

class FightScreen : public Arena {
public:
    struct Group {
        std::string name, keys;
    };

    explicit FightScreen(std::initializer_list<Group> layout, size_t fighters = 2)
        : Arena(std::vector<Fighter>(fighters)) {
        std::vector<TestSprite> sprites{{{1, 0}, SolidPicture(640, 2, kFront), {320, 0}},
                                        {{1, 1}, SolidPicture(640, 2, kMid), {320, 0}}};
        for (int i = 0; i < 4; ++i) sprites.push_back({{2, i}, SolidPicture(4, 4, kSquare0 + i)});
        WriteFile("data/screen.sff", SpriteArchiveFile(sprites));
        WriteFile("data/block.fnt", BlockFontFile());
        game->font4x6 = game->font6x9 = FontLoad("data/block.fnt");

        std::string text = ReadFile("data/fight.def");
        const auto add = [&](const Group& group) {
            text.insert(text.find("[" + group.name + "]") + group.name.size() + 2,
                        "\n" + group.keys);
        };
        add({"Files", "sff = screen.sff\nfont1 = block.fnt"});
        for (const Group& group : layout) add(group);
        WriteFile("data/fight.def", text + "[Begin Action 1]\n2,0, 0,0, 2\n2,1, 0,0, 2\n");
        EXPECT_TRUE(FightDataLoad("data/fight.def")) << errorText;
    }

    // Before Load or Start.
    static void UseLargePage() {
        game->doubleRes = kDoubleResSprites;
        game->hiresPage = std::make_unique<Page>(2 * kScreenWidth, 2 * kScreenHeight);
    }
};

inline void DrawFrame() {
    game->skipDraw = false;
    Tick();
    game->skipDraw = true;
}

// The rectangle around all pixels of that colour.
inline VBufClipRect AreaOfColor(Rgb565 color) {
    const Page& page = VBufCurrent();
    VBufClipRect area{page.width, page.height, -1, -1};
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (page.Row(y)[x] != color) continue;
            area = {std::min(area.x1, x), std::min(area.y1, y), std::max(area.x2, x), y};
        }
    }
    return area.x2 < 0 ? kNowhere : area;
}

inline VBufClipRect AreaOf(Ink ink) { return AreaOfColor(TestColor(ink)); }

// Of the elements that outlive a frame.
inline std::vector<std::string> TextsOnShow() {
    std::vector<std::string> texts;
    for (const Explod& explod : ExplodsInUse(game->sysExplods)) {
        if (explod.kind == ExplodKind::Text) texts.push_back(explod.text);
    }
    return texts;
}
