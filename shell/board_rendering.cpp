// The board, the entry line, the cursor, the clue markers and the clocks.
// Everything is copied from the bitmaps with BitBlt, plus the clock text. The fixed
// picture lives in the back buffer; copying it back erases whatever changes in play.
#include "shell/board_rendering.h"

#include <iterator>
#include <string>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/shell_ops.h"
#include "shell/shell_resources.h"

namespace {

using namespace Layout;

// Source x of the empty tile in the Letters bitmap: tiles sit side by side, SquareSize wide, and
// its column is EmptySquareColumn, always taken from the bitmap's top row.
constexpr int EmptySquareTileX = SquareSize * EmptySquareColumn;
constexpr int CursorDrawRow = 0;   // "CRSRHZ" row / "CRSRVT" column that draws
constexpr int CursorEraseRow = 1;  // ... and the navy one that erases
// Shown by DrawBlankClocks in place of FormatClock's text.
constexpr char BlankClockText[] = "00:00";

// A device context of the main window for one operation.
class WindowDC {
public:
    // GetDC is called only for a window that exists, and it may itself fail; either way dc_ stays
    // null and every drawing helper used with it returns without drawing, because Blit and
    // DrawClockText return on a null target.
    WindowDC()
        : window_(ShellResources.mainWindow),
          dc_(window_ != nullptr ? GetDC(window_) : nullptr) {}
    // Releases only a DC that was actually obtained.
    ~WindowDC() {
        if (dc_ != nullptr) {
            ReleaseDC(window_, dc_);
        }
    }
    // Copying is forbidden so that each DC is released exactly once.
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return dc_; }

private:
    // window_ must stay declared before dc_: members are initialised in declaration order, and
    // dc_'s initialiser reads window_.
    HWND window_;
    HDC dc_;
};

// Selecting a loaded bitmap into a device context costs Wine a query of the
// display (a quarter of a millisecond or more), and the picture is copied from a
// few bitmaps in long runs: one memory DC keeps the last source selected, so
// that a run selects its bitmap once. ReleaseBitmapSource gives the bitmap back.
HDC sourceDC = nullptr;
// The bitmap the memory DC held when it was created, put back by ReleaseBitmapSource before
// DeleteDC.
HGDIOBJ sourceDCDefault = nullptr;
// Compared by handle: a different handle costs one SelectObject, the same handle costs nothing.
HBITMAP sourceSelected = nullptr;

// The memory DC is created on first use, compatible with that first target, and is kept for all
// later targets. Returns null when it cannot be created or when selecting the bitmap fails; a
// failed select leaves sourceSelected unchanged, so the next call tries that bitmap again.
HDC SourceDCWith(HDC target, HBITMAP source) {
    if (sourceDC == nullptr) {
        sourceDC = CreateCompatibleDC(target);
        if (sourceDC == nullptr) {
            return nullptr;
        }
    }
    if (source != sourceSelected) {
        HGDIOBJ previous = SelectObject(sourceDC, source);
        if (previous == nullptr) {
            return nullptr;
        }
        // Only the first SelectObject returns the DC's own default; every later one returns a
        // bitmap of ours.
        if (sourceDCDefault == nullptr) {
            sourceDCDefault = previous;
        }
        sourceSelected = source;
    }
    return sourceDC;
}

// Copies a piece of a bitmap to target.
void Blit(HDC target, HBITMAP source, int x, int y, int width, int height, int sourceX,
          int sourceY) {
    // No window DC, or a bitmap that failed to load: nothing is drawn.
    if (target == nullptr || source == nullptr) {
        return;
    }
    HDC memory = SourceDCWith(target, source);
    if (memory == nullptr) {
        return;
    }
    BitBlt(target, x, y, width, height, memory, sourceX, sourceY, SRCCOPY);
}


// The pointer bitmap stacks its frames vertically, each MarkerSize tall; frame 2, for example, is
// copied from y = 2 * MarkerSize.
void DrawPointer(HDC dc, int x, int y, int frame) {
    Blit(dc, ShellResources.pointer, x, y, MarkerSize, MarkerSize, 0, MarkerSize * frame);
}

