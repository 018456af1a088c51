// Floating-point RGBA canvas with supersampled painting, and the file formats
// the game's resources use: 24-bit and 8-bit BMP, and multi-size ICO.
#ifndef TARNWICK_ART_RASTER_H
#define TARNWICK_ART_RASTER_H

#include <cstdint>
#include <string>
#include <vector>

struct Colour {
    double r = 0, g = 0, b = 0;  // 0..255
};

Colour Rgb(double r, double g, double b);
Colour Mix(Colour a, Colour b, double t);      // t = 0 gives a
Colour Scale(Colour c, double k);
Colour Add(Colour a, Colour b);

// A colour with coverage, as returned by a painter for one sample point.
struct Paint {
    Colour colour;
    double alpha = 0;  // 0..1
};

struct Canvas {
    int width = 0, height = 0;
    std::vector<double> rgba;  // straight alpha, rows top to bottom

    Canvas() = default;
    Canvas(int w, int h, Colour fill, double alpha = 1.0);
    Colour At(int x, int y) const;
    double AlphaAt(int x, int y) const;
    void Set(int x, int y, Colour c, double alpha = 1.0);
    // Source-over with coverage `alpha`.
    void Blend(int x, int y, Colour c, double alpha);
    // Copies `src` (all of it, opaque) to (x, y).
    void Place(const Canvas& src, int x, int y);
    Canvas Crop(int x, int y, int w, int h) const;
};

// Paints the rectangle [x0, x1) x [y0, y1) of `canvas`: `painter(px, py)` is
// called at ss x ss points per pixel (pixel centres at +0.5) and the averaged
// result is blended over the canvas.
template <class Painter>
void PaintArea(Canvas& canvas, int x0, int y0, int x1, int y1, Painter painter, int ss = 6) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) continue;
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < ss; ++sy) {
                for (int sx = 0; sx < ss; ++sx) {
                    Paint p = painter(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss);
                    r += p.colour.r * p.alpha;
                    g += p.colour.g * p.alpha;
                    b += p.colour.b * p.alpha;
                    a += p.alpha;
                }
            }
            if (a <= 0) continue;
            canvas.Blend(x, y, Rgb(r / a, g / a, b / a), a / (ss * ss));
        }
    }
}

double Clamp01(double v);
double SmoothStep(double e0, double e1, double v);

// 8-bit channel value of a 0..255 double, rounded.
uint8_t Channel(double v);

bool WriteBmp24(const std::string& path, const Canvas& canvas);
// 256-colour BMP with a palette chosen from the picture (median cut).
bool WriteBmp8(const std::string& path, const Canvas& canvas);
// 8-bit RGB PNG without colour-space chunks, compressed with zlib at its best
// level; each row takes the filter whose bytes sum smallest. Empty if zlib fails.
std::vector<uint8_t> EncodePng(const Canvas& canvas);
// Icon with one 32-bit image (alpha kept) per canvas; canvases are square.
bool WriteIco(const std::string& path, const std::vector<Canvas>& images);
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

void PutU16(std::vector<uint8_t>& out, uint32_t v);
void PutU32(std::vector<uint8_t>& out, uint32_t v);
void PutTag(std::vector<uint8_t>& out, const char* tag);

#endif
