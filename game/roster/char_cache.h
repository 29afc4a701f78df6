// Keeps loaded characters for the matches to come.
#pragma once

// Saves what each has learned, and frees it.
void CharCacheFreeAll();
