// What the title menu lets the players hear as they choose.
#include "game/screens/title/title_menu.h"
#include "game/world/game_vars.h"
#include "lib/sound/channels.h"
#include "tests/screens/screens.h"
#include "tests/support/sound_files.h"

// Last, for it declares names as plain as `font`.
#include "tests/support/speakers.h"

namespace {

// Speakers make a folder of their own the current one; made first, they leave the fixture's.
struct WithSpeakers {
    Speakers speakers;
};

class TitleSounds : public WithSpeakers, public Screens {
protected:
    void SetUp() override {
        // Far longer than a test, so that every sound started is still playing when counted.
        WriteFile("data/system.snd",
                  SoundArchiveFile({{1, 0, WavFile(std::string(22050 * 10, '\x80'))}}));
        ASSERT_TRUE(SndInstall(kSoundDriverAuto, kSoundDriverNone, 8));
        ASSERT_TRUE(Load({{"Files", std::string(kFiles) + "snd = system.snd"},
                          {"Title Info", "fadein.time = 5\ncursor.done.snd = 1, 0"}}));
        game->soundEnabled = true;
    }

    static int SoundsPlaying() {
        int playing = 0;
        for (int voice = 0; voice < DIGI_VOICES; ++voice) playing += voice_check(voice) ? 1 : 0;
        return playing;
    }
};

// Esc sounds as a choice does while the menu fades in, however long that still lasts, and is
// silent once it has faded in.
TEST_F(TitleSounds, EscSoundsOnceWhileTheMenuFadesIn) {
    const struct {
        std::string presses;  // the fade-in is over from the sixth tick on
        int sounds;
    } kCases[] = {
        {"!" + Wait(9), 1},
        {".!.!" + Wait(6), 1},
        {"....!" + Wait(5), 1},
        {"....." + std::string("!") + Wait(4), 0},
        {"....." + std::string("a") + Wait(4), 1},
    };
    for (const auto& [presses, sounds] : kCases) {
        SndChannelStopAll();
        TitleMenu menu(MenuChoice::Arcade);
        Feed(menu, presses);
        EXPECT_EQ(SoundsPlaying(), sounds) << presses;
    }
}

}  // namespace
