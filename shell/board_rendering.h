// Drawing the main window's picture from the bitmaps: the fixed parts once into the
// back buffer, the parts that change straight onto the window.
// The operations the game core calls are declared in core/shell_ops.h.
#pragma once

#include <windows.h>

#include "resources/layout.h"

// The picture frame drawn round the game's area.
constexpr RECT PictureFrameOuter{0, 0, BackBufferWidth, BoardOriginY + 331};
constexpr RECT PictureFrameInner{1, 1, BackBufferWidth - 1, BoardOriginY + 330};

// Derived positions.
int BoardSquareX(int column);
int BoardSquareY(int row);
int EntrySquareX(int square, int entryLength);
int EntryLeftCapX(int entryLength);
int EntryRightCapX(int entryLength);
int RowMarkerLeftX();
int RowMarkerRightX();
int RowMarkerY(int row);
POINT AboveClueMarker();
POINT BelowClueMarker();
POINT GameClockFace();
POINT WordClockFace();
RECT GameClockTextRect();
RECT WordClockTextRect();

// The "Letters" band a board square is drawn from.
int SquareBand(int row, int letter);

// Fills the back buffer with navy and tiles the background texture over it.
void BuildBackground();
// Draws the fixed picture into the back buffer.
void BuildBoardFrame();
// Frees the memory DC the bitmaps are copied from; due before they are deleted.
void ReleaseBitmapSource();
// WM_PAINT: the whole picture from the back buffer and GameState.
void PaintMainWindow(HWND window);
