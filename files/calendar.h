// Days of the calendar as the game keeps them: the local date, a game's day, a
// puzzle of the day's date.
#pragma once

#include <string>

#include "files/platform.h"

// Whether the date is a day of the Gregorian calendar in the years 1 to 9999.
bool DateExists(const LocalDate& date);
// The date as the statistics file and the puzzle's name write it: "2026-12-13".
std::string DateText(const LocalDate& date);
