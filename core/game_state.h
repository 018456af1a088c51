// The one record of the current puzzle and run, and the player's options.
// Fixed-size fields only: nothing here is allocated after start-up.
#pragma once

#include <cstdint>

#include "files/settings_file.h"

constexpr int32_t MaxRows = 8;       // rows a puzzle may have
constexpr int32_t RowWidth = 10;     // characters per grid row
constexpr char EmptySquare = '@';    // tile 0; a letter's tile is its code minus 0x40

// Clue values: 1..9 stand for 0..8, NoNeighbourClue for a dash, NoClue for a blank ball.
constexpr int32_t NoClue = 0;
constexpr int32_t NoNeighbourClue = 10;

// Square marks.
constexpr int8_t MarkNone = 0;
constexpr int8_t MarkRightPlace = 2;
constexpr int8_t MarkWrongPlace = 3;

// Which puzzle is on the board: the table's for the options, the puzzle of the day
// (with its date) or number n of the endless sequence for the options.
enum class PuzzleKind : int32_t { Table, Day, Number };

struct PuzzleIdentity {
    PuzzleKind kind;
    int32_t year;    // the day's date, for a puzzle of the day
    int32_t month;
    int32_t day;
    int32_t number;  // for a numbered puzzle
};

// A puzzle as the game holds it, whoever made it: a copy of a table entry or a
// generated one. Words upper case with their NUL; rows past the size are empty.
// No padding, so records compare byte for byte.
struct DealtPuzzle {
    int32_t size;
    int32_t shortestWord;
    int32_t longestWord;
    int32_t keyPosition[MaxRows];
    PuzzleIdentity identity;
    char words[MaxRows][RowWidth];
    char keyWord[MaxRows + 4];  // the word, its NUL and spare bytes, kept zero
};
static_assert(sizeof(DealtPuzzle) == 4 * (3 + MaxRows + 5) + MaxRows * RowWidth + MaxRows + 4,
              "DealtPuzzle has padding");

struct GameStateRecord {
    // The puzzle as dealt, which the fields below are set up from.
    DealtPuzzle puzzle;

    // The puzzle.
    int32_t rowCount;
    char solution[MaxRows + 1][RowWidth];
    int32_t wordLength[MaxRows];
    int32_t keyPosition[MaxRows];
    char keyWord[MaxRows + 1];
    int32_t aboveClue[MaxRows];
    int32_t belowClue[MaxRows];
    int32_t duplicateClue[MaxRows];

    // The player's board.
    char playerGrid[MaxRows + 1][RowWidth];
    int8_t squareMark[MaxRows + 1][RowWidth];
    int32_t keyWordFound;

    // The entry line and the selection.
    char entry[RowWidth + 1];
    int32_t entryLength;
    int32_t cursorColumn;
    int32_t selectedRow;

    // The flow of a game.
    int32_t running;
    int32_t paused;
    int32_t inProgress;
    int32_t canPause;
    int32_t hasStarted;

    // The clocks.
    int32_t gameSeconds;
    int32_t wordSeconds[MaxRows];

    // Guesses copied into a row since the puzzle was dealt, in all and row by row.
    int32_t guessCount;
    int32_t rowGuesses[MaxRows];
};

extern GameStateRecord GameState;
extern SettingsRecord Settings;  // read and saved by the file layer

// Rows that the per-row loops visit: the size setting, held inside the arrays
// whatever a hand-edited settings file says.
inline int32_t RowsInPlay() {
    const int32_t size = Settings.puzzleSize;
    return size < 0 ? 0 : (size > MaxRows ? MaxRows : size);
}

// Letters of a row's word, held inside a grid row.
inline int32_t LettersInRow(int32_t row) {
    const int32_t length = GameState.wordLength[row];
    return length < 0 ? 0 : (length > RowWidth ? RowWidth : length);
}

// Letters in the entry line, held inside a grid row.
inline int32_t LettersInEntry() {
    const int32_t length = GameState.entryLength;
    return length < 0 ? 0 : (length > RowWidth ? RowWidth : length);
}

// A square's tile: '@' is the blank ball (0), 'A' to 'Z' the letters (1 to 26).
// Anything else cannot be typed or dealt; it shows as a blank ball, not a stray picture.
constexpr int32_t TileOf(char square) {
    const int32_t tile = static_cast<unsigned char>(square) - EmptySquare;
    return tile >= 0 && tile <= 'Z' - EmptySquare ? tile : 0;
}
