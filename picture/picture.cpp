// The board, the entry line, the cursor, the clue markers and the clocks, copied
// from the bitmaps at the layout's positions, plus the clock text. The fixed
// picture lives in the back buffer; copying it back erases whatever changes in play.
#include "picture/picture.h"

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "picture/canvas.h"
#include "resources/layout.h"

namespace {

using namespace Layout;

constexpr int CursorDrawRow = 0;   // "CRSRHZ" row / "CRSRVT" column that draws
constexpr int CursorEraseRow = 1;  // ... and the navy one that erases
// The text both clocks show when they are blank, in place of a time.
constexpr char BlankClockText[] = "00:00";

// One operation's drawing on the window.
class WindowStretch {
public:
    // Begins the window stretch on construction and ends it on destruction, so each operation's
    // drawing is one stretch even when it returns early, as EraseCursor does; copying is deleted
    // so each begin has exactly one end.
    WindowStretch() { CanvasBeginWindow(); }
    ~WindowStretch() { CanvasEndWindow(); }
    WindowStretch(const WindowStretch&) = delete;
    WindowStretch& operator=(const WindowStretch&) = delete;
};

// A whole bitmap at (x, y).
void Place(Surface on, Bitmap bitmap, int width, int height, int x, int y) {
    // Copies from the bitmap's top-left corner, so width and height must be the bitmap's whole
    // size to place the whole image.
    CanvasBlit(on, bitmap, 0, 0, width, height, x, y);
}

void DrawPointer(Surface on, int x, int y, int frame) {
    // Frames are stacked MarkerSize pixels apart down the pointer bitmap: frame 2 is read from y =
    // 2 * MarkerSize.
    CanvasBlit(on, Bitmap::Pointer, 0, MarkerSize * frame, MarkerSize, MarkerSize, x, y);
}

void DrawEmptySquare(Surface on, int x, int y) {
    // The empty square is column EmptySquareColumn of the Letters bitmap's top band.
    CanvasBlit(on, Bitmap::Letters, SquareSize * EmptySquareColumn, 0, SquareSize, SquareSize,
               x, y);
}

void EntrySquare(int square) {
    // A square outside the entry's current length draws nothing; x comes from the square and the
    // length, the source column from TileOf the entry's letter.
    const int length = LettersInEntry();
    if (square < 0 || square >= length) {
        return;
    }
    CanvasBlit(Surface::Window, Bitmap::LetterBar, SquareSize * TileOf(GameState.entry[square]),
               0, SquareSize, EntryHeight, EntrySquareX(square, length), EntryOriginY);
}

void EntryLetters() {
    for (int i = 0; i < LettersInEntry(); ++i) {
        EntrySquare(i);
    }
}

void BlankedEntryLetters() {
    const int length = LettersInEntry();
    for (int i = 0; i < length; ++i) {
        // Blank squares go at CursorTopY with SquareSize height, where the letters go at
        // EntryOriginY with EntryHeight.
        DrawEmptySquare(Surface::Window, EntrySquareX(i, length), CursorTopY);
    }
}

void LeftCap() {
    // Both caps are placed from the entry's current length, so an entry that changes length needs
    // the strip copied back first, as DrawEntryLine does.
    Place(Surface::Window, Bitmap::LetterBarL, CapWidth, EntryHeight,
          EntryLeftCapX(LettersInEntry()), EntryOriginY);
}

void RightCap() {
    Place(Surface::Window, Bitmap::LetterBarR, CapWidth, EntryHeight,
          EntryRightCapX(LettersInEntry()), EntryOriginY);
}

// The four edges of the cursor box round the cursor's square, from the row (or
// column) of the edge bitmaps that draws or erases.
void CursorBox(int edgeRow) {
    const int length = LettersInEntry();
    const int32_t column = GameState.cursorColumn;
    // A cursor column outside the entry draws or erases nothing.
    if (column < 0 || column >= length) {
        return;
    }
    const int x = EntrySquareX(column, length);
    const Surface on = Surface::Window;
    // Top and bottom edges are one-pixel rows from row edgeRow of the horizontal bitmap; the sides
    // are one-pixel columns from column edgeRow of the vertical one, the right at x + SquareSize -
    // 1 so the box stays inside the square.
    CanvasBlit(on, Bitmap::CursorHorizontal, 0, edgeRow, SquareSize, 1, x, CursorTopY);
    CanvasBlit(on, Bitmap::CursorHorizontal, 0, edgeRow, SquareSize, 1, x, CursorBottomY);
    CanvasBlit(on, Bitmap::CursorVertical, edgeRow, 0, 1, SquareSize, x, CursorTopY);
    CanvasBlit(on, Bitmap::CursorVertical, edgeRow, 0, 1, SquareSize, x + SquareSize - 1,
               CursorTopY);
}

void EmptyBoard(Surface on) {
    // Covers every board square, not only the rows in play, so it also erases letters left in rows
    // no longer in play.
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            DrawEmptySquare(on, BoardSquareX(column), BoardSquareY(row));
        }
    }
}

