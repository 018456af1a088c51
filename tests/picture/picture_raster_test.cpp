// The board drawn a part at a time, as play draws it, against a repaint of the same
// moment, pixel for pixel. The drawing is laid out as the Windows canvas lays it
// (shell/gdi_canvas.cpp): whole tiles of the scale's art at the scaled layout's
// positions, at 100 percent the bitmaps as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/checking.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "picture/canvas.h"
#include "picture/picture.h"
#include "picture/scaled_layout.h"
#include "resources/layout.h"
#include "tests/support/art_pixels.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_canvas.h"

using Layout::ArtSizes;

namespace {

// Indexed by the Bitmap enum's value: the Canvas constructor loads art[i] from ArtNames[i], and
// Draw indexes art by static_cast<int>(call.bitmap), so this order must follow the enum's.
const char* const ArtNames[BitmapCount] = {
    "Letters", "LetterBar", "LetterBarL", "LetterBarR", "CRSRHZ", "CRSRVT", "Pointer", "TopBar",
    "BotBar",  "LftBar",    "RgtBar",     "ClockGame",  "ClockWord", "Spacer", "BackG"};

// A row-major grid of packed 0xRRGGBB pixels that starts filled with 0xFF00FF. Put drops writes
// outside the grid and At answers 0xFF00FF there, so blits and fills that run past an edge are
// clipped instead of indexing out of range.
struct Raster {
    int width, height;
    std::vector<uint32_t> rgb;
    Raster(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h, 0xFF00FF) {}
    void Put(int x, int y, uint32_t c) {
        if (x >= 0 && y >= 0 && x < width && y < height) rgb[static_cast<size_t>(y) * width + x] = c;
    }
    uint32_t At(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? rgb[static_cast<size_t>(y) * width + x]
                                                           : 0xFF00FF;
    }
};

// Copies a width by height block of art to (x, y). Source pixels past the art's right or bottom
// edge are skipped, so the target keeps what it held there.
void Copy(Raster& to, const ArtPixels& from, int sourceX, int sourceY, int width, int height,
          int x, int y) {
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const int fx = sourceX + column, fy = sourceY + row;
            if (fx < from.width && fy < from.height) to.Put(x + column, y + row, from.At(fx, fy));
        }
    }
}

// Fills the half-open box from left to right and top to bottom; an empty or inverted box draws
// nothing.
void FillRect(Raster& to, int left, int top, int right, int bottom, uint32_t rgb) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) to.Put(x, y, rgb);
    }
}

// The Windows canvas at a display scale: the window and the back buffer.
struct Canvas {
    // Window and back buffer get the same scaled size, so one scaled rectangle addresses the same
    // pixels on both, and CopyBackBuffer can copy straight across.
    explicit Canvas(const ScaledLayout& layout)
        : scale(layout),
          window(layout.X(BackBufferWidth), layout.BufferHeight()),
          back(layout.X(BackBufferWidth), layout.BufferHeight()) {
        for (int i = 0; i < BitmapCount; ++i) art[i] = &LoadArtPixels(ArtNames[i], layout.Art().percent);
    }
    void Draw(const std::vector<CanvasCall>& calls);

    ScaledLayout scale;
    Raster window, back;
    const ArtPixels* art[BitmapCount];
};

void Canvas::Draw(const std::vector<CanvasCall>& calls) {
    const ArtSizes& sizes = scale.Art();
    // Only when both the art and the display are at 100 percent are the recorded 1x coordinates
    // and sizes used unchanged.
    const bool plain = sizes.percent == 100 && scale.Percent() == 100;
    for (const CanvasCall& call : calls) {
        Raster& on = call.surface == Surface::BackBuffer ? back : window;
        switch (call.kind) {
        case CanvasCall::Blit: {
            const ArtPixels& from = *art[static_cast<int>(call.bitmap)];
            if (plain) {
                Copy(on, from, call.sourceX, call.sourceY, call.width, call.height, call.x, call.y);
                break;
            }
            // Scaled blits count whole tiles: source offsets and sizes are divided by the 1x tile
            // size and multiplied by the scaled one. With a 1x width of 20 and a scaled width of
            // 30, a blit of width 20 from sourceX 40 becomes tile 2, read from sourceX 60 with
            // width 30. The integer division drops any part of a tile.
            const BitmapTile tile = TileOf(call.bitmap, sizes);
            Copy(on, from, call.sourceX / tile.width * tile.scaledWidth,
                 call.sourceY / tile.height * tile.scaledHeight,
                 call.width / tile.width * tile.scaledWidth,
                 call.height / tile.height * tile.scaledHeight, scale.X(call.x), scale.Y(call.y));
            break;
        }
        case CanvasCall::Fill:
            // Each end is scaled on its own instead of scaling the width, so two fills that meet
            // at 1x also meet at the scaled pixel, with no gap or overlap.
            FillRect(on, scale.X(call.x), scale.Y(call.y), scale.X(call.x + call.width),
                     scale.Y(call.y + call.height), call.rgb);
            break;
        // The copy always goes from back to window at the scaled rectangle, whatever surface the
        // call names.
        case CanvasCall::CopyBackBuffer:
            for (int y = scale.Y(call.y); y < scale.Y(call.y + call.height); ++y) {
                for (int x = scale.X(call.x); x < scale.X(call.x + call.width); ++x) {
                    window.Put(x, y, back.At(x, y));
                }
            }
            break;
        case CanvasCall::ClockText: {
            // The text stands for itself: a shade made from its characters.
            uint32_t shade = 0x123456;
            // Each character is folded into the seed by multiplying by 31, so clock texts that
            // differ mostly give different fills, and a repaint showing another time than play
            // shows up as differing pixels.
            for (char c : call.text) shade = shade * 31 + static_cast<unsigned char>(c);
            FillRect(window, scale.X(call.x), scale.Y(call.y), scale.X(call.x + call.width),
                     scale.Y(call.y + call.height), shade & 0xFFFFFF);
            break;
        }
        }
    }
}

