// Files that are put to use in a match.
#include <minizip/zip.h>

#include "fuzz/match.h"
#include "fuzz/small_game.h"
#include "fuzz/target.h"
#include "game/host/config.h"
#include "game/roster/char_files.h"
#include "game/roster/char_loader.h"
#include "game/screens/options/key_config.h"
#include "game/screens/options/options_menu.h"
#include "game/world/char_data.h"
#include "lib/base/random.h"
#include "lib/base/txt.h"
#include "lib/gfx/sprite_reader.h"
#include "tests/support/character_files.h"

namespace {

// The input's [Match] group says how it is to be played, so that too gets mutated.
MatchSetup ReadSetup(const std::string& input, MatchSetup setup = {}) {
    // Without a [Match] group the caller's setup comes back unchanged.
    TxtDef def = TxtOpenText(input);
    if (!TxtFindGroup(def, "Match")) return setup;
    // Turns a key's number into a choice from 0 to count - 1. A missing key leaves the 0. The cast
    // comes before the remainder so that negative numbers land in range too: with a 32-bit int, -2
    // becomes 4294967294, which gives 2 for a count of 3.
    const auto choice = [&](std::string_view key, unsigned count) {
        int value = 0;
        TxtGetInt(def, key, value);
        return static_cast<unsigned>(value) % count;
    };
    constexpr TeamMode kModes[] = {TeamMode::Single, TeamMode::Simul, TeamMode::Turns};
    // 0, 1 and 2 stand for Single, Simul and Turns, so a group without these keys asks for a
    // single match.
    setup.teamModes = {kModes[choice("side1", 3)], kModes[choice("side2", 3)]};
    if (choice("mirror", 2) == 1) setup.players[1] = "guest";
    // One value in eight changes the resolution; with the others the caller's choice stands.
    if (choice("doubleres", 8) == 4) setup.doubleRes = 4;
    setup.debugDisplay = choice("debug", 4) == 1;
    setup.training = choice("training", 10) == 1;
    // Overrides a reload tick given by the caller, as UseCharacter does: with its 250 ticks the
    // reload moves from 150 to 125.
    if (choice("reload", 10) == 1) setup.reloadTick = setup.ticks / 2;
    // Haste 0 to 4 gives round times of 200, 155, 110, 65 and 20, so the result stays above zero.
    setup.roundTime = 200 - static_cast<int>(choice("haste", 5)) * 45;
    setup.seed = choice("seed", 1000);
    return setup;
}

// Each seed in a single match and in one between teams.
Seeds WithSetups(const Seeds& seeds) {
    // The group goes in front of the seed's own text. In the second form side1 is Turns, side2 is
    // Simul, and haste 4 makes the round time 20.
    Seeds all;
    for (const std::string& seed : seeds) {
        all.push_back("[Match]\nmirror = 1\n" + seed);
        all.push_back("[Match]\nside1 = 2\nside2 = 1\nhaste = 4\ndebug = 1\n" + seed);
    }
    return all;
}

// Draws a fighter's sprites in every way there is. It goes before its other states.
constexpr const char* kShowy = R"(
[Statedef -3]
[State ]
type = AfterImage
trigger1 = random < 100
time = 20
[State ]
type = PalFX
trigger1 = random < 100
time = 5
add = 50,0,0
[State ]
type = Explod
trigger1 = random < 200
anim = 0
ownpal = random % 2
shadow = -1
[State ]
type = Helper
trigger1 = random < 50
ownpal = 1
[State ]
type = AngleDraw
trigger1 = random < 300
value = random
)";

// The same text serves as the fighter's states and as the source of the setup. The fighter has to
// be on disk before the match loads it.
bool UseStates(const std::string& input) {
    WriteFighter("guest", input);
    return PlayMatch(ReadSetup(input));
}

// One for each character of the starter game that is not packed.
Seeds StarterStates() {
    // Joins a character's states from several files into one text: the first .cns file, then the
    // .st files, then the states at the end of the command file. A .cns file must lie in the
    // folder of each command file, as front() needs one.
    Seeds seeds;
    for (const auto& commands : FindFiles(kStarterGame, ".cmd")) {
        // The reference stays valid because nothing more is added to seeds during this pass.
        std::string& seed = seeds.emplace_back(ReadFiles(commands.parent_path(), ".cns").front());
        for (const std::string& states : ReadFiles(commands.parent_path(), ".st")) seed += states;
        const std::string text = ReadFile(commands);
        // Leaves out the commands that come before the first state. A command file has to contain
        // "[Statedef", since substr throws when given npos as its start.
        seed += text.substr(text.find("[Statedef"));
    }
    return seeds;
}

