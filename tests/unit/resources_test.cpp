// The committed artwork, sounds and icon: the sizes, tile layouts, colour bands
// and WAVE formats the program draws and plays them by.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "resources/layout.h"
#include "resources/resource_ids.h"
#include "tests/support/art_files.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

const std::string Resources = std::string(TARNWICK_SOURCE_DIR) + "/resources/";

// Returns the four bytes at the offset as a string, or an empty string when fewer than four
// remain. A chunk-name comparison on a truncated file then fails its expectation instead of
// reading past the end. For example, a 10-byte file asked at offset 8 gives "" because 8 + 4 > 10.
std::string Tag(const Bytes& b, size_t at) {
    return at + 4 <= b.size() ? std::string(b.begin() + at, b.begin() + at + 4) : std::string();
}

// The cursor's two colours, compared whole against decoded pixels: red where the cursor is drawn
// and navy where it is erased.
const Rgb Red{255, 0, 0};
const Rgb Navy{0, 0, 128};

// Builds the path under the bitmaps folder with a .bmp suffix. Returns the decoder's verdict, with
// its reason left in why on failure.
bool LoadBmp(const std::string& name, Bitmap& bmp, std::string& why) {
    return DecodeBmp(ReadFileBytes(Resources + "bitmaps/" + name + ".bmp"), bmp, why);
}

// A failed decode is only a non-fatal expectation here, and the possibly empty bitmap is still
// returned. Callers therefore keep running and report their own size mismatches as well.
Bitmap Load(const std::string& name) {
    Bitmap bmp;
    std::string why;
    EXPECT_TRUE(LoadBmp(name, bmp, why)) << name << ": " << why;
    return bmp;
}

// The numbers are the program's outside: the menu sends them, the resource
// script files the sounds, the icon and the controls under them. Everything
// else uses the names, so they are held to their numbers here.
TEST(ResourceIds, KeepTheirNumbers) {
    // Each row holds the macro's spelling, the value it compiles to and the number it must keep.
    // PIN stringizes the macro so that a failure message names it.
    const struct {
        const char* name;
        int id, number;
    } ids[] = {
#define PIN(macro, number) {#macro, macro, number}
        PIN(CMD_NEW_PUZZLE, 200), PIN(CMD_PAUSE_RESUME, 201), PIN(CMD_SOLVE_PUZZLE, 202),
        PIN(CMD_OPTIONS, 203), PIN(CMD_EXIT, 204), PIN(CMD_HELP, 205), PIN(CMD_ABOUT, 206),
        PIN(CMD_CONTACT_EMAIL, 207), PIN(CMD_CONTACT_WEB, 208), PIN(CMD_VIEW_LOG, 209),
        PIN(CMD_EXTEND_DICTIONARY, 212), PIN(CMD_QUICK_PLAY, 213),
        PIN(IDS_SOUND_PUZZLE_SOLVED, 701), PIN(IDS_SOUND_SOLVE_REQUESTED, 702),
        PIN(IDS_SOUND_KEY_WORD_COMPLETE, 703), PIN(IDS_SOUND_START_UP, 704),
        PIN(IDS_SOUND_OPTIONS_ACCEPTED, 705), PIN(IDS_SOUND_NOT_IN_DICTIONARY, 706),
        PIN(SOUND_COUNT, 6), PIN(IDI_TARNWICK, 106), PIN(STATUS_BAR_ID, 2),
        PIN(IDC_OPTIONS_DICTIONARY, 102), PIN(IDC_OPTIONS_SOUND, 103),
        PIN(IDC_OPTIONS_ASK_TO_QUIT, 104), PIN(IDC_OPTIONS_SIZE_GROUP, 105),
        PIN(IDC_OPTIONS_SIZE_3, 106), PIN(IDC_OPTIONS_SIZE_4, 107), PIN(IDC_OPTIONS_SIZE_5, 108),
        PIN(IDC_OPTIONS_SIZE_6, 109), PIN(IDC_OPTIONS_SIZE_7, 110), PIN(IDC_OPTIONS_SIZE_8, 111),
        PIN(IDC_OPTIONS_RANGE_GROUP, 112), PIN(IDC_OPTIONS_RANGE_3_4, 113),
        PIN(IDC_OPTIONS_RANGE_4_5, 114), PIN(IDC_OPTIONS_RANGE_5_6, 115),
        PIN(IDC_OPTIONS_RANGE_6_7, 116), PIN(IDC_OPTIONS_RANGE_7_8, 117),
        PIN(IDC_OPTIONS_RANGE_3_5, 118), PIN(IDC_OPTIONS_RANGE_4_6, 119),
        PIN(IDC_OPTIONS_RANGE_5_7, 120), PIN(IDC_OPTIONS_RANGE_6_8, 121),
        PIN(IDC_OPTIONS_RANGE_3_8, 122), PIN(IDC_OPTIONS_UPPER_RULE, 123),
        PIN(IDC_OPTIONS_LOWER_RULE, 124), PIN(IDC_OPTIONS_GENERAL_GROUP, 129),
        PIN(IDC_DICTIONARY_WORD, 101), PIN(IDC_DICTIONARY_GROUP, 102),
        PIN(IDC_DICTIONARY_HINT, 104), PIN(IDC_DICTIONARY_FRAME, 125),
        PIN(IDC_VIEWER_TEXT, 101), PIN(IDC_LOG_CLEAR, 36),
        PIN(IDC_ABOUT_WEB_ADDRESS, 102), PIN(IDC_ABOUT_COPYRIGHT, 104),
        PIN(IDC_ABOUT_LOGO, 122), PIN(IDC_ABOUT_NAME_VERSION, 128),
#undef PIN
    };
    // EXPECT does not stop the loop, so every id that has moved is reported, not just the first.
    for (const auto& id : ids) EXPECT_EQ(id.id, id.number) << id.name;
    // The menu, dialog and sound-type names are held to their exact strings in the same way as the
    // numbers.
    EXPECT_STREQ(RESOURCE_NAME(MENU_TARNWICK), "TARNMENU");
    EXPECT_STREQ(RESOURCE_NAME(DLG_OPTIONS), "IDD_OPTION");
    EXPECT_STREQ(RESOURCE_NAME(DLG_DICTIONARY), "IDD_DICT");
    EXPECT_STREQ(RESOURCE_NAME(DLG_LOG), "IDD_LOG");
    EXPECT_STREQ(RESOURCE_NAME(DLG_QUICK_PLAY), "IDD_QUICK");
    EXPECT_STREQ(RESOURCE_NAME(DLG_ABOUT), "IDD_ABOUT");
    EXPECT_STREQ(RESOURCE_NAME(SOUND_RESOURCE_TYPE), "SOUND");
}

