// The board, the entry line, the cursor, the clue markers and the clocks, copied
// from the bitmaps at the window's layout, plus the clock text.
#include "web/board.h"

#include <cstdint>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "resources/layout.h"
#include "web/page.h"

namespace {

using namespace Layout;

constexpr int CursorDrawRow = 0;     // "CRSRHZ" row / "CRSRVT" column that draws
constexpr int CursorEraseRow = 1;    // ... and the navy one that erases
constexpr char BlankClockText[] = "00:00";

// The shades of the system colours the frame is drawn with, as a default Windows
// desktop has them.
constexpr uint32_t FaceColour = 0xF0F0F0;
constexpr uint32_t ShadowColour = 0xA0A0A0;
constexpr uint32_t HighlightColour = 0xFFFFFF;
constexpr uint32_t LightColour = 0xE3E3E3;


// Clamps the selected row to 0 .. MaxRows - 1 so the per-row arrays it indexes stay in bounds; for
// example, -1 or MaxRows both give row 0.
int SelectedRow() {
    const int32_t row = GameState.selectedRow;
    return row >= 0 && row < MaxRows ? row : 0;
}

// The "Letters" band a board square is drawn from.
int SquareBand(int row, int letter) {
    // The key column's square takes band 1 until the key word is found, then band 2. Any other
    // square uses its mark value directly as the band, but only for the two place marks; every
    // other mark gives band 0.
    if (letter == GameState.keyPosition[row]) {
        return GameState.keyWordFound ? 2 : 1;
    }
    const int mark = GameState.squareMark[row][letter];
    return mark == MarkRightPlace || mark == MarkWrongPlace ? mark : 0;
}

// Each frame is a MarkerSize-high slice of the Pointer bitmap, stacked downward; frame 3 is read
// from source y = 3 * MarkerSize.
void DrawPointer(Surface on, int x, int y, int frame) {
    PageBlit(on, Sprite::Pointer, 0, MarkerSize * frame, MarkerSize, MarkerSize, x, y);
}

// The empty square is band 0 of the Letters bitmap, taken from column EmptySquareColumn.
void DrawEmptySquare(Surface on, int x, int y) {
    PageBlit(on, Sprite::Letters, EmptySquareColumn * SquareSize, 0, SquareSize, SquareSize, x, y);
}

// A column outside the current entry length draws nothing. The letter's tile picks the source x in
// the LetterBar bitmap.
void DrawEntrySquareAt(int square) {
    const int length = LettersInEntry();
    if (square < 0 || square >= length) {
        return;
    }
    PageBlit(Surface::Window, Sprite::LetterBar, SquareSize * TileOf(GameState.entry[square]), 0,
             SquareSize, EntryHeight, EntrySquareX(square, length), EntryOriginY);
}

void DrawEntryLettersAll() {
    for (int i = 0; i < LettersInEntry(); ++i) {
        DrawEntrySquareAt(i);
    }
}

// Paints the board's empty square over each entry square, hiding the letters while the game is
// paused.
void BlankEntryLettersAll() {
    const int length = LettersInEntry();
    for (int i = 0; i < length; ++i) {
        DrawEmptySquare(Surface::Window, EntrySquareX(i, length), CursorTopY);
    }
}

void DrawLeftCap() {
    PageBlit(Surface::Window, Sprite::LetterBarL, 0, 0, CapWidth, EntryHeight,
             EntryLeftCapX(LettersInEntry()), EntryOriginY);
}

void DrawRightCap() {
    PageBlit(Surface::Window, Sprite::LetterBarR, 0, 0, CapWidth, EntryHeight,
             EntryRightCapX(LettersInEntry()), EntryOriginY);
}

// Draws the box as four one-pixel edges: the top, the bottom, the left, and the right at x +
// SquareSize - 1. edgeRow is the source row of the horizontal bitmap and the source column of the
// vertical one. The canvas treats a nonzero value as an erase and restores the strip beneath
// instead of blitting. A cursor column outside the entry draws nothing.
void CursorBox(int edgeRow) {
    const int length = LettersInEntry();
    const int32_t column = GameState.cursorColumn;
    if (column < 0 || column >= length) {
        return;
    }
    const int x = EntrySquareX(column, length);
    PageBlit(Surface::Window, Sprite::CursorHorizontal, 0, edgeRow, SquareSize, 1, x, CursorTopY);
    PageBlit(Surface::Window, Sprite::CursorHorizontal, 0, edgeRow, SquareSize, 1, x,
             CursorBottomY);
    PageBlit(Surface::Window, Sprite::CursorVertical, edgeRow, 0, 1, SquareSize, x, CursorTopY);
    PageBlit(Surface::Window, Sprite::CursorVertical, edgeRow, 0, 1, SquareSize,
             x + SquareSize - 1, CursorTopY);
}

void BlankBoardOn(Surface on) {
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            DrawEmptySquare(on, BoardSquareX(column), BoardSquareY(row));
        }
    }
}

