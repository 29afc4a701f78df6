// The dark panel of rows that every page of the options screen is drawn as.
#pragma once

#include <string_view>

#include "lib/base/numeric.h"

struct OptionPanel {
    std::string_view title;
    Vec2i pos;  // of the first row's text
    Vec2i size;
    int columns = 1;  // or one for each player
    int rowHeight = 13;
    int gutter = 0;  // keeps the first column's values this far left of the second column's texts
};

struct PanelRow {
    std::string_view text, value, hint;
    bool selected = false;
    bool dimmed = false;
};

// With the title and the players' headings.
void PanelDraw(const OptionPanel& panel);

// `tick` drives the glow behind a selected row.
void PanelDrawRow(const OptionPanel& panel, int column, int row, const PanelRow& content, int tick);
