#include "core/puzzle_days.h"

#include <cstdio>

#include "core/puzzle_generator.h"
#include "files/calendar.h"

namespace {

bool SameDate(const LocalDate& a, const LocalDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

// Every time zone changes its date within this long, even across a summer-time change.
constexpr int64_t LongestDay = 27 * 3600;
// Steps in which the change is looked for: no zone changes its date twice within one.
constexpr int64_t SearchStep = 15 * 60;

}  // namespace

int32_t PuzzleDayNumber(const LocalDate& date) {
    int64_t first = 0;
    int64_t day = 0;
    if (!DayNumber(FirstPuzzleDay.year, FirstPuzzleDay.month, FirstPuzzleDay.day, &first) ||
        !DayNumber(date.year, date.month, date.day, &day) || day < first) {
        return 0;
    }
    return static_cast<int32_t>(day - first + 1);
}

int64_t SecondsUntilNextPuzzle(int64_t now) {
    // The platform's own local date is asked rather than midnight worked out, so that
    // the countdown ends exactly when Puzzle of the day deals the next puzzle, whatever
    // the zone's rules do that night.
    const LocalDate today = PlatformLocalDateAt(now);
    int64_t before = now;
    int64_t after = now + SearchStep;
    while (SameDate(PlatformLocalDateAt(after), today)) {
        if (after - now >= LongestDay) {
            return 24 * 3600;  // a zone without midnights: a plain day
        }
        before = after;
        after += SearchStep;
    }
    // The first second of the new date lies in (before, after].
    while (after - before > 1) {
        const int64_t middle = before + (after - before) / 2;
        if (SameDate(PlatformLocalDateAt(middle), today)) {
            before = middle;
        } else {
            after = middle;
        }
    }
    return after - now;
}

std::string CountdownText(int64_t seconds) {
    if (seconds < 0) {
        seconds = 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds % 3600 / 60), static_cast<int>(seconds % 60));
    return text;
}
