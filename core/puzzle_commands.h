// The commands that deal puzzles beyond the table (the puzzle of the day, another
// numbered puzzle) and what the statistics dialog shows; both front ends call them.
#pragma once

#include <cstdint>
#include <string>

#include "core/game_state.h"
#include "core/share_link.h"
#include "core/statistics.h"

// Start-up, after the dictionaries: the answer list. A missing or damaged list has
// been told (once); the two commands then deal the table's puzzle.
void LoadAnswersAtStartUp();
// The same in two steps, for a start-up that lets other work run between them: the
// list read and checked, then arranged for dealing.
void ReadAnswersAtStartUp();
void ArrangeAnswersAtStartUp();
bool AnswersLoaded();
// The end of the program: the list is let go.
void FreeAnswers();

// Puzzle of the day: the day's puzzle for the options by the local date. Once it
// has ended (solved, or revealed by Solve puzzle) it is shown as it ended and
// nothing more is recorded for it: one attempt a day for each choice of options.
void DealPuzzleOfTheDay();
// Another puzzle: the number after the last one played with these options; the
// number is kept in the settings file once the puzzle is on the board.
void DealAnotherPuzzle();

// The puzzle that identity names for the options (a link's, for one): the table's,
// the day's for its date or number n. False when the options have none, or for a day
// or a number when the answer list is missing.
bool MakeNamedPuzzle(const PuzzleIdentity& identity, int32_t size, int32_t shortestWord,
                     int32_t longestWord, DealtPuzzle* out);

// A shared puzzle's link, read (ReadShareLink) when the page opens with one. The puzzle
// is dealt for the link's options, which become the player's as if chosen in Options:
// the board, the statistics and the game brought back after a reload all go by the
// options in force. So a link for other options asks first: the question, or "" when
// the link's options are the player's.
std::string LinkedPuzzleQuestion(const LinkedPuzzle& linked);
// Deals the link's puzzle (a pause ends first). The same puzzle already in progress
// (brought back after a reload) stays as it is; a day's puzzle that has ended is shown
// as it ended, as Puzzle of the day shows it. False, with nothing changed, when the
// puzzle cannot be made (no answer list).
bool OpenLinkedPuzzle(const LinkedPuzzle& linked);

// Which puzzle is on the board, for the front end to show beside the game: "Table
// puzzle", "Puzzle of the day 2026-12-13", "Puzzle 17"; empty before the first.
std::string PuzzleOnBoardText();

// The statistics dialog's figures: every game recorded, for the current options and
// the local date.
StatisticsFigures CurrentStatistics();
// A choice of options in words: "5 words of 5 to 6 letters".
std::string PuzzleOptionsText(int32_t size, int32_t shortestWord, int32_t longestWord);
// The heading of the times: "Times for 5 words of 5 to 6 letters" for the options.
std::string StatisticsTimesFor();
// A time for the dialog: "1:05" (minutes and seconds) or "1:02:05"; "-" for none.
std::string StatisticsTime(int32_t seconds);
// The tallest bar of the guesses chart (at least 1, so a chart without games has a scale).
int32_t TallestGuessBar(const StatisticsFigures& figures);
// A bar's label under the chart, in guesses per word: "1", "1.5", ... "7.5", "8+".
std::string GuessBarLabel(int32_t bar);
// The chart's colours, 0xRRGGBB: the bars (the right-place green) and the axis.
constexpr uint32_t GuessBarRgb = 0x2e8b57;
constexpr uint32_t GuessAxisRgb = 0x606060;
