/*
 * Wraps FreeType in one library handle and one face shared by the whole process, and OpenFont must
 * succeed before RenderText is called. RenderText rasterises a string at a pixel size into an Ink,
 * a grid of 8-bit coverage cropped to its ink. DrawInk blends an Ink onto a Canvas, scaled by an
 * opacity. Grow widens an Ink by a radius, for example into a halo. CloseFont frees both handles
 * and resets them to null.
 */
#include "glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
FT_Library library = nullptr;
FT_Face face = nullptr;
}  // namespace

// Coordinates outside the grid read as zero coverage, so Grow and DrawInk can sample past the
// edges without checking.
double Ink::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return coverage[static_cast<size_t>(y) * width + x] / 255.0;
}

// If FT_New_Face fails, library stays set, and CloseFont still frees it.
bool OpenFont(const std::string& path) {
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "make_art: FreeType did not start\n");
        return false;
    }
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "make_art: cannot open the font %s\n", path.c_str());
        return false;
    }
    return true;
}

void CloseFont() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    face = nullptr;
    library = nullptr;
}

Ink RenderText(const std::string& text, int pixelSize, int spacing) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // Lay the text out on a generous scratch area, then crop to the ink.
    const int scratchW = pixelSize * (static_cast<int>(text.size()) + 2) + 8;
    // The pen starts one pixel size in, and the baseline sits two sizes down, leaving one size
    // below it. At 20 px, "AB" gets a scratch area 88 wide and 60 high, with the baseline at row
    // 40.
    const int scratchH = pixelSize * 3;
    const int baseline = pixelSize * 2;
    std::vector<int> scratch(static_cast<size_t>(scratchW) * scratchH, 0);
    long pen = pixelSize;  // whole pixels
    FT_UInt previous = 0;
    for (char ch : text) {
        FT_UInt index = FT_Get_Char_Index(face, static_cast<unsigned char>(ch));
        if (previous && index && FT_HAS_KERNING(face)) {
            FT_Vector kern;
            if (FT_Get_Kerning(face, previous, index, FT_KERNING_DEFAULT, &kern) == 0)
                pen += (kern.x + 32) >> 6;
        }
        // A glyph that fails to load adds no advance, and previous keeps the glyph before it.
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) continue;
        const FT_Bitmap& bm = face->glyph->bitmap;
        const int left = static_cast<int>(pen) + face->glyph->bitmap_left;
        const int top = baseline - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bm.rows; ++row) {
            for (unsigned col = 0; col < bm.width; ++col) {
                int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
                if (x < 0 || y < 0 || x >= scratchW || y >= scratchH) continue;
                int& s = scratch[static_cast<size_t>(y) * scratchW + x];
                // Where glyphs overlap their coverage adds, capped at 255.
                s = std::min(255, s + bm.buffer[row * bm.pitch + col]);
            }
        }
        pen += ((face->glyph->advance.x + 32) >> 6) + spacing;
        previous = index;
    }
    int x0 = scratchW, y0 = scratchH, x1 = -1, y1 = -1;
    for (int y = 0; y < scratchH; ++y)
        for (int x = 0; x < scratchW; ++x)
            if (scratch[static_cast<size_t>(y) * scratchW + x] > 0) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    Ink ink;
    // Text with no ink, such as an empty string, returns a 0 x 0 Ink with no coverage.
    if (x1 < 0) return ink;
    ink.width = x1 - x0 + 1;
    ink.height = y1 - y0 + 1;
    ink.coverage.resize(static_cast<size_t>(ink.width) * ink.height);
    for (int y = 0; y < ink.height; ++y)
        for (int x = 0; x < ink.width; ++x)
            ink.coverage[static_cast<size_t>(y) * ink.width + x] =
                static_cast<uint8_t>(scratch[static_cast<size_t>(y + y0) * scratchW + x + x0]);
    return ink;
}

void DrawInk(Canvas& canvas, const Ink& ink, int x, int y, Colour colour, double opacity) {
    for (int j = 0; j < ink.height; ++j)
        for (int i = 0; i < ink.width; ++i) canvas.Blend(x + i, y + j, colour, ink.At(i, j) * opacity);
}

Ink Grow(const Ink& ink, double radius) {
    const int pad = static_cast<int>(std::ceil(radius));
    Ink out;
    out.width = ink.width + 2 * pad;
    out.height = ink.height + 2 * pad;
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            double best = 0;
            for (int dy = -pad; dy <= pad; ++dy) {
                for (int dx = -pad; dx <= pad; ++dx) {
                    double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
                    // The weight is 1 up to radius - 0.5 from a pixel and falls to 0 at radius +
                    // 0.5. Each output pixel keeps the strongest weighted coverage near it, and
                    // the result is padded by ceil(radius) on every side.
                    double weight = Clamp01(radius + 0.5 - d);
                    best = std::max(best, ink.At(x - pad + dx, y - pad + dy) * weight);
                }
            }
            out.coverage[static_cast<size_t>(y) * out.width + x] = Channel(best * 255);
        }
    }
    return out;
}
