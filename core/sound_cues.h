// The six cues; each value is the id of the "SOUND" resource that plays it.
#pragma once

#include "resources/resource_ids.h"

enum SoundCue {
    PuzzleSolved = IDS_SOUND_PUZZLE_SOLVED,
    SolveRequested = IDS_SOUND_SOLVE_REQUESTED,
    KeyWordComplete = IDS_SOUND_KEY_WORD_COMPLETE,
    StartUp = IDS_SOUND_START_UP,
    OptionsAccepted = IDS_SOUND_OPTIONS_ACCEPTED,
    NotInDictionary = IDS_SOUND_NOT_IN_DICTIONARY,
};