// The row count is clamped to 0 .. MaxRows, so a stray value cannot overrun the grid arrays.
void DrawBoardLettersAll() {
    const int rows = GameState.rowCount < 0 ? 0
                     : GameState.rowCount > MaxRows ? MaxRows
                                                    : GameState.rowCount;
    for (int row = 0; row < rows; ++row) {
        const int length = LettersInRow(row);
        for (int letter = 0; letter < length; ++letter) {
            // Rows are aligned on their key letters, which all fall in KeyColumnX. For example,
            // with keyPosition 2, letter 0 lands at KeyColumnX - 2 * SquareSize.
            const int x = KeyColumnX + SquareSize * (letter - GameState.keyPosition[row]);
            PageBlit(Surface::Window, Sprite::Letters,
                     SquareSize * TileOf(GameState.playerGrid[row][letter]),
                     SquareSize * SquareBand(row, letter), SquareSize, SquareSize, x,
                     BoardSquareY(row));
        }
    }
}

// Both markers go on the selected row with the same frame; the other rows' markers are not
// touched.
void DrawRowMarkers(int frame) {
    const int y = RowMarkerY(SelectedRow());
    DrawPointer(Surface::Window, RowMarkerLeftX, y, frame);
    DrawPointer(Surface::Window, RowMarkerRightX, y, frame);
}

void DrawClueMarkersOn(Surface on) {
    const int row = SelectedRow();
    DrawPointer(on, ClueMarkerX, AboveClueMarkerY, PointerFrameOf(GameState.aboveClue[row]));
    DrawPointer(on, ClueMarkerX, BelowClueMarkerY, PointerFrameOf(GameState.belowClue[row]));
}

// The face is redrawn first so that it wipes the old time. The text then fills the rectangle inset
// by ClockTextInsetX from the face's left edge.
void DrawClock(Sprite face, int faceX, const char* text) {
    PageBlit(Surface::Window, face, 0, 0, ClockFaceWidth, ClockFaceHeight, faceX, ClockFaceY);
    const int left = faceX + ClockTextInsetX;
    PageClockText(left, ClockTextTop, left + ClockTextWidth, ClockTextBottom, text);
}

void DrawGameClockNow() {
    DrawClock(Sprite::ClockGame, GameClockFaceX, FormatClock(GameState.gameSeconds).c_str());
}

void DrawWordClockNow() {
    DrawClock(Sprite::ClockWord, WordClockFaceX,
              FormatClock(GameState.wordSeconds[SelectedRow()]).c_str());
}

// A one-pixel line from its first point up to, not including, its second; the
// border's lines are all horizontal or vertical.
void Line(uint32_t colour, int x1, int y1, int x2, int y2) {
    // Equal y values give a horizontal run of width x2 - x1; otherwise the line is a vertical run
    // of height y2 - y1. Neither end point's order is swapped, so the second point must lie right
    // of or below the first.
    if (y1 == y2) {
        PageFill(Surface::BackBuffer, x1, y1, x2 - x1, 1, colour);
    } else {
        PageFill(Surface::BackBuffer, x1, y1, 1, y2 - y1, colour);
    }
}

// Right and bottom are exclusive, so all four one-pixel edges lie inside the rectangle.
void FrameRectangle(int left, int top, int right, int bottom, uint32_t colour) {
    PageFill(Surface::BackBuffer, left, top, right - left, 1, colour);
    PageFill(Surface::BackBuffer, left, bottom - 1, right - left, 1, colour);
    PageFill(Surface::BackBuffer, left, top, 1, bottom - top, colour);
    PageFill(Surface::BackBuffer, right - 1, top, 1, bottom - top, colour);
}

// Continues inward from the two face-coloured rings: shadow lines on the top and left, highlight
// and light lines on the bottom and right, then two dark lines in the given colours just inside
// them.
void DrawSunkenBorder() {
    Line(ShadowColour, 2, 2, 659, 2);
    Line(ShadowColour, 2, 3, 658, 3);
    Line(ShadowColour, 2, 2, 2, 459);
    Line(ShadowColour, 3, 3, 3, 458);
    Line(HighlightColour, 2, 458, 659, 458);
    Line(HighlightColour, 659, 2, 659, 459);
    Line(LightColour, 3, 457, 659, 457);
    Line(LightColour, 658, 3, 658, 458);
    Line(0x000046, 4, 4, 658, 4);
    Line(0x000046, 4, 4, 4, 457);
    Line(0x00001E, 5, 456, 657, 456);
    Line(0x00001E, 657, 5, 657, 457);
}

}  // namespace

