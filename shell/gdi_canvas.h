// The picture's drawing interface (picture/canvas.h) in GDI: the back buffer is a
// memory DC, the window is drawn on through its DC for one stretch at a time.
#pragma once

#include <windows.h>

#include <cstdint>

#include "picture/scaled_layout.h"

// A colour of the layout (0xRRGGBB) as GDI takes it.
constexpr COLORREF ColourOf(uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The picture's scale: positions, sizes and the art it is drawn from.
const ScaledLayout& PictureScale();
// Draws from now on at a display scale, in percent, with the art drawn nearest to
// it (decoded now from the program's PNG resources). False when that art could not
// be read: the picture is then drawn at 100 percent.
bool UsePictureScale(int percent);
// Frees the scaled art; the picture is drawn at 100 percent again.
void ReleaseScaledArt();
// Frees the memory DC the bitmaps are copied from; due before they are deleted.
void ReleaseBitmapSource();
// WM_PAINT: the whole picture on the window's paint DC.
void PaintMainWindow(HWND window);
