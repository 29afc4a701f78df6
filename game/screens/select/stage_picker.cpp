/*
 * Lets a press move through the stages and confirm one, and turns the number into a file. A random
 * choice stays 0 until File is called, and each such call draws anew.
 */
#include "game/screens/select/stage_picker.h"

#include "game/screens/motif.h"
#include "game/screens/screen.h"
#include "game/world/game_vars.h"
#include "lib/base/random.h"

namespace {

int StageCount() { return static_cast<int>(game->stageList.size()); }

}  // namespace

void StagePicker::Tick(MenuPress press) {
    if (chosen) return;
    const int before = number;
    // The extra place is 0: with 3 stages, right from 3 gives 0 and left from 0 gives 3. An empty
    // list leaves just 0.
    number = MenuWrap(number, MenuStepRight(press), StageCount() + 1);
    if (number != before) ScreenPlaySound(motif.select.stageMoveSound);

    chosen = MenuPressedConfirm(press);
    if (chosen) ScreenPlaySound(motif.select.stageDoneSound);
}

std::string StagePicker::File() const {
    return number == 0 ? RandomStageFile() : game->stageList[number - 1].file;
}

std::string RandomStageFile() {
    return StageCount() == 0 ? game->startStage : game->stageList[RandomBelow(StageCount())].file;
}
