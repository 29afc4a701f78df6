/*
 * Writes configuration files into a temporary folder, reads them through ConfigRead, and checks
 * the game's variables or the message left in errorText. Texts are made from kLeast, a smallest
 * file that is accepted, by replacing a piece or adding lines. Options take a second step: after
 * ConfigRead, OptionsRead takes them up and OptionsWrite puts them back into the same file. A save
 * that fails ends the program, so those checks run it in a child process.
 */
#include "game/host/config.h"

#include <gmock/gmock.h>

#include "game/audio/plugin_table.h"
#include "game/host/options.h"
#include "game/world/game_vars.h"
#include "lib/base/error.h"
#include "lib/input/input.h"
#include "lib/input/keyboard.h"
#include "platform/video_drivers.h"
#include "tests/support/rename_faults.h"
#include "tests/support/temp_folder.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Groups without lines still have to be present, since a missing one is an error of its own.
constexpr std::string_view kLeast =
    "[Rules]\ngametype = vs\n[Config]\n[Video Win]\nvretrace = 0\ndepth = 16\nheight = 480\n"
    "width = 640\n[Sound Win]\n[Misc]\n[Arcade]\n[Input]\n";

// Changes the first match. `from` must occur in the text, or std::string::replace throws.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    return std::string(text).replace(text.find(from), from.size(), to);
}

// The least that will do, with lines added at the start of some groups.
std::string With(std::initializer_list<std::pair<std::string, std::string>> additions) {
    std::string text(kLeast);
    for (const auto& [header, lines] : additions) {
        // A group that kLeast lacks is appended at the end; the lines then go directly below the
        // header, ahead of those already there.
        if (text.find(header) == std::string::npos) text += header + "\n";
        text = Replaced(text, header, header + "\n" + lines);
    }
    return text;
}

// The game's variables are global, so they are freed after each test. The temporary folder is a
// member and goes after that.
class Config : public testing::Test {
protected:
    ~Config() override { GameFreeVars(); }

    static bool Read(std::string_view text) {
        WriteFile(kConfigPath, text);
        // The variables must exist before ConfigRead fills them. The plugin table is emptied
        // separately, or plugins registered by an earlier read would still count.
        GameAllocVars();
        PluginTableFree();
        return ConfigRead(kConfigPath);
    }

    TempFolder folder;
};

TEST_F(Config, SaysWhatIsMissingOrWrong) {
    // Each text differs from kLeast in one place, apart from the empty one. The value %n%s has to
    // come back letter for letter, which fails if it is ever used as a format.
    const std::pair<std::string, std::string> kCases[] = {
        {"", "Can't load rules."},
        {Replaced(kLeast, "= vs", "= tag"), "Can't get game type."},
        {Replaced(kLeast, "[Config]", ""), "Can't access config."},
        {Replaced(kLeast, "[Video Win]", "[Video]"), "Can't load video config: [video win]"},
        {Replaced(kLeast, "width", "stretch"), "Can't read video config."},
        {With({{"[Video Win]", "dxmode = %n%s"}}), "Unrecognised DXmode: %n%s"},
        {With({{"[Video Win]", "blitmode = quick"}}), "Unrecognised BlitMode: quick"},
        {Replaced(kLeast, "[Sound Win]", ""), "Can't load sound config: [sound win]"},
        {With({{"[Sound Win]", "plugin = alone.so"}}), "Error registering plugin: alone.so"},
        {With({{"[Sound Win]", "wavdevice = dx10"}}), "Invalid wav device: dx10"},
        {With({{"[Sound Win]", "mididevice = harp"}}), "Invalid midi device: harp"},
        {Replaced(kLeast, "[Misc]", ""), "Can't load misc config."},
        {Replaced(kLeast, "[Arcade]", ""), "Can't load arcade config."},
        {Replaced(kLeast, "[Input]", ""), "Can't load input config."},
        {With({{"[Input]", "p2.usekeyboard = 1"}}), "Can't read p2 key config."},
    };
    for (const auto& [text, message] : kCases) {
        EXPECT_FALSE(Read(text)) << message;
        EXPECT_EQ(errorText, message);
    }
}