void DrawEmptySquare(HDC dc, int x, int y) {
    Blit(dc, ShellResources.letters, x, y, SquareSize, SquareSize, EmptySquareTileX, 0);
}

// A square outside the entry is ignored. Its x depends on the entry's length, so the same index
// lands elsewhere when the length changes; the source x picks the letter's tile column in the
// letter bar.
void DrawEntrySquareOn(HDC dc, int square) {
    const int length = LettersInEntry();
    if (square < 0 || square >= length) {
        return;
    }
    Blit(dc, ShellResources.letterBar, EntrySquareX(square, length), EntryOriginY, SquareSize,
         EntryHeight, SquareSize * TileOf(GameState.entry[square]), 0);
}

void DrawEntryLettersOn(HDC dc) {
    for (int i = 0; i < LettersInEntry(); ++i) {
        DrawEntrySquareOn(dc, i);
    }
}

// Covers each entry square with the empty tile at CursorTopY, the top the cursor box uses, hiding
// the letters while the game is paused.
void BlankEntryLettersOn(HDC dc) {
    const int length = LettersInEntry();
    for (int i = 0; i < length; ++i) {
        DrawEmptySquare(dc, EntrySquareX(i, length), CursorTopY);
    }
}

// Both caps move with the entry's length; DrawEntryLine restores the strip first so that caps at
// an old position are erased.
void DrawLeftCap(HDC dc) {
    Blit(dc, ShellResources.letterBarL, EntryLeftCapX(LettersInEntry()), EntryOriginY, CapWidth,
         EntryHeight, 0, 0);
}

void DrawRightCap(HDC dc) {
    Blit(dc, ShellResources.letterBarR, EntryRightCapX(LettersInEntry()), EntryOriginY, CapWidth,
         EntryHeight, 0, 0);
}

// The four edges of the cursor box round the cursor's square, from the row (or
// column) of the edge bitmaps that draws or erases.
void CursorBoxOn(HDC dc, int edgeRow) {
    // A cursor column outside the entry draws nothing.
    const int length = LettersInEntry();
    const int32_t column = GameState.cursorColumn;
    if (column < 0 || column >= length) {
        return;
    }
    const int x = EntrySquareX(column, length);
    // Each edge is one pixel thick and lies inside the square: the right edge is at x + SquareSize
    // - 1. The same four edges copied from the erase row put back the navy, which is how
    // EraseCursor undoes DrawCursor.
    Blit(dc, ShellResources.cursorHorizontal, x, CursorTopY, SquareSize, 1, 0, edgeRow);
    Blit(dc, ShellResources.cursorHorizontal, x, CursorBottomY, SquareSize, 1, 0, edgeRow);
    Blit(dc, ShellResources.cursorVertical, x, CursorTopY, 1, SquareSize, edgeRow, 0);
    Blit(dc, ShellResources.cursorVertical, x + SquareSize - 1, CursorTopY, 1, SquareSize,
         edgeRow, 0);
}

void BlankBoardOn(HDC dc) {
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            DrawEmptySquare(dc, BoardSquareX(column), BoardSquareY(row));
        }
    }
}

// The "Letters" band a board square is drawn from.
int SquareBand(int row, int letter) {
    // The square at the row's key position is drawn from band 1, or band 2 once the key word is
    // found. Any other square uses its mark as the band only when it is MarkRightPlace or
    // MarkWrongPlace, and every other mark gives band 0; a MarkWrongPlace square, say, is copied
    // from y = SquareSize * MarkWrongPlace.
    if (letter == GameState.keyPosition[row]) {
        return GameState.keyWordFound ? 2 : 1;
    }
    const int mark = GameState.squareMark[row][letter];
    return mark == MarkRightPlace || mark == MarkWrongPlace ? mark : 0;
}

