// A puzzle solved row by row, for a front end that marks the moment (the browser's
// solved panel): its time, its guesses, the streak, and a text to share that gives
// no answer away.
#pragma once

#include <cstdint>
#include <string>

struct SolvedSummary {
    std::string puzzle;  // which puzzle: "Puzzle of the day 2026-12-13"
    std::string title;   // the same with a day's number: "Puzzle of the day #1 (2026-12-13)"
    bool day;            // a puzzle of the day: the next one comes at midnight
    std::string keyWord; // the key column's word, in capitals
    std::string time;    // the game clock as the statistics show it: "2:15"
    int32_t guesses;
    int32_t streak;      // the current streak of days with the day's puzzle solved
    std::string share;
    std::string link;    // the link that opens the same puzzle in the browser game
    std::string result;  // one line for a status bar: "Puzzle 17: solved in 2:15 with 5 guesses"
};

// The summary of the puzzle on the board, once it is solved (with the statistics
// already holding its record, so that the streak counts it).
SolvedSummary SummariseSolvedPuzzle();

// The text to share: the heading, the result, then a line a row, top first, of as
// many squares as the row took guesses, the last one green (a row that took more
// than ShareSquaresShown guesses ends with their number; no lines for a day's
// puzzle shown again as it ended, whose guesses by row are not kept), and last the
// link that opens the same puzzle. A puzzle of the day is named with its number and
// date.
//   Tarnwick: Puzzle 17, 3 words of 4 to 5 letters
//   Solved in 2:15 with 5 guesses
//   <green>
//   <white><white><green>
//   <green>
//   http://tarnwick.example/?number=17&words=3&letters=4-5
std::string ShareText();

// The time left until the next puzzle of the day, as the solved panel counts it down.
std::string NextPuzzleCountdown();
constexpr int32_t ShareSquaresShown = 10;
