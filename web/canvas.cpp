// The picture's drawing interface on the page's canvases: each drawing a call into
// the page's script (window.tarnwick), which scales it to the canvas's resolution.
#include <emscripten.h>

#include "picture/canvas.h"
#include "resources/layout.h"
#include "web/board_state.h"

// clang-format off
EM_JS(void, JsBlit, (int surface, int sprite, int sx, int sy, int w, int h, int x, int y), {
    tarnwick.blit(surface, sprite, sx, sy, w, h, x, y);
});
EM_JS(void, JsFill, (int surface, int x, int y, int w, int h, int rgb), {
    tarnwick.fill(surface, x, y, w, h, rgb >>> 0);
});
EM_JS(void, JsCopyBackBuffer, (int x, int y, int w, int h), {
    tarnwick.copyBackBuffer(x, y, w, h);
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
}

void CanvasBeginWindow() { ++windowStretches; }
void CanvasEndWindow() {
    if (windowStretches > 0 && --windowStretches == 0) {
        HandBoardState();
    }
}

void CanvasBlit(Surface surface, Bitmap bitmap, int sourceX, int sourceY, int width,
                int height, int x, int y) {
    JsBlit(static_cast<int>(surface), static_cast<int>(bitmap), sourceX, sourceY, width, height,
           x, y);
}

void CanvasFill(Surface surface, int x, int y, int width, int height, uint32_t rgb) {
    JsFill(static_cast<int>(surface), x, y, width, height, static_cast<int>(rgb));
}

void CanvasCopyBackBuffer(int x, int y, int width, int height) {
    JsCopyBackBuffer(x, y, width, height);
}

void CanvasClockText(int left, int top, int right, int bottom, const char* text) {
    JsClockText(left, top, right, bottom, text, Layout::ClockFontHeight,
                static_cast<int>(Layout::ClockTextRgb));
}
