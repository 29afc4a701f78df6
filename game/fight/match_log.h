// The file of results that -log asks for. It is complete after every record.
#pragma once

void MatchLogBegin();
void MatchLogRound();
