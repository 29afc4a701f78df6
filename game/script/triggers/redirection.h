// Redirections, which make a trigger ask about another player: "parent, life", "helper(7), time".
#pragma once

#include <string_view>

struct Player;

struct TrigRedirection {
    enum class Argument { None, Optional, Required };

    std::string_view name;
    Player* (*find)(const Player& runner, int argument);
    std::string_view missingWarning;  // may show the argument
    Argument argument = Argument::None;
    std::string_view illegalWarning;
    int lowestArgument = 0;  // stands in for one that is absent or lower
};

const TrigRedirection* TrigFindRedirection(std::string_view name);

// The player meant; null, after a warning, when there is none.
Player* TrigRedirect(const TrigRedirection& redirection, const Player& runner, int argument);