// "" when the two are the same; otherwise how many pixels differ, and where.
std::string Difference(const Raster& a, const Raster& b) {
    // Left and top start past the far edges and right and bottom at -1, so the first differing
    // pixel sets all four; the box reported is inclusive. b is read through At, so outside b's
    // grid it counts as 0xFF00FF.
    int differ = 0, left = a.width, top = a.height, right = -1, bottom = -1;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            ++differ;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x);
            bottom = std::max(bottom, y);
        }
    }
    if (differ == 0) return "";
    return std::to_string(differ) + " pixels in " + std::to_string(left) + "," + std::to_string(top) +
           " to " + std::to_string(right) + "," + std::to_string(bottom);
}

class PictureRasterTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Drops whatever the base setup drew, so each test sees only the calls it causes itself.
        ClearCanvasCalls();
    }
};

TEST_F(PictureRasterTest, PlayDrawsThePixelsARepaintDrawsAtEveryScale) {
    UseWords({"DUNE", "FARE", "TOWEL"});
    Settings.dictionaryCheck = 1;
    Settings.soundOn = 0;
    // This first build and paint put the window in its starting state; their calls become start,
    // which every canvas replays first.
    BuildBackBuffer();
    PaintPicture();
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const Step steps[] = {
        {"a new puzzle", [] { Deal(3, 4, 5); }},
        {"a guess refused", [] {
             Type("zzzz");
             Enter();
         }},
        {"typed, the cursor moved, a square blanked", [] {
             Key(KEY_DOWN);
             Type("fa");
             Key(KEY_LEFT);
             Key(KEY_HOME);
             Key(KEY_END);
             Key(KEY_BACKSPACE);
         }},
        {"a guess taken", [] {
             Key(KEY_UP);
             Type("dune");
             Enter();
         }},
        {"paused", [] { TogglePause(); }},
        {"resumed", [] { TogglePause(); }},
        {"a second on the clocks", [] { ClockTick(ClockTimerId); }},
        {"solved on request", [] { SolvePuzzle(); }},
    };
    // Each moment's drawing since the one before, and a repaint's at that moment;
    // the back buffer a repaint copies from is built once.
    struct Moment {
        const char* what;
        std::vector<CanvasCall> played, repaint;
    };
    // start holds the first build and paint. A second BuildBackBuffer, recorded on its own, gives
    // the back buffer that every repaint copies from.
    const std::vector<CanvasCall> start = CanvasCalls;
    ClearCanvasCalls();
    BuildBackBuffer();
    const std::vector<CanvasCall> backBuffer = CanvasCalls;
    std::vector<Moment> moments;
    // For each step the calls it draws are kept apart from a fresh PaintPicture's. The test
    // therefore checks that play's incremental drawing adds up to what a full repaint shows at
    // that moment.
    for (const Step& step : steps) {
        ClearCanvasCalls();
        step.act();
        const std::vector<CanvasCall> played = CanvasCalls;
        ClearCanvasCalls();
        PaintPicture();
        moments.push_back({step.what, played, CanvasCalls});
    }
    // Everything is recorded once in layout coordinates and replayed at each scale. 100 takes the
    // plain path, and the others take the tile-scaling path.
    for (int percent : {100, 125, 140, 150, 200}) {
        SCOPED_TRACE(std::to_string(percent) + " percent");
        const ScaledLayout scale(percent);
        // play keeps drawing on one canvas through all moments. built holds only the back buffer,
        // and each repaint starts from a copy of it whose window was never drawn, so the repaint's
        // own calls must cover every pixel play shows.
        Canvas play(scale), built(scale);
        play.Draw(start);
        built.Draw(backBuffer);
        for (const Moment& moment : moments) {
            play.Draw(moment.played);
            Canvas repaint = built;
            repaint.Draw(moment.repaint);
            // An empty string means every window pixel matches. Otherwise the count and box are
            // printed with the step's name.
            EXPECT_EQ(Difference(play.window, repaint.window), "") << moment.what;
        }
    }
}

}  // namespace
