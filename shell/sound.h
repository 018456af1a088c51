// The sound cues, played from the program's own "SOUND" resources.
#pragma once

// Finds and loads the six cues; once, before the main window is created. They stay
// loaded for the life of the process, so a cue's memory outlives its playing.
void LoadSounds();