// Every position the front ends draw and test the pointer at comes from the layout
// header's formulas; they must give the board's own numbers.
TEST(Layout, DerivesTheBoardsPositions) {
    using namespace Layout;
    // Worked pitch: BoardSquareX(14) - BoardSquareX(0) = 552 - 76 = 476 = 14 x 34, so squares sit
    // 34 apart. WordLetterX and EntrySquareX step by 34 too: 382 - 246 = 4 x 34. The frame bars
    // are 7 thick: FrameBarX 69 = 76 - 7, FrameSideLength 272 = 8 x 34, FrameBarLength 524 = 15 x
    // 34 + 2 x 7. Entries are centred: 3 squares start at 280, 8 at 188 + 7 = 195, and both spans
    // centre on x 331.
    const struct {
        const char* what;
        int got, expected;
    } positions[] = {
        {"board square column 0", BoardSquareX(0), 76},
        {"board square column 14", BoardSquareX(14), 552},
        {"board row 7", BoardSquareY(7), 368},
        {"letter 0 of a word keyed at 2", WordLetterX(0, 2), 246},
        {"letter 4 of a word keyed at 2", WordLetterX(4, 2), 382},
        {"frame bars' left", FrameBarX, 69},
        {"frame top", FrameTopY, 123},
        {"frame bottom", FrameBottomY, 402},
        {"frame right", FrameRightX, 586},
        {"frame bar length", FrameBarLength, 524},
        {"frame side length", FrameSideLength, 272},
        {"frame bar thickness", FrameBarThickness, 7},
        {"left row markers", RowMarkerLeftX, 20},
        {"right row markers", RowMarkerRightX, 610},
        {"row 3's markers", RowMarkerY(3), 233},
        {"clue markers", ClueMarkerX, 315},
        {"above clue marker", AboveClueMarkerY, 86},
        {"below clue marker", BelowClueMarkerY, 414},
        {"game clock face", GameClockFaceX, 51},
        {"word clock face", WordClockFaceX, 547},
        {"clock faces' top", ClockFaceY, 28},
        {"game clock text left", GameClockFaceX + ClockTextInsetX, 52},
        {"game clock text right", GameClockFaceX + ClockTextInsetX + ClockTextWidth, 116},
        {"word clock text left", WordClockFaceX + ClockTextInsetX, 548},
        {"clock text top", ClockTextTop, 38},
        {"clock text bottom", ClockTextBottom, 51},
        {"left spacer", SpacerLeftX, 158},
        {"right spacer", SpacerRightX, 482},
        {"spacers' top", SpacerY, 33},
        {"entry square 0 of 3", EntrySquareX(0, 3), 280},
        {"entry square 2 of 3", EntrySquareX(2, 3), 348},
        {"left cap of 3", EntryLeftCapX(3), 273},
        {"right cap of 3", EntryRightCapX(3), 382},
        {"left cap of 8", EntryLeftCapX(8), 188},
        {"right cap of 8", EntryRightCapX(8), 467},
        {"entry strip", EntryStripX, 188},
        {"entry strip width", EntryStripWidth, 286},
        {"cursor top", CursorTopY, 27},
        {"cursor bottom", CursorBottomY, 60},
        {"picture height", PictureHeight, 461},
        {"texture tile", TextureTileSize, 128},
        {"texture tiles each way", TextureTiles, 6},
        {"Letters columns", LetterColumns, 28},
        {"Letters bands", LetterBands, 4},
        {"empty square column", EmptySquareColumn, 27},
        {"LetterBar tiles", LetterBarTiles, 27},
        {"Pointer frames", PointerFrames, 11},
        {"navy", static_cast<int>(NavyRgb), 0x000080},
        {"clock text colour", static_cast<int>(ClockTextRgb), 0xFFFF00},
    };
    // Each entry is checked, and the failing one is named by its what text.
    for (const auto& p : positions) EXPECT_EQ(p.got, p.expected) << p.what;

    // Areas are given as left, top, right and bottom. The board's right, 593, is FrameRightX 586
    // plus the 7-pixel bar, and its bottom, 409, is 402 + 7. An entry line of 3 runs from its left
    // cap 273 to its right cap 382 + 7 = 389. Its height, 67 - 19 = 48, matches the LetterBar
    // bitmap's height.
    const struct {
        const char* what;
        Bounds got;
        int left, top, right, bottom;
    } areas[] = {
        {"board", BoardHoverArea, 69, 123, 593, 409},
        {"entry line of 3", EntryHoverArea(3), 273, 19, 389, 67},
        {"entry line of 8", EntryHoverArea(8), 188, 19, 474, 67},
        {"game clock", GameClockHoverArea, 50, 28, 113, 75},
        {"word clock", WordClockHoverArea, 546, 28, 609, 75},
        {"above clue", AboveClueHoverArea, 315, 86, 347, 118},
        {"below clue", BelowClueHoverArea, 315, 414, 347, 446},
        {"left markers", LeftMarkersHoverArea, 20, 130, 52, 402},
        {"right markers", RightMarkersHoverArea, 610, 130, 642, 402},
    };
    // All four edges are checked separately, so a failure shows which edge moved.
    for (const auto& a : areas) {
        EXPECT_EQ(a.got.left, a.left) << a.what;
        EXPECT_EQ(a.got.top, a.top) << a.what;
        EXPECT_EQ(a.got.right, a.right) << a.what;
        EXPECT_EQ(a.got.bottom, a.bottom) << a.what;
    }

    // The sunken border's lines, each shade's in the order they are drawn.
    const BorderLine border[] = {
        {BorderShade::Shadow, 2, 2, 659, 2},        {BorderShade::Shadow, 2, 3, 658, 3},
        {BorderShade::Shadow, 2, 2, 2, 459},        {BorderShade::Shadow, 3, 3, 3, 458},
        {BorderShade::Highlight, 2, 458, 659, 458}, {BorderShade::Highlight, 659, 2, 659, 459},
        {BorderShade::Light, 3, 457, 659, 457},     {BorderShade::Light, 658, 3, 658, 458},
        {BorderShade::DarkNavy, 4, 4, 658, 4},      {BorderShade::DarkNavy, 4, 4, 4, 457},
        {BorderShade::DarkestNavy, 5, 456, 657, 456},
        {BorderShade::DarkestNavy, 657, 5, 657, 457},
    };
    // ASSERT stops here, so the index loop below cannot run past the end of either array.
    ASSERT_EQ(std::size(SunkenBorder), std::size(border));
    for (size_t i = 0; i < std::size(border); ++i) {
        const BorderLine& got = SunkenBorder[i];
        const BorderLine& want = border[i];
        // The line's fields are compared together and the drawn line's coordinates are printed,
        // since BorderLine needs no equality operator for this.
        EXPECT_TRUE(got.shade == want.shade && got.x1 == want.x1 && got.y1 == want.y1 &&
                    got.x2 == want.x2 && got.y2 == want.y2)
            << "line " << i << ": " << got.x1 << "," << got.y1 << " to " << got.x2 << ","
            << got.y2;
    }
    // The two darker navies used by the border's inner lines are pinned as exact values.
    EXPECT_EQ(DarkNavyRgb, 0x000046u);
    EXPECT_EQ(DarkestNavyRgb, 0x00001Eu);
}

