// Mutations that know the shape of the engine's files. Blind changes of bytes, which the fuzzer
// makes as well, seldom get a file past its reader.
#pragma once

#include <string>

#include "fuzz/target.h"

std::string Mutated(InputKind kind, std::string input);

// The first text with some groups of the second.
std::string Crossed(const std::string& text, const std::string& other);
