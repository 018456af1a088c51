// The core's drawing operations (core/shell_ops.h), each the picture's operation of
// the same name. Linked by the front ends; the unit tests link the core's recording
// double in their place.
#include "core/shell_ops.h"
#include "picture/picture.h"

void DrawEntrySquare(int32_t column) { Picture::DrawEntrySquare(column); }
void DrawEntryLine() { Picture::DrawEntryLine(); }
void DrawEntryLetters() { Picture::DrawEntryLetters(); }
void BlankEntryLetters() { Picture::BlankEntryLetters(); }
void DrawCursor() { Picture::DrawCursor(); }
void EraseCursor() { Picture::EraseCursor(); }
void BlankBoard() { Picture::BlankBoard(); }
void DrawBoardLetters() { Picture::DrawBoardLetters(); }
void DrawBoard() { Picture::DrawBoard(); }
void DrawRowClues() { Picture::DrawRowClues(); }
void ClearRowMarkers() { Picture::ClearRowMarkers(); }
void DrawGameClock() { Picture::DrawGameClock(); }
void DrawWordClock() { Picture::DrawWordClock(); }
void DrawBlankClocks() { Picture::DrawBlankClocks(); }
void UpdateEntryHelpArea() { Picture::UpdateEntryHelpArea(); }
