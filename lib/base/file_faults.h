// A seam for tests, which the game never uses: faults in the renames that put a saved file in
// place.
#pragma once

#include <functional>

// Each rename of a save first calls the hook. Its result, when not 0, is the errno that the rename
// then fails with, as it would on a busy file; the hook may also change the folder at that moment.
// Set it only while no save runs; an empty hook lets every rename go ahead.
void FileSetRenameHook(std::function<int()> hook);
