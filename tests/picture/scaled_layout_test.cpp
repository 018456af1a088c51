// The Windows picture's layout at display scales: 1x positions in window pixels
// and back, with the tiles of each scale's art meeting edge to edge.
#include <gtest/gtest.h>

#include "resources/layout.h"
#include "picture/scaled_layout.h"

using namespace Layout;

TEST(ScaledLayout, HundredPercentIsTheLayoutItself) {
    const ScaledLayout scale(100);
    EXPECT_EQ(scale.PictureWidth(), PictureWidth);
    EXPECT_EQ(scale.PictureHeight(), PictureHeight);
    for (int x = 0; x <= BackBufferWidth; ++x) {
        ASSERT_EQ(scale.X(x), x);
        ASSERT_EQ(scale.LayoutX(x), x);
    }
    for (int y = 0; y <= BackBufferHeight; ++y) {
        ASSERT_EQ(scale.Y(y), y);
        ASSERT_EQ(scale.LayoutY(y), y);
    }
}

// Every display scale from 101 to 300 percent, drawn or between drawn ones.
TEST(ScaledLayout, TilesMeetAndPointsMapBackAtEveryScale) {
    for (int percent = 101; percent <= 300; ++percent) {
        SCOPED_TRACE(percent);
        const ScaledLayout scale(percent);
        const ArtSizes& art = scale.Art();
        EXPECT_EQ(art.percent, NearestArtScale(percent));
        EXPECT_GE(scale.PictureWidth(), ScaledLength(PictureWidth, percent));

        // The board: frame bars, then squares a square apart, then the right bar.
        EXPECT_EQ(scale.X(FrameBarX) + art.bar, scale.X(BoardSquareX(0)));
        EXPECT_EQ(scale.Y(FrameTopY) + art.bar, scale.Y(BoardSquareY(0)));
        for (int k = 0; k < BoardColumns; ++k)
            EXPECT_EQ(scale.X(BoardSquareX(k)) + art.square, scale.X(BoardSquareX(k) + SquareSize));
        for (int r = 0; r < BoardRows; ++r)
            EXPECT_EQ(scale.Y(BoardSquareY(r)) + art.square, scale.Y(BoardSquareY(r) + SquareSize));
        EXPECT_EQ(scale.X(FrameRightX), scale.X(BoardSquareX(BoardColumns)));
        EXPECT_EQ(scale.Y(FrameBottomY), scale.Y(BoardSquareY(BoardRows)));
        EXPECT_EQ(scale.X(FrameBarX) + art.FrameBarLength(),
                  scale.X(FrameRightX + FrameBarThickness));
        // The key column's markers stay inside it.
        EXPECT_LE(scale.X(ClueMarkerX) + art.marker, scale.X(KeyColumnX) + art.square);

        // Entry lines of every length: caps, squares and cursor edges meet.
        for (int length = 3; length <= 8; ++length) {
            const int first = scale.X(EntrySquareX(0, length));
            EXPECT_EQ(scale.X(EntryLeftCapX(length)) + art.bar, first);
            for (int i = 0; i < length; ++i) {
                const int x = scale.X(EntrySquareX(i, length));
                EXPECT_EQ(x, first + i * art.square);
                EXPECT_EQ(scale.X(EntrySquareX(i, length) + SquareSize - 1) + art.line, x + art.square);
            }
            EXPECT_EQ(scale.X(EntryRightCapX(length)), first + length * art.square);
            // Within the background strip that erases the longest line.
            EXPECT_GE(scale.X(EntryLeftCapX(length)), scale.X(EntryStripX));
            EXPECT_LE(scale.X(EntryRightCapX(length)) + art.bar, scale.X(EntryStripX + EntryStripWidth));
        }
        EXPECT_EQ(scale.Y(CursorTopY), scale.Y(EntryOriginY) + art.bar);
        EXPECT_EQ(scale.Y(CursorBottomY) + art.line, scale.Y(CursorTopY) + art.square);
        EXPECT_EQ(scale.Y(EntryOriginY) + art.EntryHeight(), scale.Y(EntryOriginY + EntryHeight));

        // The parts above and below the board do not run into it.
        EXPECT_LE(scale.Y(EntryOriginY + EntryHeight), scale.Y(AboveClueMarkerY));
        EXPECT_LE(scale.Y(AboveClueMarkerY) + art.marker, scale.Y(FrameTopY));
        EXPECT_LE(scale.Y(FrameBottomY) + art.bar, scale.Y(BelowClueMarkerY));
        EXPECT_LE(scale.Y(BelowClueMarkerY) + art.marker, scale.PictureHeight());
        EXPECT_LE(scale.X(RowMarkerLeftX) + art.marker, scale.X(FrameBarX));
        EXPECT_LE(scale.X(FrameRightX) + art.bar, scale.X(RowMarkerRightX));
        EXPECT_LE(scale.X(RowMarkerRightX) + art.marker, scale.PictureWidth());
        EXPECT_LE(scale.X(GameClockFaceX) + art.clockWidth, scale.X(SpacerLeftX));

        // A pointer anywhere maps back to the 1x position whose pixels hold it.
        for (int x = 0; x < scale.PictureWidth(); ++x) {
            const int back = scale.LayoutX(x);
            ASSERT_LE(scale.X(back), x);
            ASSERT_GT(scale.X(back + 1), x);
        }
        for (int y = 0; y < scale.PictureHeight(); ++y) {
            const int back = scale.LayoutY(y);
            ASSERT_LE(scale.Y(back), y);
            ASSERT_GT(scale.Y(back + 1), y);
        }
    }
}
