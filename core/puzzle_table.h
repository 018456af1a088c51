// The built-in puzzles: one for each puzzle size and word-length range.
#pragma once

#include <cstdint>

constexpr int32_t PuzzleCount = 28;
constexpr int32_t LargestPuzzle = 6;  // rows; the table has sizes 3 to 6

struct PuzzleRow {
    const char* word;     // upper case, 3 to 8 letters
    int32_t keyPosition;  // index of the key letter in the word
};

struct Puzzle {
    int32_t size;  // rows
    int32_t shortestWord;
    int32_t longestWord;
    PuzzleRow rows[LargestPuzzle];
    const char* keyWord;
};

extern const Puzzle PuzzleTable[PuzzleCount];

// The puzzle for these settings, or nullptr. Exact match only.
const Puzzle* FindPuzzle(int32_t size, int32_t shortestWord, int32_t longestWord);

// Looks up the puzzle of the current settings and stores what the game record keeps
// of it: rowCount (for sizes 3 to 6 even when the range has no puzzle), keyWord and
// keyPosition. Returns the puzzle, whose words set-up copies, or nullptr.
const Puzzle* LookupPuzzle();
