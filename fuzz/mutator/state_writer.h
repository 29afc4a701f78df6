// Makes up state code that compiles, from the engine's own tables of controllers and triggers. It
// knows little of the grammar, and finds its way by asking the compiler.
#pragma once

#include <string>

// One [State] group. Empty when nothing that was tried compiles.
std::string AnyController();

// The states with many controllers added, of a few types, so that these meet each other often.
std::string WithManyControllers(const std::string& states);
