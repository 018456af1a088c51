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

// The bitmaps the picture is copied from, each with its resource's name (the
// X-macro lets the page's build list them in this same order for its sprite sheet).
#define TARNWICK_BITMAPS(X)                    \
    X(Letters, BITMAP_LETTERS)                 \
    X(LetterBar, BITMAP_LETTER_BAR)            \
    X(LetterBarL, BITMAP_LETTER_BAR_LEFT)      \
    X(LetterBarR, BITMAP_LETTER_BAR_RIGHT)     \
    X(CursorHorizontal, BITMAP_CURSOR_HORIZONTAL) \
    X(CursorVertical, BITMAP_CURSOR_VERTICAL)  \
    X(Pointer, BITMAP_POINTER)                 \
    X(TopBar, BITMAP_TOP_BAR)                  \
    X(BotBar, BITMAP_BOTTOM_BAR)               \
    X(LftBar, BITMAP_LEFT_BAR)                 \
    X(RgtBar, BITMAP_RIGHT_BAR)                \
    X(ClockGame, BITMAP_CLOCK_GAME)            \
    X(ClockWord, BITMAP_CLOCK_WORD)            \
    X(Spacer, BITMAP_SPACER)                   \
    X(BackG, BITMAP_BACKGROUND)

#define TARNWICK_BITMAP_ENUM(name, resource) name,
enum class Bitmap : int32_t { TARNWICK_BITMAPS(TARNWICK_BITMAP_ENUM) };
#undef TARNWICK_BITMAP_ENUM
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
