// What the mutators make their text of: numbers that tend to break things, the words in the
// engine's source, and the keys that the engine has been seen to ask for.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "lib/base/txt.h"

// The mutators have a generator of their own, since every match seeds the game's.
void DiceSeed(unsigned seed);
int Roll(size_t sides);  // from 0
inline bool OneIn(int count) { return Roll(count) == 0; }

const auto& Pick(const auto& choices) { return std::data(choices)[Roll(std::size(choices))]; }

// Mostly small, or the number of a state or action; now and then at or past the ends of its type.
std::string AnyInt();
std::string AnyNumber();

// One that stands close to `word` in the source, as a key's values and a trigger's items do.
const std::string& WordNear(std::string_view word);

// While on, the keys that are looked up are noted, which takes time.
void KeysListen(bool listen);

// Those looked up so far in groups like the selected one: same first word, same type.
const std::vector<std::string>& KeysOfGroup(const TxtDef& def);

// The latest key looked up, and those before it.
const std::string& KeyRecent(int age);
