// The committed artwork read back to pixels: 24-bit and 8-bit BMPs, and the PNGs
// of the larger scales (through zlib natively, through the system's codecs on
// Windows, as the program itself decodes them).
#ifndef TARNWICK_TESTS_ART_FILES_H
#define TARNWICK_TESTS_ART_FILES_H

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

Bytes ReadFileBytes(const std::string& path);

// Little-endian fields of a file; 0 past its end.
inline uint32_t U16(const Bytes& b, size_t at) { return at + 2 <= b.size() ? b[at] | (b[at + 1] << 8) : 0; }
inline uint32_t U32(const Bytes& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

double Luma(Rgb c);

enum Hue { Yellow, Blue, Green, RedHue, None };
// The hue family of a clearly coloured pixel; greys, darks and pastels are None.
Hue HueOf(Rgb c);

// Pixels in top-down rows.
struct Bitmap {
    int width = 0, height = 0, bits = 0;
    std::vector<Rgb> pixels;
    Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// An uncompressed bottom-up BMP of 24 or 8 bits; false with the reason otherwise.
bool DecodeBmp(const Bytes& bytes, Bitmap& bmp, std::string& why);
// An 8-bit RGB PNG, as the artwork generator writes them.
bool DecodePng(const Bytes& bytes, Bitmap& bmp, std::string& why);

// A rectangle's pixels as 0xRRGGBB, for telling tiles apart.
std::vector<int> TilePixels(const Bitmap& bmp, int x0, int y0, int w, int h);
int DistinctColours(const Bitmap& bmp, int x0, int y0, int w, int h);

#endif
