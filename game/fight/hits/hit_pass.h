// The one pass per tick in which players meet: they push, reverse, hit and guard, and so do their
// projectiles.
#pragma once

void HitProcessAll();
