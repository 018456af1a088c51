// The board's picture at the level of the drawing interface: what each operation
// copies from which bitmap to where, all positions taken from the layout header, so
// that moving a part of the layout moves these expectations with it.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/shell_ops.h"
#include "core/texts.h"
#include "picture/picture.h"
#include "resources/layout.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_canvas.h"

using namespace Layout;

namespace {

// The band of the "Letters" bitmap a board square is drawn from.
enum Band { Yellow = 0, Blue = 1, Green = 2, Red = 3 };

// Tests read the calls that the recording canvas stores in CanvasCalls; SetUp clears them, so each
// test sees only its own drawing.
class PictureTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ClearCanvasCalls();
    }

    // The calls of a kind on a surface, in order.
    static std::vector<CanvasCall> Calls(CanvasCall::Kind kind, Surface surface) {
        // Keeps recorded order, so a test can rely on which matching call came first.
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : CanvasCalls) {
            if (call.kind == kind && call.surface == surface) {
                found.push_back(call);
            }
        }
        return found;
    }

    // The blits of one bitmap onto a surface whose target is (x, y).
    static std::vector<CanvasCall> BlitsAt(Surface surface, Bitmap bitmap, int x, int y) {
        // The match on bitmap and target must be exact, so a test that asserts one result catches
        // both a missing draw and a doubled one.
        std::vector<CanvasCall> found;
        for (const CanvasCall& call : Calls(CanvasCall::Blit, surface)) {
            if (call.bitmap == bitmap && call.x == x && call.y == y) {
                found.push_back(call);
            }
        }
        return found;
    }

    static std::string AllCalls() {
        // Every recorded call as text, one per line, used only to make failure messages readable.
        std::string text;
        for (const CanvasCall& call : CanvasCalls) {
            text += CanvasCallText(call) + "\n";
        }
        return text;
    }

    // The one board tile blitted at a square's place: its letter tile and band.
    static void ExpectBoardTile(int x, int row, char letter, Band band) {
        // The letter picks the tile's column in Letters, SquareSize * TileOf(letter), and the band
        // picks its row; Green, for one, gives sourceY 2 * SquareSize. The ASSERT returns only
        // from this helper, not from the test.
        const std::vector<CanvasCall> at = BlitsAt(Surface::Window, Bitmap::Letters, x,
                                                   BoardSquareY(row));
        ASSERT_EQ(at.size(), 1u) << "row " << row << " x " << x << "\n" << AllCalls();
        EXPECT_EQ(at[0].sourceX, SquareSize * TileOf(letter)) << "row " << row << " x " << x;
        EXPECT_EQ(at[0].sourceY, SquareSize * band) << "row " << row << " x " << x;
        EXPECT_EQ(at[0].width, SquareSize);
        EXPECT_EQ(at[0].height, SquareSize);
    }

    static void ExpectEmptySquares(Surface surface) {
        // Every square of the BoardRows by BoardColumns grid must be drawn exactly once, from the
        // empty-square column of band 0.
        for (int row = 0; row < BoardRows; ++row) {
            for (int column = 0; column < BoardColumns; ++column) {
                const std::vector<CanvasCall> at =
                    BlitsAt(surface, Bitmap::Letters, BoardSquareX(column), BoardSquareY(row));
                ASSERT_EQ(at.size(), 1u) << "row " << row << " column " << column;
                EXPECT_EQ(at[0].sourceX, SquareSize * EmptySquareColumn);
                EXPECT_EQ(at[0].sourceY, 0);
            }
        }
    }

    // The DEW puzzle: DUNE (key letter 0), FARE (3), TOWEL (2).
    static void DealDew() {
        // The dictionary check is turned off before dealing. The asserts pin each word's key
        // position, which the tests' column arithmetic depends on.
        Settings.dictionaryCheck = 0;
        Deal(3, 4, 5);
        ASSERT_EQ(GameState.rowCount, 3);
        ASSERT_EQ(GameState.keyPosition[0], 0);
        ASSERT_EQ(GameState.keyPosition[1], 3);
        ASSERT_EQ(GameState.keyPosition[2], 2);
    }
};

