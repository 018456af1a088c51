/*
 * Checks that a date is a Gregorian day in the years 1 to 9999, and writes a date as zero-padded
 * year-month-day text.
 */
#include "files/calendar.h"

#include <cstdio>

bool DateExists(const LocalDate& date) {
    static const int32_t MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Centuries are leap years only when they divide by 400, so 1900 is not a leap year and 2000
    // is.
    const bool leap = date.year % 4 == 0 && (date.year % 100 != 0 || date.year % 400 == 0);
    return date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
           date.day >= 1 && date.day <= MonthDays[date.month - 1] + (date.month == 2 && leap);
}

std::string DateText(const LocalDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day));
    return text;
}
