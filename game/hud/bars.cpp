/*
 * Draws the fight screen for one layer per call, from the fight data's layout, the players and the
 * team records. Two iterators pair the fighters, or the leaders of the sides, with their layouts,
 * and the draw functions pass the layer on with each element. Within a layer the order of the
 * calls decides what covers what: backgrounds come before fills, and fills before figures. The
 * bars' moving values are read here as they stand and are not advanced.
 */
#include "game/hud/bars.h"

#include "game/hud/fight_data.h"
#include "game/hud/gauges.h"
#include "game/hud/screen_elems.h"
#include "game/hud/team_faces.h"
#include "game/world/slots.h"
#include "lib/base/format.h"

namespace {

// Taken from the array's type, so the loops follow if FightBar gets more backgrounds.
constexpr int kBarBackgrounds = std::tuple_size_v<decltype(FightBar::bg)>;

const SideLayout& LayoutOfSide(int side) { return game->fightData->sides[side - 1]; }

const FightData::Fighters& FighterLayouts(int side) {
    const FightData& data = *game->fightData;
    // A partner in slot side + 2 decides first, before the team's mode is asked. Each side chooses
    // for itself, so one may use the turns layout while the other uses the single one.
    if (PlayerInSlot(side + 2)) return data.simul;
    return TeamTakesTurns(game->teams[side - 1]) ? data.turns : data.single;
}

template <class Draw>
void ForEachFighter(Draw draw) {
    for (const int side : {1, 2}) {
        for (const int slot : {side, side + 2}) {
            // Slots come in the order 1, 3, 2, 4, and empty ones are skipped. Layouts are stored
            // by slot less 1, so slot 3 uses entry 2.
            if (const Player* player = PlayerInSlot(slot)) {
                draw(FighterLayouts(side)[slot - 1], *player);
            }
        }
    }
}

template <class Draw>
void ForEachLeader(Draw draw) {
    for (const int side : {1, 2}) {
        if (const Player* leader = PlayerInSlot(side)) draw(LayoutOfSide(side), *leader);
    }
}

void ShowNumber(const ScreenElem& elem, int number, Vec2i position, int layer) {
    // The layer is compared before the number is formatted, so the other layers build no string.
    if (elem.layerNo == layer) ScreenElemShowFightText(elem, Format("%i", number), position, layer);
}

void DrawLifebars(int layer) {
    // The backgrounds are the outer loop, so the first one of every fighter is down before
    // anyone's second. With the loops swapped, one bar's last background could be covered by a
    // neighbour's first.
    for (int i = 0; i < kBarBackgrounds; ++i) {
        ForEachFighter([=](const FighterLayout& layout, const Player&) {
            ScreenElemShowFight(layout.lifebar.bg[i], layout.lifebar.pos, layer);
        });
    }
    ForEachFighter([=](const FighterLayout& layout, const Player& player) {
        FightBarFillLife(layout.lifebar, player, layer);
    });
}

void DrawPowerbars(int layer) {
    for (int i = 0; i < kBarBackgrounds; ++i) {
        ForEachLeader([=](const SideLayout& layout, const Player&) {
            ScreenElemShowFight(layout.powerbar.bg[i], layout.powerbar.pos, layer);
        });
    }
    ForEachLeader([=](const SideLayout& layout, const Player& leader) {
        FightBarFillPower(layout.powerbar, leader, layer);
    });
    ForEachLeader([=](const SideLayout& layout, const Player& leader) {
        // The level comes from the shown power, not the real one, so the number changes together
        // with the moving bar.
        ShowNumber(layout.powerCounter, leader.powerBarShown / kPowerPerLevel, layout.powerbar.pos,
                   layer);
    });
}

// One place for every member but the one who fights; the beaten ones come first.
void DrawTeammates(int side, int layer) {
    const TeamRecord& team = game->teams[side - 1];
    if (!TeamTakesTurns(team)) return;
    const TeammateLayout& layout = LayoutOfSide(side).teammates;
    const auto placeAt = [&](int place) { return layout.pos + layout.spacing * place; };

    // The list includes the member who fights, who gets no place: a list of four fills three
    // places.
    const int places = SideShowsTeammates(side) ? team.listCount - 1 : 0;
    for (int place = 0; place < places; ++place) {
        ScreenElemShowFight(layout.bg, placeAt(place), layer);
    }
    for (int place = 0; place < places; ++place) {
        // Skips the fighter's own entry. With listIndex 1 in a list of four, places 0, 1 and 2
        // show entries 0, 2 and 3.
        const int list = place < team.listIndex ? place : place + 1;
        SpriteSet* face = game->teammateFaces[side - 1][list].get();
        ScreenElemShowIn(layout.face, {.sprites = face}, placeAt(place), layer);
    }
    // Entries before listIndex are the beaten members, and they keep their own index as their
    // place. The mark is drawn last to lie over the face.
    for (int place = 0; place < team.listIndex; ++place) {
        ScreenElemShowFight(layout.ko, placeAt(place), layer);
    }
}

void DrawFaces(int layer) {
    ForEachFighter([=](const FighterLayout& layout, const Player& player) {
        const FightPlate& face = layout.face;
        ScreenElemShowFight(face.bg, face.pos, layer);
        ScreenElemShowIn(face.content, {player.spriteSet, player.charData->anims.get()}, face.pos,
                         layer);
    });
    for (const int side : {1, 2}) DrawTeammates(side, layer);
}

void DrawTextPlate(const FightPlate& plate, std::string_view text, int layer) {
    ScreenElemShowFight(plate.bg, plate.pos, layer);
    ScreenElemShowFightText(plate.content, text, plate.pos, layer);
}

void DrawNames(int layer) {
    ForEachFighter([=](const FighterLayout& layout, const Player& player) {
        DrawTextPlate(layout.name, player.charData->displayName, layer);
    });
}

// Timer fonts have their sign for "no limit" in place of the letter o.
std::string TimerText() {
    if (game->roundTimer < 0) return "o";
    // The timer counts frames, the screen counts: 120 frames at 60 per count show as 2.
    return Format("%i", IntDivide(game->roundTimer, game->timeFramesPerCount));
}

void DrawWinIcons(int side, int layer) {
    const WinIconLayout& layout = LayoutOfSide(side).winIcons;
    const int won = game->roundsWon[side - 1];
    // Past the limit a single number replaces the row. With a limit of 4, the fifth win shows "5"
    // and no icons.
    if (won > game->fightData->useIconUpTo) {
        return ShowNumber(layout.counter, won, layout.pos, layer);
    }

    const auto& records = game->winRecords[side - 1];
    const auto show = [&](const ScreenElem& icon, int round) {
        ScreenElemShowFight(icon, layout.pos + layout.iconOffset * round, layer);
    };
    // The place follows from the round's index, so a record without a type leaves its place empty
    // and the later icons don't move up.
    for (int round = 0; round < won; ++round) {
        const WinType type = records[round].type;
        if (type != WinType::None) show(layout.byType[static_cast<size_t>(type)], round);
    }
    // A second pass, so that no neighbouring win icon covers a perfect mark.
    for (int round = 0; round < won; ++round) {
        if (records[round].perfect) show(layout.perfect, round);
    }
}

}  // namespace

void FightDrawBars(int layer) {
    DrawLifebars(layer);
    DrawPowerbars(layer);
    DrawFaces(layer);
    DrawNames(layer);
    DrawTextPlate(game->fightData->time, TimerText(), layer);
    for (const int side : {1, 2}) DrawWinIcons(side, layer);
}
