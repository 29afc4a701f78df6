/*
 * Checks what loading a character makes of its definition, commands, constants, states, sprites,
 * animations, sounds and palettes, and what it reports when one of them is missing or wrong. The
 * Loader tests run twice, on a plain folder and on a zip archive, since the two find files by
 * different means and word some failures differently. Each test alters a small complete character,
 * has it written and loaded, and looks at the result or at errorText. The tests at the end use the
 * plain fixture and a single form.
 */
#include "game/roster/char_loader.h"
#include "game/script/state_def.h"
#include "lib/anim/anim_set.h"
#include "lib/sound/sound.h"
#include "lib/sound/sound_set.h"
#include "tests/roster/roster_fixture.h"

using testing::EndsWith;
using testing::HasSubstr;

namespace {

// The parameter of the Loader tests: Load writes the character in this form, and Packed lets a
// test choose between two expectations.
enum class Form { Folder, Zip };

class Loader : public RosterTest, public testing::WithParamInterface<Form> {
protected:
    static bool Packed() { return GetParam() == Form::Zip; }

    static std::unique_ptr<CharData> Load(const TestCharacter& character) {
        // Files left by an earlier load could otherwise stand in for one that this character
        // lacks.
        std::filesystem::remove_all("chars");
        return CharLoad(Packed() ? character.WritePacked() : character.Write(), "hero.def");
    }

    // Without the last line, which is always the same.
    static std::string ErrorOf(const TestCharacter& character) {
        EXPECT_FALSE(Load(character));
        EXPECT_THAT(errorText, EndsWith(Packed() ? "\nError loading chars/hero.zip/hero.def"
                                                 : "\nError loading chars/hero/hero.def"));
        return errorText.substr(0, errorText.rfind('\n'));
    }

    TestCharacter hero_{"hero"};
};

INSTANTIATE_TEST_SUITE_P(From, Loader, testing::Values(Form::Folder, Form::Zip),
                         [](const auto& row) { return row.index == 0 ? "Folder" : "Zip"; });

// Replaces every occurrence, going on after the inserted text. Without that step, turning \n into
// \r\n would find its own line break again and never end. The text sought must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
}

// Tells which file a state was taken from, as the tests give the states of each file a juggle
// value of their own. A state that is not there gives -1.
int JuggleOf(const CharData& character, int state) {
    const auto* def = ArrayGet(character.states.defs, state);
    return def ? (*def)->juggle.constant.AsInt() : -1;
}

TEST_P(Loader, ReadsEveryFileWithWindowsLineEndsAndNamesInTheWrongCase) {
    hero_.Set("hero.def", "[Info]", "author = \"" + std::string(60, 'a') + "\"");
    hero_.SetFile("cmd = A.CMD\ncns = A.cns\nsprite = a.SFF\nanim = A.Air\nsound = A.SND");
    hero_.SetFile("pal3 = RED.act");
    hero_.Set("a.cns", "[Size]", "xscale = .5\nyscale = 2");
    for (const char* file : {"hero.def", "a.cmd", "a.cns", "a.air"}) {
        ReplaceAll(hero_.files[file], "\n", "\r\n");
    }
    hero_.files["red.act"] = PaletteFile(UniformColors({200, 0, 0}));
    hero_.files["a.snd"] = SoundArchiveFile({{5, 1}});
    SndSetEnabled(true);

    const auto hero = Load(hero_);
    ASSERT_TRUE(hero) << errorText;
    EXPECT_EQ(hero->displayName, "hero");
    // Of the 60 letters written, 47 are kept.
    EXPECT_EQ(hero->author, std::string(47, 'a'));
    EXPECT_EQ(hero->commands.commands.size(), 1U);
    EXPECT_EQ(hero->states.defs.Used(), 2);
    EXPECT_TRUE(ArrayGet(hero->sounds->samples, 5, 1));
    // Palettes count from 1 in the definition but from 0 in the sprite set, so pal3 is found as
    // {1, 2}. No pal2 was named, so {1, 1} must be absent.
    EXPECT_EQ(SprPalGet(*hero->sprites, SprPalFindIndex(*hero->sprites, {1, 2})).colors[9].red,
              200);
    EXPECT_EQ(SprPalFindIndex(*hero->sprites, {1, 1}), kNoSlot);
    const auto& box = ArrayGet(hero->anims->actions, 0)->elements[0].clsn2->front();
    // Checked with the xscale of .5 and yscale of 2 set above, so the boxes hold scaled values
    // once loaded.
    EXPECT_EQ(box.x1, -5);
    EXPECT_EQ(box.y1, -160);
    EXPECT_THAT(ReadFile("zarvow.log"),
                EndsWith(Packed() ? "snd...OK.\nTrying to load pals...OK.\n" : "hero/hero.def\n"));
}