TEST_F(PictureTest, RepaintDrawsEachWordOnItsSpanWithTheKeyColumnFromTheKeyBand) {
    DealDew();
    // DANE against DUNE: D is the key letter, A is in neither word, and N and E sit where DUNE has
    // them.
    Type("DANE");
    Enter();  // D key, A in neither, N and E in the right place
    ClearCanvasCalls();

    PaintPicture();

    ASSERT_FALSE(CanvasCalls.empty());
    const CanvasCall& first = CanvasCalls.front();
    // The back buffer copy comes first, so the tiles drawn after it land on top of the fixed
    // picture.
    EXPECT_EQ(first.kind, CanvasCall::CopyBackBuffer);
    EXPECT_EQ(first.x, 0);
    EXPECT_EQ(first.y, 0);
    EXPECT_EQ(first.width, BackBufferWidth);
    EXPECT_EQ(first.height, BackBufferHeight);

    // Every key letter lies in the key column.
    for (int row = 0; row < 3; ++row) {
        // keyPosition[row] is the index within the row's word of the letter on the key column;
        // those letters come from the Blue band while the key word is unfound.
        ExpectBoardTile(KeyColumnX, row, GameState.playerGrid[row][GameState.keyPosition[row]],
                        Blue);
    }
    ExpectBoardTile(KeyColumnX + SquareSize, 0, 'A', Yellow);
    ExpectBoardTile(KeyColumnX + 2 * SquareSize, 0, 'N', Green);
    ExpectBoardTile(KeyColumnX + 3 * SquareSize, 0, 'E', Green);
    // FARE's first three squares lie left of the key column, blank.
    for (int j = 0; j < 3; ++j) {
        // FARE's key letter has index 3, so indexes 0 to 2 lie 3, 2 and 1 squares left of the key
        // column: at j 0 that is KeyColumnX - 3 * SquareSize. They are not guessed yet and show
        // the empty tile.
        ExpectBoardTile(KeyColumnX - SquareSize * (3 - j), 1, EmptySquare, Yellow);
    }
    // Four letters, four, five: no other board tile.
    int boardTiles = 0;
    for (const CanvasCall& call : Calls(CanvasCall::Blit, Surface::Window)) {
        boardTiles += call.bitmap == Bitmap::Letters ? 1 : 0;
    }
    // Thirteen squares, the spans of the three words. Any square outside a span, or a square drawn
    // twice, would change the count.
    EXPECT_EQ(boardTiles, 4 + 4 + 5);
    // A repaint draws only on the window, inside a stretch, and leaves no stretch open.
    for (const CanvasCall& call : CanvasCalls) {
        EXPECT_EQ(call.surface, Surface::Window) << CanvasCallText(call);
        EXPECT_TRUE(call.inStretch) << CanvasCallText(call);
    }
    EXPECT_EQ(OpenStretches(), 0);
}

TEST_F(PictureTest, FoundKeyWordTurnsTheKeyColumnGreenAndAWrongPlaceLetterIsRed) {
    DealDew();
    Type("NUDE");  // N and D in the wrong place, U and E in the right one
    Enter();
    // The flag is set directly instead of being played, so only the drawing of a found key word is
    // under test.
    GameState.keyWordFound = 1;
    ClearCanvasCalls();

    DrawBoardLetters();

    ExpectBoardTile(KeyColumnX, 0, 'N', Green);
    ExpectBoardTile(KeyColumnX + SquareSize, 0, 'U', Green);
    ExpectBoardTile(KeyColumnX + 2 * SquareSize, 0, 'D', Red);
    ExpectBoardTile(KeyColumnX + 3 * SquareSize, 0, 'E', Green);
}