TEST_F(Config, AbsentKeysGetTheirDefaultsAndLeastValues) {
    ASSERT_TRUE(Read(kLeast)) << errorText;
    EXPECT_EQ(game->gameSpeed, 60);
    EXPECT_EQ(game->helperMax, 4);
    EXPECT_EQ(game->playerPalMax, 12);
    EXPECT_EQ(game->playerCache, 2);
    EXPECT_EQ(game->gfxDriver, kVideoDriverAccelerated);
    EXPECT_EQ(game->midiDevice, -1);
    EXPECT_TRUE(game->soundEnabled);
    EXPECT_EQ(game->keySets[kKeyboardKeys][kBtnUp], kNoKey);
}

TEST_F(Config, BoundsValuesAndLetsOneKeyForceAnother) {
    ASSERT_TRUE(Read(With({
        {"[Rules]", "GameType = Melee"},
        {"[Config]", "helpermax = 100\nafterimagemax = 2000000000"},
        {"[Debug]", "debug = 1\nspeedup = 1"},
        {"[Video Win]", "doubleres = 9\ndxmode = Window\nblitmode = Triple"},
        {"[Sound Win]", "plugin = a.so, mp3\nmididevice = auto\nplugin = b.so, mid"},
        {"[Misc]", "playercache = 3\npauseondefocus = 1"},
        {"[Arcade]", "team.AIramp.end = 5,-2"},
    }))) << errorText;
    EXPECT_EQ(game->rulesGameType, GameType::Melee);
    // Values beyond a limit are pulled to it and do not fail the read: 100 helpers become 56 and
    // the after-images stop at 4096.
    EXPECT_EQ(game->helperMax, 56);
    EXPECT_EQ(game->afterImageMax, 4096);
    EXPECT_TRUE(game->allowDebugMode && game->speedUp && game->pauseBgmOnDefocus);
    EXPECT_EQ(game->doubleRes, 4);
    EXPECT_EQ(game->gfxDriver, kVideoDriverWindow);
    EXPECT_EQ(game->blitMode, 2);
    // The key `plugin` appears twice, and both lines register.
    EXPECT_EQ(PluginTable().size(), 2U);
    EXPECT_EQ(game->midiDevice, 0);
    EXPECT_EQ(game->playerCache, 5);
    // The line gives two numbers, and the second is the value.
    EXPECT_EQ(game->aiRamp[kTeamRamp].endValue, -2);
}

TEST_F(Config, APadSetIsInUseOnlyWithAJoystick) {
    ASSERT_TRUE(Read(With({{"[Input]", "p1.joystick.type = 1"},
                           {"[p1 joystick WIN]", "A = 5\nB = 6\nC = 129"},
                           {"[P2 Joystick Win]", "A = 37"}})));
    // A code of 129 is out of range and comes out as 128, the same as the buttons that the file
    // does not name.
    EXPECT_THAT(game->keySets[kPadKeysInUse],
                ElementsAre(0, 1, 4, 2, 3, 5, 6, 128, 128, 128, 128, 128, 128));
    // Player 2's codes are read and kept, but no joystick type is set for that player, so the set
    // in use holds no codes.
    EXPECT_EQ(game->keySets[kPadKeys + 1][kBtnA], 37);
    EXPECT_EQ(game->keySets[kPadKeysInUse + 1][kBtnA], kNoPadCode);
}

TEST_F(Config, ClearsTheFirstRunMark) {
    ASSERT_TRUE(Read(With({{"[Config]", "firstrun = 1 ; new"}})));
    EXPECT_TRUE(game->firstRun);
    // Just the digit changes; the remark after the semicolon survives.
    EXPECT_EQ(ReadFile(kConfigPath), With({{"[Config]", "firstrun = 0 ; new"}}));
}