// One bitmap's macro spelling, the resource name it expands to, and the width, height and bit
// depth its BMP must decode to.
struct BitmapCase {
    const char* macro;  // the name's macro, as art.rc writes it
    const char* name;
    int width, height, bits;
};

TEST(Bitmaps, HaveTheirNamesSizesAndDepths) {
// NAMED expands to two initialisers, the macro's spelling and its resource name, which fill the
// macro and name fields together.
#define NAMED(macro) #macro, RESOURCE_NAME(macro)
    const BitmapCase cases[] = {{NAMED(BITMAP_LETTER_BAR), 918, 48, 24},
                                {NAMED(BITMAP_LETTER_BAR_LEFT), 7, 48, 24},
                                {NAMED(BITMAP_LETTER_BAR_RIGHT), 7, 48, 24},
                                {NAMED(BITMAP_LETTERS), 952, 136, 24},
                                {NAMED(BITMAP_CURSOR_HORIZONTAL), 34, 2, 24},
                                {NAMED(BITMAP_CURSOR_VERTICAL), 2, 34, 24},
                                {NAMED(BITMAP_POINTER), 32, 352, 24},
                                {NAMED(BITMAP_TOP_BAR), 524, 7, 24},
                                {NAMED(BITMAP_BOTTOM_BAR), 524, 7, 24},
                                {NAMED(BITMAP_LEFT_BAR), 7, 272, 24},
                                {NAMED(BITMAP_RIGHT_BAR), 7, 272, 24},
                                {NAMED(BITMAP_CLOCK_GAME), 64, 32, 24},
                                {NAMED(BITMAP_CLOCK_WORD), 64, 32, 24},
                                {NAMED(BITMAP_SPACER), 22, 22, 24},
                                {NAMED(BITMAP_BACKGROUND), 128, 128, 24},
                                {NAMED(BITMAP_LOGO), 32, 32, 8}};
#undef NAMED
    // The lambda runs at once and reads art.rc a single time as text, so each case below can
    // search it.
    const std::string rc = [] {
        Bytes b = ReadFileBytes(Resources + "art.rc");
        return std::string(b.begin(), b.end());
    }();
    // Comparing the collected names with this set catches a macro whose string changed, even if
    // its BMP file was renamed to match.
    const std::set<std::string> expectedNames = {"LetterBar", "LetterBarL", "LetterBarR", "Letters",
                                                 "CRSRHZ",    "CRSRVT",     "Pointer",    "TopBar",
                                                 "BotBar",    "LftBar",     "RgtBar",     "ClockGame",
                                                 "ClockWord", "Spacer",     "BackG",      "Logo"};
    std::set<std::string> names;
    for (const BitmapCase& c : cases) {
        names.insert(c.name);
        Bitmap bmp;
        std::string why;
        // ASSERT ends the test at the first bitmap that fails to decode, since an empty bitmap's
        // sizes would only add noise.
        ASSERT_TRUE(LoadBmp(c.name, bmp, why)) << c.name << ": " << why;
        EXPECT_EQ(bmp.width, c.width) << c.name;
        EXPECT_EQ(bmp.height, c.height) << c.name;
        EXPECT_EQ(bmp.bits, c.bits) << c.name;
        // For example, the case for Logo requires the exact text BITMAP_LOGO BITMAP
        // "bitmaps/Logo.bmp" in art.rc.
        const std::string line = std::string(c.macro) + " BITMAP \"bitmaps/" + c.name + ".bmp\"";
        EXPECT_NE(rc.find(line), std::string::npos) << "art.rc lacks: " << line;
    }
    EXPECT_EQ(names, expectedNames) << "the names the program loads its bitmaps by";
}

// The scales the board's bitmaps are drawn at: 1x from the BMPs the program has
// always drawn, the larger ones from their PNGs.
std::vector<int> AllScales() {
    // 100 comes first, followed by ArtScalePercents in their declared order. The tests therefore
    // check the 1x BMPs before any PNG.
    std::vector<int> scales{100};
    scales.insert(scales.end(), std::begin(Layout::ArtScalePercents), std::end(Layout::ArtScalePercents));
    return scales;
}

