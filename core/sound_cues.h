// The six cues; each value is the id of the "SOUND" resource that plays it.
#pragma once

enum SoundCue {
    PuzzleSolved = 701,
    SolveRequested = 702,
    KeyWordComplete = 703,
    StartUp = 704,
    OptionsAccepted = 705,
    NotInDictionary = 706,
};
