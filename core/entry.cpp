// Typing into the entry line and moving the cursor and the selected row.
#include "core/entry.h"

#include <cstring>

#include "core/checking.h"
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "files/ascii.h"
#include "resources/resource_ids.h"

namespace {

// Squares the entry really has. A row without a word (settings that name no puzzle)
// has none, and then nothing may be written.
int32_t UsableSquares() {
    const int32_t length = GameState.entryLength;
    if (length <= 0) {
        return 0;
    }
    return length > RowWidth ? RowWidth : length;
}

// Keeps entry[cursorColumn] inside the entry whatever the record held before.
void HoldCursorInEntry() {
    const int32_t squares = UsableSquares();
    if (GameState.cursorColumn >= squares) {
        GameState.cursorColumn = squares - 1;
    }
    if (GameState.cursorColumn < 0) {
        GameState.cursorColumn = 0;
    }
}

void MoveCursor(int32_t key) {
    if (GameState.running) {
        EraseCursor();
    }
    switch (key) {
        case KEY_END:
            GameState.cursorColumn = UsableSquares() - 1;
            break;
        case KEY_HOME:
            GameState.cursorColumn = 0;
            break;
        case KEY_LEFT:
            if (GameState.cursorColumn > 0) {
                --GameState.cursorColumn;
            }
            break;
        case KEY_RIGHT:
            if (GameState.cursorColumn < UsableSquares() - 1) {
                ++GameState.cursorColumn;
            }
            break;
        default:
            break;
    }
    if (GameState.running) {
        DrawCursor();
    }
}

void Backspace() {
    GameState.entry[GameState.cursorColumn] = EmptySquare;
    // Blank the square first: the cursor is drawn at the column it moves to.
    DrawEntrySquare(GameState.cursorColumn);
    if (GameState.cursorColumn > 0) {
        --GameState.cursorColumn;
    }
    if (GameState.running) {
        DrawCursor();
    }
}

// Leave the selected row for the one `step` rows away.
void ChangeRow(int32_t step) {
    ClearRowMarkers();
    GameState.selectedRow += step;
    DrawRowClues();
    LoadEntryFromRow();
    DrawEntryLine();
    if (GameState.running) {
        DrawCursor();
    }
    DrawWordClock();
    UpdateEntryHelpArea();
    RefreshHoverHelp();
}

}  // namespace

void HandleCharacter(int32_t code) {
    if (!GameState.running) {
        return;
    }
    char square;
    if (code == KEY_SPACE) {
        square = EmptySquare;
    } else if (IsAsciiLetter(code)) {
        square = AsciiCapital(static_cast<char>(code));
    } else {
        if (code == KEY_ENTER) {
            SubmitEntry();
        }
        return;
    }

    if (UsableSquares() == 0) {
        return;
    }
    HoldCursorInEntry();
    GameState.entry[GameState.cursorColumn] = square;
    // The redrawn square covers the old cursor box, so there is nothing to erase.
    DrawEntrySquare(GameState.cursorColumn);
    ++GameState.cursorColumn;
    if (GameState.cursorColumn >= UsableSquares()) {
        GameState.cursorColumn = UsableSquares() - 1;  // stay on the last square
    }
    DrawCursor();
}

void HandleKeyDown(int32_t key) {
    switch (key) {
        case KEY_BACKSPACE:
        case KEY_END:
        case KEY_HOME:
        case KEY_LEFT:
        case KEY_RIGHT:
            if (GameState.paused || UsableSquares() == 0) {
                return;
            }
            HoldCursorInEntry();
            if (key == KEY_BACKSPACE) {
                Backspace();
            } else {
                MoveCursor(key);
            }
            return;
        case KEY_UP:
            if (GameState.paused || GameState.selectedRow <= 0) {
                return;
            }
            ChangeRow(-1);
            return;
        case KEY_DOWN:
            if (!GameState.hasStarted || GameState.paused ||
                GameState.selectedRow >= GameState.rowCount - 1 ||
                GameState.selectedRow >= MaxRows - 1) {
                return;
            }
            ChangeRow(1);
            return;
        default:
            return;
    }
}

void SelectRow(int32_t row) {
    if (GameState.paused || row < 0 || row == GameState.selectedRow) {
        return;
    }
    int32_t target = row;
    if (row > GameState.selectedRow) {
        // Down: only once a puzzle has been dealt, and not past its last row.
        if (!GameState.hasStarted) {
            return;
        }
        const int32_t last = (GameState.rowCount < MaxRows ? GameState.rowCount : MaxRows) - 1;
        target = row < last ? row : last;
        if (target <= GameState.selectedRow) {
            return;
        }
    } else if (GameState.selectedRow <= 0) {
        return;
    }
    ChangeRow(target - GameState.selectedRow);
}

void LoadEntryFromRow() {
    GameState.cursorColumn = 0;
    GameState.entryLength = GameState.wordLength[GameState.selectedRow];
    const int32_t squares = UsableSquares();
    std::memcpy(GameState.entry, GameState.playerGrid[GameState.selectedRow],
                static_cast<size_t>(squares));
}
