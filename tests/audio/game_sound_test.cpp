/*
 * Checks how game sounds get their pan, owner and volume. The rules are tested as plain numbers
 * with only the game variables allocated; the rest plays a tone through the fixture and measures
 * the left and right levels at the speakers.
 */
#include "game/audio/game_sound.h"

#include "game/world/player.h"
#include "tests/audio/audio_fixture.h"
#include "tests/support/sound_files.h"

namespace {

// At width 160 the pan is still 0 at x 201, 1 at 203 and 54 at 320, and x 0 mirrors that. Extreme
// positions must stop at 127 on either side instead of overflowing.
TEST(GameSoundRules, PanGrowsFromTheEdgeOfTheCentreZone) {
    GameAllocVars();
    const struct {
        int width, x, pan;
    } kCases[] = {
        {160, 120, 0}, {160, 201, 0}, {160, 203, 1},       {160, 320, 54},      {160, 0, -54},
        {20, 0, 0},    {40, 0, -127}, {160, INT_MAX, 127}, {21, INT_MIN, -127},
    };
    for (const auto& [width, x, pan] : kCases) {
        game->panningWidth = width;
        EXPECT_EQ(SndPanFromScreenX(x), pan) << width << ' ' << x;
    }
}

TEST(GameSoundRules, EachSlotOfEachPlayerIsAnOwner) {
    GameAllocVars();
    game->slotCount = 8;
    Player player;
    player.playerNo = 2;
    EXPECT_EQ(SndPlayerOwnerId(player, 3), 1026);
    EXPECT_EQ(SndPlayerOwnerId(player, -1), kNoOwner);
}

TEST(GameSoundRules, AMissingKeyIsNoSound) {
    TxtDef def = TxtOpenText("hit = 5,2");
    GroupItem sound;
    SndReadGroupNumber(def, "hit", sound);
    EXPECT_EQ(sound, (GroupItem{5, 2}));
    // Only the group becomes -1; the item keeps the 2 of the previous read, so the group alone
    // tells that there is no sound.
    SndReadGroupNumber(def, "guard", sound);
    EXPECT_EQ(sound, (GroupItem{-1, 2}));
}

using GameSound = AudioFixture;

TEST_F(GameSound, OptionsScaleTheMasterVolumes) {
    game->wavVolumeOption = 25;
    game->midiVolumeOption = 100;
    const auto apply = [](int digi, int midi) {
        SndApplyGameVolumes(digi, midi);
        get_volume(&digi, &midi);
        return std::pair(digi, midi);
    };
    // An option of 25 turns 200 into 100, and one of 100 takes 200 to the ceiling of 255. The
    // second call still finds the 100 that the first one set.
    EXPECT_EQ(apply(200, kVolumeUnchanged), std::pair(100, 127));
    EXPECT_EQ(apply(kVolumeUnchanged, 200), std::pair(100, 255));
    EXPECT_EQ(apply(-10, -10), std::pair(0, 0));
}

TEST_F(GameSound, APlayerIsHeardOnItsSideAtItsVolume) {
    WriteFile("tone.wav", ToneWav(440, 0.5));
    const auto set = SndSetLoad("tone.wav");
    const auto hear = [&] {
        const Heard heard = speakers.AwaitTone(440).value();
        EXPECT_TRUE(speakers.AwaitSilence());
        return std::pair(Heard::LevelOf(heard.left), Heard::LevelOf(heard.right));
    };
    SndPlaySystem(set.get(), {0, 0});
    const double centre = hear().first;

    SndPlayPlayer(1001, 0, set.get(), {0, 0}, 0);
    const auto [left, right] = hear();
    // Position 0 pans by -54, as in the table above, which leaves the right side 73 of 255 parts,
    // about 0.29.
    EXPECT_NEAR(right / (left + right), (127 - 54) / 255.0, 0.02);

    game->stereoEffects = false;
    SndPlayPlayer(1001, 0, set.get(), {0, 0}, -200);
    EXPECT_NEAR(hear().first / centre, 0.5, 0.03);

    game->sndSuppress = true;
    // A new owner number is used, so a channel left from owner 1001 can't be mistaken for this
    // one.
    SndPlayPlayer(1002, 0, set.get(), {0, 0}, 0);
    EXPECT_EQ(SndChannelOfOwner(1002), kNoChannel);
}

}  // namespace
