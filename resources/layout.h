/* The main window's picture, in client pixels: every position of the board derives
   from the first eight values. Platform-free: read by the Win32 shell, the browser
   front end and the tests. */
#ifndef TARNWICK_LAYOUT_H
#define TARNWICK_LAYOUT_H

constexpr int BoardOriginX = 42;
constexpr int BoardOriginY = 130;
constexpr int EntryOriginX = 178;
constexpr int EntryOriginY = 20;
constexpr int KeyColumnX = 314;
constexpr int ClockOriginX = 18;
constexpr int ClockFaceOffset = 33;
constexpr int MarkerGap = 12;

constexpr int BackBufferWidth = 662;
constexpr int BackBufferHeight = 490;
constexpr int BoardColumns = 15;
constexpr int BoardRows = 8;
constexpr int SquareSize = 34;   // board squares, entry squares' width
constexpr int EntryHeight = 48;
constexpr int CapWidth = 7;
constexpr int MarkerSize = 32;
constexpr int ClockFaceWidth = 64;
constexpr int ClockFaceHeight = 32;

// The framed picture: what a player sees of the back buffer.
constexpr int PictureWidth = BackBufferWidth;
constexpr int PictureHeight = BoardOriginY + 331;

// Derived positions, for front ends that draw without the Win32 types.
namespace Layout {

constexpr int BoardSquareX(int column) { return BoardOriginX + SquareSize * (column + 1); }
constexpr int BoardSquareY(int row) { return BoardOriginY + SquareSize * row; }
constexpr int EntrySquareX(int square, int entryLength) {
    return EntryOriginX + 17 * (2 * square - entryLength + 9);
}
constexpr int EntryLeftCapX(int entryLength) { return EntryOriginX - 17 * entryLength + 146; }
constexpr int EntryRightCapX(int entryLength) { return EntryOriginX + 17 * (entryLength + 9); }
constexpr int RowMarkerLeftX = BoardOriginX - MarkerGap - 10;
constexpr int RowMarkerRightX = BoardOriginX + MarkerGap + 556;
constexpr int RowMarkerY(int row) { return BoardOriginY + SquareSize * row + 1; }
constexpr int ClueMarkerX = KeyColumnX + 1;
constexpr int AboveClueMarkerY = BoardOriginY - 44;
constexpr int BelowClueMarkerY = BoardOriginY + 284;
constexpr int GameClockFaceX = ClockOriginX + ClockFaceOffset;
constexpr int WordClockFaceX = GameClockFaceX + 496;
constexpr int ClockFaceY = EntryOriginY + 8;
// The clock text goes in the lower part of the face: left + 1 .. left + 65, y + 10 .. y + 23.
constexpr int ClockTextInsetX = 1;
constexpr int ClockTextTop = ClockFaceY + 10;
constexpr int ClockTextBottom = ClockFaceY + 23;
constexpr int ClockTextWidth = 64;
constexpr int CursorTopY = EntryOriginY + 7;
constexpr int CursorBottomY = EntryOriginY + 40;
constexpr int SpacerLeftX = ClockOriginX + 140;
constexpr int SpacerRightX = ClockOriginX + 464;
constexpr int SpacerY = EntryOriginY + 13;
constexpr int SpacerSize = 22;
constexpr int FrameBarX = BoardOriginX + 27;
constexpr int FrameTopY = BoardOriginY - 7;
constexpr int FrameBottomY = BoardOriginY + 272;
constexpr int FrameRightX = BoardOriginX + 544;
// The entry line's background strip: the extent of the longest line.
constexpr int EntryStripX = 188;
constexpr int EntryStripWidth = 286;

}  // namespace Layout

#endif