void BoardLetters() {
    // Only rows in play, each to its own length; x shifts by the row's key position so the key
    // letters line up, and the source band, the y, comes from SquareBand.
    const int rows = RowsOnBoard();
    for (int row = 0; row < rows; ++row) {
        const int length = LettersInRow(row);
        for (int letter = 0; letter < length; ++letter) {
            CanvasBlit(Surface::Window, Bitmap::Letters,
                       SquareSize * TileOf(GameState.playerGrid[row][letter]),
                       SquareSize * SquareBand(row, letter), SquareSize, SquareSize,
                       WordLetterX(letter, GameState.keyPosition[row]), BoardSquareY(row));
        }
    }
}

void RowMarkers(int frame) {
    // Both row markers sit at the selected row and use the same frame.
    const int y = RowMarkerY(SelectedRow());
    DrawPointer(Surface::Window, RowMarkerLeftX, y, frame);
    DrawPointer(Surface::Window, RowMarkerRightX, y, frame);
}

void ClueMarkers() {
    const int row = SelectedRow();
    DrawPointer(Surface::Window, ClueMarkerX, AboveClueMarkerY,
                PointerFrameOf(GameState.aboveClue[row]));
    DrawPointer(Surface::Window, ClueMarkerX, BelowClueMarkerY,
                PointerFrameOf(GameState.belowClue[row]));
}

// A clock face at faceX, and its text in the face's lower part.
void Clock(Bitmap face, int faceX, const char* text) {
    Place(Surface::Window, face, ClockFaceWidth, ClockFaceHeight, faceX, ClockFaceY);
    // The text rectangle is inset from the face and ClockTextWidth wide.
    const int left = faceX + ClockTextInsetX;
    CanvasClockText(left, ClockTextTop, left + ClockTextWidth, ClockTextBottom, text);
}

void GameClock() {
    Clock(Bitmap::ClockGame, GameClockFaceX, FormatClock(GameState.gameSeconds).c_str());
}

void WordClock() {
    Clock(Bitmap::ClockWord, WordClockFaceX,
          FormatClock(GameState.wordSeconds[SelectedRow()]).c_str());
}

// System shades are asked of the front end at each call; the two navy shades are fixed.
uint32_t BorderRgb(BorderShade shade) {
    switch (shade) {
    case BorderShade::Shadow:
        return SystemRgb(SystemShade::Shadow);
    case BorderShade::Highlight:
        return SystemRgb(SystemShade::Highlight);
    case BorderShade::Light:
        return SystemRgb(SystemShade::Light);
    case BorderShade::DarkNavy:
        return DarkNavyRgb;
    case BorderShade::DarkestNavy:
        return DarkestNavyRgb;
    }
    // Reached for a shade none of the cases names.
    return 0;
}

// A border line from its first point up to, not including, its second; the
// border's lines are all horizontal or vertical.
void BorderLineOn(Surface on, const BorderLine& line, uint32_t rgb) {
    // Equal y means a horizontal line: (10,5) to (20,5) fills ten pixels, x 10 to 19; otherwise a
    // vertical line from y1 to y2 - 1.
    if (line.y1 == line.y2) {
        CanvasFill(on, line.x1, line.y1, line.x2 - line.x1, 1, rgb);
    } else {
        CanvasFill(on, line.x1, line.y1, 1, line.y2 - line.y1, rgb);
    }
}