// For example, ScaledFile("Letters", 150) gives "bitmaps/150/Letters.png".
std::string ScaledFile(const std::string& name, int percent) {
    return "bitmaps/" + std::to_string(percent) + "/" + name + ".png";
}

// Decoded once for all the tests that look at it.
const Bitmap& LoadArt(const std::string& name, int percent) {
    // The function-local map lives for the whole test run, so each file is read and decoded at
    // most once. A failed decode is cached too. References handed out stay valid, because std::map
    // never moves its elements when others are inserted.
    static std::map<std::pair<std::string, int>, Bitmap> decoded;
    const auto key = std::make_pair(name, percent);
    auto found = decoded.find(key);
    if (found != decoded.end()) return found->second;
    Bitmap bmp;
    // 100 goes through the BMP loader; every other percent decodes the PNG from that percent's
    // folder.
    if (percent == 100) {
        bmp = Load(name);
    } else {
        std::string why;
        const std::string file = ScaledFile(name, percent);
        EXPECT_TRUE(DecodePng(ReadFileBytes(Resources + file), bmp, why)) << file << ": " << why;
    }
    // The key was absent, as checked above, so emplace inserts it and returns an iterator to the
    // stored bitmap, whose reference is returned.
    return decoded.emplace(key, std::move(bmp)).first->second;
}

// Each bitmap's size at a scale. Sheets and frames are whole rounded tiles, so
// their grids line up with the squares at every scale.
struct ScaledSize {
    // The width and height are functions of the scale's ArtSizes rather than numbers, so one table
    // serves every scale. The captureless lambdas below convert to these plain function pointers.
    const char* name;
    int (*width)(const Layout::ArtSizes&);
    int (*height)(const Layout::ArtSizes&);
};
using namespace Layout;
using Sizes = ArtSizes;
// Worked at 1x: LetterBar is 27 x 34 = 918 wide, Letters is 28 x 34 = 952 by 4 x 34 = 136, and
// Pointer is 32 by 11 x 32 = 352, all matching the BMP table above. Logo has no entry, so it is
// checked only at its 1x BMP size.
const ScaledSize ScaledSizes[] = {
    {"LetterBar", [](const Sizes& z) { return LetterBarTiles * z.square; }, [](const Sizes& z) { return z.EntryHeight(); }},
    {"LetterBarL", [](const Sizes& z) { return z.bar; }, [](const Sizes& z) { return z.EntryHeight(); }},
    {"LetterBarR", [](const Sizes& z) { return z.bar; }, [](const Sizes& z) { return z.EntryHeight(); }},
    {"Letters", [](const Sizes& z) { return LetterColumns * z.square; }, [](const Sizes& z) { return LetterBands * z.square; }},
    {"CRSRHZ", [](const Sizes& z) { return z.square; }, [](const Sizes& z) { return 2 * z.line; }},
    {"CRSRVT", [](const Sizes& z) { return 2 * z.line; }, [](const Sizes& z) { return z.square; }},
    {"Pointer", [](const Sizes& z) { return z.marker; }, [](const Sizes& z) { return PointerFrames * z.marker; }},
    {"TopBar", [](const Sizes& z) { return z.FrameBarLength(); }, [](const Sizes& z) { return z.bar; }},
    {"BotBar", [](const Sizes& z) { return z.FrameBarLength(); }, [](const Sizes& z) { return z.bar; }},
    {"LftBar", [](const Sizes& z) { return z.bar; }, [](const Sizes& z) { return z.FrameSideLength(); }},
    {"RgtBar", [](const Sizes& z) { return z.bar; }, [](const Sizes& z) { return z.FrameSideLength(); }},
    {"ClockGame", [](const Sizes& z) { return z.clockWidth; }, [](const Sizes& z) { return z.clockHeight; }},
    {"ClockWord", [](const Sizes& z) { return z.clockWidth; }, [](const Sizes& z) { return z.clockHeight; }},
    {"Spacer", [](const Sizes& z) { return z.spacer; }, [](const Sizes& z) { return z.spacer; }},
    {"BackG", [](const Sizes& z) { return z.texture; }, [](const Sizes& z) { return z.texture; }},
};

// Every scale is crossed with every row of ScaledSizes. Each pair is checked for its decoded size,
// for exact multiplication at whole scales, and, above 1x, for its line in art.rc.
TEST(ScaledArt, EveryBoardBitmapAtEveryScaleHasItsSizeAndResource) {
    const Bytes rcBytes = ReadFileBytes(Resources + "art.rc");
    const std::string rc(rcBytes.begin(), rcBytes.end());
    // The scaled resource name is the bitmap's name, an underscore and the percent.
    EXPECT_STREQ(SCALED_ART_NAME(BITMAP_LETTERS, 150), "Letters_150");
    EXPECT_STREQ(RESOURCE_NAME(SCALED_ART_TYPE), "PNG");
    for (int percent : AllScales()) {
        const Sizes sizes = ArtSizesAt(percent);
        for (const ScaledSize& c : ScaledSizes) {
            // SCOPED_TRACE tags every failure inside this iteration with the bitmap and scale,
            // since the EXPECTs below carry no message.
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(percent));
            const Bitmap& bmp = LoadArt(c.name, percent);
            EXPECT_EQ(bmp.width, c.width(sizes));
            EXPECT_EQ(bmp.height, c.height(sizes));
            // At whole scales every size is exactly the 1x size times the scale.
            if (percent % 100 == 0) {
                const Bitmap& one = LoadArt(c.name, 100);
                EXPECT_EQ(bmp.width, one.width * percent / 100);
                EXPECT_EQ(bmp.height, one.height * percent / 100);
            }
            // Only the scaled PNGs are filed as SCALED_ART_TYPE resources. At 150, for example,
            // the required line reads Letters_150 SCALED_ART_TYPE "bitmaps/150/Letters.png".
            if (percent != 100) {
                const std::string line = std::string(c.name) + "_" + std::to_string(percent) +
                                         " SCALED_ART_TYPE \"" + ScaledFile(c.name, percent) + "\"";
                EXPECT_NE(rc.find(line), std::string::npos) << "art.rc lacks: " << line;
            }
        }
    }
}