TEST_F(PictureTest, PausedRepaintShowsEmptySquaresAndBlanksTheEntryLine) {
    DealDew();
    Type("DA");
    GameState.paused = 1;
    ClearCanvasCalls();

    PaintPicture();

    // While paused, every board square is drawn blank, even the row with the typed DA.
    ExpectEmptySquares(Surface::Window);
    // This covers the entry squares too, since they are also Letters blits, so the typed letters
    // are hidden there as well.
    for (const CanvasCall& call : Calls(CanvasCall::Blit, Surface::Window)) {
        if (call.bitmap == Bitmap::Letters) {
            EXPECT_EQ(call.sourceX, SquareSize * EmptySquareColumn) << CanvasCallText(call);
        }
    }
    // Each entry square is still drawn once, at the cursor's top line, so the line keeps its
    // length while blank.
    const int length = LettersInEntry();
    for (int i = 0; i < length; ++i) {
        EXPECT_EQ(BlitsAt(Surface::Window, Bitmap::Letters, EntrySquareX(i, length), CursorTopY)
                      .size(),
                  1u)
            << "entry square " << i;
    }
}

TEST_F(PictureTest, BackBufferHoldsTheFixedPictureWithBlankMarkers) {
    // Clue values are set so that a marker drawn from them would show a frame other than the blank
    // one.
    DealDew();  // clue values that the back buffer must not show
    GameState.aboveClue[0] = 3;
    GameState.belowClue[0] = 4;
    ClearCanvasCalls();  // the deal's own drawing on the window

    BuildBackBuffer();

    for (const CanvasCall& call : CanvasCalls) {
        EXPECT_EQ(call.surface, Surface::BackBuffer) << CanvasCallText(call);
        EXPECT_NE(call.kind, CanvasCall::ClockText);
    }
    // The navy ground fills the whole buffer first, so every later blit lands on it.
    const CanvasCall& ground = CanvasCalls.front();
    EXPECT_EQ(ground.kind, CanvasCall::Fill);
    EXPECT_EQ(ground.width, BackBufferWidth);
    EXPECT_EQ(ground.height, BackBufferHeight);
    EXPECT_EQ(ground.rgb, NavyRgb);

    const Surface back = Surface::BackBuffer;
    struct Piece {
        Bitmap bitmap;
        int x, y, width, height;
    };
    // Each fixed piece is one blit of its whole bitmap from the source corner, at the layout's
    // place and size.
    const Piece pieces[] = {
        {Bitmap::TopBar, FrameBarX, FrameTopY, FrameBarLength, FrameBarThickness},
        {Bitmap::BotBar, FrameBarX, FrameBottomY, FrameBarLength, FrameBarThickness},
        {Bitmap::LftBar, FrameBarX, BoardOriginY, FrameBarThickness, FrameSideLength},
        {Bitmap::RgtBar, FrameRightX, BoardOriginY, FrameBarThickness, FrameSideLength},
        {Bitmap::ClockGame, GameClockFaceX, ClockFaceY, ClockFaceWidth, ClockFaceHeight},
        {Bitmap::ClockWord, WordClockFaceX, ClockFaceY, ClockFaceWidth, ClockFaceHeight},
        {Bitmap::Spacer, SpacerLeftX, SpacerY, SpacerSize, SpacerSize},
        {Bitmap::Spacer, SpacerRightX, SpacerY, SpacerSize, SpacerSize},
    };
    for (const Piece& piece : pieces) {
        const std::vector<CanvasCall> at = BlitsAt(back, piece.bitmap, piece.x, piece.y);
        ASSERT_EQ(at.size(), 1u) << piece.x << "," << piece.y;
        EXPECT_EQ(at[0].width, piece.width);
        EXPECT_EQ(at[0].height, piece.height);
        EXPECT_EQ(at[0].sourceX, 0);
        EXPECT_EQ(at[0].sourceY, 0);
    }
    ExpectEmptySquares(back);
    // Two clue markers, plus a left and a right marker for every row, all drawn with the blank
    // frame.
    std::vector<std::pair<int, int>> markers{{ClueMarkerX, AboveClueMarkerY},
                                             {ClueMarkerX, BelowClueMarkerY}};
    for (int row = 0; row < BoardRows; ++row) {
        markers.push_back({RowMarkerLeftX, RowMarkerY(row)});
        markers.push_back({RowMarkerRightX, RowMarkerY(row)});
    }
    for (const auto& marker : markers) {
        const std::vector<CanvasCall> at = BlitsAt(back, Bitmap::Pointer, marker.first,
                                                   marker.second);
        ASSERT_EQ(at.size(), 1u) << marker.first << "," << marker.second;
        EXPECT_EQ(at[0].sourceY, MarkerSize * PointerBlankFrame);
    }
    // The texture covers the buffer from the corner.
    const std::vector<CanvasCall> corner = BlitsAt(back, Bitmap::BackG, 0, 0);
    ASSERT_EQ(corner.size(), 1u);
    EXPECT_EQ(corner[0].width, TextureTileSize);
    EXPECT_FALSE(BlitsAt(back, Bitmap::BackG, TextureTileSize * (TextureTiles - 1), 0).empty());
}

