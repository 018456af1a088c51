// The board's drawing as the core calls it, recorded in place of the picture: the
// program that tests the core links this; the one that tests the picture links the
// picture instead.
#include <string>

#include "core/game_state.h"
#include "core/shell_ops.h"
#include "tests/support/recording_shell.h"

namespace {

void RecordAtColumn(const char* name) {
    RecordShellCall(std::string(name) + "@" + std::to_string(GameState.cursorColumn));
}

void RecordAtRow(const char* name) {
    RecordShellCall(std::string(name) + "@" + std::to_string(GameState.selectedRow));
}

}  // namespace

void DrawEntrySquare(int32_t column) {
    RecordShellCall("DrawEntrySquare(" + std::to_string(column) + ")");
}
void DrawEntryLine() { RecordShellCall("DrawEntryLine"); }
void DrawEntryLetters() { RecordShellCall("DrawEntryLetters"); }
void BlankEntryLetters() { RecordShellCall("BlankEntryLetters"); }
void DrawCursor() { RecordAtColumn("DrawCursor"); }
void EraseCursor() { RecordAtColumn("EraseCursor"); }
void BlankBoard() { RecordShellCall("BlankBoard"); }
void DrawBoardLetters() { RecordShellCall("DrawBoardLetters"); }
void DrawBoard() { RecordShellCall("DrawBoard"); }
void DrawRowClues() { RecordAtRow("DrawRowClues"); }
void ClearRowMarkers() { RecordAtRow("ClearRowMarkers"); }
void DrawGameClock() { RecordShellCall("DrawGameClock"); }
void DrawWordClock() { RecordShellCall("DrawWordClock"); }
void DrawBlankClocks() { RecordShellCall("DrawBlankClocks"); }
void UpdateEntryHelpArea() { RecordShellCall("UpdateEntryHelpArea"); }
