/*
 * Sets up a small copy of the starter game for the fuzzer to run in, and starts the engine on it.
 * SmallGameEnter makes the copy and shrinks its sprites, sounds and fonts under their old names,
 * so that definition files still find them. It has to come before SmallGameStart, which opens its
 * files by relative paths. ReplacedFile swaps the contents of one file for as long as it lives.
 */
#include "fuzz/small_game.h"

#include <algorithm>

#include "game/host/config.h"
#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "lib/base/random.h"
#include "lib/gfx/sprite_reader.h"
#include "lib/sound/sound_set.h"
#include "tests/support/gfx_files.h"
#include "tests/support/sound_files.h"
#include "tests/support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// A few pixels from the middle.
TestPicture Cropped(const Sprite& sprite) {
    // A sprite of 100 by 50 keeps columns 38 to 61 of rows 23 to 26; a smaller one than 24 by 4 is
    // kept whole.
    TestPicture picture{std::min(sprite.width, 24), std::min(sprite.height, 4), {}};
    for (int y = 0; y < picture.height; ++y) {
        const uint8_t* row = sprite.Row((sprite.height - picture.height) / 2 + y) +
                             (sprite.width - picture.width) / 2;
        picture.pixels.insert(picture.pixels.end(), row, row + picture.width);
    }
    return picture;
}

std::string SmallSprites(const SpriteSet& set) {
    std::vector<TestSprite> sprites;
    for (int index = 0; index < SprCount(set); ++index) {
        const Sprite& sprite = SprGet(set, index);
        // Keys and axes stay as they were, so sprites are still found by number. All but the first
        // share the palette of the one before and carry no colors.
        TestSprite small{.key = {ArrayKey1(*set.sprites, index), ArrayKey2(*set.sprites, index)},
                         .picture = Cropped(sprite),
                         .axis = {sprite.xAxis, sprite.yAxis},
                         .samePalette = index > 0};
        if (small.samePalette) small.picture.colors.reset();
        sprites.push_back(small);
    }
    return SpriteArchiveFile(sprites);
}

std::string SmallSounds(const SndSet& set) {
    std::vector<ArchivedSound> sounds;
    for (const auto& sample : set.samples) {
        const int slot = ArraySlotOf(set.samples, sample);
        const auto [rate, bits, channels] = sample->format;
        std::string data(sample->data.begin(), sample->data.end());
        // Cuts longer samples and fills shorter ones up with zeros. At 16 bits and two channels
        // this leaves four frames.
        data.resize(16);
        sounds.push_back({ArrayKey1(set.samples, slot), ArrayKey2(set.samples, slot),
                          WavFile(data, rate, bits, channels)});
    }
    return SoundArchiveFile(sounds);
}

// With eight banks.
std::string SmallFont() {
    constexpr std::string_view kColors = "colors = ";
    std::string font = BlockFontFile();
    // The number already there stays on the line, behind the semicolon.
    return font.insert(font.find(kColors) + kColors.size(), "32 ;");
}

struct SmallGame {
    SmallGame() {
        fs::copy(kStarterGame, ".", fs::copy_options::recursive);
        for (const fs::path& file : FindFiles(".", ".sff")) {
            // The old file is read in full before WriteFile starts on the same path.
            WriteFile(file, SmallSprites(*SprReadFile(file.string())));
        }
        for (const fs::path& file : FindFiles(".", ".snd")) {
            WriteFile(file, SmallSounds(*SndSetLoad(file.string())));
        }
        for (const fs::path& file : FindFiles(".", ".fnt")) WriteFile(file, SmallFont());
    }

    // As a member it is made before the constructor's body runs, and so before the first file is
    // copied.
    TempFolder folder;
};

}  // namespace

// The copy is made at the first call and stays until the program ends; later calls do nothing.
void SmallGameEnter() { static const SmallGame smallGame; }

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // The order of a directory walk is unspecified. Sorting fixes it, and with it the order of the
    // words that WordNear counts its distance in.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> ReadFiles(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> contents;
    for (const fs::path& file : FindFiles(folder, extension)) contents.push_back(ReadFile(file));
    return contents;
}

// usual_ is read through path_, so path_ must stay declared before it. The file has to exist
// already, and its contents are saved before they are overwritten.
ReplacedFile::ReplacedFile(fs::path path, std::string_view contents)
    : path_(std::move(path)), usual_(ReadFile(path_)) {
    WriteFile(path_, contents);
}

ReplacedFile::~ReplacedFile() { WriteFile(path_, usual_); }

void SmallGameStart(std::optional<int> doubleRes) {
    GameAllocVars();
    if (!ConfigRead(kConfigPath)) FatalExit();
    // These settings come after ConfigRead, so that the file does not override them. Without a
    // doubleRes the configured one stays.
    game->doubleRes = doubleRes.value_or(game->doubleRes);
    game->precacheSetting = false;
    game->playMidi = game->playMp3 = game->playMod = game->playCda = false;
    game->speedUp = game->noJoy = true;
    ZARVO_ASSERT(GameInitVars());
    game->font4x6 = game->font6x9 = FontLoad("font/f-4x6.fnt");
    RandomSeed(1);
}