TEST_F(PictureTest, BackBufferEndsWithTheFrameAndTheLayoutsSunkenBorder) {
    BuildBackBuffer();

    const std::vector<CanvasCall> fills = Calls(CanvasCall::Fill, Surface::BackBuffer);
    const size_t borderLines = std::size(SunkenBorder);
    // One ground fill, eight frame lines, then one fill for each SunkenBorder line, in that order.
    ASSERT_EQ(fills.size(), 1 + 8 + borderLines);
    // Two one-pixel frames round the picture in the platform's face colour.
    for (size_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(fills[i].rgb, RecordedFaceRgb) << CanvasCallText(fills[i]);
    }
    // fills[1] spans the full width and fills[3] the full height; fills[5] starts at x 1 and is
    // two pixels narrower, which is the inner frame.
    EXPECT_EQ(fills[1].width, PictureWidth);
    EXPECT_EQ(fills[3].height, PictureHeight);
    EXPECT_EQ(fills[5].x, 1);
    EXPECT_EQ(fills[5].width, PictureWidth - 2);
    // Indexed by the shade enum's value, so this order must follow the enum's.
    const uint32_t shades[] = {RecordedShadowRgb, RecordedHighlightRgb, RecordedLightRgb,
                               DarkNavyRgb, DarkestNavyRgb};
    for (size_t i = 0; i < borderLines; ++i) {
        const BorderLine& line = SunkenBorder[i];
        const CanvasCall& fill = fills[1 + 8 + i];
        EXPECT_EQ(fill.rgb, shades[static_cast<int>(line.shade)]) << i;
        EXPECT_EQ(fill.x, line.x1) << i;
        EXPECT_EQ(fill.y, line.y1) << i;
        // A horizontal line, where y1 equals y2, becomes a one-pixel-tall fill from x1 up to x2;
        // any other line is one pixel wide from y1 to y2. The line (10,5)-(30,5) gives x 10, width
        // 20, y 5, height 1.
        EXPECT_EQ(fill.x + fill.width, line.y1 == line.y2 ? line.x2 : line.x1 + 1) << i;
        EXPECT_EQ(fill.y + fill.height, line.y1 == line.y2 ? line.y1 + 1 : line.y2) << i;
    }
}

