// Decides how a round ends, and what it earns the winner.
#pragma once

// Looks for a KO or a time over. It does so in every tick, so a verdict can still change.
void RoundJudge();

// Adds the round to the score. Its winner recovers life if the match goes on.
void RoundCount();

// In thousandths of the full life: more for a quick win over a healthy opponent.
int TurnsRecoverLife(int sideIndex);
