// What the browser's start panel shows on the welcome board: today's puzzle to play,
// or, once the day has ended for the options, its result and the time left until
// the next one.
#pragma once

#include <cstdint>
#include <string>

#include "files/statistics_file.h"

struct StartPanelFacts {
    bool show;             // nothing on the board yet (no puzzle dealt, none resumed)
    bool dayDone;          // today's puzzle for the options has ended
    GameResult result;     // how it ended, when done
    std::string puzzle;    // "Puzzle of the day 2026-12-13"
    std::string outcome;   // "Solved in 2:15 with 9 guesses", when done
    int64_t secondsToNext; // until the next day's puzzle
    std::string countdown; // the same as "3:04:05"
};

// The facts at the moment now (seconds since 1970, as PlatformSecondsNow gives them),
// for the options chosen and the games recorded.
StartPanelFacts CurrentStartPanel(int64_t now);