TEST_F(PictureTest, EntryLineBetweenItsCapsAndTheCursorBoxRoundItsSquare) {
    DealDew();
    // Two letters typed into a four-letter entry put the cursor on index 2.
    Type("DU");  // the cursor on square 2 of 4
    ClearCanvasCalls();

    DrawEntryLine();
    DrawCursor();
    EraseCursor();

    const int length = 4;
    ASSERT_EQ(LettersInEntry(), length);
    // The entry strip is first restored from the back buffer, which erases whatever line was drawn
    // there before.
    const CanvasCall& strip = CanvasCalls.front();
    EXPECT_EQ(strip.kind, CanvasCall::CopyBackBuffer);
    EXPECT_EQ(strip.x, EntryStripX);
    EXPECT_EQ(strip.y, EntryOriginY);
    EXPECT_EQ(strip.width, EntryStripWidth);
    EXPECT_EQ(strip.height, EntryHeight);
    const Surface on = Surface::Window;
    EXPECT_EQ(BlitsAt(on, Bitmap::LetterBarL, EntryLeftCapX(length), EntryOriginY).size(), 1u);
    EXPECT_EQ(BlitsAt(on, Bitmap::LetterBarR, EntryRightCapX(length), EntryOriginY).size(), 1u);
    // Squares not yet typed show the empty tile.
    const char shown[] = {'D', 'U', EmptySquare, EmptySquare};
    for (int i = 0; i < length; ++i) {
        const std::vector<CanvasCall> at =
            BlitsAt(on, Bitmap::LetterBar, EntrySquareX(i, length), EntryOriginY);
        ASSERT_EQ(at.size(), 1u) << i;
        EXPECT_EQ(at[0].sourceX, SquareSize * TileOf(shown[i])) << i;
        EXPECT_EQ(at[0].height, EntryHeight);
    }
    // Drawn from the edge bitmaps' first row or column, erased from the second.
    const int x = EntrySquareX(2, length);
    for (int edgeRow = 0; edgeRow < 2; ++edgeRow) {
        int edges = 0;
        for (const CanvasCall& call : Calls(CanvasCall::Blit, on)) {
            if (call.bitmap == Bitmap::CursorHorizontal && call.sourceY == edgeRow) {
                EXPECT_EQ(call.x, x);
                EXPECT_TRUE(call.y == CursorTopY || call.y == CursorBottomY) << call.y;
                ++edges;
            }
            if (call.bitmap == Bitmap::CursorVertical && call.sourceX == edgeRow) {
                EXPECT_TRUE(call.x == x || call.x == x + SquareSize - 1) << call.x;
                EXPECT_EQ(call.y, CursorTopY);
                ++edges;
            }
        }
        EXPECT_EQ(edges, 4) << "edge row " << edgeRow;
    }
}

TEST_F(PictureTest, MarkersShowTheSelectedRowsClues) {
    DealDew();
    GameState.selectedRow = 2;
    GameState.duplicateClue[2] = 1;
    GameState.aboveClue[2] = 7;
    // PointerFrames is one past the last frame, so the marker must fall back to the blank frame.
    GameState.belowClue[2] = PointerFrames;  // out of range: blank
    ClearCanvasCalls();

    DrawRowClues();
    // The frame shown is sourceY / MarkerSize; -1 means there was not exactly one blit at that
    // place.
    const auto frameAt = [](int x, int y) {
        const std::vector<CanvasCall> at = BlitsAt(Surface::Window, Bitmap::Pointer, x, y);
        return at.size() == 1 ? at[0].sourceY / MarkerSize : -1;
    };
    // A duplicate count of 1 shows frame 1 on both of the selected row's markers.
    EXPECT_EQ(frameAt(RowMarkerLeftX, RowMarkerY(2)), 1);
    EXPECT_EQ(frameAt(RowMarkerRightX, RowMarkerY(2)), 1);
    EXPECT_EQ(frameAt(ClueMarkerX, AboveClueMarkerY), 7);
    EXPECT_EQ(frameAt(ClueMarkerX, BelowClueMarkerY), PointerBlankFrame);

    ClearCanvasCalls();
    ClearRowMarkers();
    EXPECT_EQ(frameAt(RowMarkerLeftX, RowMarkerY(2)), PointerBlankFrame);
    EXPECT_EQ(frameAt(RowMarkerRightX, RowMarkerY(2)), PointerBlankFrame);
    // Clearing draws exactly two calls, the selected row's two blank markers.
    EXPECT_EQ(CanvasCalls.size(), 2u);
}

