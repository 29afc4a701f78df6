/*
 * Keeps the latest text in a ring of lines, wrapping at the line length and overwriting the oldest
 * line when the ring is full.
 */
#include "lib/base/clipboard.h"

#include "lib/base/fatal.h"

namespace {

void StartNextLine(Clipboard& ring) {
    ring.current = (ring.current + 1) % ring.lines.size();
    if (ring.current == ring.oldest) ring.oldest = (ring.oldest + 1) % ring.lines.size();
    ring.lines[ring.current].clear();
}

}  // namespace

Clipboard::Clipboard(int width, int lineCount) : lines(lineCount), longestLine(width - 1) {
    ZARVO_ASSERT(width > 1 && lineCount > 0);
    for (std::string& line : lines) line.reserve(longestLine);
}

void ClipClear(Clipboard& ring) {
    ring.oldest = ring.current = 0;
    // The other lines keep their old text; each is emptied when writing reaches it.
    ring.lines.front().clear();
}

void ClipAppend(Clipboard& ring, std::string_view text) {
    for (const char c : text) {
        // A full line wraps only when another character comes, so a newline right after it starts
        // one line, not two.
        if (c == '\n' || ring.lines[ring.current].size() == ring.longestLine) StartNextLine(ring);
        if (c != '\n') ring.lines[ring.current] += c;
    }
}

void ClipPrint(Clipboard& ring, std::string_view text) {
    ClipClear(ring);
    ClipAppend(ring, text);
}

int ClipLineCount(const Clipboard& ring) {
    // Adding the size keeps the unsigned difference from wrapping: with 4 lines, current 1 and
    // oldest 2, it gives 3.
    const size_t complete = (ring.current + ring.lines.size() - ring.oldest) % ring.lines.size();
    return static_cast<int>(complete) + (ring.lines[ring.current].empty() ? 0 : 1);
}

std::string_view ClipLine(const Clipboard& ring, int index) {
    return ring.lines[(ring.oldest + index) % ring.lines.size()];
}
