// Text for the artwork, rendered with FreeType from one bold sans-serif face.
#ifndef TARNWICK_ART_GLYPHS_H
#define TARNWICK_ART_GLYPHS_H

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

// Anti-aliased ink of a piece of text, cropped to its inked pixels.
struct Ink {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;  // 0..255, rows top to bottom
    double At(int x, int y) const;  // 0..1, 0 outside
};

bool OpenFont(const std::string& path);
void CloseFont();

// `text` (ASCII) at a pixel size, hinted, with `spacing` extra pixels between
// letters.
Ink RenderText(const std::string& text, int pixelSize, int spacing = 0);

// Blends `ink` onto the canvas with its top-left inked pixel at (x, y).
void DrawInk(Canvas& canvas, const Ink& ink, int x, int y, Colour colour, double opacity = 1.0);

// A soft-edged copy of the ink, grown by `radius` pixels (for halos and shadows).
Ink Grow(const Ink& ink, double radius);

#endif
