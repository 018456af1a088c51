// Checking a guess against the dictionary and the solution, the key word, giving up.
#include "core/checking.h"

#include <cstring>
#include <string>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "core/statistics.h"
#include "core/texts.h"
#include "files/dictionary.h"

namespace {

// Spaces between the program's name and a complaint in the title bar.
constexpr int32_t ComplaintIndent = 38;

// The length test comes first, so IsInDictionary is only asked about lengths the dictionary has
// lists for. It reads GameState.entry, which SubmitEntry has already ended at length.
bool GuessIsKnown(int32_t length) {
    // The dictionary only has lists for these lengths.
    return length >= ShortestDictionaryWord && length <= LongestDictionaryWord &&
           IsInDictionary(GameState.entry);
}

// A refused guess leaves the row's grid, marks and counts untouched. Only the sound, the title and
// the cursor change.
void RefuseGuess(int32_t length) {
    if (Settings.soundOn) {
        PlayCue(NotInDictionary);
    }
    std::string guess(GameState.entry, static_cast<size_t>(length));
    // Empty squares show as spaces in the title, so a partly filled guess reads with gaps.
    for (char& square : guess) {
        if (square == EmptySquare) {
            square = ' ';
        }
    }
    const std::string complaint =
        std::string(Texts::NotInDictionaryBefore) + guess + Texts::NotInDictionaryAfter;
    SetTitle(WindowTitle, complaint.c_str(), ComplaintIndent);
    EraseCursor();
    // The cursor goes back to the row's first square for a fresh try.
    GameState.cursorColumn = 0;
    DrawCursor();
}

}  // namespace

void SubmitEntry() {
    const int32_t row = GameState.selectedRow;
    if (row < 0 || row >= MaxRows) {
        return;
    }
    const int32_t length = LettersInRow(row);
    // A row without a word has nothing to check.
    if (length == 0) {
        return;
    }
    // The row's letters end here, so the dictionary lookup sees only this row's word.
    GameState.entry[length] = '\0';

    if (Settings.dictionaryCheck) {
        if (!GuessIsKnown(length)) {
            RefuseGuess(length);
            return;
        }
        SetTitle(WindowTitle, "", 0);  // clears an earlier complaint
    }

    // The word of a solved row entered again changes nothing, so it is no guess: the
    // count and the share's squares stay as the player earned them.
    const bool sameSolvedWord =
        RowSolved(row) && std::memcmp(GameState.playerGrid[row], GameState.entry,
                                      static_cast<size_t>(length)) == 0;
    std::memcpy(GameState.playerGrid[row], GameState.entry, static_cast<size_t>(length));
    if (!sameSolvedWord) {
        ++GameState.guessCount;
        ++GameState.rowGuesses[row];
    }
    ScoreRow(row);
    // solvedNow is true only when this guess takes the puzzle from in progress to over. A later
    // resubmission after the end does not show the result again.
    const bool wasInProgress = GameState.inProgress != 0;
    TestPuzzleComplete();
    const bool solvedNow = wasInProgress && GameState.inProgress == 0;

    // The cursor is only erased and drawn while the clock runs.
    if (GameState.running) {
        EraseCursor();
    }
    GameState.cursorColumn = 0;
    if (GameState.running) {
        DrawCursor();
    }
    DrawBoard();
    DrawRowClues();
    // The result comes after the solved puzzle's own steps, the board drawn green.
    if (solvedNow) {
        SetCommandEnabled(CmdCopyResult, true);
        ShowPuzzleSolved();
    }
}

