/*
 * Fills a new FightData, along with the round timing and combo parameters held in the game, from a
 * text definition. FightLayoutRead goes through the kGroups table in order, selecting each group
 * and handing it to that row's reader. The readers look keys up in whatever group is selected, so
 * none of them may select another. Most go through Keys, which puts a prefix before each key and
 * so lets one function serve several players.
 */
#include "game/hud/layout_reader.h"

#include <algorithm>

#include "game/audio/game_sound.h"
#include "game/hud/fight_data.h"
#include "game/hud/screen_elems.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/log.h"

namespace {

constexpr size_t kLongestComboText = 31;
constexpr int kMostWinIcons = 9;

// The knock-out's text and sound wait this much longer than the file says.
constexpr int kKODelay = 10;

// A type's position here is also its index in WinIconLayout::byType, so reordering the keys would
// give icons to the wrong kinds of win.
constexpr std::array kWinTypeKeys{"n", "s", "h", "c", "t", "throw", "suicide", "teammate"};

// Reads the keys of the selected group that start with one prefix.
struct Keys {
    TxtDef& def;
    std::string prefix;

    void Elem(const std::string& key, ScreenElem& elem) const {
        ScreenElemRead(def, elem, prefix + key);
    }
    void Pair(const std::string& key, int& first, int& second) const {
        TxtScanValue(def, prefix + key, "%i,%i", first, second);
    }
    void Point(const std::string& key, Vec2i& point) const { Pair(key, point.x, point.y); }
};

// Counts players from 0 where the file counts from 1: index 0 gives the prefix "p1.", so that
// Point("pos") looks up "p1.pos".
Keys PlayerKeys(TxtDef& def, int index) { return {def, Format("p%i.", index + 1)}; }

void ReadBar(const Keys& keys, FightBar& bar) {
    keys.Point("pos", bar.pos);
    keys.Pair("range.x", bar.rangeX1, bar.rangeX2);
    for (int i = 0; i < std::ssize(bar.bg); ++i) keys.Elem(Format("bg%i", i), bar.bg[i]);
    keys.Elem("mid", bar.mid);
    keys.Elem("front", bar.front);
}

void ReadPlate(const Keys& keys, const char* contentKey, FightPlate& plate) {
    keys.Point("pos", plate.pos);
    keys.Elem("bg", plate.bg);
    keys.Elem(contentKey, plate.content);
}

// The set of fighters is a template argument, a pointer to a member of FightData, so that each
// instance has the plain signature that the read column of kGroups needs.
template <auto fighters>
void ReadLifebars(TxtDef& def, FightData& data) {
    for (int i = 0; i < kTeamSlots; ++i) ReadBar(PlayerKeys(def, i), (data.*fighters)[i].lifebar);
}

template <auto fighters>
void ReadFaces(TxtDef& def, FightData& data) {
    for (int i = 0; i < kTeamSlots; ++i) {
        ReadPlate(PlayerKeys(def, i), "face", (data.*fighters)[i].face);
    }
}

template <auto fighters>
void ReadNames(TxtDef& def, FightData& data) {
    for (int i = 0; i < kTeamSlots; ++i) {
        ReadPlate(PlayerKeys(def, i), "name", (data.*fighters)[i].name);
    }
}

void ReadPowerbars(TxtDef& def, FightData& data) {
    for (const int i : {0, 1}) {
        const Keys keys = PlayerKeys(def, i);
        ReadBar(keys, data.sides[i].powerbar);
        keys.Elem("counter", data.sides[i].powerCounter);
    }
    // These keys carry no player prefix, as both sides share the sounds: level0.snd goes to index
    // 0.
    for (int level = 0; level < std::ssize(data.levelSounds); ++level) {
        SndReadGroupNumber(def, Format("level%i.snd", level), data.levelSounds[level]);
    }
}

void ReadTurnsFaces(TxtDef& def, FightData& data) {
    ReadFaces<&FightData::turns>(def, data);
    for (const int i : {0, 1}) {
        const Keys keys{def, Format("p%i.teammate.", i + 1)};
        TeammateLayout& teammates = data.sides[i].teammates;
        keys.Point("pos", teammates.pos);
        keys.Point("spacing", teammates.spacing);
        keys.Elem("bg", teammates.bg);
        keys.Elem("face", teammates.face);
        keys.Elem("ko", teammates.ko);
    }
}

void ReadTime(TxtDef& def, FightData& data) {
    ReadPlate({def, ""}, "counter", data.time);
    TxtGetInt(def, "framespercount", game->timeFramesPerCount);
}

void ReadCombo(TxtDef& def, FightData& /*data*/) {
    const Keys keys{def, ""};
    ComboParams& combo = game->comboParams;
    if (const auto text = TxtGetValue(def, "text.text")) {
        combo.text = text->substr(0, kLongestComboText);
    }
    keys.Point("pos", combo.pos);
    TxtGetInt(def, "start.x", combo.startX);
    keys.Pair("counter.font", combo.counterFont, combo.counterBank);
    TxtGetFlag(def, "counter.shake", combo.counterShake);
    keys.Pair("text.font", combo.textFont, combo.textBank);
    keys.Point("text.offset", combo.textOffset);
    TxtGetInt(def, "displaytime", combo.displayTime);
}

// A sound comes with its text unless it has a time of its own.
void ReadCueTimes(TxtDef& def, const std::string& name, int delay, int& textTime, int& soundTime) {
    // Cleared so that an absent key means 0, whatever the caller's variable held.
    textTime = 0;
    TxtGetInt(def, name + ".time", textTime);
    // Taken over before the sound's own key is read, so an absent key leaves the text's time. With
    // KO.time = 5, no KO.sndtime and a delay of 10, both end up at 15; with KO.sndtime = 0 the
    // sound comes at 10 and the text at 15.
    soundTime = textTime;
    TxtGetInt(def, name + ".sndtime", soundTime);
    textTime += delay;
    soundTime += delay;
}

void ReadRoundTiming(TxtDef& def, RoundTiming& timing) {
    TxtGetInt(def, "match.wins", timing.roundMatchWins);
    TxtGetInt(def, "match.maxdrawgames", timing.roundMaxDrawGames);
    TxtGetInt(def, "start.waittime", timing.roundStartWaitTime);
    TxtGetInt(def, "intro.time", timing.roundIntroTime);
    ReadCueTimes(def, "round", 0, timing.roundTextTime, timing.roundSndTime);
    ReadCueTimes(def, "fight", 0, timing.roundFightTextTime, timing.roundFightSndTime);
    TxtGetInt(def, "ctrl.time", timing.roundCtrlTime);
    ReadCueTimes(def, "KO", kKODelay, timing.roundKOTextTime, timing.roundKOSndTime);
    TxtGetInt(def, "win.time", timing.roundWinTime);
    TxtGetInt(def, "slow.time", timing.roundSlowTime);
    TxtGetInt(def, "over.waittime", timing.roundOverWaitTime);
    TxtGetInt(def, "over.hittime", timing.roundOverHitTime);
    TxtGetInt(def, "over.wintime", timing.roundOverWinTime);
    TxtGetInt(def, "over.time", timing.roundOverTime);
}

void ReadAnnouncement(TxtDef& def, const std::string& name, Announcement& announcement) {
    ScreenElemRead(def, announcement.elem, name);
    SndReadGroupNumber(def, name + ".snd", announcement.sound);
}

// Only a starting point: ScreenElemRead replaces the offsets and the text where the file gives
// them, and sets the kind by itself, so without a sprite, action or font key the element still
// shows nothing.
ScreenElem CentredElem(const char* text) {
    return {.offsetX = kScreenWidth / 2, .offsetY = kScreenHeight / 2, .text = text};
}

void HalvePercentSigns(std::string& text) {
    // The search goes on after the sign that was kept, so pairs are taken one by one: "100%%"
    // becomes "100%", and four signs become two, not one.
    for (size_t at = text.find("%%"); at != std::string::npos; at = text.find("%%", at + 1)) {
        text.erase(at, 1);
    }
}

void ReadRound(TxtDef& def, FightData& data) {
    ReadRoundTiming(def, *game);

    const Keys keys{def, ""};
    RoundLayout& round = data.round;
    // These assignments replace whole elements, so they have to come before the reads below, which
    // would otherwise be undone.
    round.fight.elem = CentredElem("Fight!");
    round.ko.elem = CentredElem("K.O");
    round.win = CentredElem("");

    keys.Point("pos", round.pos);
    keys.Elem("round.default", round.everyRound);
    // Has to follow the read, which brings in the text. That text has already been cut to its
    // greatest length with the signs still doubled.
    HalvePercentSigns(round.everyRound.text);
    for (int i = 0; i < std::ssize(round.numbered); ++i) {
        ReadAnnouncement(def, Format("round%i", i + 1), round.numbered[i]);
    }
    ReadAnnouncement(def, "fight", round.fight);
    ReadAnnouncement(def, "KO", round.ko);
    ReadAnnouncement(def, "DKO", round.doubleKO);
    ReadAnnouncement(def, "TO", round.timeOver);
    keys.Elem("win", round.win);
    keys.Elem("win2", round.win2);
    keys.Elem("draw", round.draw);
}

void ReadWinIcons(TxtDef& def, FightData& data) {
    for (const int i : {0, 1}) {
        const Keys keys = PlayerKeys(def, i);
        WinIconLayout& icons = data.sides[i].winIcons;
        keys.Point("pos", icons.pos);
        keys.Point("iconoffset", icons.iconOffset);
        keys.Elem("counter", icons.counter);
        for (size_t type = 0; type < kWinTypeKeys.size(); ++type) {
            keys.Elem(kWinTypeKeys[type], icons.byType[type]);
        }
        keys.Elem("perfect", icons.perfect);
    }
    TxtGetInt(def, "useiconupto", data.useIconUpTo);
    // Caps the count whether it came from the file or from the default: 20 becomes 9, while 4
    // stays 4.
    data.useIconUpTo = std::min(data.useIconUpTo, kMostWinIcons);
}

// One row for each required group, in reading order. logLead is printed before the name and breaks
// the log into indented lines; whenMissing becomes the error when the group is not found. A new
// group needs a reader and a row.
constexpr struct {
    const char* logLead;
    const char* name;
    const char* whenMissing;
    void (*read)(TxtDef&, FightData&);
} kGroups[] = {
    {"    Reading ", "Lifebar", "Missing lifebar info", ReadLifebars<&FightData::single>},
    {"", "Turns Lifebar", "Missing turns lifebar info", ReadLifebars<&FightData::turns>},
    {"", "Simul Lifebar", "Missing simul lifebar info", ReadLifebars<&FightData::simul>},
    {"", "Powerbar", "Missing Powerbar info", ReadPowerbars},
    {"\n    ", "Face", "Missing face info", ReadFaces<&FightData::single>},
    {"", "Simul Face", "Missing simul face info", ReadFaces<&FightData::simul>},
    {"", "Turns Face", "Missing turns face info", ReadTurnsFaces},
    {"\n    ", "Name", "Missing name info", ReadNames<&FightData::single>},
    {"", "Simul Name", "Missing simul name info", ReadNames<&FightData::simul>},
    {"", "Turns Name", "Missing turns name info", ReadNames<&FightData::turns>},
    {"\n    ", "Time", "Missing time info", ReadTime},
    {"", "Combo", "Missing combo info", ReadCombo},
    {"", "Round", "Missing round info", ReadRound},
    {"", "WinIcon", "Missing winicon info", ReadWinIcons},
};

}  // namespace

// The old layout is dropped before anything is read, so that absent keys fall back to the defaults
// of the structs and not to values from an earlier file. The price is that a missing group leaves
// a partly filled layout in the game: after a failure, fightData must not be taken for complete.
bool FightLayoutRead(TxtDef& def) {
    game->fightData = std::make_shared<FightData>();
    game->comboParams = {};
    ResetPart<RoundTiming>(*game);
    for (const auto& group : kGroups) {
        LogPrintf("%s[%s]...", group.logLead, group.name);
        if (!TxtFindGroup(def, group.name)) return ErrFail(group.whenMissing);
        group.read(def, *game->fightData);
    }
    LogWrite("OK\n");
    return true;
}