// A one-pixel frame just inside the rectangle.
void FrameOn(Surface on, int left, int top, int right, int bottom, uint32_t rgb) {
    // Top, bottom, left and right edges, the bottom and right one pixel in: 0,0,100,50 fills rows
    // 0 and 49 and columns 0 and 99.
    CanvasFill(on, left, top, right - left, 1, rgb);
    CanvasFill(on, left, bottom - 1, right - left, 1, rgb);
    CanvasFill(on, left, top, 1, bottom - top, rgb);
    CanvasFill(on, right - 1, top, 1, bottom - top, rgb);
}

}  // namespace

int RowsOnBoard() {
    const int32_t rows = GameState.rowCount;
    // Clamps rowCount to 0..MaxRows so the board loops stay within the arrays: -1 gives 0, MaxRows
    // + 3 gives MaxRows.
    return rows < 0 ? 0 : (rows > MaxRows ? MaxRows : rows);
}

int SelectedRow() {
    const int32_t row = GameState.selectedRow;
    // An out-of-range row falls back to row 0, not to the nearest row.
    return row >= 0 && row < MaxRows ? row : 0;
}

int SquareBand(int row, int letter) {
    // The key column ignores squareMark: it shows the right-place band once the key word is found
    // and the key band before; any mark other than the two named is plain.
    if (letter == GameState.keyPosition[row]) {
        return GameState.keyWordFound ? BandRightPlace : BandKeyColumn;
    }
    switch (GameState.squareMark[row][letter]) {
    case MarkRightPlace:
        return BandRightPlace;
    case MarkWrongPlace:
        return BandWrongPlace;
    default:
        return BandPlain;
    }
}

void BuildBackBuffer() {
    // Texture first, because the board parts are drawn over it.
    BuildBackBufferTexture();
    BuildBackBufferBoard();
}

void BuildBackBufferTexture() {
    const Surface back = Surface::BackBuffer;
    // The navy fill covers whatever the tiles do not reach.
    CanvasFill(back, 0, 0, BackBufferWidth, BackBufferHeight, NavyRgb);
    // The texture's tiles, less those that lie wholly outside the buffer.
    for (int a = 0; a < TextureTiles && TextureTileSize * a < BackBufferWidth; ++a) {
        for (int b = 0; b < TextureTiles && TextureTileSize * b < BackBufferHeight; ++b) {
            Place(back, Bitmap::BackG, TextureTileSize, TextureTileSize, TextureTileSize * a,
                  TextureTileSize * b);
        }
    }

    Place(back, Bitmap::TopBar, FrameBarLength, FrameBarThickness, FrameBarX, FrameTopY);
    Place(back, Bitmap::BotBar, FrameBarLength, FrameBarThickness, FrameBarX, FrameBottomY);
    Place(back, Bitmap::LftBar, FrameBarThickness, FrameSideLength, FrameBarX, BoardOriginY);
    Place(back, Bitmap::RgtBar, FrameBarThickness, FrameSideLength, FrameRightX, BoardOriginY);
}

void BuildBackBufferBoard() {
    const Surface back = Surface::BackBuffer;
    // The back buffer holds the empty board and blank markers for every row, so copying a region
    // back erases letters and markers there.
    EmptyBoard(back);
    for (int row = 0; row < BoardRows; ++row) {
        DrawPointer(back, RowMarkerLeftX, RowMarkerY(row), PointerBlankFrame);
        DrawPointer(back, RowMarkerRightX, RowMarkerY(row), PointerBlankFrame);
    }
    // The clue markers stay blank in the back buffer, so that copying it back
    // erases them.
    DrawPointer(back, ClueMarkerX, AboveClueMarkerY, PointerBlankFrame);
    DrawPointer(back, ClueMarkerX, BelowClueMarkerY, PointerBlankFrame);

    Place(back, Bitmap::ClockGame, ClockFaceWidth, ClockFaceHeight, GameClockFaceX, ClockFaceY);
    Place(back, Bitmap::ClockWord, ClockFaceWidth, ClockFaceHeight, WordClockFaceX, ClockFaceY);
    Place(back, Bitmap::Spacer, SpacerSize, SpacerSize, SpacerLeftX, SpacerY);
    Place(back, Bitmap::Spacer, SpacerSize, SpacerSize, SpacerRightX, SpacerY);

    const uint32_t face = SystemRgb(SystemShade::Face);
    // Two nested one-pixel frames in the face shade make a two-pixel edge round the picture; the
    // sunken border lines are drawn over them.
    FrameOn(back, 0, 0, PictureWidth, PictureHeight, face);
    FrameOn(back, 1, 1, PictureWidth - 1, PictureHeight - 1, face);
    for (const BorderLine& line : SunkenBorder) {
        BorderLineOn(back, line, BorderRgb(line.shade));
    }
}

