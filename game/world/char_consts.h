// A character's constants, and the one table that names them for its files and for const().
#pragma once

#include <span>
#include <string_view>
#include <variant>

constexpr int kIntVarCount = 60;
constexpr int kFloatVarCount = 40;
constexpr int kSysVarCount = 5;

struct CharConsts {
    int life = 0;
    int power = 3000;
    int attack = 0;
    int defence = 0;
    float fallDefenceMul = 0;
    int lieDownTime = 0;
    int airJuggle = 0;
    int sparkNo = 0;
    int guardSparkNo = 0;
    int koEcho = 1;
    int intPersistIndex = kIntVarCount;
    int floatPersistIndex = kFloatVarCount;

    float xScale = 1, yScale = 1;
    int groundBack = 0, groundFront = 0;
    int airBack = 0, airFront = 0;
    int height = 60;
    int zWidth = 3;
    int attackZWidthFront = 4, attackZWidthBack = 4;
    int attackDist = 160;
    int projAttackDist = 90;
    int projDoScale = 0;
    int headPosX = -5, headPosY = -90;
    int midPosX = -5, midPosY = -60;
    int shadowOffset = 0;
    int drawOffsetX = 0, drawOffsetY = 0;

    float walkFwdX = 0, walkBackX = 0, walkUpX = 0, walkDownX = 0;
    float runFwdX = 0, runBackX = 0, runUpX = 0, runDownX = 0;
    float runFwdY = 0, runBackY = 0, runUpY = 0, runDownY = 0;
    float jumpY = 0, jumpNeuX = 0;
    float jumpFwdX = 0, jumpBackX = 0, jumpUpX = 0, jumpDownX = 0;
    float runJumpY = 0;
    float runJumpFwdX = 0, runJumpBackX = 0, runJumpUpX = 0, runJumpDownX = 0;
    float airJumpY = 0, airJumpNeuX = 0;
    float airJumpFwdX = 0, airJumpBackX = 0, airJumpUpX = 0, airJumpDownX = 0;

    int airJumpNum = 0;
    int airJumpHeight = 0;
    float yAccel = 0;
    float standFriction = 0, crouchFriction = 0;
};

struct Cnst {
    // Required and Optional take the value's leading number, 0 if it has none. First and Second
    // scan a list and keep the default when that value is missing.
    enum class Source { Required, Optional, First, Second };

    std::string_view name;  // its first word is the group of the constants file
    std::variant<int CharConsts::*, float CharConsts::*> field;
    std::string_view key;
    Source source;
    float CharConsts::*defaultFrom = nullptr;  // always an earlier row
};

std::span<const Cnst> CnstTable();

// In any case; null when there is no such constant.
const Cnst* CnstFind(std::string_view name);
