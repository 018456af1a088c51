// The picture's drawing interface (picture/canvas.h) in GDI: the back buffer is a
// memory DC, the window is drawn on through its DC for one stretch at a time.
#pragma once

#include <windows.h>

#include <cstdint>

// A colour of the layout (0xRRGGBB) as GDI takes it.
constexpr COLORREF ColourOf(uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Frees the memory DC the bitmaps are copied from; due before they are deleted.
void ReleaseBitmapSource();
// WM_PAINT: the whole picture on the window's paint DC.
void PaintMainWindow(HWND window);
