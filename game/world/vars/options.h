// What the user can change while the game runs: the options and the controls.
#pragma once

#include <array>
#include <string>

#include "lib/input/input_queue.h"
#include "lib/input/key_set.h"

struct OptionVars {
    int difficulty = 4;
    int lifePercent = 100;
    int roundTimeOption = 99;  // -1 no limit
    int speedOption = 0;
    int wavVolumeOption = 50;
    int midiVolumeOption = 50;
    int team1VS2Life = 0;
    int teamLoseOnKO = 0;
    int p1JoyTypeOption = 0, p2JoyTypeOption = 0;
    int optionsLoadSave = 0;  // what the options screen's row will do: 0 load, 1 save
    std::string motifPath;
};

// The dummy's own settings are in its player record.
struct TrainingMenuVars {
    bool trainMenuOpen = false;
    int trainPage = 0;  // a DummyControl
    int trainRow = 0;
    int trainValue = 0;  // of the selected row
};

// Player 1's key set of each kind; player 2's is the next. The game only ever sees the default
// keys: the configured ones are remapped to them.
enum KeySetIndex : int { kKeyboardKeys = 0, kDefaultKeys = 2, kPadKeysInUse = 4, kPadKeys = 6 };

struct InputVars {
    std::array<KeySet, 8> keySets{};
    std::array<bool, 2> useKeyboard{};
    std::array<bool, 2> joyEnabled{};
    std::array<int, 2> joyType{};
    int forceFeedback = 0;
    int psxDelay = 0;

    InputQueue keyQueue;  // from the hot-key step to the match tick
    bool inputEnabled = false;
};