void DrawBoardLettersOn(HDC dc) {
    // rowCount is clamped to 0..MaxRows and each word length to at most RowWidth, so out-of-range
    // state draws fewer squares instead of reading past the rows; a negative length draws none.
    const int rows = GameState.rowCount < 0 ? 0
                     : GameState.rowCount > MaxRows ? MaxRows
                                                    : GameState.rowCount;
    for (int row = 0; row < rows; ++row) {
        const int length = GameState.wordLength[row] > RowWidth ? RowWidth
                                                                : GameState.wordLength[row];
        for (int letter = 0; letter < length; ++letter) {
            // The letter's x is measured from the row's key position, so the rows line up on their
            // key letters.
            const int x = WordLetterX(letter, GameState.keyPosition[row]);
            Blit(dc, ShellResources.letters, x, BoardSquareY(row), SquareSize, SquareSize,
                 SquareSize * TileOf(GameState.playerGrid[row][letter]),
                 SquareSize * SquareBand(row, letter));
        }
    }
}

// Row 0 stands in for any selectedRow outside 0..MaxRows-1, for every marker, clue and word clock
// lookup.
int SelectedRow() {
    const int32_t row = GameState.selectedRow;
    return row >= 0 && row < MaxRows ? row : 0;
}

void DrawRowMarkersOn(HDC dc, int frame) {
    const int y = RowMarkerY(SelectedRow());
    DrawPointer(dc, RowMarkerLeftX, y, frame);
    DrawPointer(dc, RowMarkerRightX, y, frame);
}

// Each clue's pointer frame follows that clue's value for the selected row.
void DrawClueMarkersOn(HDC dc) {
    const int row = SelectedRow();
    DrawPointer(dc, ClueMarkerX, AboveClueMarkerY, PointerFrameOf(GameState.aboveClue[row]));
    DrawPointer(dc, ClueMarkerX, BelowClueMarkerY, PointerFrameOf(GameState.belowClue[row]));
}

