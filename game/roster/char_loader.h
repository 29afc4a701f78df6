// Turns a character's files into the record that its players share. Of the running game it
// reads only settings that are fixed at start-up, so the precacher can call it on its own thread.
#pragma once

#include <memory>
#include <string_view>

#include "game/world/char_data.h"

// Failure sets the error text, from the faulty key up to the definition file.
std::unique_ptr<CharData> CharLoad(std::string_view folder, std::string_view defName);
