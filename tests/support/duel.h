// Two fighters of two tiny characters, 100 pixels apart in the middle of a wide stage.
#pragma once

#include <gmock/gmock.h>

#include "game/actors/explods.h"
#include "game/actors/helpers.h"
#include "game/actors/lifecycle.h"
#include "game/world/slots.h"
#include "lib/base/txt.h"
#include "tests/support/gfx_files.h"

// Every action shows a 4x10 block that stands on its axis.
inline std::unique_ptr<CharData> MakeCharacter(const std::string& name) {
    auto character = std::make_unique<CharData>();
    character->name = name;
    // The four widths all differ, so a test can tell front from back and ground from air by the
    // number alone.
    character->consts = {.life = 1000,
                         .attack = 100,
                         .defence = 100,
                         .sparkNo = 5,
                         .guardSparkNo = 120,
                         .groundBack = 10,
                         .groundFront = 20,
                         .airBack = 3,
                         .airFront = 6};
    character->sprites = std::make_shared<SpriteSet>();
    const int palette = SprSetAddPal(*character->sprites, Palette(TestColors()), {0, 0});
    // Forty bytes fill the 4 by 10 block, all with colour index 1.
    const auto pixels = std::make_shared<std::vector<uint8_t>>(40, 1);
    SprSetAddSprite(*character->sprites, {4, 10, 0, 10, 8, palette, pixels}, {0, 0});
    character->anims =
        AnimReadSet(TxtOpenText("[Begin Action 0]\n0,0, 0,0, -1\n"
                                "[Begin Action 5]\n0,0, 0,0, 2\n0,0, 0,0, 1\n"
                                "[Begin Action 120]\n0,0, 0,0, 4\n"));
    return character;
}

struct Duel {
    static constexpr int kHelperSlots = 3;

    // Builds the fight by hand, with no files and no match loading. The limits are stored between
    // GameAllocVars, which makes the game, and GameInitVars. Both characters already exist here,
    // since members are initialised before the body runs.
    Duel() {
        GameAllocVars();
        game->helperMax = kHelperSlots;
        game->afterImageMax = game->playerProjectileMax = 2;
        game->layeredSpriteMax = 32;
        game->doubleRes = kDoubleResSprites;
        GameInitVars();
        game->explods = ExplodPoolNew(4);
        game->stagePlayerBounds = {-1000, 1000, 0, 0};
        game->stageScreenBound = {15, 15};
        game->roundState = RoundState::Fight;
        // The common effects borrow Red's animations and sprites, so an effect shows the same
        // block.
        game->fightFxAnims = red->anims;
        game->fightFxSprites = red->sprites;

        // The slots above the teams get players without a character, ready for helpers to use.
        for (int slot = kTeamSlots + 1; slot <= game->slotCount; ++slot) Seat(slot, nullptr);
        p1 = &Enter(1, *red, 110);
        p2 = &Enter(2, *blue, 210);
    }
    // The body runs before the members are destroyed, so the characters outlive the players that
    // refer to them.
    ~Duel() { GameFreeVars(); }

    static Player& Seat(int slot, CharData* character) {
        Player& player = *(game->players[slot] = PlayerNew(character));
        player.playerNo = slot;
        player.palGroupMask = PalGroupOfSlot(slot);
        return player;
    }

    static Player& Enter(int slot, CharData& character, float x) {
        Player& player = Seat(slot, &character);
        // Odd slots are side 1 and even ones side 2: slot 3 gives 2 - 1 = 1, slot 4 gives 2 - 0 =
        // 2.
        player.side = 2 - slot % 2;
        PlayerReset(player);
        PlayerEnableSet(slot, true);
        player.moveCameraX = player.moveCameraY = true;
        // Facing and position are set after PlayerReset so that the reset cannot undo them. Side 1
        // faces right and side 2 left, towards each other.
        player.facing = player.side == 1 ? 1 : -1;
        player.posX = x;
        return player;
    }

    static Player& Spawn(Player& parent, HelperSetup setup = {}, const HelperPlacement& at = {}) {
        // The helper takes its parent's constants; any that the caller put in the setup are
        // overwritten.
        setup.consts = parent.consts;
        Player& helper = *HelperSpawn(parent, setup);
        HelperPlace(helper, at);
        return helper;
    }

    static TargetEntry& AddTarget(Player& attacker, Player& victim) {
        // Only the victim is filled in, and the entry is returned for a test to set the rest.
        return ArraySlotAt(attacker.targets, ArrayAdd(attacker.targets, {&victim}));
    }

    static std::string Messages() {
        std::string text;
        // Unlike the Messages of the arena, this adds no line break between lines.
        for (int i = 0; i < ClipLineCount(game->messageClipboard); ++i) {
            text += ClipLine(game->messageClipboard, i);
        }
        return text;
    }

    std::unique_ptr<CharData> red = MakeCharacter("Red");
    std::unique_ptr<CharData> blue = MakeCharacter("Blue");
    Player* p1 = nullptr;
    Player* p2 = nullptr;
};

// Each test gets a new Duel, built before SetUp runs, and reaches p1, p2 and the helpers by their
// plain names.
class DuelTest : public testing::Test, protected Duel {};
