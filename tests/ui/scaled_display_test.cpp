// The program on a display at 150 or 200 percent (a Wine prefix whose LogPixels is
// 144 or 192; tests/ui/run makes one of each): the window is the picture at the
// scale, drawn from the art made for it. Everything is measured in the window's
// own pixels, at the scale's multiples of the 1x layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <set>
#include <string>

#include "core/texts.h"
#include "tests/support/art_files.h"
#include "tests/ui/harness.h"

using namespace ui;
using namespace Layout;

namespace {

int ScreenDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi;
}

struct Scaled : testing::Test {
    void SetUp() override {
        dpi = ScreenDpi();
        ASSERT_NE(dpi, 96) << "this test needs a display scale above 100 percent";
        scale = dpi / 96.0;
        percent = dpi * 100 / 96;
        ASSERT_TRUE(game.Start());
    }
    // A 1x layout length at the scale, to the pixel below.
    int At(int length) const { return int(std::floor(length * scale)); }

    // The middle of a square at the scale, read as a 1x square so that the
    // harness's hue measure applies.
    Band BandAt(const Picture& p, int x, int y) const {
        Picture square;
        square.width = square.height = SquareSize;
        for (int dy = 0; dy < SquareSize; ++dy)
            for (int dx = 0; dx < SquareSize; ++dx)
                square.pixels.push_back(p.At(At(x) + At(dx), At(y) + At(dy)));
        return BandOfSquare(square, 0, 0);
    }

    Sandbox sandbox;
    Game game{sandbox};
    int dpi = 96, percent = 100;
    double scale = 1;
};

int DistinctIn(const Picture& p, int x, int y, int w, int h) {
    std::set<COLORREF> colours;
    for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) colours.insert(p.At(x + dx, y + dy));
    return int(colours.size());
}

}  // namespace

TEST_F(Scaled, WindowIsThePictureAtTheScaleWithTheBoardsColoursInPlace) {
    RECT client{}, bar{};
    GetClientRect(game.Window(), &client);
    GetWindowRect(FindWindowExA(game.Window(), nullptr, "msctls_statusbar32", nullptr), &bar);
    EXPECT_EQ(client.right, int(std::lround(PictureWidth * scale)));
    EXPECT_NEAR(client.bottom - (bar.bottom - bar.top), PictureHeight * scale, 2);

    Picture picture = game.SettledCapture();
    for (int row = 0; row < BoardRows; ++row)
        for (int column = 0; column < BoardColumns; ++column)
            EXPECT_EQ(BandAt(picture, BoardSquareX(column), BoardSquareY(row)), Band::Empty)
                << column << ", " << row;

    // A new puzzle: every word a row of yellow balls round its blue key letter.
    game.PostKey(VK_F1);
    ASSERT_TRUE(game.WaitForPicture("the first word's key letter in blue", [&](const Picture& p) {
        return BandAt(p, KeyColumnX, BoardOriginY) == Band::Blue;
    }));
    picture = game.SettledCapture();
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(BandAt(picture, KeyColumnX, BoardSquareY(row)), Band::Blue) << row;
        int yellow = 0;
        for (int column = 0; column < BoardColumns; ++column)
            yellow += BandAt(picture, BoardSquareX(column), BoardSquareY(row)) == Band::Yellow;
        EXPECT_GE(yellow, 2) << "row " << row;
    }
}

TEST_F(Scaled, HoverHelpFollowsThePictureAtTheScale) {
    const Bounds entry = EntryHoverArea(8);
    const struct {
        int x, y;
        const char* text;
    } points[] = {
        {(GameClockHoverArea.left + GameClockHoverArea.right) / 2, GameClockHoverArea.top + 4,
         Texts::HoverGameClock},
        {WordClockHoverArea.right - 3, WordClockHoverArea.bottom - 3, Texts::HoverWordClock},
        {AboveClueHoverArea.left + 16, AboveClueHoverArea.top + 16, Texts::HoverAboveClue},
        {BelowClueHoverArea.left + 16, BelowClueHoverArea.bottom - 3, Texts::HoverBelowClue},
        {RightMarkersHoverArea.left + 16, 300, Texts::HoverDuplicateLetters},
        {BoardHoverArea.right - 3, BoardHoverArea.bottom - 3, Texts::HoverBoard},
        {entry.right - 3, 40, Texts::HoverEntryLine},
        {60, 100, Texts::Welcome},
    };
    for (const auto& point : points) {
        game.HoverAt(At(point.x), At(point.y));
        EXPECT_EQ(game.StatusText(), point.text) << "at 1x " << point.x << ", " << point.y;
    }
    // A point of the 1x board that lies in the scaled picture's margin shows nothing
    // of the board: the pointer is mapped back, not read at 1x.
    game.HoverAt(At(BoardHoverArea.left) - 4, At(300));
    EXPECT_EQ(game.StatusText(), Texts::Welcome);
}