TEST_F(PictureTest, ClocksShowTheirCountInTheLowerPartOfTheirFace) {
    DealDew();
    // 75 seconds is shown as 01:15, and the word clock reads the selected row's 9 seconds as
    // 00:09.
    GameState.gameSeconds = 75;
    GameState.selectedRow = 1;
    GameState.wordSeconds[1] = 9;
    struct Case {
        std::function<void()> draw;
        std::vector<std::pair<int, std::string>> faces;  // face x, text
    };
    const Case cases[] = {
        {DrawGameClock, {{GameClockFaceX, "01:15"}}},
        {DrawWordClock, {{WordClockFaceX, "00:09"}}},
        {DrawBlankClocks, {{GameClockFaceX, "00:00"}, {WordClockFaceX, "00:00"}}},
    };
    for (const Case& c : cases) {
        ClearCanvasCalls();
        c.draw();
        // Each face takes two calls, the face blit and then its text, so the face for index i is
        // at 2i and its text at 2i + 1.
        ASSERT_EQ(CanvasCalls.size(), 2 * c.faces.size()) << AllCalls();
        for (size_t i = 0; i < c.faces.size(); ++i) {
            const CanvasCall& face = CanvasCalls[2 * i];
            const CanvasCall& text = CanvasCalls[2 * i + 1];
            const int faceX = c.faces[i].first;
            EXPECT_EQ(face.bitmap, faceX == GameClockFaceX ? Bitmap::ClockGame : Bitmap::ClockWord);
            EXPECT_EQ(face.x, faceX);
            EXPECT_EQ(face.y, ClockFaceY);
            EXPECT_EQ(text.kind, CanvasCall::ClockText);
            EXPECT_EQ(text.text, c.faces[i].second);
            EXPECT_EQ(text.x, faceX + ClockTextInsetX);
            EXPECT_EQ(text.y, ClockTextTop);
            EXPECT_EQ(text.width, ClockTextWidth);
            // The text's bottom, y plus height, must be the layout's ClockTextBottom.
            EXPECT_EQ(text.y + text.height, ClockTextBottom);
        }
    }
}

// A front end may hold its window drawing context only for a stretch: every
// operation draws on the window inside one, and ends it.
TEST_F(PictureTest, EveryOperationDrawsOnTheWindowInsideOneStretch) {
    DealDew();
    const std::function<void()> operations[] = {
        [] { DrawEntrySquare(0); }, DrawEntryLine,
        DrawEntryLetters,           BlankEntryLetters,
        DrawCursor,                 EraseCursor,
        BlankBoard,                 DrawBoardLetters,
        DrawBoard,                  DrawRowClues,
        ClearRowMarkers,            DrawGameClock,
        DrawWordClock,              DrawBlankClocks,
        PaintPicture,
    };
    int operation = 0;
    for (const auto& draw : operations) {
        ClearCanvasCalls();
        draw();
        // The drawing must not be empty, so the stretch checks below always have something to
        // check.
        EXPECT_FALSE(CanvasCalls.empty()) << "operation " << operation;
        for (const CanvasCall& call : CanvasCalls) {
            // Back buffer drawing is exempt; only window drawing must fall inside a stretch.
            EXPECT_TRUE(call.surface == Surface::BackBuffer || call.inStretch)
                << "operation " << operation << ": " << CanvasCallText(call);
        }
        EXPECT_EQ(OpenStretches(), 0) << "operation " << operation;
        ++operation;
    }
}

