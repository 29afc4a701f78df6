// A ring of fixed-width text lines for the debug display. New text pushes the oldest lines out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// What fits across the screen in the small font.
constexpr int kClipboardWidth = 77;

struct Clipboard {
    // A line holds width - 1 characters. Appending never allocates.
    Clipboard(int width, int lineCount);

    std::vector<std::string> lines;
    size_t longestLine;
    size_t oldest = 0;
    size_t current = 0;  // the line being written
};

void ClipClear(Clipboard& ring);
void ClipAppend(Clipboard& ring, std::string_view text);

// Replaces what the ring holds.
void ClipPrint(Clipboard& ring, std::string_view text);

// The lines to show, oldest first. The line being written counts unless it is empty.
int ClipLineCount(const Clipboard& ring);
std::string_view ClipLine(const Clipboard& ring, int index);
