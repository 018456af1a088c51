// Dealing a puzzle: the solution rows, their lengths and the three clues per row.
#include "core/puzzle_setup.h"

#include <algorithm>
#include <cstring>

#include "core/game_state.h"
#include "core/puzzle_table.h"

namespace {

// Both kinds of set-up: generated is nullptr for the table's puzzle of the settings.
void SetUpFrom(const DealtPuzzle* generated) {
    GameState.keyWordFound = 0;
    std::memset(GameState.solution, EmptySquare, sizeof GameState.solution);
    GameState.running = 1;
    std::memset(GameState.playerGrid, EmptySquare, sizeof GameState.playerGrid);
    std::memset(GameState.entry, EmptySquare, RowWidth);

    if (generated != nullptr) {
        GameState.puzzle = *generated;
        GameState.rowCount = generated->size;
        std::memcpy(GameState.keyWord, generated->keyWord, sizeof GameState.keyWord);
        std::memcpy(GameState.keyPosition, generated->keyPosition, sizeof GameState.keyPosition);
    } else if (const Puzzle* puzzle = LookupPuzzle()) {
        GameState.puzzle = DealtFromTable(*puzzle);
    } else {
        // Settings without a puzzle: every row empty, as the table leaves them.
        std::memset(&GameState.puzzle, 0, sizeof GameState.puzzle);
    }

    // All eight rows, so rows a smaller puzzle does not use become empty words. The
    // words are 3 to 8 capitals: each fits its row with its NUL.
    for (int32_t row = 0; row < MaxRows; ++row) {
        const char* word = GameState.puzzle.words[row];
        const size_t length = static_cast<size_t>(std::find(word, word + RowWidth - 1, '\0') - word);
        std::memcpy(GameState.solution[row], word, length);
        GameState.solution[row][length] = '\0';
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

}  // namespace

void SetUpPuzzle() {
    SetUpFrom(nullptr);
}

void SetUpDealtPuzzle(const DealtPuzzle& puzzle) {
    SetUpFrom(&puzzle);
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
