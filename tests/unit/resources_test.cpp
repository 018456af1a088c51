// The committed artwork, sounds and icon: the sizes, tile layouts, colour bands
// and WAVE formats the program draws and plays them by.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "resources/layout.h"
#include "resources/resource_ids.h"

namespace {

const std::string Resources = std::string(TARNWICK_SOURCE_DIR) + "/resources/";

using Bytes = std::vector<uint8_t>;

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

uint32_t U16(const Bytes& b, size_t at) { return at + 2 <= b.size() ? b[at] | (b[at + 1] << 8) : 0; }
uint32_t U32(const Bytes& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }
std::string Tag(const Bytes& b, size_t at) {
    return at + 4 <= b.size() ? std::string(b.begin() + at, b.begin() + at + 4) : std::string();
}

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

const Rgb Red{255, 0, 0};
const Rgb Navy{0, 0, 128};

double Luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// An uncompressed BMP read into top-down rows (8-bit ones through their palette).
struct Bitmap {
    int width = 0, height = 0, bits = 0;
    std::vector<Rgb> pixels;
    Rgb At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

bool LoadBmp(const std::string& name, Bitmap& bmp, std::string& why) {
    const Bytes b = ReadFile(Resources + "bitmaps/" + name + ".bmp");
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return why = "not a BMP", false;
    const uint32_t offset = U32(b, 10);
    if (U32(b, 14) != 40) return why = "info header is not BITMAPINFOHEADER", false;
    bmp.width = static_cast<int>(U32(b, 18));
    const int height = static_cast<int32_t>(U32(b, 22));
    bmp.bits = static_cast<int>(U16(b, 28));
    if (height <= 0) return why = "not bottom-up", false;
    if (U32(b, 30) != 0) return why = "compressed", false;
    if (bmp.bits != 24 && bmp.bits != 8) return why = "unexpected depth", false;
    bmp.height = height;
    const size_t row = ((static_cast<size_t>(bmp.width) * bmp.bits / 8) + 3) & ~size_t{3};
    if (offset + row * bmp.height > b.size()) return why = "pixel data cut short", false;
    for (int y = 0; y < bmp.height; ++y) {
        const size_t start = offset + row * (bmp.height - 1 - y);
        for (int x = 0; x < bmp.width; ++x) {
            if (bmp.bits == 24) {
                const size_t p = start + 3 * x;
                bmp.pixels.push_back(Rgb{b[p + 2], b[p + 1], b[p]});
            } else {
                const size_t p = 54 + 4 * b[start + x];
                bmp.pixels.push_back(Rgb{b[p + 2], b[p + 1], b[p]});
            }
        }
    }
    return true;
}

Bitmap Load(const std::string& name) {
    Bitmap bmp;
    std::string why;
    EXPECT_TRUE(LoadBmp(name, bmp, why)) << name << ": " << why;
    return bmp;
}

// Pixels of a tile, for telling tiles apart.
std::vector<int> Tile(const Bitmap& bmp, int x0, int y0, int w, int h) {
    std::vector<int> out;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Rgb c = bmp.At(x, y);
            out.push_back((c.r << 16) | (c.g << 8) | c.b);
        }
    return out;
}

enum Hue { Yellow, Blue, Green, RedHue, None };

// The hue family of a clearly coloured pixel; greys, darks and pastels are None.
Hue HueOf(Rgb c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    if (hi < 90 || hi - lo < 0.5 * hi) return None;
    double h;
    if (hi == c.r) h = 60.0 * (c.g - c.b) / (hi - lo);
    else if (hi == c.g) h = 120 + 60.0 * (c.b - c.r) / (hi - lo);
    else h = 240 + 60.0 * (c.r - c.g) / (hi - lo);
    if (h < 0) h += 360;
    if (h < 20 || h >= 340) return RedHue;
    if (h >= 38 && h < 75) return Yellow;
    if (h >= 85 && h < 170) return Green;
    if (h >= 195 && h < 265) return Blue;
    return None;
}

// The numbers are the program's outside: the menu sends them, the resource
// script files the sounds, the icon and the controls under them. Everything
// else uses the names, so they are held to their numbers here.
TEST(ResourceIds, KeepTheirNumbers) {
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
    for (const auto& id : ids) EXPECT_EQ(id.id, id.number) << id.name;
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
    for (const auto& p : positions) EXPECT_EQ(p.got, p.expected) << p.what;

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
    ASSERT_EQ(std::size(SunkenBorder), std::size(border));
    for (size_t i = 0; i < std::size(border); ++i) {
        const BorderLine& got = SunkenBorder[i];
        const BorderLine& want = border[i];
        EXPECT_TRUE(got.shade == want.shade && got.x1 == want.x1 && got.y1 == want.y1 &&
                    got.x2 == want.x2 && got.y2 == want.y2)
            << "line " << i << ": " << got.x1 << "," << got.y1 << " to " << got.x2 << ","
            << got.y2;
    }
    EXPECT_EQ(DarkNavyRgb, 0x000046u);
    EXPECT_EQ(DarkestNavyRgb, 0x00001Eu);
}

struct BitmapCase {
    const char* macro;  // the name's macro, as art.rc writes it
    const char* name;
    int width, height, bits;
};

TEST(Bitmaps, HaveTheirNamesSizesAndDepths) {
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
    const std::string rc = [] {
        Bytes b = ReadFile(Resources + "art.rc");
        return std::string(b.begin(), b.end());
    }();
    const std::set<std::string> expectedNames = {"LetterBar", "LetterBarL", "LetterBarR", "Letters",
                                                 "CRSRHZ",    "CRSRVT",     "Pointer",    "TopBar",
                                                 "BotBar",    "LftBar",     "RgtBar",     "ClockGame",
                                                 "ClockWord", "Spacer",     "BackG",      "Logo"};
    std::set<std::string> names;
    for (const BitmapCase& c : cases) {
        names.insert(c.name);
        Bitmap bmp;
        std::string why;
        ASSERT_TRUE(LoadBmp(c.name, bmp, why)) << c.name << ": " << why;
        EXPECT_EQ(bmp.width, c.width) << c.name;
        EXPECT_EQ(bmp.height, c.height) << c.name;
        EXPECT_EQ(bmp.bits, c.bits) << c.name;
        const std::string line = std::string(c.macro) + " BITMAP \"bitmaps/" + c.name + ".bmp\"";
        EXPECT_NE(rc.find(line), std::string::npos) << "art.rc lacks: " << line;
    }
    EXPECT_EQ(names, expectedNames) << "the names the program loads its bitmaps by";
}

TEST(Letters, EachBandHasItsHueAndColumn27IsTheDarkEmptySquare) {
    const Bitmap letters = Load("Letters");
    ASSERT_EQ(letters.width, 952);
    for (int band = 0; band < 4; ++band) {
        std::set<std::vector<int>> distinct;
        for (int column = 0; column < 27; ++column) {
            int counts[5] = {0, 0, 0, 0, 0};
            for (int y = 0; y < 34; ++y)
                for (int x = 0; x < 34; ++x) ++counts[HueOf(letters.At(34 * column + x, 34 * band + y))];
            const int coloured = counts[0] + counts[1] + counts[2] + counts[3];
            EXPECT_GT(counts[band], 300) << "band " << band << " column " << column;
            EXPECT_GT(counts[band], coloured * 9 / 10) << "band " << band << " column " << column;
            distinct.insert(Tile(letters, 34 * column, 34 * band, 34, 34));
        }
        EXPECT_EQ(distinct.size(), 27u) << "band " << band << ": the blank ball and 26 letters differ";

        // Dark, with at most a glint of colour on the slot's lit walls.
        double sum = 0;
        int coloured = 0;
        for (int y = 0; y < 34; ++y)
            for (int x = 0; x < 34; ++x) {
                const Rgb c = letters.At(918 + x, 34 * band + y);
                coloured += HueOf(c) != None;
                sum += Luma(c);
            }
        EXPECT_LT(coloured, 34 * 34 / 10) << "empty square of band " << band;
        EXPECT_LT(sum / (34 * 34), 40) << "empty square of band " << band << " is not dark";
    }
}

// Right-place balls wear a bright ring, wrong-place balls a bright corner notch,
// so that the marks differ by shape as well as by colour.
TEST(Letters, RightAndWrongPlaceBandsAlsoDifferByShape) {
    const Bitmap letters = Load("Letters");
    ASSERT_EQ(letters.height, 136);
    struct Probe {
        int x, y;
        int band;  // the only band in which this point is bright
    } probes[] = {{1, 17, 2}, {17, 1, 2}, {2, 2, 3}, {5, 3, 3}};
    for (int column = 0; column < 27; ++column) {
        for (const Probe& p : probes) {
            for (int band = 0; band < 4; ++band) {
                const double luma = Luma(letters.At(34 * column + p.x, 34 * band + p.y));
                if (band == p.band)
                    EXPECT_GT(luma, 170) << "mark missing: band " << band << " column " << column;
                else
                    EXPECT_LT(luma, 90) << "stray mark: band " << band << " column " << column;
            }
        }
    }
}

TEST(Cursor, DrawsRedAndErasesNavy) {
    const Bitmap horizontal = Load("CRSRHZ"), vertical = Load("CRSRVT");
    ASSERT_EQ(horizontal.width, 34);
    ASSERT_EQ(vertical.height, 34);
    for (int i = 0; i < 34; ++i) {
        EXPECT_EQ(horizontal.At(i, 0), Red) << i;
        EXPECT_EQ(horizontal.At(i, 1), Navy) << i;
        EXPECT_EQ(vertical.At(0, i), Red) << i;
        EXPECT_EQ(vertical.At(1, i), Navy) << i;
    }
}

// Erasing the cursor paints navy over the cursor box's lines; the entry squares
// must be navy there already or erasing would leave marks.
TEST(LetterBar, CursorLinesAreNavyInEveryTileAndTilesDiffer) {
    const Bitmap bar = Load("LetterBar");
    ASSERT_EQ(bar.width, 918);
    std::set<std::vector<int>> distinct;
    for (int tile = 0; tile < 27; ++tile) {
        const int x0 = 34 * tile;
        for (int i = 0; i < 34; ++i) {
            EXPECT_EQ(bar.At(x0 + i, 7), Navy) << "tile " << tile << " top line, x " << i;
            EXPECT_EQ(bar.At(x0 + i, 40), Navy) << "tile " << tile << " bottom line, x " << i;
            EXPECT_EQ(bar.At(x0, 7 + i), Navy) << "tile " << tile << " left line, y " << 7 + i;
            EXPECT_EQ(bar.At(x0 + 33, 7 + i), Navy) << "tile " << tile << " right line, y " << 7 + i;
        }
        distinct.insert(Tile(bar, x0, 0, 34, 48));
    }
    EXPECT_EQ(distinct.size(), 27u);
}

TEST(Pointer, ElevenDistinctFrames) {
    const Bitmap pointer = Load("Pointer");
    ASSERT_EQ(pointer.height, 352);
    std::set<std::vector<int>> frames;
    for (int k = 0; k < 11; ++k) frames.insert(Tile(pointer, 0, 32 * k, 32, 32));
    EXPECT_EQ(frames.size(), 11u);
}

// The window is filled with this tile side by side: it must be navy on the
// whole and show no seam where copies meet.
TEST(Background, IsNavyAndTilesWithoutSeams) {
    const Bitmap tile = Load("BackG");
    ASSERT_EQ(tile.width, 128);
    double r = 0, g = 0, b = 0, inner = 0, seamX = 0, seamY = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const Rgb c = tile.At(x, y);
            r += c.r;
            g += c.g;
            b += c.b;
            if (x > 0) inner += std::abs(c.b - tile.At(x - 1, y).b);
        }
    for (int i = 0; i < 128; ++i) {
        seamX += std::abs(tile.At(0, i).b - tile.At(127, i).b);
        seamY += std::abs(tile.At(i, 0).b - tile.At(i, 127).b);
    }
    const double n = 128.0 * 128.0;
    EXPECT_LT(r / n, 8);
    EXPECT_LT(g / n, 10);
    EXPECT_NEAR(b / n, 128, 8);
    const double neighbours = inner / (127 * 128);
    EXPECT_LE(seamX / 128, 2 * neighbours + 0.5);
    EXPECT_LE(seamY / 128, 2 * neighbours + 0.5);
}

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
    const Bytes rcBytes = ReadFile(Resources + "art.rc");
    const std::string rc(rcBytes.begin(), rcBytes.end());
    for (const SoundCase& c : cases) {
        SCOPED_TRACE(c.file);
        const Bytes w = ReadFile(Resources + "sounds/" + c.file + ".wav");
        ASSERT_GE(w.size(), 44u);
        EXPECT_EQ(Tag(w, 0), "RIFF");
        EXPECT_EQ(U32(w, 4), w.size() - 8);
        EXPECT_EQ(Tag(w, 8), "WAVE");
        EXPECT_EQ(Tag(w, 12), "fmt ");
        EXPECT_EQ(U32(w, 16), 16u);
        EXPECT_EQ(U16(w, 20), 1u) << "PCM";
        EXPECT_EQ(U16(w, 22), 1u) << "mono";
        EXPECT_EQ(U32(w, 24), c.rate);
        EXPECT_EQ(U32(w, 28), c.rate * c.bits / 8) << "byte rate";
        EXPECT_EQ(U16(w, 32), c.bits / 8) << "block align";
        EXPECT_EQ(U16(w, 34), c.bits);
        EXPECT_EQ(Tag(w, 36), "data");
        ASSERT_EQ(U32(w, 40), c.dataBytes);
        const size_t list = 44 + c.dataBytes + c.dataBytes % 2;
        ASSERT_LE(list + 8, w.size());
        EXPECT_EQ(Tag(w, list), "LIST");
        EXPECT_EQ(list + 8 + U32(w, list + 4), w.size()) << "the LIST chunk ends the file";

        // Starts and ends at silence, is not silent, and never clips.
        const size_t count = c.dataBytes / (c.bits / 8);
        auto sample = [&](size_t i) {
            return c.bits == 8 ? (static_cast<int>(w[44 + i]) - 128) * 256
                               : static_cast<int16_t>(U16(w, 44 + 2 * i));
        };
        int peak = 0;
        for (size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(sample(i)));
        EXPECT_LE(std::abs(sample(0)), 256);
        EXPECT_LE(std::abs(sample(count - 1)), 256);
        EXPECT_GT(peak, 8000);
        EXPECT_LT(peak, 32500);

        const std::string line =
            std::string(c.idMacro) + " SOUND_RESOURCE_TYPE \"sounds/" + c.file + ".wav\"";
        EXPECT_NE(rc.find(line), std::string::npos) << "art.rc lacks: " << line;
    }
}

