// The built-in puzzles: one for each puzzle size and word-length range.
#pragma once

#include <cstdint>

struct PuzzleRow {
    const char* word;     // upper case, 3 to 8 letters
    int32_t keyPosition;  // index of the key letter in the word
};

struct Puzzle {
    int32_t size;  // rows, 3 to 6
    int32_t shortestWord;
    int32_t longestWord;
    PuzzleRow rows[6];
    const char* keyWord;
};

extern const Puzzle PuzzleTable[28];
constexpr int32_t PuzzleCount = 28;

// The puzzle for these settings, or nullptr. Exact match only.
const Puzzle* FindPuzzle(int32_t size, int32_t shortestWord, int32_t longestWord);

// Looks up the puzzle of the current settings and stores it: rowCount (for sizes 3 to 6
// even when the range has no puzzle), keyWord, keyPosition, and the words into scratch.
// Returns whether a puzzle was found.
bool LookupPuzzle(char scratch[10][10]);