Seeds StateSeeds() {
    Seeds seeds = StarterStates();
    seeds.push_back(SparringStates());
    return WithSetups(seeds);
}

// Removes the whole folder first, so that files of an earlier fighter cannot fill in for something
// the input's definition lacks.
bool UseCharacter(const std::string& input) {
    std::filesystem::remove_all("chars/guest");
    WriteFile("chars/guest/guest.def", input);
    return PlayMatch(ReadSetup(input, {.reloadTick = 150, .ticks = 250}));
}

// UseCharacter writes a single file, so each seed has to carry the whole fighter in its
// definition.
Seeds CharacterSeeds() {
    Seeds seeds = StarterStates();
    for (std::string& seed : seeds) seed = FighterInOneFile("guest", seed);
    return WithSetups(seeds);
}

// Must agree with the "ai = guest.ai" line that PlayLearner gives the fighter, or the match would
// not use this file.
constexpr const char* kLearnedFile = "chars/guest/guest.ai";

// Lets the guest fight itself, so both sides work with the learned file. The states are gathered
// once per process and reused, which saves searching the folders on later runs.
bool PlayLearner(int ticks) {
    static const std::string states = StarterStates().front();
    WriteFighter("guest", states, "ai = guest.ai");
    return PlayMatch({.players = {"guest", "guest"}, .roundTime = 999, .ticks = ticks});
}

// The input is put in place before PlayLearner writes the fighter around it, so WriteFighter has
// to leave this file alone.
bool UseLearning(const std::string& input) {
    WriteFile(kLearnedFile, input);
    return PlayLearner(300);
}

// Takes its seeds from real play: after each match it reads back the learned file, once for a
// short match and once for a longer one.
Seeds LearningSeeds() {
    Seeds seeds;
    for (const int ticks : {200, 1000}) {
        PlayLearner(ticks);
        seeds.push_back(ReadFile(kLearnedFile));
    }
    return seeds;
}

// The setup passed in is the starting point, and the input's [Match] group may change parts of it.
// Fields that ReadSetup does not touch, such as the stage and the number of ticks, stay as the
// caller set them.
bool PlaySparring(const std::string& input, const MatchSetup& setup) {
    WriteFighter("guest", SparringStates());
    return PlayMatch(ReadSetup(input, setup));
}

// The input is both the stage file and the place where ReadSetup looks for its group.
bool UseStage(const std::string& input) {
    WriteFile("stages/input.txt", input);
    return PlaySparring(input, {.stage = "stages/input.txt", .ticks = 100});
}

bool UseFightScreen(const std::string& input) {
    WriteFile("data/input.txt", input);
    return PlaySparring(input, {.fightFile = "data/input.txt", .ticks = 400});
}

Seeds FightScreenSeeds() {
    return WithSetups({ReadFile("data/fight.def"), ReadFile("data/quick.def")});
}

// The input's length picks the resolution and the seed.
bool UseArt(const std::string& input) {
    // The showy states go in front of those of the last starter character.
    static const std::string states = kShowy + StarterStates().back();
    // The array has to outlive the match, which reads these files. Its destructors also run when
    // the fatal exit is thrown through here, so the next run finds the usual files again.
    const ReplacedFile files[] = {
        {"data/box.sff", input}, {"data/fight.sff", input}, {"data/fightfx.sff", input}};
    WriteFighter("guest", states);
    // An input of 1003 bytes, for example, plays at doubleRes 3 with seed 1003.
    return PlayMatch({.teamModes = {TeamMode::Turns, TeamMode::Simul},
                      .doubleRes = input.size() % 5,
                      .seed = static_cast<unsigned>(input.size()),
                      .ticks = 100});
}