TEST_F(Scaled, LetterTilesAreTheArtOfTheScaleNotAStretch) {
    ASSERT_TRUE(game.WaitForPicture("the welcome word", [&](const Picture& p) {
        return DistinctIn(p, At(Layout::EntrySquareX(0, 8)), At(EntryOriginY), At(SquareSize), At(EntryHeight)) > 8;
    }));
    const Picture picture = game.SettledCapture();

    const std::string path = std::string(TARNWICK_SOURCE_DIR) + "/resources/bitmaps/" +
                             std::to_string(percent) + "/LetterBar.png";
    ::Bitmap art;
    std::string why;
    ASSERT_TRUE(DecodePng(ReadFileBytes(path), art, why)) << path << ": " << why;
    const ArtSizes sizes = ArtSizesAt(percent);
    ASSERT_EQ(art.height, sizes.EntryHeight());

    // "T", the first letter of TARNWICK, is tile 20 of the entry line's strip. Its
    // place on the screen is found by matching the tile's top row, so that the test
    // does not restate the program's rounding.
    const int tile = 'T' - '@';
    const int nearX = At(Layout::EntrySquareX(0, 8)), nearY = At(EntryOriginY);
    int foundX = -1, foundY = -1;
    for (int y = nearY - 3; y <= nearY + 3 && foundX < 0; ++y)
        for (int x = nearX - 3; x <= nearX + 3 && foundX < 0; ++x) {
            bool same = true;
            for (int dx = 0; dx < sizes.square && same; ++dx) {
                const Rgb c = art.At(tile * sizes.square + dx, sizes.EntryHeight() / 2);
                same = picture.At(x + dx, y + sizes.EntryHeight() / 2) == RGB(c.r, c.g, c.b);
            }
            if (same) foundX = x, foundY = y;
        }
    ASSERT_GE(foundX, 0) << "the T tile of the " << percent << " percent art is not on the screen";

    // The whole tile is the art's, pixel for pixel, so its colours are the art's.
    int differing = 0;
    std::set<COLORREF> artColours;
    for (int dy = 0; dy < sizes.EntryHeight(); ++dy)
        for (int dx = 0; dx < sizes.square; ++dx) {
            const Rgb c = art.At(tile * sizes.square + dx, dy);
            artColours.insert(RGB(c.r, c.g, c.b));
            differing += picture.At(foundX + dx, foundY + dy) != RGB(c.r, c.g, c.b);
        }
    EXPECT_EQ(differing, 0);
    const int shown = DistinctIn(picture, foundX, foundY, sizes.square, sizes.EntryHeight());
    EXPECT_EQ(shown, int(artColours.size()));
}

// The settings file keeps 100-percent units: a corner saved at this scale reads
// the same at 100 percent, and the width check still sees a window 668 wide.
TEST(ScaledSettings, WindowPositionIsKeptInHundredPercentUnits) {
    const int dpi = ScreenDpi();
    ASSERT_NE(dpi, 96) << "this test needs a display scale above 100 percent";
    Sandbox sandbox;
    sandbox.WriteSettings(0, 1, 0, 5, 5, 6, "100,5000,5000,50");
    Game game(sandbox);
    ASSERT_TRUE(game.Start());
    RECT rect = game.WindowRect();
    EXPECT_EQ(rect.left, MulDiv(50, dpi, 96));
    EXPECT_EQ(rect.top, MulDiv(100, dpi, 96));

    SetWindowPos(game.Window(), nullptr, MulDiv(120, dpi, 96), MulDiv(80, dpi, 96), 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(WaitUntil("the window to move", [&] { return game.WindowRect().top == MulDiv(80, dpi, 96); }));
    rect = game.WindowRect();
    game.Close();
    ASSERT_TRUE(game.WaitForExit());
    int top = 0, right = 0, bottom = 0, left = 0;
    const std::string saved = sandbox.Setting("Window", "Position");
    ASSERT_EQ(std::sscanf(saved.c_str(), "%d,%d,%d,%d", &top, &right, &bottom, &left), 4) << saved;
    EXPECT_EQ(left, 120);
    EXPECT_EQ(top, 80);
    EXPECT_NEAR(right, 120 + MulDiv(rect.right - rect.left, 96, dpi), 1);
    // The window at the scale is the 1x window's size in these units, give or take
    // the frame's rounding.
    EXPECT_NEAR(right - left, 668, 4) << saved;
}

// Play draws the picture a part at a time: what it leaves is what a repaint of the
// whole window draws, pixel for pixel. The clocks' faces are left out, since a tick
// may come between the two captures.
TEST_F(Scaled, APartDrawnInPlayIsTheRepaintsPicture) {
    const auto repainted = [&] {
        RedrawWindow(game.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        return game.SettledCapture();
    };
    const auto onAClock = [&](int x, int y) {
        const bool down = y >= At(ClockFaceY) - 2 && y < At(ClockFaceY + ClockFaceHeight) + 2;
        const auto across = [&](int faceX) {
            return x >= At(faceX) - 2 && x < At(faceX + ClockFaceWidth) + 2;
        };
        return down && (across(GameClockFaceX) || across(WordClockFaceX));
    };
    const auto differing = [&](const Picture& a, const Picture& b) {
        int count = 0;
        for (int y = 0; y < std::min({a.height, b.height, At(PictureHeight)}); ++y)
            for (int x = 0; x < std::min(a.width, b.width); ++x)
                count += !onAClock(x, y) && a.At(x, y) != b.At(x, y);
        return count;
    };
    game.PostKey(VK_F1);
    ASSERT_TRUE(game.WaitForPicture("the first word's key letter in blue", [&](const Picture& p) {
        return BandAt(p, KeyColumnX, BoardOriginY) == Band::Blue;
    }));
    game.Type("zzzzz\r");  // refused, or taken: either way the cursor leaves the fifth square
    Picture played = game.SettledCapture();
    EXPECT_EQ(differing(played, repainted()), 0) << "a guess entered, at " << percent << " percent";

    game.PostKey(VK_F2);
    ASSERT_TRUE(game.WaitForTitle(std::string(Texts::WindowTitle) + std::string(57, ' ') +
                                  Texts::PausedNotice));
    played = game.SettledCapture();
    EXPECT_EQ(differing(played, repainted()), 0) << "paused, at " << percent << " percent";
}
