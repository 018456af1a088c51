// The sound cues, played from the program's own "SOUND" resources.
#pragma once

#include "core/sound_cues.h"

// Finds and loads the six cues; once, before the main window is created. They stay
// loaded for the life of the process, so a cue's memory outlives its playing.
void LoadSounds();

// How many cues have gone to the sound library so far, and the last of them: what a
// test of the real window can see of sounds it cannot hear.
int CuesPlayed(SoundCue* last);