TEST_P(Loader, TheFirstFileToDefineAStateWins) {
    hero_.SetFile("st = first file.st\nst7 = late.st\nst2 = early.st\nstcommon = common.st");
    int number = 0;
    for (const char* file : {"first file.st", "early.st", "late.st", "a.cmd", "common.st"}) {
        ++number;
        // The files stand in the order they should be read, st2 before st7 whatever their order in
        // the definition. File n defines states 1 to n with juggle n, so the winner of state n is
        // file n: state 3 is in files 3, 4 and 5, and the third is first to have it.
        for (int state = 1; state <= number; ++state) hero_.files[file] += StateText(state, number);
    }
    WriteFile("data/common.st", StateText(5, 6));

    const auto hero = Load(hero_);
    ASSERT_TRUE(hero) << errorText;
    for (int state = 1; state <= 5; ++state) EXPECT_EQ(JuggleOf(*hero, state), state);
    EXPECT_EQ(JuggleOf(*hero, 0), -1) << "the constants file is no state file here";

    hero_.files.erase("common.st");
    // Without a common file of its own the character gets the one in data, whose state 5 has
    // juggle 6.
    EXPECT_EQ(JuggleOf(*Load(hero_), 5), 6);
    hero_.files["common.st"] = "[Statedef 5]\n[State 5]\ntype = NoSuchThing\n";
    // In a folder, a common file that cannot be parsed neither ends the load nor leaves an error.
    // In an archive it does both.
    EXPECT_EQ(Load(hero_) == nullptr, Packed());
    EXPECT_EQ(errorText.empty(), !Packed());
}

TEST_P(Loader, SaysWhichFileIsAtFault) {
    const std::string old = "\nCharacter needs to be updated. See docs/incompt*.txt.";
    const struct {
        const char* line;
        // An empty inZip means that the archive gives the same text as the folder.
        std::string inFolder, inZip;
    } cases[] = {
        {"cmd = no", "Can't open file\nError in no", "Need at least 1 command\nError in no"},
        {"cns = no", "Can't open file: no", "Can't access Data\nError in no"},
        {"st = no", "Can't open file: no", "Need at least one statedef\nError in no" + old},
        {"st9 = no", "\nError in no" + old},
        {"stcommon = no", "\nError in no"},
        {"sprite = no.sff", "Can't load no.sff"},
        {"anim = a.cns", "Can't load a.cns"},
        {"sound = no.snd", "Can't load no.snd"},
        {"pal12 = no", "Can't load no"},
    };
    // The row with the missing sound file fails only while sound is on.
    SndSetEnabled(true);
    for (const auto& [line, inFolder, inZip] : cases) {
        EXPECT_EQ(ErrorOf(TestCharacter(hero_).SetFile(line)),
                  Packed() && !inZip.empty() ? inZip : inFolder);
    }
    SndSetEnabled(false);
    // With sound off the same missing file does no harm.
    EXPECT_TRUE(Load(hero_.SetFile("sound = no.snd"))) << errorText;
}

TEST_P(Loader, SaysWhatIsMissing) {
    const struct {
        // The text is taken out wherever it occurs in the file. An empty error means that nothing
        // is said beyond the last line, which ErrorOf cuts off.
        const char *file, *removed, *error;
    } cases[] = {
        {"hero.def", "[Info]", "Can't access Info"},
        {"hero.def", "\"", "String value for name must be in quotes"},
        {"hero.def", "[Files]", "Can't access Files"},
        {"hero.def", "sprite", ""},
        {"a.cns", "airjuggle", "Can't load Data constants\nError in a.cns"},
        {"a.cns", "air.front", "Can't load Size constants\nError in a.cns"},
        {"a.cns", "[Velocity]", "Can't access Velocity constants\nError in a.cns"},
        {"a.cns", "yaccel", "Can't load movement constants\nError in a.cns"},
    };
    for (const auto& [file, removed, error] : cases) {
        TestCharacter broken = hero_;
        ReplaceAll(broken.files[file], removed, "");
        EXPECT_EQ(ErrorOf(broken), error);
    }
}

