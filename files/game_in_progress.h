// data\twplaying.txt: the puzzle on the board and how far the player has got, so
// that a page the browser reloads or discards comes back to the same game.
//
//   Tarnwick game in progress 1
//   puzzle day:2026-12-13 3 4 5
//   state playing
//   key DEW
//   row DUNE 0 DUNE 1 40
//   row FARE 0 FORE 2 31
//   row TOWEL 2 @@@@@ 0 0
//   selected 1
//   clock 71
//
// The lines in this order, single spaces between fields, CR LF ends (a bare LF is
// read too). "puzzle": which puzzle ("table", "day:" and its date, "number:" and n,
// as the statistics file writes them) and its options (size, shortest and longest
// word). "state": "playing", "paused" or "ended" (solved or given up: nothing to bring
// back). "key": the key word. A "row" per word, top first: the word, its key position
// (from 0), the player's letters in that row ("@" for an empty square), the guesses
// it took, its word clock's seconds. "selected": the selected row. "clock": the game
// clock's seconds. Words and letters are capitals. The squares' marks follow from the
// letters and the words, and are worked out again rather than kept.
//
// The file is replaced whole after each change. One that cannot be read or is damaged
// is told once and not brought back; unlike the files that keep the player's records,
// the next save replaces it, for what it held can no longer be played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/platform.h"
#include "files/statistics_file.h"

constexpr int32_t GameInProgressVersion = 1;
// A full file is under 400 bytes; a larger one than this is damaged and not read.
constexpr int64_t GameInProgressFileLimit = 16 * 1024;

enum class SavedState : int32_t { Playing, Paused, Ended };

struct SavedRow {
    std::string word;     // 3 to 8 capitals
    int32_t keyPosition;  // 0 .. length - 1
    std::string letters;  // as long as word: capitals, or '@' for an empty square
    int32_t guesses;
    int32_t seconds;
};

struct SavedGame {
    PlayedPuzzle puzzle;
    LocalDate puzzleDate;  // a puzzle of the day's date; zero otherwise
    int32_t number;        // a numbered puzzle's n; 0 otherwise
    int32_t size;
    int32_t shortestWord;
    int32_t longestWord;
    SavedState state;
    std::string keyWord;
    std::vector<SavedRow> rows;  // size of them
    int32_t selectedRow;
    int32_t gameSeconds;
};

// The whole file.
std::string FormatGameInProgress(const SavedGame& game);
// False, game untouched, for anything but a whole file as FormatGameInProgress writes
// it of a puzzle that holds together: sizes and lengths 3 to 8, every word within its
// lengths and of capitals, key positions inside their words and their letters the key
// word, each row's letters as long as its word, a selected row of the puzzle, counts
// from 0 to 2^31 - 1 and their sum too.
bool ParseGameInProgress(const char* bytes, size_t size, SavedGame* game);

enum class SavedGameRead : int32_t { None, Read, Damaged };
// Reads the file at start-up. None when there is none; Damaged, after one message,
// when it cannot be read or does not hold a game.
SavedGameRead ReadGameInProgressAtStartUp(SavedGame* game);
// Replaces the file whole with game. A failure is told once a run; false after it.
bool WriteGameInProgress(const SavedGame& game);