// Builds two archives: a small one with a box and a sprite without colors of its own, and a larger
// one that adds the sprite keys of the two fight archives.
Seeds ArtSeeds() {
    const TestPicture box = SolidPicture(6, 4);
    std::vector<TestSprite> sprites = {{{0, 0}, box, {3, 4}},
                                       {{9000, 0}, {.colors = std::nullopt}, {}, true}};
    Seeds seeds = {SpriteArchiveFile(sprites)};
    for (const char* file : {"data/fight.sff", "data/fightfx.sff"}) {
        const auto set = SprReadFile(file);
        for (int index = 0; index < SprCount(*set); ++index) {
            // Takes over just the key of each sprite and links it to entry 0 or 1 in turn. Lookups
            // by the game's keys can then succeed while the archive stays small.
            const GroupItem key{ArrayKey1(*set->sprites, index), ArrayKey2(*set->sprites, index)};
            sprites.push_back({.key = key, .link = index % 2});
        }
    }
    // The list has grown over both files, so this one archive suits each place where UseArt puts
    // it.
    seeds.push_back(SpriteArchiveFile(sprites));
    return seeds;
}

// Presses random buttons for 60 ticks and draws at every sixth, which makes ten drawings, then
// draws the key screen for both devices.
void VisitOptions() {
    OptionsMenu menu;
    for (int tick = 0; tick < 60; ++tick) {
        const auto button = static_cast<Button>(kBtnUp + RandomBelow(kBtnA));
        menu.Tick({.menu = {BtnMenuBit(button), RandomBelow(2)}});
        if (tick % 6 == 0) menu.Draw(tick);
    }
    for (const auto device : {KeyConfig::Device::Keyboard, KeyConfig::Device::Pad}) {
        KeyConfig(device).Draw(0);
    }
}

bool UseConfiguration(const std::string& input) {
    // Stays alive through the match and the option screens, so both work with the input in the
    // configuration's place.
    const ReplacedFile file(kConfigPath, input);
    WriteFighter("guest", kShowy + SparringStates());
    if (!PlayMatch(ReadSetup(input, {.configuredOptions = true, .ticks = 100}))) return false;
    VisitOptions();
    return true;
}

// Shared by Packed, which writes the seeds here, and UseArchive, which reads the input from here.
constexpr const char* kArchive = "chars/packed.zip";

// Opens the archive in two ways: first piece by piece, for the definition and the portrait, then
// as a complete character. Only the complete load decides the result.
bool UseArchive(const std::string& input) {
    constexpr GroupItem kPortrait[] = {{9000, 0}};
    WriteFile(kArchive, input);
    CharFiles files(kArchive);
    if (const auto def = files.ReadDefinition("packed.def")) files.ReadSomeSprites(*def, kPortrait);
    return CharLoad(kArchive, "packed.def") != nullptr;
}

// Zips the character's files with the given method. minizip writes to a file, so the archive is
// made on disk and read back.
std::string Packed(const TestCharacter& character, int method) {
    zipFile archive = zipOpen(kArchive, APPEND_STATUS_CREATE);
    for (const auto& [name, contents] : character.files) {
        zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, method,
                            Z_DEFAULT_COMPRESSION);
        zipWriteInFileInZip(archive, contents.data(), contents.size());
        zipCloseFileInZip(archive);
    }
    // Closing writes the zip's central directory, so the file must not be read before this.
    zipClose(archive, nullptr);
    return ReadFile(kArchive);
}

Seeds ArchiveSeeds() {
    TestCharacter character("packed");
    // The sound and palette named here are added to the character's files below, under the same
    // names.
    character.SetFile("sound = a.snd\npal1 = a.act\nstcommon = a.cmd");
    character.files["a.snd"] = SoundArchiveFile({{0, 0, WavFile("0123")}});
    character.files["a.act"] = PaletteFile(TestColors());
    // The same character once stored and once deflated, so that both ways of unpacking have a
    // seed.
    return {Packed(character, 0), Packed(character, Z_DEFLATED)};
}

constexpr FuzzTarget kTargets[] = {
    {"states", InputKind::States, UseStates, StateSeeds},
    {"characters", InputKind::Text, UseCharacter, CharacterSeeds},
    {"art", InputKind::Binary, UseArt, ArtSeeds},
    {"config", InputKind::Text, UseConfiguration,
     [] { return WithSetups({ReadFile(kConfigPath)}); }},
    {"ai", InputKind::Binary, UseLearning, LearningSeeds},
    {"stages", InputKind::Text, UseStage,
     [] { return WithSetups(ReadFiles(kStarterGame / "stages", ".def")); }},
    {"fight", InputKind::Text, UseFightScreen, FightScreenSeeds},
    {"zip", InputKind::Binary, UseArchive, ArchiveSeeds},
};

}  // namespace

// As with the other families, the span points at a static table and stays valid.
std::span<const FuzzTarget> MatchTargets() { return kTargets; }