// Between the drawn scales a front end takes the nearest art.
TEST(ScaledArt, NearestDrawnScale) {
    // The cases fix the rounding. 112 stays at 100 and 113 goes to 125, across the midpoint 112.5.
    // An exact midpoint goes down: 225 gives 200 and 275 gives 250. Displays outside the drawn
    // range clamp, so 50 gives 100 and 500 gives 300.
    const struct {
        int display, drawn;
    } cases[] = {{50, 100}, {100, 100}, {112, 100}, {113, 125}, {125, 125}, {140, 150}, {175, 175},
                 {225, 200}, {226, 250}, {275, 250}, {300, 300}, {350, 300}, {500, 300}};
    for (const auto& c : cases) EXPECT_EQ(NearestArtScale(c.display), c.drawn) << c.display;
}

TEST(Letters, EachBandHasItsHueAndColumn27IsTheDarkEmptySquare) {
    for (int percent : AllScales()) {
        SCOPED_TRACE(percent);
        // For example, at 200 Letters is 1904 = 28 x 68 wide, so square is 68 and area is 4624.
        const int square = ArtSizesAt(percent).square, area = square * square;
        // A wide letter leaves a fifth of the square to the ball's colour; at 1x the
        // letters' blended edges still count as the ball's.
        const int least = percent == 100 ? 300 : area / 5;
        const Bitmap& letters = LoadArt("Letters", percent);
        ASSERT_EQ(letters.width, LetterColumns * square);
        for (int band = 0; band < 4; ++band) {
            std::set<std::vector<int>> distinct;
            for (int column = 0; column < 27; ++column) {
                // HueOf sorts each pixel into one of five buckets. Band b's hue is bucket b, so
                // the first four buckets line up with the bands, and the fifth is left out of
                // coloured.
                int counts[5] = {0, 0, 0, 0, 0};
                for (int y = 0; y < square; ++y)
                    for (int x = 0; x < square; ++x)
                        ++counts[HueOf(letters.At(square * column + x, square * band + y))];
                const int coloured = counts[0] + counts[1] + counts[2] + counts[3];
                // Two conditions apply: more than least pixels of the band's own hue, and over
                // nine tenths of all hued pixels. With 1000 hued pixels, for example, more than
                // 900 must be the band's.
                EXPECT_GT(counts[band], least) << "band " << band << " column " << column;
                EXPECT_GT(counts[band], coloured * 9 / 10) << "band " << band << " column " << column;
                // Columns 0 to 26 go into the set by their whole pixel content. Fewer than 27
                // entries means two tiles in the band are identical.
                distinct.insert(TilePixels(letters, square * column, square * band, square, square));
            }
            EXPECT_EQ(distinct.size(), 27u) << "band " << band << ": the blank ball and 26 letters differ";

            // Dark, with at most a glint of colour on the slot's lit walls.
            double sum = 0;
            int coloured = 0;
            for (int y = 0; y < square; ++y)
                for (int x = 0; x < square; ++x) {
                    const Rgb c = letters.At(square * EmptySquareColumn + x, square * band + y);
                    coloured += HueOf(c) != None;
                    sum += Luma(c);
                }
            EXPECT_LT(coloured, area / 10) << "empty square of band " << band;
            EXPECT_LT(sum / area, 40) << "empty square of band " << band << " is not dark";
        }
    }
}

// Right-place balls wear a bright ring, wrong-place balls a bright corner notch,
// so that the marks differ by shape as well as by colour.
TEST(Letters, RightAndWrongPlaceBandsAlsoDifferByShape) {
    for (int percent : AllScales()) {
        SCOPED_TRACE(percent);
        const int square = ArtSizesAt(percent).square;
        // k scales the 1x offsets to this percent.
        const double k = percent / 100.0;
        const Bitmap& letters = LoadArt("Letters", percent);
        ASSERT_EQ(letters.height, LetterBands * square);
        // On the ring left of and above the ball, and inside the notch.
        const int onRing = static_cast<int>(square / 2.0 - 15.85 * k), middle = square / 2;
        struct Probe {
            int x, y;
            // Each probe must be bright, with luma over 170, in its own band and dark, under 90,
            // in the other three, at every letter column.
            int band;  // the only band in which this point is bright
        } probes[] = {{onRing, middle, 2},
                      {middle, onRing, 2},
                      {static_cast<int>(2 * k), static_cast<int>(2 * k), 3},
                      {static_cast<int>(5 * k), static_cast<int>(3 * k), 3}};
        // Every column from 0 to 26 is probed at the same offsets within its tile, so every
        // letter, not only some, must carry its band's mark.
        for (int column = 0; column < 27; ++column) {
            for (const Probe& p : probes) {
                for (int band = 0; band < 4; ++band) {
                    const double luma = Luma(letters.At(square * column + p.x, square * band + p.y));
                    if (band == p.band)
                        EXPECT_GT(luma, 170) << "mark missing: band " << band << " column " << column;
                    else
                        EXPECT_LT(luma, 90) << "stray mark: band " << band << " column " << column;
                }
            }
        }
    }
}

// A tile stretched from the 1x one, as a display scaler would (bilinear).
Bitmap Stretched(const Bitmap& from, int x0, int y0, int size, int to) {
    // Pixel centres are mapped into the source tile, clamped to its edges, and blended from the
    // four nearest source pixels. Output is pushed in row order, y outer and x inner. For 34 to 68
    // the step is 0.5: x 0 maps to -0.25, clamped to 0, and x 1 maps to 0.25, giving ix 0 and fx
    // 0.25.
    Bitmap out;
    out.width = out.height = to;
    const double step = static_cast<double>(size) / to;
    for (int y = 0; y < to; ++y)
        for (int x = 0; x < to; ++x) {
            const double sx = std::clamp((x + 0.5) * step - 0.5, 0.0, size - 1.0);
            const double sy = std::clamp((y + 0.5) * step - 0.5, 0.0, size - 1.0);
            // Capping the index at size - 2 keeps ix + 1 inside the tile. At the far edge sx is
            // size - 1, so ix becomes size - 2 with fx 1, and the last pixel is taken whole.
            const int ix = std::min(static_cast<int>(sx), size - 2), iy = std::min(static_cast<int>(sy), size - 2);
            const double fx = sx - ix, fy = sy - iy;
            // The pointer to member picks one channel, so the same blend serves r, g and b. Each
            // result is rounded with lround.
            auto channel = [&](int Rgb::*c) {
                const double top = from.At(x0 + ix, y0 + iy).*c * (1 - fx) + from.At(x0 + ix + 1, y0 + iy).*c * fx;
                const double bottom =
                    from.At(x0 + ix, y0 + iy + 1).*c * (1 - fx) + from.At(x0 + ix + 1, y0 + iy + 1).*c * fx;
                return static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
            };
            out.pixels.push_back(Rgb{channel(&Rgb::r), channel(&Rgb::g), channel(&Rgb::b)});
        }
    return out;
}

