// A game with every kind of sound switched on, playing into Speakers.
#pragma once

#include <gtest/gtest.h>

#include "game/audio/bgm.h"
#include "game/audio/cd_player.h"
#include "game/audio/plugin_host.h"
#include "game/world/game_vars.h"
#include "tests/support/speakers.h"

class AudioFixture : public testing::Test {
protected:
    void SetUp() override {
        GameAllocVars();
        game->soundEnabled = game->stereoEffects = game->windowActive = true;
        game->playMidi = game->playMp3 = game->playMod = game->playCda = true;
        game->masterWavVolume = game->midiVolume = 255;
        game->wavVolume = game->mp3Volume = game->modVolume = 200;
        game->panningWidth = 160;
        game->modVoices = 8;
        game->cdaDevice = "disc.cue";
        ASSERT_TRUE(SndInstall(kSoundDriverAuto, kSoundDriverWavetable, 8));
        PluginMusicInit();
        speakers.whileWaiting = [this] { BgmTick(slot); };
    }

    // In the game's own order, with whatever the test left playing.
    void TearDown() override {
        GameFreeVars();
        CdClose();
        PluginMusicShutdown();
    }

    Speakers speakers;
    BgmSlot slot;
};
