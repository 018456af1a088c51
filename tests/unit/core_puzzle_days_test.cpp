// The puzzle of the day's number and the countdown to the next one, in time zones
// whose clocks change, and one that skips midnight.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "core/puzzle_days.h"
#include "core/puzzle_generator.h"

namespace {

// Seconds since 1970 UTC of a UTC date and time.
int64_t Utc(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
    // Each day DayNumber counts adds 86400 seconds, and the time of day is added on top. A date
    // DayNumber refuses fails the calling test and leaves days at 0, so the result is then only
    // the time of day.
    int64_t days = 0;
    EXPECT_TRUE(DayNumber(year, month, day, &days));
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

// Day 1 is 2026-12-13. Dates before it and dates that do not exist give 0. Worked numbers: 13 to
// 31 December is 19 days, so 1 January 2027 is 20, and 28 February 2027 is 19 + 31 + 28 = 78. A
// year later, 2027-12-13 is 366, so 2028-12-13, across 29 February 2028, is 366 + 366 = 732.
TEST(PuzzleDays, TheDaysNumberCountsFromTheFirstPuzzleOfTheDay) {
    const struct {
        LocalDate date;
        int32_t number;
    } days[] = {
        {{2026, 12, 13}, 1},  {{2026, 12, 14}, 2},    {{2026, 12, 31}, 19},
        {{2027, 1, 1}, 20},   {{2028, 12, 13}, 732},  // 2028 has a 29 February
        {{2026, 12, 12}, 0},  {{1970, 1, 1}, 0},      {{2027, 2, 29}, 0},  // none
        {{2027, 2, 28}, 78},  {{2028, 2, 29}, 444},
    };
    for (const auto& d : days) {
        EXPECT_EQ(PuzzleDayNumber(d.date), d.number)
            << d.date.year << "-" << d.date.month << "-" << d.date.day;
    }
}

// Hours do not wrap at 24, and a negative count shows as zero. For example, 3725 seconds is 1
// hour, 2 minutes and 5 seconds, which prints as "1:02:05".
TEST(PuzzleDays, CountdownText) {
    const struct {
        int64_t seconds;
        const char* text;
    } cases[] = {{0, "0:00:00"}, {1, "0:00:01"}, {3725, "1:02:05"}, {86400, "24:00:00"}, {90000, "25:00:00"}, {-5, "0:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

// In whatever zone the tests run in: the countdown ends on the first second of the
// next local date.
TEST(PuzzleDays, TheCountdownEndsWhenTheLocalDateChanges) {
    // These instants include the first and last second of a UTC day, and two dates, 28 March and
    // 31 October 2027, that are the last Sundays of March and October.
    for (const int64_t now : {Utc(2026, 12, 13, 0, 0, 0), Utc(2026, 12, 13, 23, 59, 59),
                              Utc(2027, 3, 28, 0, 30, 0), Utc(2027, 10, 31, 12, 0, 0),
                              Utc(2040, 6, 1, 7, 15, 30)}) {
        const int64_t left = SecondsUntilNextPuzzle(now);
        ASSERT_GE(left, 1) << now;
        // The upper bound allows the 25-hour day that a fall-back clock change makes.
        ASSERT_LE(left, 25 * 3600) << now;
        const LocalDate today = PlatformLocalDateAt(now);
        // The second just before the end must still fall on today's date and the end itself on
        // another, so together they pin left to the exact second of the date change.
        const LocalDate before = PlatformLocalDateAt(now + left - 1);
        const LocalDate after = PlatformLocalDateAt(now + left);
        EXPECT_TRUE(before.year == today.year && before.month == today.month && before.day == today.day) << now;
        EXPECT_FALSE(after.year == today.year && after.month == today.month && after.day == today.day) << now;
    }
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// The zone for one test, and the one before it back afterwards.
class InZone {
public:
    // tzset makes the C library read TZ again, so local-date calls inside the scope see the new
    // zone.
    explicit InZone(const char* zone) {
        const char* old = std::getenv("TZ");
        hadOld = old != nullptr;
        // The old value is copied into a string, because the pointer getenv returns may not stay
        // valid once setenv changes TZ.
        if (hadOld) previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~InZone() {
        // If there was no TZ before, it is removed rather than set to empty, which puts the
        // process back on its default zone.
        if (hadOld) setenv("TZ", previous.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    bool hadOld = false;
    std::string previous;
};

// Each expected count follows from local midnight. Kolkata is UTC+5:30, so 18:30 UTC is local
// midnight. New York in winter is UTC−5, so 04:00 UTC is 23:00 local, one hour before the date
// changes. London's 00:30 UTC start reaches local midnight at 23:00 UTC, after the clocks jump at
// 01:00, which gives 22.5 hours. In Havana, 12 hours after 17:00 UTC is 05:00 UTC, when the local
// date begins at 01:00.
TEST(PuzzleDays, TheCountdownAcrossTimeZonesAndClockChanges) {
    const struct {
        const char* zone;
        int64_t now;
        int64_t left;
        const char* what;
    } cases[] = {
        {"UTC", Utc(2026, 12, 13, 0, 0, 0), 86400, "a plain day from its start"},
        {"UTC", Utc(2026, 12, 13, 23, 59, 59), 1, "the last second"},
        {"UTC", Utc(2026, 12, 13, 12, 0, 0), 43200, "noon"},
        {"Asia/Kolkata", Utc(2026, 12, 13, 18, 29, 59), 1, "half-hour offset, last second"},
        {"Asia/Kolkata", Utc(2026, 12, 13, 18, 30, 0), 86400, "half-hour offset, midnight"},
        {"America/New_York", Utc(2026, 12, 14, 4, 0, 0), 3600, "an evening behind UTC"},
        {"America/New_York", Utc(2026, 3, 8, 5, 0, 0), 23 * 3600, "spring forward: a 23-hour day"},
        {"America/New_York", Utc(2026, 11, 1, 4, 0, 0), 25 * 3600, "fall back: a 25-hour day"},
        {"Europe/London", Utc(2026, 3, 29, 0, 30, 0), 22 * 3600 + 1800, "the clocks go forward at 01:00"},
        {"America/Havana", Utc(2026, 3, 7, 17, 0, 0), 12 * 3600, "midnight skipped: the date changes at 01:00"},
    };
    for (const auto& c : cases) {
        // A zone without data is reported as a failure rather than quietly skipped. The continue
        // keeps the other zones running.
        if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + c.zone)) {
            ADD_FAILURE() << "no time zone data for " << c.zone << " (package tzdata)";
            continue;
        }
        // The guard lives for one iteration only, so each case starts from the zone that was set
        // before the test, and that zone is back in place when the loop ends.
        const InZone zone(c.zone);
        EXPECT_EQ(SecondsUntilNextPuzzle(c.now), c.left) << c.zone << ": " << c.what;
    }
}
#endif

}  // namespace
