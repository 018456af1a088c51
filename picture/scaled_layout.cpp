#include "picture/scaled_layout.h"

using Layout::ArtSizes;
using Layout::ScaledLength;

namespace {

// Half a square: the grid of the board's columns and rows and of the entry line's
// squares, which centre on a column or between two.
constexpr int HalfSquare = SquareSize / 2;

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// A length or an offset of the 1x layout at a scale, rounded as the art rounds.
int Signed(int length, int percent) {
    return length < 0 ? -ScaledLength(-length, percent) : ScaledLength(length, percent);
}

// v in [from, to] stretched evenly onto [onto, ontoEnd], rounded.
int Stretch(int v, int from, int to, int onto, int ontoEnd) {
    const int span = to - from;
    return onto + ((v - from) * (ontoEnd - onto) * 2 + span) / (2 * span);
}

constexpr int FrameLeft = Layout::FrameBarX;
constexpr int FrameRight = Layout::FrameRightX + Layout::FrameBarThickness;
constexpr int FrameBottom = Layout::FrameBottomY + Layout::FrameBarThickness;
constexpr int EntryBottom = EntryOriginY + EntryHeight;

}  // namespace

ScaledLayout::ScaledLayout(int percent)
    : art_(Layout::ArtSizesAt(Layout::NearestArtScale(percent))) {
    // Art drawn larger than the display's scale sets the size, so that it never
    // crowds its neighbours; art drawn smaller keeps its size in a picture at the
    // display's scale, with the difference in the margins.
    percent_ = percent > art_.percent ? percent : art_.percent;
    width_ = ScaledLength(::PictureWidth, percent_);
    height_ = ScaledLength(::PictureHeight, percent_);
    boardLeft_ = (width_ - art_.FrameBarLength()) / 2;
    entryTop_ = ScaledLength(EntryOriginY, percent_);
    frameTop_ = ScaledLength(Layout::FrameTopY, percent_);
}

// The nearest grid line of a half-square grid whose line 0 is at origin (at 1x)
// and at scaledOrigin, plus the scaled offset from it.
static int OnGrid(int v, int origin, int scaledOrigin, const ArtSizes& art) {
    const int k = FloorDiv(v - origin + HalfSquare / 2, HalfSquare);
    const int offset = v - origin - k * HalfSquare;
    return scaledOrigin + FloorDiv(k * art.square, 2) + Signed(offset, art.percent);
}

int ScaledLayout::X(int x) const {
    const int boardRight = boardLeft_ + art_.FrameBarLength();
    if (x < FrameLeft) {
        return Stretch(x, 0, FrameLeft, 0, boardLeft_);
    }
    if (x > FrameRight) {
        return Stretch(x, FrameRight, ::PictureWidth, boardRight, width_);
    }
    return OnGrid(x, Layout::BoardSquareX(0), boardLeft_ + art_.bar, art_);
}

int ScaledLayout::Y(int y) const {
    const int entryBottom = entryTop_ + art_.EntryHeight();
    const int boardBottom = frameTop_ + art_.FrameSideLength() + 2 * art_.bar;
    if (y < EntryOriginY) {
        return Stretch(y, 0, EntryOriginY, 0, entryTop_);
    }
    if (y <= EntryBottom) {
        return OnGrid(y, Layout::CursorTopY, entryTop_ + art_.bar, art_);
    }
    if (y < Layout::FrameTopY) {
        return Stretch(y, EntryBottom, Layout::FrameTopY, entryBottom, frameTop_);
    }
    if (y <= FrameBottom) {
        return OnGrid(y, BoardOriginY, frameTop_ + art_.bar, art_);
    }
    if (y <= ::PictureHeight) {
        return Stretch(y, FrameBottom, ::PictureHeight, boardBottom, height_);
    }
    return height_ + Signed(y - ::PictureHeight, percent_);
}

// Both mappings never decrease: the largest layout position that lands at or
// before the pixel holds it.
template <typename Map>
static int Inverse(int pixel, int last, Map map) {
    if (pixel < map(0)) {
        return -1;
    }
    if (pixel >= map(last)) {
        return last + (pixel - map(last));
    }
    int low = 0, high = last;  // map(low) <= pixel < map(high)
    while (high - low > 1) {
        const int middle = (low + high) / 2;
        (map(middle) <= pixel ? low : high) = middle;
    }
    return low;
}

int ScaledLayout::LayoutX(int x) const {
    return Inverse(x, BackBufferWidth, [this](int v) { return X(v); });
}

int ScaledLayout::LayoutY(int y) const {
    return Inverse(y, BackBufferHeight, [this](int v) { return Y(v); });
}

BitmapTile TileOf(Bitmap bitmap, const Layout::ArtSizes& a) {
    using namespace Layout;
    switch (bitmap) {
    case Bitmap::Letters:
        return {SquareSize, SquareSize, a.square, a.square};
    case Bitmap::LetterBar:
        return {SquareSize, EntryHeight, a.square, a.EntryHeight()};
    case Bitmap::LetterBarL:
    case Bitmap::LetterBarR:
        return {CapWidth, EntryHeight, a.bar, a.EntryHeight()};
    case Bitmap::CursorHorizontal:
        return {SquareSize, 1, a.square, a.line};
    case Bitmap::CursorVertical:
        return {1, SquareSize, a.line, a.square};
    case Bitmap::Pointer:
        return {MarkerSize, MarkerSize, a.marker, a.marker};
    case Bitmap::TopBar:
    case Bitmap::BotBar:
        return {Layout::FrameBarLength, Layout::FrameBarThickness, a.FrameBarLength(), a.bar};
    case Bitmap::LftBar:
    case Bitmap::RgtBar:
        return {Layout::FrameBarThickness, Layout::FrameSideLength, a.bar, a.FrameSideLength()};
    case Bitmap::ClockGame:
    case Bitmap::ClockWord:
        return {ClockFaceWidth, ClockFaceHeight, a.clockWidth, a.clockHeight};
    case Bitmap::Spacer:
        return {Layout::SpacerSize, Layout::SpacerSize, a.spacer, a.spacer};
    case Bitmap::BackG:
        return {Layout::TextureTileSize, Layout::TextureTileSize, a.texture, a.texture};
    }
    return {1, 1, 1, 1};
}
