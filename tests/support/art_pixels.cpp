/*
 * Decodes committed artwork into packed 0xRRGGBB pixels and keeps each result in a function-local
 * static map keyed by name and percent, so each picture is read and decoded at most once per test
 * run.
 */
#include "tests/support/art_pixels.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "tests/support/art_files.h"

const ArtPixels& LoadArtPixels(const std::string& name, int percent) {
    static std::map<std::pair<std::string, int>, ArtPixels> decoded;
    const auto key = std::make_pair(name, percent);
    const auto found = decoded.find(key);
    if (found != decoded.end()) {
        return found->second;
    }
    const std::string folder = std::string(TARNWICK_SOURCE_DIR) + "/resources/bitmaps/";
    Bitmap bmp;
    std::string why;
    const bool read =
        percent == 100
            ? DecodeBmp(ReadFileBytes(folder + name + ".bmp"), bmp, why)
            : DecodePng(ReadFileBytes(folder + std::to_string(percent) + "/" + name + ".png"), bmp,
                        why);
    EXPECT_TRUE(read) << name << " at " << percent << ": " << why;
    ArtPixels art;
    if (read) {
        art.width = bmp.width;
        art.height = bmp.height;
        for (const Rgb& c : bmp.pixels) {
            // Each channel is 0..255, so red lands in bits 16..23, green in 8..15 and blue in
            // 0..7; r 255, g 128, b 0 gives 0xFF8000.
            art.rgb.push_back(static_cast<uint32_t>(c.r << 16 | c.g << 8 | c.b));
        }
    }
    // std::map never moves its nodes on insertion, so the returned reference stays valid across
    // later calls; a failed read caches the empty result too, and it is not retried.
    return decoded.emplace(key, std::move(art)).first->second;
}
