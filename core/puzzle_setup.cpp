// Dealing a puzzle: the solution rows, their lengths and the three clues per row.
#include "core/puzzle_setup.h"

#include <cstring>

#include "core/game_state.h"
#include "core/puzzle_table.h"

void SetUpPuzzle() {
    GameState.keyWordFound = 0;
    std::memset(GameState.solution, EmptySquare, sizeof GameState.solution);
    GameState.running = 1;
    std::memset(GameState.playerGrid, EmptySquare, sizeof GameState.playerGrid);
    std::memset(GameState.entry, EmptySquare, RowWidth);

    const Puzzle* puzzle = LookupPuzzle();

    // All eight rows, so rows a smaller puzzle does not use become empty words. The
    // table's words are 3 to 8 capitals: each fits its row with its NUL.
    for (int32_t row = 0; row < MaxRows; ++row) {
        const char* word = puzzle != nullptr && row < puzzle->size ? puzzle->rows[row].word : "";
        const size_t length = std::strlen(word);
        std::memcpy(GameState.solution[row], word, length + 1);
        GameState.wordLength[row] = static_cast<int32_t>(length);
    }

    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        ComputeDuplicateClue(row);
    }
    for (int32_t row = 1; row < RowsInPlay(); ++row) {
        ComputeCommonClue(row);
    }
    GameState.aboveClue[0] = NoNeighbourClue;
    if (RowsInPlay() > 0) {
        GameState.belowClue[RowsInPlay() - 1] = NoNeighbourClue;
    }
}

void ComputeDuplicateClue(int32_t row) {
    if (row < 0 || row >= MaxRows) {
        return;
    }
    const int32_t length = LettersInRow(row);
    const char* word = GameState.solution[row];

    // Sum over every position of how many positions hold the same byte: the sum of the
    // squares of each letter's count.
    int32_t sum = 0;
    for (int32_t j = 0; j < length; ++j) {
        for (int32_t k = 0; k < length; ++k) {
            if (word[j] == word[k]) {
                ++sum;
            }
        }
    }

    int32_t clue = NoClue;
    if (length >= 3 && length <= 8) {
        if (sum == length) {
            clue = 1;  // all letters different
        } else if (sum == length + 2) {
            clue = 3;  // one letter twice
        } else if (sum == length + 6) {
            clue = 4;  // one letter three times
        } else if (sum == length + 12 && length >= 7) {
            clue = 5;  // one letter four times
        }
    }
    GameState.duplicateClue[row] = clue;
}

void ComputeCommonClue(int32_t row) {
    if (row < 1 || row >= MaxRows) {
        return;
    }
    const int32_t lengthBelow = LettersInRow(row);
    const int32_t lengthAbove = LettersInRow(row - 1);

    // Letters shared, counted with repetition: per byte value, the smaller of the counts.
    int32_t countBelow[256] = {};
    int32_t countAbove[256] = {};
    for (int32_t i = 0; i < lengthBelow; ++i) {
        ++countBelow[static_cast<unsigned char>(GameState.solution[row][i])];
    }
    for (int32_t i = 0; i < lengthAbove; ++i) {
        ++countAbove[static_cast<unsigned char>(GameState.solution[row - 1][i])];
    }
    int32_t common = 0;
    for (int32_t value = 0; value < 256; ++value) {
        common += countBelow[value] < countAbove[value] ? countBelow[value] : countAbove[value];
    }
    GameState.aboveClue[row] = 1 + common;

    // A row's clue against the row below is the next row's clue against the row above.
    for (int32_t r = 0; r < MaxRows - 1; ++r) {
        GameState.belowClue[r] = GameState.aboveClue[r + 1];
    }
}

void ClearMarks() {
    std::memset(GameState.squareMark, 0, sizeof GameState.squareMark);
}