// DT_VCENTER acts only on a single line; without DT_SINGLELINE the text would sit
// at the top of its short rectangle and lose its lowest rows to the clipping.
void DrawClockText(HDC dc, RECT rect, const char* text) {
    if (dc == nullptr) {
        return;
    }
    // The stock system font is selected afterwards so that the clock font is not left in the DC;
    // the colour and transparent mode stay set.
    SelectObject(dc, ShellResources.clockFont);
    SetTextColor(dc, ColourOf(ClockTextRgb));
    SetBkMode(dc, TRANSPARENT);
    DrawTextA(dc, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

// A clock face at faceX, and its text in the face's lower part.
void DrawClock(HDC dc, HBITMAP face, int faceX, const char* text) {
    // The face is copied first, covering the old digits; the text is then drawn transparently over
    // it.
    Blit(dc, face, faceX, ClockFaceY, ClockFaceWidth, ClockFaceHeight, 0, 0);
    const int left = faceX + ClockTextInsetX;
    DrawClockText(dc, RECT{left, ClockTextTop, left + ClockTextWidth, ClockTextBottom}, text);
}

void DrawGameClockOn(HDC dc) {
    // The temporary string from FormatClock lives until the end of the full expression, so its
    // c_str pointer holds for the whole DrawClock call.
    DrawClock(dc, ShellResources.clockGame, GameClockFaceX,
              FormatClock(GameState.gameSeconds).c_str());
}

void DrawWordClockOn(HDC dc) {
    DrawClock(dc, ShellResources.clockWord, WordClockFaceX,
              FormatClock(GameState.wordSeconds[SelectedRow()]).c_str());
}

void DrawLine(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);  // the end point itself is not drawn
}

// A shade outside the enumeration gives 0, black.
COLORREF BorderColour(BorderShade shade) {
    switch (shade) {
    case BorderShade::Shadow:
        return GetSysColor(COLOR_BTNSHADOW);
    case BorderShade::Highlight:
        return GetSysColor(COLOR_BTNHIGHLIGHT);
    case BorderShade::Light:
        return GetSysColor(COLOR_3DLIGHT);
    case BorderShade::DarkNavy:
        return ColourOf(DarkNavyRgb);
    case BorderShade::DarkestNavy:
        return ColourOf(DarkestNavyRgb);
    }
    return 0;
}

// The sunken border inside the picture frame; each run of one shade's lines with
// a pen of its own.
void DrawSunkenBorder(HDC dc) {
    // The outer loop has no increment: the inner loop advances run past every consecutive line of
    // one shade, so each run shares one pen. A shade that appears in two separate runs of the
    // table gets two pens.
    const BorderLine* const end = std::end(SunkenBorder);
    for (const BorderLine* run = std::begin(SunkenBorder); run != end;) {
        HPEN pen = CreatePen(PS_SOLID, 1, BorderColour(run->shade));
        HGDIOBJ previous = SelectObject(dc, pen);
        const BorderShade shade = run->shade;
        for (; run != end && run->shade == shade; ++run) {
            DrawLine(dc, run->x1, run->y1, run->x2, run->y2);
        }
        // The previous pen goes back in before DeleteObject, so the pen is not deleted while it is
        // still selected.
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
}

}  // namespace

// --- The back buffer -----------------------------------------------------------

void ReleaseBitmapSource() {
    // Nothing to release if no Blit ever created the DC; the three globals are reset together so
    // the next Blit starts with a fresh DC.
    if (sourceDC == nullptr) {
        return;
    }
    if (sourceDCDefault != nullptr) {
        SelectObject(sourceDC, sourceDCDefault);
    }
    DeleteDC(sourceDC);
    sourceDC = nullptr;
    sourceDCDefault = nullptr;
    sourceSelected = nullptr;
}

// The navy fill sits under the texture, showing wherever the TextureTiles by TextureTiles grid of
// tiles does not reach.
void BuildBackground() {
    HDC dc = ShellResources.backBufferDC;
    if (dc == nullptr) {
        return;
    }
    RECT all{0, 0, BackBufferWidth, BackBufferHeight};
    FillRect(dc, &all, ShellResources.backgroundBrush);
    for (int a = 0; a < TextureTiles; ++a) {
        for (int b = 0; b < TextureTiles; ++b) {
            Blit(dc, ShellResources.backgroundTile, TextureTileSize * a, TextureTileSize * b,
                 TextureTileSize, TextureTileSize, 0, 0);
        }
    }
}

// The order matters because later copies overlap earlier ones: frame bars, empty board, blank
// pointers for every row, the clue markers of the row selected at build time, clock faces without
// text, spacers, then the two frame outlines and the sunken border on top.
void BuildBoardFrame() {
    HDC dc = ShellResources.backBufferDC;
    if (dc == nullptr) {
        return;
    }
    Blit(dc, ShellResources.topBar, FrameBarX, FrameTopY, FrameBarLength, FrameBarThickness, 0, 0);
    Blit(dc, ShellResources.bottomBar, FrameBarX, FrameBottomY, FrameBarLength,
         FrameBarThickness, 0, 0);
    Blit(dc, ShellResources.leftBar, FrameBarX, BoardOriginY, FrameBarThickness,
         FrameSideLength, 0, 0);
    Blit(dc, ShellResources.rightBar, FrameRightX, BoardOriginY, FrameBarThickness,
         FrameSideLength, 0, 0);

    BlankBoardOn(dc);

    for (int row = 0; row < BoardRows; ++row) {
        DrawPointer(dc, RowMarkerLeftX, RowMarkerY(row), PointerBlankFrame);
        DrawPointer(dc, RowMarkerRightX, RowMarkerY(row), PointerBlankFrame);
    }
    DrawClueMarkersOn(dc);

    Blit(dc, ShellResources.clockGame, GameClockFaceX, ClockFaceY, ClockFaceWidth,
         ClockFaceHeight, 0, 0);
    Blit(dc, ShellResources.clockWord, WordClockFaceX, ClockFaceY, ClockFaceWidth,
         ClockFaceHeight, 0, 0);
    Blit(dc, ShellResources.spacer, SpacerLeftX, SpacerY, SpacerSize, SpacerSize, 0, 0);
    Blit(dc, ShellResources.spacer, SpacerRightX, SpacerY, SpacerSize, SpacerSize, 0, 0);

    // Two one-pixel outlines, one inside the other, make a two-pixel edge in the face colour round
    // the picture.
    const RECT outer{0, 0, PictureWidth, PictureHeight};
    const RECT inner{1, 1, PictureWidth - 1, PictureHeight - 1};
    FrameRect(dc, &outer, ShellResources.faceBrush);
    FrameRect(dc, &inner, ShellResources.faceBrush);
    DrawSunkenBorder(dc);
}

void PaintMainWindow(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (dc == nullptr) {
        return;
    }
    if (ShellResources.backBufferDC != nullptr) {
        // The back buffer covers the whole client area first, so the changing parts below are
        // drawn onto a clean copy of the fixed picture.
        BitBlt(dc, 0, 0, BackBufferWidth, BackBufferHeight, ShellResources.backBufferDC, 0, 0,
               SRCCOPY);
    }
    DrawLeftCap(dc);
    DrawEntryLettersOn(dc);
    // While paused, the entry letters are drawn and then covered with empty squares, and the board
    // shows only empty squares; the cursor appears only while the game runs.
    if (GameState.paused) {
        BlankEntryLettersOn(dc);
    }
    DrawRightCap(dc);
    if (GameState.running) {
        CursorBoxOn(dc, CursorDrawRow);
    }
    if (GameState.paused) {
        BlankBoardOn(dc);
    } else {
        DrawBoardLettersOn(dc);
    }
    DrawClueMarkersOn(dc);
    DrawRowMarkersOn(dc, PointerFrameOf(GameState.duplicateClue[SelectedRow()]));
    DrawGameClockOn(dc);
    DrawWordClockOn(dc);
    EndPaint(window, &paint);
}

// --- The operations the game core calls ------------------------------------------

void DrawEntrySquare(int32_t column) {
    // No null check is needed: with no DC each helper returns without drawing.
    WindowDC dc;
    DrawEntrySquareOn(dc.get(), column);
}

void DrawEntryLine() {
    WindowDC dc;
    if (dc.get() == nullptr) {
        return;
    }
    if (ShellResources.backBufferDC != nullptr) {
        // Restoring the whole strip from the back buffer erases caps and letters left from a
        // longer or shorter entry before they are redrawn at the new length.
        BitBlt(dc.get(), EntryStripX, EntryOriginY, EntryStripWidth, EntryHeight,
               ShellResources.backBufferDC, EntryStripX, EntryOriginY, SRCCOPY);
    }
    DrawLeftCap(dc.get());
    DrawEntryLettersOn(dc.get());
    DrawRightCap(dc.get());
}

void DrawEntryLetters() {
    WindowDC dc;
    DrawEntryLettersOn(dc.get());
}

void BlankEntryLetters() {
    WindowDC dc;
    BlankEntryLettersOn(dc.get());
}

void DrawCursor() {
    WindowDC dc;
    CursorBoxOn(dc.get(), CursorDrawRow);
}

void EraseCursor() {
    WindowDC dc;
    CursorBoxOn(dc.get(), CursorEraseRow);
}

void BlankBoard() {
    WindowDC dc;
    BlankBoardOn(dc.get());
}

void DrawBoardLetters() {
    WindowDC dc;
    DrawBoardLettersOn(dc.get());
}

// Blanking first clears squares that a shorter word no longer covers.
void DrawBoard() {
    WindowDC dc;
    BlankBoardOn(dc.get());
    DrawBoardLettersOn(dc.get());
}

void DrawRowClues() {
    WindowDC dc;
    // The row markers take their frame from the selected row's duplicate clue, as PaintMainWindow
    // does.
    DrawRowMarkersOn(dc.get(), PointerFrameOf(GameState.duplicateClue[SelectedRow()]));
    DrawClueMarkersOn(dc.get());
}

// Only the selected row's markers are blanked, so this must run before selectedRow changes if the
// old markers are to disappear.
void ClearRowMarkers() {
    WindowDC dc;
    DrawRowMarkersOn(dc.get(), PointerBlankFrame);
}

void DrawGameClock() {
    WindowDC dc;
    DrawGameClockOn(dc.get());
}

void DrawWordClock() {
    WindowDC dc;
    DrawWordClockOn(dc.get());
}

// Both faces are redrawn with the blank text, not with GameState's seconds.
void DrawBlankClocks() {
    WindowDC dc;
    DrawClock(dc.get(), ShellResources.clockGame, GameClockFaceX, BlankClockText);
    DrawClock(dc.get(), ShellResources.clockWord, WordClockFaceX, BlankClockText);
}
