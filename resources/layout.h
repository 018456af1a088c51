/* The main window's picture, in client pixels: every position of the board derives
   from the first eight values. Platform-free: read by the Win32 shell, the browser
   front end, the artwork generator and the tests. */
#ifndef TARNWICK_LAYOUT_H
#define TARNWICK_LAYOUT_H

#include <cstdint>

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
// Letter j of a word whose key letter is its letter k: the key letters share a column.
constexpr int WordLetterX(int letter, int keyPosition) {
    return KeyColumnX + SquareSize * (letter - keyPosition);
}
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

// The board frame's bars: the top and bottom ones span the board and the side
// bars, the side ones the board's height.
constexpr int FrameBarThickness = 7;
constexpr int FrameBarLength = BoardColumns * SquareSize + 2 * FrameBarThickness;
constexpr int FrameSideLength = BoardRows * SquareSize;

// The background texture tile, laid 6 x 6 times from the corner.
constexpr int TextureTileSize = 128;
constexpr int TextureTiles = 6;

// Colours as 0xRRGGBB. Navy is the window's ground: the back buffer's fill, the
// erasing edge of the cursor and the entry squares' field under it.
constexpr uint32_t NavyRgb = 0x000080;
constexpr uint32_t ClockTextRgb = 0xFFFF00;
// The clocks' font: bold Arial of this cell height, in the picture's pixels.
constexpr int ClockFontHeight = 17;

// The tiles of the bitmaps. "LetterBar": the blank ball and A to Z. "Letters": the
// same balls in a band per mark, then the dark empty square. "Pointer": a frame
// per clue value.
constexpr int LetterBarTiles = 27;
constexpr int EmptySquareColumn = LetterBarTiles;
constexpr int LetterColumns = EmptySquareColumn + 1;
constexpr int LetterBands = 4;
constexpr int PointerFrames = 11;
// The pointer's blank frame, and the frame a clue value shows (blank when out of range).
constexpr int PointerBlankFrame = 0;
constexpr int PointerFrameOf(int clue) {
    return clue >= 0 && clue < PointerFrames ? clue : PointerBlankFrame;
}

// The artwork at larger display scales. Each bitmap is drawn afresh for the
// scale (never stretched from the 1x one). A scale is a whole percent of the 1x
// picture; a length rounds to the nearest pixel, halves up. Tiled sheets and
// frames are built from whole rounded tiles, so their tile grids stay exact:
// at 125 percent a square is 43 pixels and "Letters" 28 x 43 = 1204 wide, not
// 952 x 1.25 = 1190. At 200 and 300 percent every size is exactly s times the
// 1x size; at 100 percent these give the 1x sizes above.
constexpr int ArtScalePercents[] = {125, 150, 175, 200, 250, 300};
constexpr int ScaledLength(int length, int percent) { return (length * percent + 50) / 100; }
// The drawn scale nearest a display's (100 for 1x), the smaller one on a tie, so
// that 225 percent takes the 200 art and 350 the 300 art.
constexpr int NearestArtScale(int percent) {
    int best = 100;
    for (int drawn : ArtScalePercents) {
        const int gap = drawn > percent ? drawn - percent : percent - drawn;
        const int bestGap = best > percent ? best - percent : percent - best;
        if (gap < bestGap) best = drawn;
    }
    return best;
}

struct ArtSizes {
    int percent;
    int square;       // board squares, the entry squares' width, tiles of "Letters" and "LetterBar"
    int bar;          // the board frame bars' and entry rails' thickness, the entry caps' width
    int line;         // a cursor box edge's thickness
    int marker;       // a "Pointer" frame
    int clockWidth, clockHeight;
    int clockTextTop, clockTextBottom;  // the clock text's rows, from the face's top
    int spacer;
    int texture;      // the background tile
    // The entry squares sit between the rails; the cursor box is the field between them.
    constexpr int EntryHeight() const { return square + 2 * bar; }
    constexpr int CursorTop() const { return bar; }
    constexpr int FrameBarLength() const { return BoardColumns * square + 2 * bar; }
    constexpr int FrameSideLength() const { return BoardRows * square; }
};

constexpr ArtSizes ArtSizesAt(int percent) {
    return ArtSizes{percent,
                    ScaledLength(SquareSize, percent),
                    ScaledLength(CapWidth, percent),
                    ScaledLength(1, percent),
                    ScaledLength(MarkerSize, percent),
                    ScaledLength(ClockFaceWidth, percent),
                    ScaledLength(ClockFaceHeight, percent),
                    ScaledLength(ClockTextTop - ClockFaceY, percent),
                    ScaledLength(ClockTextBottom - ClockFaceY, percent),
                    ScaledLength(SpacerSize, percent),
                    ScaledLength(TextureTileSize, percent)};
}

