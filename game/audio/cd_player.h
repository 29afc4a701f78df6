// Plays the audio tracks of a CD. Nothing happens until a drive is open. Main thread only.
#pragma once

#include <string_view>

// A drive or a .cue image; the machine's first drive when the name is empty. Once one is open it
// stays, whatever is named later.
void CdOpen(std::string_view device);
void CdClose();

// Tracks are numbered from 1.
int CdTrackCount();
bool CdIsAudioTrack(int track);

// Plays at full volume. Refuses a data track, and any track while another is playing.
bool CdPlayTrack(int track, bool loop);
void CdStop();

// A track that was paused plays on to its end, and no longer loops.
void CdPause();
void CdResume();
