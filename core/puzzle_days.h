// The calendar of the puzzle of the day: each day's number, and the time left until
// the next day's puzzle, which comes at local midnight.
#pragma once

#include <cstdint>
#include <string>

#include "files/platform.h"

// The first puzzle of the day, number 1; the days after it count on from there.
constexpr LocalDate FirstPuzzleDay{2026, 12, 13};

// The day's number: 1 for FirstPuzzleDay, 2 for the day after; 0 for a date before
// it or one that does not exist.
int32_t PuzzleDayNumber(const LocalDate& date);

// Seconds from now (seconds since 1970 UTC) until the local date changes, which is
// when the next day's puzzle comes: at least 1, and a whole day at most (23 or 25
// hours on a day the clocks change). Midnights that a time zone skips and dates it
// skips are followed as the platform's local date follows them.
int64_t SecondsUntilNextPuzzle(int64_t now);

// The countdown as the solved panel shows it: "3:04:05" (hours, minutes, seconds).
std::string CountdownText(int64_t seconds);
