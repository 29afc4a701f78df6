/*
 * Picks the announcement that fits the round from the fight data's layout, and either spawns its
 * text on the screen or plays its sound. AnnouncerShowTexts compares the round's clocks with the
 * configured times by equality, so it has to see each tick, and a text starts on a single one. The
 * Say functions keep no timing and play when they are called. Both ways share the selectors that
 * return null when nothing fits, and Say and Show then do nothing.
 */
#include "game/hud/announcer.h"

#include "game/audio/game_sound.h"
#include "game/hud/fight_data.h"
#include "game/hud/screen_elems.h"
#include "game/world/slots.h"
#include "lib/base/format.h"

namespace {

const RoundLayout& Layout() { return game->fightData->round; }

// Null from the tenth round on.
const Announcement* OfThisRound() {
    const int index = game->roundNo - 1;
    // Round 1 takes entry 0 and round 9 the last, entry 8. A round number of 0 or less gives null
    // too.
    return index >= 0 && index < std::ssize(Layout().numbered) ? &Layout().numbered[index]
                                                               : nullptr;
}

const Announcement* OfRoundEnd() {
    switch (game->roundEndKind) {
        case RoundEnd::KO: return &Layout().ko;
        case RoundEnd::DoubleKO: return &Layout().doubleKO;
        case RoundEnd::TimeOver: return &Layout().timeOver;
        case RoundEnd::None: break;
    }
    return nullptr;
}

void Say(const Announcement* announcement) {
    if (announcement) SndPlaySystem(game->fightSounds.get(), announcement->sound);
}

void Show(const Announcement* announcement) {
    if (announcement) ScreenElemSpawnFight(announcement->elem, Layout().pos);
}

template <class... Values>
void ShowFormatted(const ScreenElem& elem, const Values&... values) {
    ScreenElemSpawnFightText(elem, Format(elem.text, values...), Layout().pos);
}

std::string_view NameInSlot(int slot) {
    const Player* player = PlayerInSlot(slot);
    return player ? player->charData->displayName : std::string_view();
}

void ShowResult() {
    const int winner = game->roundWinner;
    // Winner 0 means that neither side won. Only an end by time gets a result text then.
    if (winner == 0) {
        if (game->roundEndKind == RoundEnd::TimeOver) ShowFormatted(Layout().draw, NameInSlot(2));
    } else if (PlayerInSlot(winner + 2)) {
        // Slot winner + 2 holds the partner: side 1 has slots 1 and 3, side 2 has 2 and 4.
        ShowFormatted(Layout().win2, NameInSlot(winner), NameInSlot(winner + 2));
    } else {
        ShowFormatted(Layout().win, NameInSlot(winner));
    }
}

void ShowRoundEnd(int ticksSinceEnd) {
    if (ticksSinceEnd == game->roundKOTextTime + 1) Show(OfRoundEnd());
}

}  // namespace

void AnnouncerShowTexts() {
    const int time = game->roundStateTime;
    switch (game->roundState) {
        case RoundState::Start: break;
        case RoundState::Intro:
            if (game->introTicks != game->roundTextTime + 2 || game->demoMode) break;
            Show(OfThisRound());
            ShowFormatted(Layout().everyRound, game->roundNo);
            break;
        case RoundState::Fight:
            if (time == game->roundFightTextTime + 1 && !game->demoMode) Show(&Layout().fight);
            break;
        case RoundState::Over: ShowRoundEnd(time); break;
        case RoundState::WinPoses:
            if (time == game->roundWinTime + 1) ShowResult();
            // The text may fall due after the win poses have begun, so the count goes on from the
            // mark. With a mark of 50 and a text time of 60, it starts at tick 11 of this phase.
            ShowRoundEnd(game->roundPhaseMark + time);
            break;
    }
}

void AnnouncerSayRound() { Say(OfThisRound()); }
void AnnouncerSayFight() { Say(&Layout().fight); }
void AnnouncerSayRoundEnd() { Say(OfRoundEnd()); }
