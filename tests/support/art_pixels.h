// The committed artwork's pixels by the art's own name and scale, for tests whose
// files also name the picture's bitmaps (picture/canvas.h), whose Bitmap this
// header does not clash with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArtPixels {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;  // 0xRRGGBB, top-down rows
    uint32_t At(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
};

// "Letters" at 100 percent is bitmaps/Letters.bmp, at 150 bitmaps/150/Letters.png;
// decoded once. Empty (and a test failure) when the file cannot be read.
const ArtPixels& LoadArtPixels(const std::string& name, int percent);