// Drawn for its scale, a letter tile has crisp edges and its own shading: its
// distinct colours grow about as the scale to the power 1.4 (outlines and
// shades), a stretched tile's blends nearly as its area. The bound lies between.
TEST(Letters, ScaledTilesAreDrawnCrispNotStretched) {
    const Bitmap& one = LoadArt("Letters", 100);
    for (int percent : ArtScalePercents) {
        SCOPED_TRACE(percent);
        const int square = ArtSizesAt(percent).square;
        // At 200, for example, growth is 1.1 x 2^1.4, about 2.90. A stretched tile's count grows
        // nearer the area's factor of 4.
        const double growth = 1.1 * std::pow(percent / 100.0, 1.4);
        const Bitmap& letters = LoadArt("Letters", percent);
        ASSERT_EQ(letters.width, LetterColumns * square);
        for (int band = 0; band < LetterBands; ++band) {
            // Only columns 1 to 26 are measured, leaving out column 0 and the empty square at
            // column 27.
            for (int column = 1; column <= 26; ++column) {
                // The 1x tile is located with SquareSize, the 1x square, not with this scale's
                // square.
                const int x0 = SquareSize * column, y0 = SquareSize * band;
                const double bound = growth * DistinctColours(one, x0, y0, SquareSize, SquareSize);
                EXPECT_LE(DistinctColours(letters, square * column, square * band, square, square), bound)
                    << "band " << band << " column " << column;
                // The stretched copy shows that the bound actually separates drawn tiles from
                // stretched ones. Checking one band is enough for that.
                if (band != 1) continue;  // one band's letters show the measure tells a stretch
                const Bitmap stretched = Stretched(one, x0, y0, SquareSize, square);
                EXPECT_GT(DistinctColours(stretched, 0, 0, square, square), bound)
                    << "the measure must tell a stretched tile: column " << column;
            }
        }
    }
}

// At each scale the first line rows across the cursor must be red and the next line rows navy. The
// horizontal bitmap runs across in y and the vertical one in x. At 1x line is 1, matching CRSRHZ's
// 34 x 2.
TEST(Cursor, DrawsRedAndErasesNavy) {
    for (int percent : AllScales()) {
        SCOPED_TRACE(percent);
        const Sizes sizes = ArtSizesAt(percent);
        const Bitmap &horizontal = LoadArt("CRSRHZ", percent), &vertical = LoadArt("CRSRVT", percent);
        ASSERT_EQ(horizontal.width, sizes.square);
        ASSERT_EQ(horizontal.height, 2 * sizes.line);
        ASSERT_EQ(vertical.height, sizes.square);
        ASSERT_EQ(vertical.width, 2 * sizes.line);
        for (int across = 0; across < 2 * sizes.line; ++across) {
            const Rgb expected = across < sizes.line ? Red : Navy;
            for (int i = 0; i < sizes.square; ++i) {
                EXPECT_EQ(horizontal.At(i, across), expected) << i << ", " << across;
                EXPECT_EQ(vertical.At(across, i), expected) << across << ", " << i;
            }
        }
    }
}

// Erasing the cursor paints navy over the cursor box's lines; the entry squares
// must be navy there already or erasing would leave marks.
TEST(LetterBar, CursorLinesAreNavyInEveryTileAndTilesDiffer) {
    // Each of the 27 tiles must be navy along the square outline that starts CursorTop() down, on
    // all four sides and line pixels thick. Its whole-height strips must also all differ.
    for (int percent : AllScales()) {
        SCOPED_TRACE(percent);
        const Sizes sizes = ArtSizesAt(percent);
        const int square = sizes.square, top = sizes.CursorTop();
        const Bitmap& bar = LoadArt("LetterBar", percent);
        ASSERT_EQ(bar.width, LetterBarTiles * square);
        ASSERT_EQ(bar.height, sizes.EntryHeight());
        std::set<std::vector<int>> distinct;
        for (int tile = 0; tile < LetterBarTiles; ++tile) {
            const int x0 = square * tile;
            for (int across = 0; across < sizes.line; ++across) {
                for (int i = 0; i < square; ++i) {
                    EXPECT_EQ(bar.At(x0 + i, top + across), Navy) << "tile " << tile << " top line, x " << i;
                    EXPECT_EQ(bar.At(x0 + i, top + square - 1 - across), Navy)
                        << "tile " << tile << " bottom line, x " << i;
                    EXPECT_EQ(bar.At(x0 + across, top + i), Navy) << "tile " << tile << " left line, y " << top + i;
                    EXPECT_EQ(bar.At(x0 + square - 1 - across, top + i), Navy)
                        << "tile " << tile << " right line, y " << top + i;
                }
            }
            // The key is the tile's full-height strip, so tiles that differ only outside the
            // square still count as different.
            distinct.insert(TilePixels(bar, x0, 0, square, bar.height));
        }
        EXPECT_EQ(distinct.size(), 27u);
    }
}

