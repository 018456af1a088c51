// Drawing the main window's picture from the bitmaps: the fixed parts once into the
// back buffer, the parts that change straight onto the window.
// The operations the game core calls are declared in core/shell_ops.h.
#pragma once

#include <windows.h>

#include <cstdint>

#include "resources/layout.h"

// A colour of the layout (0xRRGGBB) as GDI takes it.
constexpr COLORREF ColourOf(uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Fills the back buffer with navy and tiles the background texture over it.
void BuildBackground();
// Draws the fixed picture into the back buffer.
void BuildBoardFrame();
// Frees the memory DC the bitmaps are copied from; due before they are deleted.
void ReleaseBitmapSource();
// WM_PAINT: the whole picture from the back buffer and GameState.
void PaintMainWindow(HWND window);
