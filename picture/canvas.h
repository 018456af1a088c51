// The drawing interface the picture is drawn on. Each front end defines these: the
// Win32 shell with GDI on its back buffer and window, the browser on the page's
// canvases; the unit tests link a recording double. Positions and sizes are the
// layout's client pixels; a front end that shows the picture at another scale
// scales them itself.
#pragma once

#include <cstdint>

// Where a drawing goes: the visible picture, or the back buffer that holds its
// fixed parts.
enum class Surface : int32_t { Window = 0, BackBuffer = 1 };

// The bitmaps the picture is copied from (the resources of the same names). The
// browser's sprite sheet lists them in this order.
enum class Bitmap : int32_t {
    Letters,
    LetterBar,
    LetterBarL,
    LetterBarR,
    CursorHorizontal,  // "CRSRHZ"
    CursorVertical,    // "CRSRVT"
    Pointer,
    TopBar,
    BotBar,
    LftBar,
    RgtBar,
    ClockGame,
    ClockWord,
    Spacer,
    BackG,
};
constexpr int BitmapCount = static_cast<int>(Bitmap::BackG) + 1;

// The platform's shades of a raised or sunken edge, as the front end knows them.
enum class SystemShade { Face, Shadow, Highlight, Light };
// A shade as 0xRRGGBB.
uint32_t SystemRgb(SystemShade shade);

// Copies width x height pixels of a bitmap from (sourceX, sourceY) to (x, y).
void CanvasBlit(Surface surface, Bitmap bitmap, int sourceX, int sourceY, int width,
                int height, int x, int y);
// Fills a rectangle with a colour given as 0xRRGGBB.
void CanvasFill(Surface surface, int x, int y, int width, int height, uint32_t rgb);
// Copies a rectangle of the back buffer to the same place of the window.
void CanvasCopyBackBuffer(int x, int y, int width, int height);
// A clock's text on the window, centred in the rectangle and clipped to it.
void CanvasClockText(int left, int top, int right, int bottom, const char* text);

// Every drawing on the window happens between these two: a front end may take its
// drawing context once for the stretch instead of once a copy. Stretches nest.
void CanvasBeginWindow();
void CanvasEndWindow();