// The frames are stacked down the bitmap, each marker by marker. At 1x that is 11 frames of 32 x
// 32 in a 352-high strip, and all must differ.
TEST(Pointer, ElevenDistinctFrames) {
    for (int percent : AllScales()) {
        SCOPED_TRACE(percent);
        const int size = ArtSizesAt(percent).marker;
        const Bitmap& pointer = LoadArt("Pointer", percent);
        ASSERT_EQ(pointer.height, PointerFrames * size);
        std::set<std::vector<int>> frames;
        for (int k = 0; k < PointerFrames; ++k) frames.insert(TilePixels(pointer, 0, size * k, size, size));
        EXPECT_EQ(frames.size(), 11u);
    }
}

// The window is filled with this tile side by side: it must be navy on the
// whole and show no seam where copies meet.
TEST(Background, IsNavyAndTilesWithoutSeams) {
    // The tile's mean red must stay under 8, its mean green under 10 and its mean blue within 8 of
    // 128. The seams are compared with how much neighbours differ inside the tile.
    for (int percent : AllScales()) {
        SCOPED_TRACE(percent);
        const int size = ArtSizesAt(percent).texture;
        const Bitmap& tile = LoadArt("BackG", percent);
        ASSERT_EQ(tile.width, size);
        double r = 0, g = 0, b = 0, inner = 0, seamX = 0, seamY = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const Rgb c = tile.At(x, y);
                r += c.r;
                g += c.g;
                b += c.b;
                // Only horizontal neighbours' blue differences are summed. That one average is
                // used as the yardstick for both seams.
                if (x > 0) inner += std::abs(c.b - tile.At(x - 1, y).b);
            }
        for (int i = 0; i < size; ++i) {
            // seamX pairs the left column with the right one, and seamY the top row with the
            // bottom one: the pixels that touch when copies are laid side by side.
            seamX += std::abs(tile.At(0, i).b - tile.At(size - 1, i).b);
            seamY += std::abs(tile.At(i, 0).b - tile.At(i, size - 1).b);
        }
        const double n = static_cast<double>(size) * size;
        EXPECT_LT(r / n, 8);
        EXPECT_LT(g / n, 10);
        EXPECT_NEAR(b / n, 128, 8);
        // There are (size - 1) x size horizontal pairs. If they differ by 3 on average, each seam
        // may average at most 2 x 3 + 0.5 = 6.5.
        const double neighbours = inner / ((size - 1) * size);
        EXPECT_LE(seamX / size, 2 * neighbours + 0.5);
        EXPECT_LE(seamY / size, 2 * neighbours + 0.5);
    }
}

// The program declares itself aware of each monitor's scale, so that Windows
// leaves the drawing to it rather than stretching the window, and names the
// systems it knows.
TEST(Manifest, DeclaresPerMonitorScaleAndTheSupportedSystemsAndIsEmbedded) {
    // The manifest is read as text, and each wanted fragment must appear verbatim somewhere in it.
    const Bytes bytes = ReadFileBytes(Resources + "Tarnwick.manifest");
    const std::string manifest(bytes.begin(), bytes.end());
    const char* wanted[] = {
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm</dpiAware>",
        "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">PerMonitorV2, PerMonitor</dpiAwareness>",
        "<compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">",
        "<supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>",  // 7
        "<supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>",  // 8
        "<supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>",  // 8.1
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",  // 10 and 11
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
    };
    for (const char* w : wanted) EXPECT_NE(manifest.find(w), std::string::npos) << "manifest lacks " << w;
    const Bytes rc = ReadFileBytes(Resources + "Tarnwick.rc");
    // The manifest counts only if Tarnwick.rc embeds it under CREATEPROCESS_MANIFEST_RESOURCE_ID,
    // which the next test checks as id 1 in the built program.
    EXPECT_NE(std::string(rc.begin(), rc.end()).find("CREATEPROCESS_MANIFEST_RESOURCE_ID RT_MANIFEST \"Tarnwick.manifest\""),
              std::string::npos);
}

#ifdef TARNWICK_EXE
// What the program finds in itself: the manifest as written, and each scaled
// bitmap's PNG under its name, which the system's codecs decode to its size.
TEST(Exe, EmbedsTheManifestAndTheScaledArt) {
    // The flags map the program as data for reading its resources, without running any of its
    // code.
    HMODULE exe = LoadLibraryExA(TARNWICK_EXE, nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(exe, nullptr) << TARNWICK_EXE;
    // Returns an empty Bytes whenever finding, loading or locking the resource fails. A missing
    // resource then shows up as a mismatch or a decode failure. The bytes are copied out before
    // the module is freed.
    auto resource = [exe](const char* name, const char* type) {
        HRSRC found = FindResourceA(exe, name, type);
        HGLOBAL loaded = found ? LoadResource(exe, found) : nullptr;
        const uint8_t* bytes = loaded ? static_cast<const uint8_t*>(LockResource(loaded)) : nullptr;
        return bytes ? Bytes(bytes, bytes + SizeofResource(exe, found)) : Bytes();
    };
    // The embedded manifest must equal the file byte for byte, not merely contain the fragments
    // checked above.
    EXPECT_EQ(resource(MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24) /* RT_MANIFEST */), ReadFileBytes(Resources + "Tarnwick.manifest"))
        << "the manifest, as the resource script embeds it";
    for (int percent : ArtScalePercents) {
        const Sizes sizes = ArtSizesAt(percent);
        for (const ScaledSize& c : ScaledSizes) {
            const std::string name = std::string(c.name) + "_" + std::to_string(percent);
            // Each scaled bitmap is looked up under its name with the percent suffix and the
            // SCALED_ART_TYPE string as its type.
            const Bytes png = resource(name.c_str(), RESOURCE_NAME(SCALED_ART_TYPE));
            Bitmap bmp;
            std::string why;
            ASSERT_TRUE(DecodePng(png, bmp, why)) << name << ": " << why;
            EXPECT_EQ(bmp.width, c.width(sizes)) << name;
            EXPECT_EQ(bmp.height, c.height(sizes)) << name;
        }
    }
    // FreeLibrary is reached only when every ASSERT above has passed.
    FreeLibrary(exe);
}
#endif

// One sound's resource id macro, its file name under sounds/, and its sample rate, bits per sample
// and data chunk size in bytes.
struct SoundCase {
    const char* idMacro;  // as art.rc writes the resource's id
    const char* file;
    uint32_t rate, bits, dataBytes;
};

