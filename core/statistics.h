// Statistics: every puzzle that ends is recorded, and the figures the statistics
// dialog shows are computed from the records.
#pragma once

#include <cstdint>
#include <vector>

#include "files/statistics_file.h"

// The guesses chart counts a solved puzzle by its guesses per word, so that puzzles
// of every size share one scale (16 guesses for 5 words is 3.2 a word): bars in
// half steps from 1 to 7.5 guesses a word, then one for 8 or more.
constexpr int32_t GuessBars = 15;
// The bar of a puzzle solved in guesses for size words: guesses per word to the
// nearest half (a quarter rounds up), from bar 0 ("1") to GuessBars - 1 ("8+").
int32_t GuessBarOf(int32_t guesses, int32_t size);

struct StatisticsFigures {
    int32_t played;         // every game recorded, a day's puzzle once
    int32_t solved;         // solved row by row
    int32_t currentStreak;  // days in a row with the day's puzzle solved, up to today
    int32_t longestStreak;
    int32_t bestSeconds;    // for the options asked about; -1 when none solved
    int32_t medianSeconds;  // likewise
    int32_t guessBars[GuessBars];  // solved puzzles by GuessBarOf
};

// The figures of games. A puzzle of the day for one choice of options is one
// attempt, however often it was dealt: its first ending, solved or revealed, is the
// one that counts, and until it ends it counts once as left; the other records of
// it (older files hold a day dealt again after its end) count for nothing. A day
// counts for a streak when a puzzle of the day for that date was solved, with any
// options. The current streak ends today, or yesterday while today's puzzle is not
// solved yet; otherwise it is 0. Best and median times are over the puzzles solved
// with these options (the median of an even count is the lower of the two middle
// times).
StatisticsFigures ComputeStatistics(const std::vector<GameRecord>& games, const LocalDate& today,
                                    int32_t size, int32_t shortestWord, int32_t longestWord);

// The ending (solved or revealed) of the puzzle of the day for date and these
// options, as the figures count it; false when it was never dealt or only left.
bool FindDayEnding(const std::vector<GameRecord>& games, const LocalDate& date, int32_t size,
                   int32_t shortestWord, int32_t longestWord, GameRecord* ending);

// The games of this run and the ones read at start-up; written on by the hook below
// once start-up has read the file.
extern std::vector<GameRecord> StatisticsGames;
// Start-up: reads the file and turns the recording on.
void StartStatistics();
// Turns the recording off and forgets the games (the end of the program).
void StopStatistics();

// Records the puzzle on the board as ended with result, when a puzzle is in
// progress (or, for Solved and Revealed, has just ended) and statistics are on;
// answers whether it recorded.
bool RecordPuzzleEnd(GameResult result);
// At the end of the program, or when the page is hidden: a puzzle in progress is
// recorded as left. Should play go on, its next ending replaces that record.
void RecordPuzzleLeftAtExit();
// A puzzle brought back on the board after the page went (the browser's game in
// progress): its record as left, made when the page was hidden, is the one that its
// next ending replaces, so that the game still counts once. The record is the newest
// one left of that puzzle with the board's time and guesses; answers whether there is one.
bool ResumeLeftRecord();