void PaintPicture() {
    WindowStretch stretch;
    // The whole back buffer goes first, erasing all that play drew; the live parts follow in
    // order, so when paused the blank squares cover the letters and the board shows empty squares
    // instead of letters.
    CanvasCopyBackBuffer(0, 0, BackBufferWidth, BackBufferHeight);
    LeftCap();
    EntryLetters();
    if (GameState.paused) {
        BlankedEntryLetters();
    }
    RightCap();
    if (GameState.running) {
        // The cursor box shows only while a game runs.
        CursorBox(CursorDrawRow);
    }
    if (GameState.paused) {
        EmptyBoard(Surface::Window);
    } else {
        BoardLetters();
    }
    ClueMarkers();
    RowMarkers(PointerFrameOf(GameState.duplicateClue[SelectedRow()]));
    GameClock();
    WordClock();
}

// The core's drawing operations, each one stretch of drawing on the window.

void DrawEntrySquare(int32_t column) {
    WindowStretch stretch;
    EntrySquare(column);
}

void DrawEntryLine() {
    WindowStretch stretch;
    // Copying the strip back first erases the caps and letters of the previous length before they
    // are drawn at the new one.
    CanvasCopyBackBuffer(EntryStripX, EntryOriginY, EntryStripWidth, EntryHeight);
    LeftCap();
    EntryLetters();
    RightCap();
}

void DrawEntryLetters() {
    WindowStretch stretch;
    EntryLetters();
}

void BlankEntryLetters() {
    WindowStretch stretch;
    BlankedEntryLetters();
}

void DrawCursor() {
    WindowStretch stretch;
    CursorBox(CursorDrawRow);
}

void EraseCursor() {
    WindowStretch stretch;
    // Paused, the entry line shows blank squares, whose edges are not the entry
    // squares' navy: the blank square goes back, as a repaint draws it.
    if (GameState.paused) {
        const int length = LettersInEntry();
        const int32_t column = GameState.cursorColumn;
        if (column >= 0 && column < length) {
            DrawEmptySquare(Surface::Window, EntrySquareX(column, length), CursorTopY);
        }
        return;
    }
    // Otherwise the erase row's edges are drawn over the box's four edges.
    CursorBox(CursorEraseRow);
}

void BlankBoard() {
    WindowStretch stretch;
    EmptyBoard(Surface::Window);
}

void DrawBoardLetters() {
    WindowStretch stretch;
    BoardLetters();
}

void DrawBoard() {
    WindowStretch stretch;
    // Empty first, so squares beyond the rows in play show empty.
    EmptyBoard(Surface::Window);
    BoardLetters();
}

void DrawRowClues() {
    WindowStretch stretch;
    RowMarkers(PointerFrameOf(GameState.duplicateClue[SelectedRow()]));
    ClueMarkers();
}

void ClearRowMarkers() {
    WindowStretch stretch;
    // Draws the blank frame at the row SelectedRow names now, so it clears the old row only if
    // called before selectedRow changes.
    RowMarkers(PointerBlankFrame);
}

void DrawGameClock() {
    WindowStretch stretch;
    GameClock();
}

void DrawWordClock() {
    WindowStretch stretch;
    WordClock();
}

void DrawBlankClocks() {
    WindowStretch stretch;
    // Both faces with BlankClockText rather than the state's times.
    Clock(Bitmap::ClockGame, GameClockFaceX, BlankClockText);
    Clock(Bitmap::ClockWord, WordClockFaceX, BlankClockText);
}
