// Statistics: every puzzle that ends is recorded, and the figures the statistics
// dialog shows are computed from the records.
#pragma once

#include <cstdint>
#include <vector>

#include "files/statistics_file.h"

// Guesses-per-solved-puzzle bars: 1 to GuessBars - 1 guesses, then GuessBars or more.
constexpr int32_t GuessBars = 16;

struct StatisticsFigures {
    int32_t played;         // every game recorded
    int32_t solved;         // solved row by row
    int32_t currentStreak;  // days in a row with the day's puzzle solved, up to today
    int32_t longestStreak;
    int32_t bestSeconds;    // for the options asked about; -1 when none solved
    int32_t medianSeconds;  // likewise
    int32_t guessBars[GuessBars + 1];  // [g]: solved in g guesses; [GuessBars]: that or more
};

// The figures of games. A day counts for a streak when a puzzle of the day for that
// date was solved, with any options. The current streak ends today, or yesterday
// while today's puzzle is not solved yet; otherwise it is 0. Best and median times
// are over the puzzles solved with these options (the median of an even count is
// the lower of the two middle times).
StatisticsFigures ComputeStatistics(const std::vector<GameRecord>& games, const LocalDate& today,
                                    int32_t size, int32_t shortestWord, int32_t longestWord);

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