// Draws the unchanging parts once into the back buffer, so repaints and partial redraws can erase
// by copying from it. Order matters: the navy fill goes first so any area the texture tiles leave
// uncovered stays navy, and the border is drawn last so it lies on top of the tiles.
void BuildBackBuffer() {
    const Surface back = Surface::BackBuffer;
    PageFill(back, 0, 0, BackBufferWidth, BackBufferHeight, NavyRgb);
    // Six by six tiles, less those that lie wholly below the buffer.
    for (int a = 0; a < TextureTiles; ++a) {
        for (int b = 0; b < TextureTiles && TextureTileSize * b < BackBufferHeight; ++b) {
            PageBlit(back, Sprite::BackG, 0, 0, TextureTileSize, TextureTileSize,
                     TextureTileSize * a, TextureTileSize * b);
        }
    }

    PageBlit(back, Sprite::TopBar, 0, 0, 524, 7, FrameBarX, FrameTopY);
    PageBlit(back, Sprite::BotBar, 0, 0, 524, 7, FrameBarX, FrameBottomY);
    PageBlit(back, Sprite::LftBar, 0, 0, 7, 272, FrameBarX, BoardOriginY);
    PageBlit(back, Sprite::RgtBar, 0, 0, 7, 272, FrameRightX, BoardOriginY);

    // Every row gets blank squares and blank pointers, so copying the back buffer clears a row
    // whatever it showed before.
    BlankBoardOn(back);
    for (int row = 0; row < BoardRows; ++row) {
        DrawPointer(back, RowMarkerLeftX, RowMarkerY(row), PointerBlankFrame);
        DrawPointer(back, RowMarkerRightX, RowMarkerY(row), PointerBlankFrame);
    }
    // The clue markers stay blank in the back buffer, so that copying it back
    // erases them.
    DrawPointer(back, ClueMarkerX, AboveClueMarkerY, PointerBlankFrame);
    DrawPointer(back, ClueMarkerX, BelowClueMarkerY, PointerBlankFrame);

    PageBlit(back, Sprite::ClockGame, 0, 0, ClockFaceWidth, ClockFaceHeight, GameClockFaceX,
             ClockFaceY);
    PageBlit(back, Sprite::ClockWord, 0, 0, ClockFaceWidth, ClockFaceHeight, WordClockFaceX,
             ClockFaceY);
    PageBlit(back, Sprite::Spacer, 0, 0, SpacerSize, SpacerSize, SpacerLeftX, SpacerY);
    PageBlit(back, Sprite::Spacer, 0, 0, SpacerSize, SpacerSize, SpacerRightX, SpacerY);

    // The outermost two pixel rings, at 0 and 1, are the face colour; the sunken border starts at
    // 2.
    FrameRectangle(0, 0, PictureWidth, PictureHeight, FaceColour);
    FrameRectangle(1, 1, PictureWidth - 1, PictureHeight - 1, FaceColour);
    DrawSunkenBorder();
}

// The order is significant. The full copy erases everything first. The entry letters are drawn and
// then blanked when paused, so the caps stay visible. The cursor appears only while running. The
// board shows blank squares while paused. The row markers' frame comes from the selected row's
// duplicate clue.
void PaintPicture() {
    PageCopyBackBuffer(0, 0, BackBufferWidth, BackBufferHeight);
    DrawLeftCap();
    DrawEntryLettersAll();
    if (GameState.paused) {
        BlankEntryLettersAll();
    }
    DrawRightCap();
    if (GameState.running) {
        CursorBox(CursorDrawRow);
    }
    if (GameState.paused) {
        BlankBoardOn(Surface::Window);
    } else {
        DrawBoardLettersAll();
    }
    DrawClueMarkersOn(Surface::Window);
    DrawRowMarkers(PointerFrameOf(GameState.duplicateClue[SelectedRow()]));
    DrawGameClockNow();
    DrawWordClockNow();
}

// --- The operations the game core calls ------------------------------------------

void DrawEntrySquare(int32_t column) { DrawEntrySquareAt(column); }

// Copying just the strip from the back buffer removes the old letters and the cursor box. The
// cursor is not redrawn here, so the caller must redraw it if it is wanted.
void DrawEntryLine() {
    PageCopyBackBuffer(EntryStripX, EntryOriginY, EntryStripWidth, EntryHeight);
    DrawLeftCap();
    DrawEntryLettersAll();
    DrawRightCap();
}

void DrawEntryLetters() { DrawEntryLettersAll(); }
void BlankEntryLetters() { BlankEntryLettersAll(); }
void DrawCursor() { CursorBox(CursorDrawRow); }
void EraseCursor() { CursorBox(CursorEraseRow); }
void BlankBoard() { BlankBoardOn(Surface::Window); }
void DrawBoardLetters() { DrawBoardLettersAll(); }

// Blanking every square first clears squares that a longer row, or a row beyond the current count,
// left behind.
void DrawBoard() {
    BlankBoardOn(Surface::Window);
    DrawBoardLettersAll();
}

void DrawRowClues() {
    DrawRowMarkers(PointerFrameOf(GameState.duplicateClue[SelectedRow()]));
    DrawClueMarkersOn(Surface::Window);
}

// Only the selected row's markers are blanked, since DrawRowMarkers always targets that row.
void ClearRowMarkers() { DrawRowMarkers(PointerBlankFrame); }
void DrawGameClock() { DrawGameClockNow(); }
void DrawWordClock() { DrawWordClockNow(); }

// Both faces show BlankClockText whatever the game state holds.
void DrawBlankClocks() {
    DrawClock(Sprite::ClockGame, GameClockFaceX, BlankClockText);
    DrawClock(Sprite::ClockWord, WordClockFaceX, BlankClockText);
}
