// Which page a screen draws into, how that page reaches the window, and which frames are skipped.
#pragma once

enum class Detail {
    Plain,  // always 320x240: the title, options and versus screens, storyboards, the stage
    Fine,   // 640x480 with doubleres 4, where the caller draws at double size: the play screens
};

// Makes the page for that detail the current one, with its clip wide open.
void DisplaySelectPage(Detail detail);

// 2 while the current page is the large one, else 1.
int DisplayScale();

// Shows the current page, unless this frame is skipped. The small page goes through the configured
// filter; the large one is shown as it was drawn.
void DisplayPresent();

// Decides whether the next frame is drawn.
void DisplayUpdateSkip();

// The next frame is drawn, and the game does not race to make up for lost time.
void DisplayResetSkip();

// Writes the first free zarvo<number>.pcx. A failure goes unreported.
void DisplayScreenshot();