TEST(Sounds, AreRiffWavesOfTheirExactFormats) {
    const SoundCase cases[] = {{"IDS_SOUND_PUZZLE_SOLVED", "PuzzleSolved", 22050, 16, 456064},
                               {"IDS_SOUND_SOLVE_REQUESTED", "SolveRequested", 11025, 8, 16344},
                               {"IDS_SOUND_KEY_WORD_COMPLETE", "KeyWordComplete", 11025, 16, 4046},
                               {"IDS_SOUND_START_UP", "StartUp", 11025, 8, 12608},
                               {"IDS_SOUND_OPTIONS_ACCEPTED", "OptionsAccepted", 22050, 8, 220},
                               {"IDS_SOUND_NOT_IN_DICTIONARY", "NotInDictionary", 8000, 8, 7203}};
    const Bytes rcBytes = ReadFileBytes(Resources + "art.rc");
    const std::string rc(rcBytes.begin(), rcBytes.end());
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes w = ReadFileBytes(Resources + "sounds/" + c.file + ".wav");
        // 44 bytes is the RIFF header, a 16-byte fmt chunk and the data chunk's header. The fixed
        // offsets below require fmt first and data right after it.
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(Tag(w, 0), "RIFF");
        // The RIFF size counts every byte after its own tag and size field, hence file size minus
        // 8.
        EXPECT_EQ(U32(w, 4), w.size() - 8);
        EXPECT_EQ(Tag(w, 8), "WAVE");
        EXPECT_EQ(Tag(w, 12), "fmt ");
        EXPECT_EQ(U32(w, 16), 16u);
        EXPECT_EQ(U16(w, 20), 1u) << "PCM";
        EXPECT_EQ(U16(w, 22), 1u) << "mono";
        EXPECT_EQ(U32(w, 24), c.rate);
        // For example, PuzzleSolved has a byte rate of 22050 x 16 / 8 = 44100 and a block align of
        // 2, mono being already required.
        EXPECT_EQ(U32(w, 28), c.rate * c.bits / 8) << "byte rate";
        EXPECT_EQ(U16(w, 32), c.bits / 8) << "block align";
        EXPECT_EQ(U16(w, 34), c.bits);
        EXPECT_EQ(Tag(w, 36), "data");
        ASSERT_EQ(U32(w, 40), c.dataBytes);
        // RIFF chunks are padded to even length. NotInDictionary's 7203 data bytes are odd, so its
        // LIST chunk starts at 44 + 7203 + 1 = 7248.
        const size_t list = 44 + c.dataBytes + c.dataBytes % 2;
        ASSERT_LE(list + 8, w.size());
        EXPECT_EQ(Tag(w, list), "LIST");
        // LIST must be the last chunk, so nothing may follow it in the file.
        EXPECT_EQ(list + 8 + U32(w, list + 4), w.size()) << "the LIST chunk ends the file";

        // Starts and ends at silence, is not silent, and never clips.
        const size_t count = c.dataBytes / (c.bits / 8);
        auto sample = [&](size_t i) {
            // 8-bit samples are unsigned around 128, so they are centred and scaled by 256 onto
            // the 16-bit range. A byte of 129 thus reads as 256, and the silence bound below
            // allows one 8-bit step off centre.
            return c.bits == 8 ? (static_cast<int>(w[44 + i]) - 128) * 256
                               : static_cast<int16_t>(U16(w, 44 + 2 * i));
        };
        int peak = 0;
        for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(sample(i)));
        EXPECT_LE(std::abs(sample(0)), 256);
        EXPECT_LE(std::abs(sample(count - 1)), 256);
        // The peak must clear 8000, so the sound is not silent, and stay under 32500, short of the
        // 16-bit limit of 32767, so it does not clip.
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32500);

        // The sound must be filed in art.rc under its id macro as SOUND_RESOURCE_TYPE with its
        // path.
        const std::string line =
            std::string(c.idMacro) + " SOUND_RESOURCE_TYPE \"sounds/" + c.file + ".wav\"";
        EXPECT_NE(rc.find(line), std::string::npos) << "art.rc lacks: " << line;
    }
}

// An ICO file starts with a reserved 0, a type of 1 and an image count. Sixteen-byte directory
// entries follow from offset 6, each giving width, height, byte size and offset.
TEST(Icon, Holds16And32And48PixelImages) {
    const Bytes ico = ReadFileBytes(Resources + "Tarnwick.ico");
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(U16(ico, 0), 0u);
    EXPECT_EQ(U16(ico, 2), 1u);
    const uint32_t count = U16(ico, 4);
    std::set<uint32_t> sizes;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * i;
        ASSERT_LE(entry + 16, ico.size());
        // A width byte of 0 stands for 256. The height byte must equal the width byte, so every
        // image is square.
        const uint32_t size = ico[entry] == 0 ? 256 : ico[entry];
        EXPECT_EQ(ico[entry + 1], ico[entry]);
        const uint32_t bytes = U32(ico, entry + 8), offset = U32(ico, entry + 12);
        // The image must lie within the file before its header is read.
        ASSERT_LE(static_cast<size_t>(offset) + bytes, ico.size());
        // Each image starts with a 40-byte BITMAPINFOHEADER. Its height is twice the width because
        // it covers the colour image and the mask together.
        EXPECT_EQ(U32(ico, offset), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(U32(ico, offset + 4), size);
        EXPECT_EQ(U32(ico, offset + 8), 2 * size) << "image and mask";
        sizes.insert(size);
    }
    // The set holds exactly 16, 32 and 48. Because a set drops duplicates, two 32-pixel entries
    // would still pass.
    EXPECT_EQ(sizes, (std::set<uint32_t>{16, 32, 48}));
    const Bytes rc = ReadFileBytes(Resources + "art.rc");
    EXPECT_NE(std::string(rc.begin(), rc.end()).find("IDI_TARNWICK ICON \"Tarnwick.ico\""), std::string::npos);
}

}  // namespace