TEST_F(PictureTest, HoverHelpIsTheFirstLayoutAreaThatHoldsThePoint) {
    // The entry help area follows entryLength only after UpdateEntryHelpArea, so both are set
    // before EntryHoverArea(6) is probed.
    GameState.entryLength = 6;
    UpdateEntryHelpArea();
    const std::string above =
        "Number of common letters between the currently selected word and the word above it.";
    const std::string below =
        "Number of common letters between the currently selected word and the word below it.";
    const std::string duplicates =
        "Number of duplicate letters in the selected word. (i.e.) STEEL has 2 duplicate letters.";
    const struct {
        Bounds area;
        std::string text;
    } areas[] = {
        {BoardHoverArea, "Puzzle board."},
        {EntryHoverArea(6), "Use the keyboard to enter your guess here."},
        {GameClockHoverArea, "Game Clock."},
        {WordClockHoverArea, "Word Clock"},
        {AboveClueHoverArea, above},
        {BelowClueHoverArea, below},
        {LeftMarkersHoverArea, duplicates},
        {RightMarkersHoverArea, duplicates},
    };
    for (const auto& a : areas) {
        const Bounds& b = a.area;
        // An area holds its left and top edges and excludes its right and bottom ones, so the far
        // corner probed is right - 1, bottom - 1.
        EXPECT_STREQ(HoverHelpText(b.left, b.top), a.text.c_str());
        EXPECT_STREQ(HoverHelpText(b.right - 1, b.bottom - 1), a.text.c_str());
        // Just outside each edge: no longer this area's (none of the areas touch).
        EXPECT_STRNE(HoverHelpText(b.left - 1, b.top), a.text.c_str()) << a.text;
        EXPECT_STRNE(HoverHelpText(b.right, b.bottom - 1), a.text.c_str()) << a.text;
        EXPECT_STRNE(HoverHelpText(b.left, b.top - 1), a.text.c_str()) << a.text;
        EXPECT_STRNE(HoverHelpText(b.right - 1, b.bottom), a.text.c_str()) << a.text;
    }
    // A point in no area gets the welcome text.
    EXPECT_STREQ(HoverHelpText(0, 0), Texts::Welcome);
    EXPECT_EQ(std::string(Texts::Welcome), "Welcome to Tarnwick");
}

TEST_F(PictureTest, EntryHoverAreaFollowsTheEntrysLength) {
    const std::string entry = "Use the keyboard to enter your guess here.";
    const Bounds eight = EntryHoverArea(8);
    const Bounds three = EntryHoverArea(3);
    // The eight-letter area starts further left, so its left edge lies outside the three-letter
    // area, which the checks after the shrink rely on.
    ASSERT_LT(eight.left, three.left);

    GameState.entryLength = 8;
    UpdateEntryHelpArea();
    EXPECT_STREQ(HoverHelpText(eight.left, eight.top), entry.c_str());
    EXPECT_STREQ(HoverHelpText(eight.right - 1, eight.bottom - 1), entry.c_str());

    GameState.entryLength = 3;
    UpdateEntryHelpArea();
    // Once the entry is shortened and the area updated, the old area's corners give the welcome
    // text instead of entry help.
    EXPECT_STREQ(HoverHelpText(eight.left, eight.top), Texts::Welcome);
    EXPECT_STREQ(HoverHelpText(eight.right - 1, eight.bottom - 1), Texts::Welcome);
    EXPECT_STREQ(HoverHelpText(three.left, three.top), entry.c_str());
    EXPECT_STREQ(HoverHelpText(three.right - 1, three.bottom - 1), entry.c_str());
}

TEST_F(PictureTest, BoardRowAtReadsTheRowBetweenTheFramesSides) {
    // The row test spans from the left bar to the right bar's far edge, with that far edge
    // excluded.
    const int right = FrameRightX + FrameBarThickness;
    for (int row = 0; row < BoardRows; ++row) {
        EXPECT_EQ(BoardRowAt(FrameBarX, BoardSquareY(row)), row);
        EXPECT_EQ(BoardRowAt(right - 1, BoardSquareY(row) + SquareSize - 1), row);
    }
    // One pixel past any side of the framed rows answers -1; BoardSquareY(BoardRows) is the first
    // y below the last row.
    EXPECT_EQ(BoardRowAt(FrameBarX - 1, BoardSquareY(0)), -1);
    EXPECT_EQ(BoardRowAt(right, BoardSquareY(0)), -1);
    EXPECT_EQ(BoardRowAt(FrameBarX, BoardOriginY - 1), -1);
    EXPECT_EQ(BoardRowAt(FrameBarX, BoardSquareY(BoardRows)), -1);
}

}  // namespace
