/*
 * Reads the motif definition group by group into the global motif and, for demo and post-match
 * settings, into the game object. MotifReadGroups walks two tables that pair a group name with its
 * reader. A missing required group ends the load with that row's message, while a missing optional
 * one is passed over. The group is looked up just before its reader runs, and the readers ask for
 * their keys without naming it.
 */
#include "game/screens/motif_groups.h"

#include "game/audio/bgm.h"
#include "game/screens/motif.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/base/log.h"

namespace {

constexpr size_t kLongestItemName = 31;

// Row i supplies the key and the default name of itemNames[i], so the rows have to follow the
// order of the title items. A new item needs a row here.
constexpr struct {
    std::string_view key;
    std::string_view defaultName;
} kTitleItems[kTitleItemCount] = {
    {"arcade", "Arcade"},
    {"versus", "VS Mode"},
    {"teamarcade", "Team Arcade"},
    {"teamversus", "Team Versus"},
    {"teamcoop", "Team Co-op"},
    {"survival", "Survival"},
    {"survivalcoop", "Survival Co-op"},
    {"training", "Training"},
    {"watch", "Watch"},
    {"options", "Options"},
    {"exit", "Exit"},
};

void ReadMusic(TxtDef& def) {
    BgmReadParam(def, motif.titleBgm, "title.bgm");
    BgmReadParam(def, motif.selectBgm, "select.bgm");
    BgmReadParam(def, motif.vsBgm, "vs.bgm");
}

// The title and the options use the same key names. Which group they come from depends on the one
// found before the call.
void ReadMenuSounds(const MotifKeys& keys, MenuSounds& sounds) {
    keys.Read("cursor.move.snd", sounds.move);
    keys.Read("cursor.done.snd", sounds.done);
    keys.Read("cancel.snd", sounds.cancel);
}

// A name that is not in quotes comes out empty, which hides the item and is no error.
void ReadItemNames(TxtDef& def) {
    for (int item = 0; item < kTitleItemCount; ++item) {
        const std::string key = Format("menu.itemname.%s", kTitleItems[item].key);
        std::string& name = motif.title.itemNames[item];
        // An absent key and an unreadable value differ: the first gives the default name, the
        // second leaves the item hidden.
        if (!TxtGetValue(def, key)) {
            name = kTitleItems[item].defaultName;
        } else if (!TxtGetQuoted(def, key, name, kLongestItemName)) {
            // The load goes on, so the text of this failure must not remain to be taken for a
            // later one.
            errorText.clear();
        }
    }
}

// Has no failure of its own and returns true to fit the table of required readers, as do the
// readers for the options and the versus screen.
bool ReadTitle(TxtDef& def) {
    const MotifKeys keys(def);
    TitleLayout& title = motif.title;
    title.fade = keys.ReadFade(1);
    keys.Read("menu.pos", title.menuPos);
    keys.Read("menu.item.font", title.itemFont);
    keys.Read("menu.item.active.font", title.itemActiveFont);
    keys.Read("menu.item.spacing", title.itemSpacing);
    ReadItemNames(def);
    TxtScanValue(def, "menu.window.margins.y", "%i,%i", title.marginTop, title.marginBottom);
    keys.Read("menu.window.visibleitems", title.visibleItems);
    keys.Read("menu.boxcursor.visible", title.boxCursorVisible);
    TxtScanValue(def, "menu.boxcursor.coords", "%i,%i,%i,%i", title.boxCursorFrom.x,
                 title.boxCursorFrom.y, title.boxCursorTo.x, title.boxCursorTo.y);
    ReadMenuSounds(keys, title.sounds);
    return true;
}

bool ReadOptions(TxtDef& def) {
    ReadMenuSounds(MotifKeys(def), motif.optionSounds);
    return true;
}

// The one required reader that can fail after its group was found.
bool ReadSelect(TxtDef& def) { return SelectInfoRead(def, motif.select); }

bool ReadVersus(TxtDef& def) {
    const MotifKeys keys(def);
    keys.Read("time", motif.versus.time);
    motif.versus.fade = keys.ReadFade(0);
    for (const int index : {0, 1}) {
        const MotifKeys player = keys.OfPlayer(index);
        VersusLayout::Side& side = motif.versus.sides[index];
        side.face = player.ReadPortrait("pos", index);
        player.Read("name.pos", side.namePos);
        player.Read("name.font", side.nameFont);
    }
    return true;
}

bool IsEnabled(const MotifKeys& keys) {
    // Starts as false, so a group that does not set the key counts as disabled.
    bool enabled = false;
    keys.Read("enabled", enabled);
    return enabled;
}

void ReadDemo(const MotifKeys& keys) {
    // With the demo disabled, the wait time keeps the kNoDemo that MotifReadGroups put there. The
    // other settings are read in either case.
    if (IsEnabled(keys)) keys.Read("title.waittime", game->demoTitleWaitTime);
    keys.Read("select.enabled", game->demoSelectEnabled);
    keys.Read("vsscreen.enabled", game->demoVsEnabled);
    keys.Read("fight.endtime", game->demoFightEndTime);
    keys.Read("fight.playbgm", game->demoFightPlayBgm);
    keys.Read("fight.bars.display", game->demoBarsDisplay);
    keys.Read("intro.waitcycles", game->demoIntroWaitCycles);
    keys.Read("debuginfo", game->demoDebugInfo);
}

void ReadContinue(const MotifKeys& keys) { motif.continueEnabled = IsEnabled(keys); }

// Taking the member as a template argument gives each storyboard its own plain function, which is
// what the table of optional groups can hold.
template <MotifStoryboard Motif::*field>
void ReadStoryboard(const MotifKeys& keys) {
    MotifStoryboard& storyboard = motif.*field;
    storyboard.enabled = IsEnabled(keys);
    keys.Read("storyboard", storyboard.file);
}

// The win screen and the survival results differ in the names of their text and time keys, which
// is why the caller passes those in.
PostMatchScreen ReadPostMatch(const MotifKeys& keys, std::string_view textKey,
                              std::string_view timeKey) {
    const FadeTimes fade = keys.ReadFade(0);
    PostMatchScreen screen{.enabled = IsEnabled(keys), .fadeIn = fade.in, .fadeOut = fade.out};
    keys.Read(textKey, screen.text);
    keys.Read(timeKey, screen.showTime);
    return screen;
}

void ReadWinScreen(const MotifKeys& keys) {
    game->winScreen = ReadPostMatch(keys, "wintext", "pose.time");
}

void ReadSurvivalResults(const MotifKeys& keys) {
    game->survResults = ReadPostMatch(keys, "winstext", "show.time");
    keys.Read("roundstowin", game->survResultsRoundsToWin);
}

// Read in this order, and the first failure stops the load. The log then ends with that group's
// "Load" line without an "OK".
constexpr struct {
    std::string_view name;
    bool (*read)(TxtDef&);
    std::string_view missing;
} kRequiredGroups[] = {
    {"Title Info", ReadTitle, "Can't access [Title Info] group"},
    {"Option Info", ReadOptions, "Can't access [Option Info] group"},
    {"Select Info", ReadSelect, "Can't access [Select Info] group"},
    {"VS Screen", ReadVersus, "Can't access [VS Screen] group\n"},
};

constexpr struct {
    std::string_view name;
    void (*read)(const MotifKeys&);
} kOptionalGroups[] = {
    {"Demo Mode", ReadDemo},
    {"Continue Screen", ReadContinue},
    {"Game Over Screen", ReadStoryboard<&Motif::gameOver>},
    {"Win Screen", ReadWinScreen},
    {"Survival Results Screen", ReadSurvivalResults},
    {"Default Ending", ReadStoryboard<&Motif::defaultEnding>},
    {"End Credits", ReadStoryboard<&Motif::endCredits>},
};

}  // namespace

bool MotifReadGroups(TxtDef& def) {
    // Music is optional too, but it is read ahead of the tables and without a log line.
    if (TxtFindGroup(def, "Music")) ReadMusic(def);

    for (const auto& group : kRequiredGroups) {
        LogPrintf("  Load [%s]...", group.name);
        if (!TxtFindGroup(def, group.name)) return ErrFail("%s", group.missing);
        if (!group.read(def)) return false;
        LogPrintf("OK\n");
    }

    // Set before the optional groups, so that a motif without a Demo Mode group ends up with no
    // demo and an earlier motif's wait time does not linger.
    game->demoTitleWaitTime = kNoDemo;
    for (const auto& group : kOptionalGroups) {
        if (!TxtFindGroup(def, group.name)) continue;
        LogPrintf("  Load [%s]...", group.name);
        group.read(MotifKeys(def));
        LogPrintf("OK\n");
    }
    return true;
}
