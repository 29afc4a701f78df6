/*
 * Compares a loaded character with fixed lists of sprites and animation actions and posts what it
 * lacks as messages. One function for each list collects the missing items as text, and Report
 * prints them in a shared layout. Nothing is changed and nothing fails, so a complete character
 * produces no output.
 */
#include "game/roster/missing_report.h"

#include <vector>

#include "game/world/player.h"
#include "game/world/warn.h"
#include "lib/anim/anim_set.h"
#include "lib/gfx/sprite.h"

namespace {

// The images of each group go up in tens.
constexpr struct {
    // Both ends of a range are included.
    int firstGroup, lastGroup, lastImage;
} kRequiredSprites[] = {
    {5000, 5002, 20}, {5010, 5012, 20}, {5020, 5020, 20}, {5030, 5032, 50},
    {5040, 5042, 20}, {5060, 5062, 10}, {5070, 5072, 20},
};

constexpr int kRequiredActions[] = {
    0,    10,   11,   12,   20,   21,   40,   41,   42,   43,   47,   100,  105,  120,  121,
    122,  130,  131,  132,  140,  141,  142,  150,  151,  152,  5000, 5001, 5002, 5005, 5006,
    5007, 5010, 5011, 5012, 5015, 5016, 5017, 5020, 5021, 5022, 5025, 5026, 5027, 5030, 5040,
    5050, 5070, 5080, 5090, 5100, 5160, 5170, 5110, 5120, 5200, 5210, 5300,
};

std::vector<std::string> MissingSprites(const SpriteSet& sprites) {
    std::vector<std::string> missing;
    for (const auto& [firstGroup, lastGroup, lastImage] : kRequiredSprites) {
        // The image is the outer loop, so the list runs across the groups first. For {5000, 5002,
        // 20} it checks 5000,0, then 5001,0 and 5002,0, then 5000,10, nine sprites in all.
        for (int image = 0; image <= lastImage; image += 10) {
            for (int group = firstGroup; group <= lastGroup; ++group) {
                if (SprGetByKey(sprites, {group, image})) continue;
                missing.push_back(Format("%i,%i", group, image));
            }
        }
    }
    return missing;
}

std::vector<std::string> MissingActions(const AnimSet& anims) {
    std::vector<std::string> missing;
    for (const int action : kRequiredActions) {
        if (!AnimHasAction(anims, action)) missing.push_back(Format("%i", action));
    }
    return missing;
}

// The heading is a format that must take a name and a number, in that order.
void Report(const Player& player, std::string_view heading, const std::vector<std::string>& items) {
    constexpr size_t kMostListed = 8;
    if (items.empty()) return;
    MessagePost(heading, player.name, player.id);
    for (size_t i = 0; i < std::min(items.size(), kMostListed); ++i) {
        // The items are posted piece by piece to form one line, which the last post ends. With ten
        // missing, eight are listed and " (more)" follows.
        MessagePost(i == 0 ? "%s" : ", %s", items[i]);
    }
    MessagePost(items.size() > kMostListed ? " (more)\n" : "\n");
}

}  // namespace

void PlayerReportMissing(const Player& player) {
    // The sprites and animations are dereferenced unchecked; CharLoad returns no character without
    // both.
    const CharData& character = *player.charData;
    Report(player, "%s (%i) missing required sprites:\n", MissingSprites(*character.sprites));
    Report(player, "%s (%i) missing required animation actions:\n",
           MissingActions(*character.anims));
}
