// The picture's layout at a display scale: where a position of the 1x layout lands
// in the window's pixels, and back. Platform-free.
//
// The art of a scale is built from whole rounded tiles, so at 125, 175 and 250
// percent a square is not s times 34 pixels. Positions therefore follow the art:
// on the board and the entry line, which lie on one grid of half squares, a point
// is its nearest grid line (k half squares, floor(k * square / 2)) plus its offset
// from that line scaled (so a cap is a bar's width left of its square, a cursor's
// right edge a line's width inside the next square). The margins round the board
// and between the entry line and the board stretch evenly to fill the rest of the
// picture at the scale. At 100 percent every position maps to itself.
#pragma once

#include "picture/canvas.h"
#include "resources/layout.h"

class ScaledLayout {
public:
    // percent: the display's scale; the art drawn nearest to it is used.
    explicit ScaledLayout(int percent = 100);

    int Percent() const { return percent_; }
    const Layout::ArtSizes& Art() const { return art_; }
    // The picture (without the status bar) and the back buffer, in window pixels.
    int PictureWidth() const { return width_; }
    int PictureHeight() const { return height_; }
    int BufferHeight() const { return Y(BackBufferHeight); }

    // A 1x layout position in window pixels.
    int X(int x) const;
    int Y(int y) const;
    // A window pixel back in the 1x layout: the position whose pixels hold it.
    int LayoutX(int x) const;
    int LayoutY(int y) const;

private:
    int percent_;       // the scale the picture's size follows
    Layout::ArtSizes art_;     // the scale the art was drawn at
    int width_, height_;
    int boardLeft_;     // the frame's left edge
    int entryTop_;
    int frameTop_;
};

// A bitmap's tile at 1x and in the art of a scale: source positions and sizes are
// whole tiles (the cursor strips' tiles are one row or column thick).
struct BitmapTile {
    int width, height, scaledWidth, scaledHeight;
};
BitmapTile TileOf(Bitmap bitmap, const Layout::ArtSizes& art);