TEST_F(Config, ConfiguredKeysStandForTheDefaultOnesAndBadOnesForNone) {
    // 30 is the A key and 48 the B key. B is given to player 1's crouch and to player 2's start,
    // while the last three codes are out of range.
    ASSERT_TRUE(Read(With({{"[P1 Keys]", "Jump = 30\nCrouch = 48\nA = 257\nB = -5\nC = 99999"},
                           {"[P2 Keys]", "Start = 48"}})));
    OptionsRead();
    for (const int keyCode : {1, 2, 3}) KbLowLevelCallback(keyCode);  // A, B, C
    EXPECT_EQ(InputGetEvent(), kKeyUp);
    EXPECT_EQ(InputGetEvent(), 81);  // player 2's start: the later set wins
    // C was named by no valid line, so it still arrives as itself.
    EXPECT_EQ(InputGetEvent(), kKeyC);
    for (const int button : {kBtnA, kBtnB, kBtnC}) {
        EXPECT_EQ(game->keySets[kKeyboardKeys][button], kNoKey);
    }
}

TEST_F(Config, OptionsAreSavedIntoTheKeysThatTheFileHas) {
    // Builds both the file to read and the one expected after saving, so any other change to the
    // text, such as an added key, fails the comparison.
    const auto file = [](int life, int start) {
        return With({{"[Options]", Format("Life = %i ; per cent\nmotif = data/big/x.def y", life)},
                     {"[P1 Keys]", Format("Start = %i", start)}});
    };
    ASSERT_TRUE(Read(file(150, 28)));
    OptionsRead();
    EXPECT_EQ(game->lifePercent, 150);
    // The path is split after its last slash, and the name ends at the space, so the y is dropped.
    EXPECT_EQ(game->systemDefDir, "data/big/");
    EXPECT_EQ(game->systemDefName, "x.def");

    OptionsSetDefaults();
    game->keySets[kKeyboardKeys][kBtnStart] = kNoKey;
    OptionsWrite();
    // The motif stays as it was while life returns to 100. A missing key is written as 0 but
    // remains kNoKey in memory.
    EXPECT_EQ(ReadFile(kConfigPath), file(100, 0));
    EXPECT_EQ(game->keySets[kKeyboardKeys][kBtnStart], kNoKey);

    std::filesystem::remove(kConfigPath);
    // The exit happens in a child process, so this test goes on after it.
    EXPECT_EXIT(OptionsWrite(), testing::ExitedWithCode(1), HasSubstr("Error saving options"));
}

TEST_F(Config, OptionsAreSavedThroughALinkIntoTheFileItLeadsTo) {
    ASSERT_TRUE(Read(With({{"[Options]", "Life = 150"}})));
    std::filesystem::rename(kConfigPath, "mine.cfg");
    // A relative link is resolved from its own folder, so ../ leads from the configuration's
    // folder back to mine.cfg.
    std::filesystem::create_symlink("../mine.cfg", kConfigPath);
    game->lifePercent = 50;
    OptionsWrite();
    EXPECT_EQ(ReadFile("mine.cfg"), With({{"[Options]", "Life = 50"}}));
    // Renaming a new file onto the path would replace the link itself, so the save has to follow
    // it first.
    EXPECT_TRUE(std::filesystem::is_symlink(kConfigPath));
}

TEST_F(Config, AnOptionsSaveThatCannotRenameEndsWithItsMessageAndKeepsTheOldFile) {
    const std::string path(kConfigPath);
    const std::string before = With({{"[Options]", "Life = 150"}});
    for (const RenameFault& fault : kRenameFaults) {
        // Starts each fault from an empty folder, so nothing left by the previous one can affect
        // it.
        std::filesystem::remove_all("data");
        ASSERT_TRUE(Read(before));
        game->lifePercent = 50;
        // Created after the file has been read, and lasts until the end of the pass, so the fault
        // is in place for the save.
        const FaultyRename renames(fault, path);
        EXPECT_EXIT(OptionsWrite(), testing::ExitedWithCode(1), HasSubstr("Error saving options"))
            << fault.name;
        // The save ran in the child process, but the files are shared, so the old contents can be
        // checked from here.
        ExpectNothingChanged(fault, path, before);
    }
}

}  // namespace
