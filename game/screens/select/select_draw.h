// Draws the select screen, at double size on the large page.
#pragma once

class SelectSession;

void SelectDraw(const SelectSession& session);