// Two passes. Exact matches first, then each unmatched letter of the word claims at most one guess
// square. Example: word "BOOK", guess "OOOO". The first pass marks squares 1 and 2 right. Neither
// B nor K finds a free O, so squares 0 and 3 stay unmarked.
void ScoreRow(int32_t row) {
    if (row < 0 || row >= MaxRows) {
        return;
    }
    const int32_t length = LettersInRow(row);
    const char* guess = GameState.playerGrid[row];
    const char* word = GameState.solution[row];
    int8_t* marks = GameState.squareMark[row];
    bool guessUsed[RowWidth] = {};
    bool wordUsed[RowWidth] = {};

    // The whole row width is cleared, so squares past the word's length carry no earlier marks.
    std::memset(marks, MarkNone, RowWidth);
    for (int32_t i = 0; i < length; ++i) {
        if (guess[i] != EmptySquare && guess[i] == word[i]) {
            marks[i] = MarkRightPlace;
            guessUsed[i] = true;
            wordUsed[i] = true;
        }
    }
    // Each unmatched letter of the word goes to the leftmost free guess square holding it.
    for (int32_t j = 0; j < length; ++j) {
        if (wordUsed[j]) {
            continue;
        }
        for (int32_t i = 0; i < length; ++i) {
            // Example: word "BOOK", guess "OOZE". Square 1 is right. The word's O at 2 then claims
            // guess square 0 as wrong place.
            if (!guessUsed[i] && guess[i] != EmptySquare && guess[i] == word[j]) {
                marks[i] = MarkWrongPlace;
                guessUsed[i] = true;
                break;
            }
        }
    }
}

// A row with no letters counts as solved, since the loop never runs.
bool RowSolved(int32_t row) {
    for (int32_t column = 0; column < LettersInRow(row); ++column) {
        if (GameState.squareMark[row][column] != MarkRightPlace) {
            return false;
        }
    }
    return true;
}

bool PuzzleSolvedByPlayer() {
    if (!GameState.hasStarted || GameState.running || GameState.inProgress || RowsInPlay() == 0) {
        return false;
    }
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        if (!RowSolved(row)) {
            return false;
        }
    }
    return true;
}

// Compared with Settings.puzzleSize, not RowsInPlay. The key word is tested only when the puzzle
// is not finished by this guess.
void TestPuzzleComplete() {
    int32_t solvedRows = 0;
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        if (RowSolved(row)) {
            ++solvedRows;
        }
    }
    if (solvedRows == Settings.puzzleSize) {
        FinishPuzzle();
    } else {
        TestKeyWord();
    }
}

void TestKeyWord() {
    // The zeroed tail ends the column after the rows in play. strncmp stops at that nul, so the
    // key word must be exactly that long to match.
    char column[MaxRows + 1] = {};
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        int32_t position = GameState.keyPosition[row];
        // A key position outside the row falls back to the first square.
        if (position < 0 || position >= RowWidth) {
            position = 0;
        }
        column[row] = GameState.playerGrid[row][position];
    }
    if (std::strncmp(column, GameState.keyWord, sizeof column) == 0) {
        // The cue plays only when the key word becomes complete. Any mismatch clears the flag, so
        // completing it again plays it again.
        if (GameState.keyWordFound) {
            return;
        }
        GameState.keyWordFound = 1;
        if (Settings.soundOn) {
            PlayCue(KeyWordComplete);
        }
    } else {
        GameState.keyWordFound = 0;
    }
}

// Does nothing unless a puzzle runs and is not paused. The reveal stops the clock before the
// ending is recorded.
void SolvePuzzle() {
    if (!GameState.running || GameState.paused) {
        return;
    }
    if (Settings.soundOn) {
        PlayCue(SolveRequested);
    }
    RevealSolution();
    RecordPuzzleEnd(GameResult::Revealed);
    EndPuzzle();
}

void RevealSolution() {
    StopClockTimer();
    GameState.running = 0;

    // Letters the player had in place keep their colour; the wrong-place marks go.
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        for (int32_t column = 0; column < RowWidth; ++column) {
            if (GameState.squareMark[row][column] == MarkWrongPlace) {
                GameState.squareMark[row][column] = MarkNone;
            }
        }
    }
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        for (int32_t column = 0; column < RowWidth; ++column) {
            GameState.playerGrid[row][column] = GameState.solution[row][column];
            // The solution's ending nul is copied too, then the copy stops.
            if (GameState.solution[row][column] == '\0') {
                break;
            }
        }
    }
    const int32_t row = GameState.selectedRow;
    // The entry length is clamped to 0 through RowWidth before it sizes the copy into the entry.
    int32_t squares = GameState.entryLength;
    if (squares < 0) {
        squares = 0;
    } else if (squares > RowWidth) {
        squares = RowWidth;
    }
    if (row >= 0 && row < MaxRows) {
        std::memcpy(GameState.entry, GameState.playerGrid[row], static_cast<size_t>(squares));
    }
    DrawBoardLetters();
    DrawEntryLetters();
}
