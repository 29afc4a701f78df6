// The table of state controller types. Each family's rows stand at the end of its file, below the
// functions they name, which read a controller's keys and return its effect.
#pragma once

#include <span>
#include <string_view>

#include "game/script/controller.h"
#include "game/script/controllers/param_reader.h"

struct SCtrlType {
    std::string_view keyword;  // in lower case
    SCtrlEffect (*read)(ParamReader& in);
    std::string_view errorName = {};  // added to the error text when reading fails
};
using SCtrlFamily = std::span<const SCtrlType>;

SCtrlFamily FlowControllers();
SCtrlFamily MotionControllers();
SCtrlFamily VariableControllers();
SCtrlFamily CombatControllers();
SCtrlFamily TargetControllers();
SCtrlFamily LookControllers();
SCtrlFamily SceneControllers();
SCtrlFamily PauseControllers();
SCtrlFamily SoundControllers();
SCtrlFamily ExplodControllers();
SCtrlFamily HelperControllers();
SCtrlFamily ProjectileControllers();
SCtrlFamily ClipboardControllers();

constexpr SCtrlFamily (*kSCtrlFamilies[])() = {
    FlowControllers,      MotionControllers, VariableControllers, CombatControllers,
    TargetControllers,    LookControllers,   SceneControllers,    PauseControllers,
    SoundControllers,     ExplodControllers, HelperControllers,   ProjectileControllers,
    ClipboardControllers,
};

// The reader of a controller without parameters.
template <auto Effect>
SCtrlEffect NoKeys(ParamReader&) {
    return Effect;
}
