// The picture's drawing interface on the page's canvases: each drawing a call into
// the page's script (window.tarnwick), which scales it to the canvas's resolution.
#include <emscripten.h>

#include "picture/canvas.h"
#include "resources/layout.h"
#include "web/board_state.h"
#include "web/page.h"

// clang-format off
EM_JS(void, JsBlit, (int surface, int sprite, int sx, int sy, int w, int h, int x, int y), {
    tarnwick.blit(surface, sprite, sx, sy, w, h, x, y);
});
EM_JS(void, JsFill, (int surface, int x, int y, int w, int h, int rgb), {
    tarnwick.fill(surface, x, y, w, h, rgb >>> 0);
});
EM_JS(void, JsCopyBackBuffer, (int surface, int x, int y, int w, int h), {
    tarnwick.copyBackBuffer(surface, x, y, w, h);
});
EM_JS(void, JsRestoreUnderCursor, (int x, int y, int w, int h), {
    tarnwick.restoreUnderCursor(x, y, w, h);
});
EM_JS(void, JsClockText, (int left, int top, int right, int bottom, const char* text, int cell, int rgb), {
    tarnwick.clockText(left, top, right, bottom, UTF8ToString(text), cell, rgb);
});
// clang-format on

// The shades of the system colours as a default Windows desktop has them.
uint32_t SystemRgb(SystemShade shade) {
    switch (shade) {
    case SystemShade::Face:
        return 0xF0F0F0;
    case SystemShade::Shadow:
        return 0xA0A0A0;
    case SystemShade::Highlight:
        return 0xFFFFFF;
    case SystemShade::Light:
        return 0xE3E3E3;
    }
    return 0;
}

// The page draws on its canvas at any time; after each outermost stretch its
// accessible mirror is handed the board the stretch drew.
namespace {
int windowStretches = 0;

// The page keeps the entry line's strip as the window shows it without the cursor's
// box (its surface UnderCursorSurface, web/page.h): every other drawing that reaches the strip is drawn there too, and erasing an
// edge of the box copies it back. At a scale that is not whole the erasing edges'
// navy is resampled otherwise than the square beneath it, and would leave a seam that
// a repaint does not show.
constexpr int StripLeft = Layout::EntryStripX;
constexpr int StripTop = EntryOriginY;
constexpr int StripRight = Layout::EntryStripX + Layout::EntryStripWidth;
constexpr int StripBottom = EntryOriginY + EntryHeight;
static_assert(Layout::CursorTopY >= StripTop && Layout::CursorBottomY < StripBottom,
              "the cursor's box lies in the strip");
static_assert(Layout::GameClockFaceX + ClockFaceWidth <= StripLeft &&
                  Layout::WordClockFaceX >= StripRight,
              "the clocks' text never reaches the strip");

bool ReachesStrip(int x, int y, int width, int height) {
    return x < StripRight && x + width > StripLeft && y < StripBottom && y + height > StripTop;
}

// The cursor's edges: the first row or column of their bitmaps draws, the second erases.
bool IsCursorEdge(Bitmap bitmap) {
    return bitmap == Bitmap::CursorHorizontal || bitmap == Bitmap::CursorVertical;
}
bool ErasesCursor(Bitmap bitmap, int sourceX, int sourceY) {
    return (bitmap == Bitmap::CursorHorizontal ? sourceY : sourceX) != 0;
}

}  // namespace

void CanvasBeginWindow() { ++windowStretches; }
void CanvasEndWindow() {
    if (windowStretches > 0 && --windowStretches == 0) {
        HandBoardState();
    }
}

void CanvasBlit(Surface surface, Bitmap bitmap, int sourceX, int sourceY, int width,
                int height, int x, int y) {
    const bool onWindow = surface == Surface::Window;
    if (onWindow && IsCursorEdge(bitmap) && ErasesCursor(bitmap, sourceX, sourceY)) {
        JsRestoreUnderCursor(x, y, width, height);
        return;
    }
    JsBlit(static_cast<int>(surface), static_cast<int>(bitmap), sourceX, sourceY, width, height,
           x, y);
    if (onWindow && !IsCursorEdge(bitmap) && ReachesStrip(x, y, width, height)) {
        JsBlit(UnderCursorSurface, static_cast<int>(bitmap), sourceX, sourceY, width, height, x, y);
    }
}

void CanvasFill(Surface surface, int x, int y, int width, int height, uint32_t rgb) {
    JsFill(static_cast<int>(surface), x, y, width, height, static_cast<int>(rgb));
    if (surface == Surface::Window && ReachesStrip(x, y, width, height)) {
        JsFill(UnderCursorSurface, x, y, width, height, static_cast<int>(rgb));
    }
}

void CanvasCopyBackBuffer(int x, int y, int width, int height) {
    JsCopyBackBuffer(static_cast<int>(Surface::Window), x, y, width, height);
    if (ReachesStrip(x, y, width, height)) {
        // Only the part in the strip: a copy is pixel for pixel, so a part of it is
        // the same as the whole there.
        const int left = x > StripLeft ? x : StripLeft;
        const int top = y > StripTop ? y : StripTop;
        const int right = x + width < StripRight ? x + width : StripRight;
        const int bottom = y + height < StripBottom ? y + height : StripBottom;
        JsCopyBackBuffer(UnderCursorSurface, left, top, right - left, bottom - top);
    }
}

void CanvasClockText(int left, int top, int right, int bottom, const char* text) {
    JsClockText(left, top, right, bottom, text, Layout::ClockFontHeight,
                static_cast<int>(Layout::ClockTextRgb));
}