static_assert(ArtSizesAt(100).EntryHeight() == EntryHeight &&
                  ArtSizesAt(100).CursorTop() == CursorTopY - EntryOriginY &&
                  ArtSizesAt(100).CursorTop() + SquareSize - 1 == CursorBottomY - EntryOriginY &&
                  ArtSizesAt(100).bar == FrameBarThickness &&
                  ArtSizesAt(100).FrameBarLength() == FrameBarLength &&
                  ArtSizesAt(100).FrameSideLength() == FrameSideLength,
              "the 1x art sizes are the picture's own");

// A rectangle of client pixels; right and bottom are outside it.
struct Bounds {
    int left, top, right, bottom;
};

// Where the pointer shows each status-bar help, tested in this order.
constexpr Bounds BoardHoverArea{FrameBarX, FrameTopY, FrameRightX + FrameBarThickness,
                                FrameBottomY + FrameBarThickness};
// The entry line with its caps, one pixel higher than it is drawn.
constexpr Bounds EntryHoverArea(int entryLength) {
    return Bounds{EntryLeftCapX(entryLength), EntryOriginY - 1,
                  EntryRightCapX(entryLength) + CapWidth, EntryOriginY + EntryHeight - 1};
}
// A clock's area starts a pixel left of its face and reaches below it.
constexpr int ClockHoverWidth = 63;
constexpr int ClockHoverHeight = 47;
constexpr Bounds GameClockHoverArea{GameClockFaceX - 1, ClockFaceY,
                                    GameClockFaceX - 1 + ClockHoverWidth,
                                    ClockFaceY + ClockHoverHeight};
constexpr Bounds WordClockHoverArea{WordClockFaceX - 1, ClockFaceY,
                                    WordClockFaceX - 1 + ClockHoverWidth,
                                    ClockFaceY + ClockHoverHeight};
constexpr Bounds AboveClueHoverArea{ClueMarkerX, AboveClueMarkerY, ClueMarkerX + MarkerSize,
                                    AboveClueMarkerY + MarkerSize};
constexpr Bounds BelowClueHoverArea{ClueMarkerX, BelowClueMarkerY, ClueMarkerX + MarkerSize,
                                    BelowClueMarkerY + MarkerSize};
constexpr Bounds LeftMarkersHoverArea{RowMarkerLeftX, BoardOriginY, RowMarkerLeftX + MarkerSize,
                                      FrameBottomY};
constexpr Bounds RightMarkersHoverArea{RowMarkerRightX, BoardOriginY,
                                       RowMarkerRightX + MarkerSize, FrameBottomY};

// The sunken border inside the picture frame: one-pixel lines, each from its first
// point up to, not including, its second, drawn in this order. The first three
// shades are the platform's 3-D colours; the last two are dark navies.
enum class BorderShade { Shadow, Highlight, Light, DarkNavy, DarkestNavy };
constexpr uint32_t DarkNavyRgb = 0x000046;
constexpr uint32_t DarkestNavyRgb = 0x00001E;
struct BorderLine {
    BorderShade shade;
    int x1, y1, x2, y2;
};
constexpr int BorderRight = PictureWidth - 3;
constexpr int BorderBottom = PictureHeight - 3;
constexpr BorderLine SunkenBorder[] = {
    {BorderShade::Shadow, 2, 2, BorderRight, 2},
    {BorderShade::Shadow, 2, 3, BorderRight - 1, 3},
    {BorderShade::Shadow, 2, 2, 2, BorderBottom + 1},
    {BorderShade::Shadow, 3, 3, 3, BorderBottom},
    {BorderShade::Highlight, 2, BorderBottom, BorderRight, BorderBottom},
    {BorderShade::Highlight, BorderRight, 2, BorderRight, BorderBottom + 1},
    {BorderShade::Light, 3, BorderBottom - 1, BorderRight, BorderBottom - 1},
    {BorderShade::Light, BorderRight - 1, 3, BorderRight - 1, BorderBottom},
    {BorderShade::DarkNavy, 4, 4, BorderRight - 1, 4},
    {BorderShade::DarkNavy, 4, 4, 4, BorderBottom - 1},
    {BorderShade::DarkestNavy, 5, BorderBottom - 2, BorderRight - 2, BorderBottom - 2},
    {BorderShade::DarkestNavy, BorderRight - 2, 5, BorderRight - 2, BorderBottom - 1},
};

}  // namespace Layout

#endif