TEST_P(Loader, AFaultyStateIsTracedFromItsKeyToItsFileAndVersion) {
    hero_.files["a.cns"] +=
        "[Statedef 200]\n[State 200, go]\ntype = VelSet\ntrigger1 = 1\nx = 1+\n";
    // The error grows outward from the controller to its state and then to the file, one line for
    // each level.
    const std::string chain =
        "\nError parsing [State 200, go]\nError in [Statedef 200]\nError in a.cns";
    EXPECT_THAT(ErrorOf(hero_.Set("hero.def", "[Info]", "zarvoversion = 04,14,2002")),
                testing::AllOf(HasSubstr(" x\n"), EndsWith(chain)));
    // The same fault under a later version gets one more line at the end.
    EXPECT_THAT(
        ErrorOf(hero_.Set("hero.def", "[Info]", "zarvoversion = 01,01,2003")),
        EndsWith(chain + "\nCharacter is not designed to run on this version of Z.A.R.V.O."));
}

TEST_F(RosterTest, ADamagedZipEntryIsNotTakenForAMissingOne) {
    TestCharacter hero("hero");
    hero.SetFile("stcommon = common.st").files["common.st"] = StateText(4242);
    // With this file to fall back on, the load would succeed if the damaged entry were taken for a
    // missing one.
    WriteFile("data/common.st", StateText(1));
    const std::string archive = hero.WritePacked();
    std::string bytes = ReadFile(archive);
    // The changed digit no longer agrees with the checksum that the archive keeps for the entry.
    ReplaceAll(bytes, "Statedef 4242", "Statedef 4243");
    WriteFile(archive, bytes);

    EXPECT_FALSE(CharLoad(archive, "hero.def"));
    EXPECT_THAT(errorText, HasSubstr("\nError reading in file: common.st"));
}

TEST_F(RosterTest, ConstantsTakeTheirDefaultsAndLimits) {
    TestCharacter hero("hero");
    hero.Set("a.cns", "[Data]",
             "IntPersistIndex = 75\nFloatPersistIndex = -2\nvolume = 9\npower = x");
    hero.Set("a.cns", "[Size]", "head.pos = 7\nmid.pos = 1,2");
    hero.Set("a.cns", "[Velocity]",
             "jump.neu = 2.4,-8.4\njump.back = -3\nrunjump.fwd = 4\nairjump.back = -1");
    const auto loaded = CharLoad(hero.Write(), "hero.def");
    ASSERT_TRUE(loaded) << errorText;
    EXPECT_EQ(loaded->volume, 9);

    // The indexes 75 and -2 are held to 60 and 0. A head.pos with x alone keeps the default y of
    // -90. Jumps that are not given follow others: airjump.neu takes 2.4 and -8.4 from jump.neu,
    // and runjump.back takes -3 from jump.back, but airjump.back keeps its own -1.
    const std::pair<const char*, float> expected[] = {
        {"data.intpersistindex", 60},
        {"data.floatpersistindex", 0},
        {"data.fall.defence_mul", 2.F / 3},
        {"data.power", 0},
        {"size.head.pos.x", 7},
        {"size.head.pos.y", -90},
        {"size.mid.pos.y", 2},
        {"size.air.front", 13},
        {"velocity.airjump.neu.x", 2.4F},
        {"velocity.airjump.y", -8.4F},
        {"velocity.runjump.fwd.x", 4},
        {"velocity.runjump.y", 0},
        {"velocity.runjump.back.x", -3},
        {"velocity.airjump.back.x", -1},
    };
    for (const auto& [name, value] : expected) {
        // The field is a pointer to a member of one of several types, so the visit picks the type
        // and the value is compared as a float.
        const auto get = [&](auto field) { return static_cast<float>(loaded->consts.*field); };
        EXPECT_EQ(std::visit(get, CnstFind(name)->field), value) << name;
    }
}

}  // namespace