TEST(Icon, Holds16And32And48PixelImages) {
    const Bytes ico = ReadFile(Resources + "Tarnwick.ico");
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(U16(ico, 0), 0u);
    EXPECT_EQ(U16(ico, 2), 1u);
    const uint32_t count = U16(ico, 4);
    std::set<uint32_t> sizes;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 6 + 16 * i;
        ASSERT_LE(entry + 16, ico.size());
        const uint32_t size = ico[entry] == 0 ? 256 : ico[entry];
        EXPECT_EQ(ico[entry + 1], ico[entry]);
        const uint32_t bytes = U32(ico, entry + 8), offset = U32(ico, entry + 12);
        ASSERT_LE(static_cast<size_t>(offset) + bytes, ico.size());
        EXPECT_EQ(U32(ico, offset), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(U32(ico, offset + 4), size);
        EXPECT_EQ(U32(ico, offset + 8), 2 * size) << "image and mask";
        sizes.insert(size);
    }
    EXPECT_EQ(sizes, (std::set<uint32_t>{16, 32, 48}));
    const Bytes rc = ReadFile(Resources + "art.rc");
    EXPECT_NE(std::string(rc.begin(), rc.end()).find("IDI_TARNWICK ICON \"Tarnwick.ico\""), std::string::npos);
}

}  // namespace
