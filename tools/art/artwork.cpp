#include "artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "glyphs.h"
#include "resources/layout.h"
#include "resources/resource_ids.h"

namespace {

using namespace Layout;

// ---- palette -------------------------------------------------------------

Colour FromRgb(uint32_t rgb) { return Rgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

const Colour kNavy = FromRgb(NavyRgb);  // the window's ground; the cursor erases with it
const Colour kWhite = Rgb(255, 255, 255);
const Colour kBlack = Rgb(0, 0, 0);
const Colour kBoardGround = Rgb(16, 20, 66);
const Colour kSlotWall = Rgb(26, 34, 96);
const Colour kSlotFloor = Rgb(6, 8, 36);
const Colour kSteel = Rgb(168, 178, 208);

struct BallLook {
    Colour body;
    Colour ink;   // the letter
    Colour halo;  // a soft edge round the letter that lifts it off the ball
    double haloOpacity;
};

// Bands of "Letters": not scored, key column, right place, wrong place.
const BallLook kYellow{Rgb(250, 204, 28), Rgb(38, 30, 8), Rgb(255, 244, 170), 0.55};
const BallLook kBlue{Rgb(38, 112, 238), kWhite, Rgb(6, 24, 90), 0.55};
const BallLook kGreen{Rgb(64, 206, 84), Rgb(4, 30, 10), Rgb(200, 255, 190), 0.40};
const BallLook kRed{Rgb(222, 40, 40), kWhite, Rgb(90, 6, 6), 0.55};
// The entry line's balls and the clue markers are not marks of the board.
const BallLook kPearl{Rgb(238, 234, 222), Rgb(16, 26, 92), kWhite, 0.5};
const BallLook kViolet{Rgb(150, 92, 226), kWhite, Rgb(44, 10, 90), 0.55};

const Colour kRingColour = Rgb(200, 255, 196);    // right place: a ring round the ball
const Colour kNotchColour = Rgb(255, 226, 216);   // wrong place: a corner notch

// ---- small vector helpers -------------------------------------------------

struct Vec3 {
    double x, y, z;
};

Vec3 Normalise(Vec3 v) {
    double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return Vec3{v.x / l, v.y / l, v.z / l};
}

double Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double Sq(double v) { return v * v; }

// Light from the upper left and in front (y grows downwards).
const Vec3 kLight = Normalise(Vec3{-0.45, -0.65, 0.62});
const Vec3 kHalfway = Normalise(Vec3{kLight.x, kLight.y, kLight.z + 1});

Colour Clamp(Colour c) {
    return Rgb(std::min(255.0, std::max(0.0, c.r)), std::min(255.0, std::max(0.0, c.g)),
               std::min(255.0, std::max(0.0, c.b)));
}

// The scale a bitmap is drawn at: the 1x drawing's lengths times k, and the
// rounded sizes of its tiles. At 1x every length is multiplied by exactly 1.
struct Scaling {
    double k;
    ArtSizes size;
    explicit Scaling(int percent) : k(percent / 100.0), size(ArtSizesAt(percent)) {}
    double operator()(double length) const { return length * k; }
    int Px(int length) const { return ScaledLength(length, size.percent); }
};

// Signed distance to a rounded square or rectangle (negative inside), with the
// outward direction of the nearest edge.
double RoundRectDistance(double px, double py, double cx, double cy, double halfW, double halfH,
                         double radius, double* gx = nullptr, double* gy = nullptr) {
    double sx = px < cx ? -1 : 1, sy = py < cy ? -1 : 1;
    double qx = std::fabs(px - cx) - (halfW - radius);
    double qy = std::fabs(py - cy) - (halfH - radius);
    double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    double outside = std::sqrt(ox * ox + oy * oy);
    double d = outside + std::min(std::max(qx, qy), 0.0) - radius;
    if (gx && gy) {
        if (qx > 0 && qy > 0) {
            *gx = sx * qx / outside;
            *gy = sy * qy / outside;
        } else if (qx > qy) {
            *gx = sx;
            *gy = 0;
        } else {
            *gx = 0;
            *gy = sy;
        }
    }
    return d;
}

// ---- balls ------------------------------------------------------------------

// A glossy ball: diffuse light from the upper left, light bounced up from
// below, a specular spot and a soft gloss over the top.
Paint BallAt(double px, double py, double cx, double cy, double r, Colour body) {
    double u = (px - cx) / r, v = (py - cy) / r, d2 = u * u + v * v;
    if (d2 > 1) return Paint{};
    double z = std::sqrt(1 - d2);
    Vec3 n{u, v, z};
    double diffuse = std::max(0.0, Dot(n, kLight));
    Colour c = Scale(body, 0.36 + 0.74 * diffuse);
    double bounce = std::pow(1 - z, 1.5) * Clamp01(0.25 * u + 0.9 * v);
    c = Add(c, Scale(body, 0.55 * bounce));
    c = Scale(c, 0.80 + 0.20 * SmoothStep(0, 0.3, z));
    double specular = std::pow(std::max(0.0, Dot(n, kHalfway)), 50);
    c = Mix(Clamp(c), kWhite, 0.85 * specular);
    double e = Sq((u + 0.04) / 0.64) + Sq((v + 0.50) / 0.36);
    double gloss = (1 - SmoothStep(0.55, 1.0, e)) * 0.34 * Clamp01((-0.18 - v) / 0.55);
    c = Mix(c, kWhite, gloss);
    return Paint{Clamp(c), 1.0};
}

void DrawBallShadow(Canvas& canvas, double cx, double cy, double r, double strength, const Scaling& sc) {
    const double near = sc(4), far = sc(6), dx = sc(0.9), dy = sc(1.7), inner = sc(2.2), outer = sc(2.4);
    PaintArea(canvas, static_cast<int>(cx - r - near), static_cast<int>(cy - r - near),
              static_cast<int>(cx + r + far), static_cast<int>(cy + r + far),
              [=](double px, double py) {
                  double d = std::hypot(px - (cx + dx), py - (cy + dy));
                  return Paint{kBlack, strength * (1 - SmoothStep(r - inner, r + outer, d))};
              },
              2);
}

void DrawBall(Canvas& canvas, double cx, double cy, double r, Colour body) {
    PaintArea(canvas, static_cast<int>(cx - r - 1), static_cast<int>(cy - r - 1),
              static_cast<int>(cx + r + 2), static_cast<int>(cy + r + 2),
              [=](double px, double py) { return BallAt(px, py, cx, cy, r, body); });
}

// A letter, figure or other text centred on (cx, cy) by its ink.
void DrawCentredInk(Canvas& canvas, const Ink& ink, double cx, double cy, const BallLook& look,
                    const Scaling& sc) {
    int x = static_cast<int>(std::lround(cx - ink.width / 2.0));
    int y = static_cast<int>(std::lround(cy - ink.height / 2.0));
    const double radius = sc(1.0);
    const int pad = static_cast<int>(std::ceil(radius));
    Ink halo = Grow(ink, radius);
    DrawInk(canvas, halo, x - pad, y - pad, look.halo, look.haloOpacity);
    DrawInk(canvas, ink, x, y, look.ink);
}

// ---- board squares ----------------------------------------------------------

// The recessed slot every board square has; the empty square is just the slot.
void DrawSlot(Canvas& canvas, int x0, int y0, const Scaling& sc) {
    const int size = sc.size.square;
    const double centreX = x0 + size / 2.0, centreY = y0 + size / 2.0;
    const double half = sc(15.5), corner = sc(6.5), wall = sc(2.6), rim = sc(1.2),
                 floorEdge = sc(-0.4), floorY = centreY + sc(2), floorRadius = sc(15.0);
    PaintArea(canvas, x0, y0, x0 + size, y0 + size, [=](double px, double py) {
        double gx = 0, gy = 0;
        double d = RoundRectDistance(px, py, centreX, centreY, half, half, corner, &gx, &gy);
        if (d > 0) {
            // The rim catches a little light on its upper left edges.
            double lip = (1 - SmoothStep(0, rim, d)) * Clamp01(-(0.6 * gx + 0.8 * gy));
            return Paint{Mix(kBoardGround, Rgb(60, 72, 150), 0.45 * lip), 1.0};
        }
        if (d > -wall) {
            // Walls facing the light (the lower right ones) are lit.
            double lit = Clamp01(0.6 * gx + 0.8 * gy);
            Colour c = Scale(kSlotWall, 0.45 + 0.85 * lit);
            return Paint{Mix(c, kSlotFloor, SmoothStep(floorEdge, -wall, d)), 1.0};
        }
        double centre = std::hypot(px - centreX, py - floorY) / floorRadius;
        return Paint{Mix(Rgb(12, 16, 56), kSlotFloor, SmoothStep(0, 1, centre)), 1.0};
    });
}

const double kBoardBallRadius = 14.0;
const int kLetterSize = 20;

enum class Marking { None, Ring, Notch };

void DrawBoardTile(Canvas& canvas, int x0, int y0, const BallLook& look, const Ink* ink,
                   Marking marking, const Scaling& sc) {
    DrawSlot(canvas, x0, y0, sc);
    const int size = sc.size.square;
    const double cx = x0 + size / 2.0, cy = y0 + size / 2.0;
    if (marking == Marking::Ring) {
        const double inner = sc(15.0), outer = sc(16.7), reach = sc(16);
        PaintArea(canvas, x0, y0, x0 + size, y0 + size, [=](double px, double py) {
            double d = std::hypot(px - cx, py - cy);
            double inRing = (d >= inner && d <= outer) ? 1.0 : 0.0;
            // Brighter on the upper left, like everything else here.
            double light = 0.8 + 0.2 * Clamp01(-((px - cx) * 0.6 + (py - cy) * 0.8) / reach);
            return Paint{Scale(kRingColour, light), inRing};
        });
    } else if (marking == Marking::Notch) {
        const int area = sc.Px(16);
        const double diagonal = sc(12.5), margin = sc(0.5);
        PaintArea(canvas, x0, y0, x0 + area, y0 + area, [=](double px, double py) {
            double u = px - x0, v = py - y0;
            bool inside = u + v <= diagonal && u >= margin && v >= margin;
            return Paint{kNotchColour, inside ? 1.0 : 0.0};
        });
    }
    const double radius = sc(kBoardBallRadius);
    DrawBallShadow(canvas, cx, cy, radius, 0.55, sc);
    DrawBall(canvas, cx, cy, radius, look.body);
    if (ink) DrawCentredInk(canvas, *ink, cx, cy, look, sc);
}

std::vector<Ink> LetterInks(int size) {
    std::vector<Ink> inks;
    for (char c = 'A'; c <= 'Z'; ++c) inks.push_back(RenderText(std::string(1, c), size));
    return inks;
}

Canvas DrawLetters(const Scaling& sc) {
    const int size = sc.size.square;
    Canvas canvas(size * LetterColumns, size * LetterBands, kBoardGround);
    const std::vector<Ink> inks = LetterInks(sc.Px(kLetterSize));
    const BallLook* bands[LetterBands] = {&kYellow, &kBlue, &kGreen, &kRed};
    const Marking marks[LetterBands] = {Marking::None, Marking::None, Marking::Ring, Marking::Notch};
    for (int band = 0; band < LetterBands; ++band) {
        for (int column = 0; column < EmptySquareColumn; ++column) {
            DrawBoardTile(canvas, size * column, size * band, *bands[band],
                          column == 0 ? nullptr : &inks[column - 1], marks[band], sc);
        }
        DrawSlot(canvas, size * EmptySquareColumn, size * band, sc);
    }
    return canvas;
}

// ---- metal frames -----------------------------------------------------------

// A bevelled steel frame of thickness t round a w x h rectangle, mitred at the
// corners: an outer bevel facing out, a flat top and an inner bevel facing in.
Colour MetalAt(double x, double y, double w, double h, double t) {
    double m = x, ox = -1, oy = 0;
    if (w - x < m) { m = w - x; ox = 1; oy = 0; }
    if (y < m) { m = y; ox = 0; oy = -1; }
    if (h - y < m) { m = h - y; ox = 0; oy = 1; }
    double s = m / t;  // 0 at the outer edge, 1 at the inner edge
    double tilt = s < 0.3 ? 0.8 : (s > 0.7 ? -0.8 : 0.0);
    Vec3 n{ox * std::sin(tilt), oy * std::sin(tilt), std::cos(tilt)};
    double diffuse = std::max(0.0, Dot(n, kLight));
    double specular = std::pow(std::max(0.0, Dot(n, kHalfway)), 16);
    // A faint sheen along the bar, brighter towards the upper left of the frame.
    double sheen = 0.06 * (1 - (x / w + y / h) / 2);
    Colour c = Scale(kSteel, 0.30 + 0.72 * diffuse + sheen);
    c = Mix(Clamp(c), kWhite, 0.45 * specular);
    double edge = std::max(1 - SmoothStep(0.0, 0.09, s), SmoothStep(0.91, 1.0, s));
    return Clamp(Mix(c, Rgb(20, 24, 60), 0.65 * edge));
}

Canvas DrawFrame(int w, int h, double t) {
    Canvas canvas(w, h, kNavy);
    PaintArea(canvas, 0, 0, w, h, [=](double px, double py) {
        bool onFrame = px < t || py < t || px > w - t || py > h - t;
        return Paint{MetalAt(px, py, w, h, t), onFrame ? 1.0 : 0.0};
    });
    return canvas;
}

// ---- entry line ------------------------------------------------------------

// The rails above and below the entry squares are as thick as the caps are wide.
Canvas DrawLetterBar(const Scaling& sc) {
    // The rails are one long frame's top and bottom; the squares' field is navy.
    const int size = sc.size.square, rail = sc.size.bar, height = sc.size.EntryHeight();
    const int width = size * LetterBarTiles;
    Canvas rails = DrawFrame(2 * rail + width, height, rail);
    Canvas canvas = rails.Crop(rail, 0, width, height);
    for (int y = rail; y < height - rail; ++y)
        for (int x = 0; x < width; ++x) canvas.Set(x, y, kNavy);
    const std::vector<Ink> inks = LetterInks(sc.Px(kLetterSize));
    const double radius = sc(kBoardBallRadius);
    for (int tile = 0; tile < LetterBarTiles; ++tile) {
        const double cx = size * tile + size / 2.0, cy = height / 2.0;
        DrawBallShadow(canvas, cx, cy, radius, 0.45, sc);
        DrawBall(canvas, cx, cy, radius, kPearl.body);
        if (tile > 0) DrawCentredInk(canvas, inks[tile - 1], cx, cy, kPearl, sc);
    }
    // The cursor box is drawn and erased on its top and bottom rows and on the
    // tile's first and last columns: those stay exactly navy so erasing restores them.
    const int top = sc.size.CursorTop(), line = sc.size.line;
    for (int tile = 0; tile < LetterBarTiles; ++tile) {
        const int x0 = size * tile;
        for (int across = 0; across < line; ++across) {
            for (int i = 0; i < size; ++i) {
                canvas.Set(x0 + i, top + across, kNavy);
                canvas.Set(x0 + i, top + size - 1 - across, kNavy);
                canvas.Set(x0 + across, top + i, kNavy);
                canvas.Set(x0 + size - 1 - across, top + i, kNavy);
            }
        }
    }
    return canvas;
}

Canvas DrawLetterBarCap(bool left, const Scaling& sc) {
    const int rail = sc.size.bar, height = sc.size.EntryHeight();
    const int width = 2 * rail + sc.size.square;
    Canvas rails = DrawFrame(width, height, rail);
    return rails.Crop(left ? 0 : width - rail, 0, rail, height);
}

// ---- cursor -------------------------------------------------------------------

// A line of the cursor's red, then one of navy that erases it.
Canvas DrawCursorStrip(bool horizontal, const Scaling& sc) {
    const int length = sc.size.square, line = sc.size.line;
    Canvas canvas(horizontal ? length : 2 * line, horizontal ? 2 * line : length, kNavy);
    for (int across = 0; across < line; ++across) {
        for (int i = 0; i < length; ++i) {
            if (horizontal) canvas.Set(i, across, Rgb(255, 0, 0));
            else canvas.Set(across, i, Rgb(255, 0, 0));
        }
    }
    return canvas;
}

// ---- clue markers ---------------------------------------------------------------

Canvas DrawPointer(const Scaling& sc) {
    const int size = sc.size.marker;
    Canvas canvas(size, size * PointerFrames, kNavy);
    for (int frame = 0; frame < PointerFrames; ++frame) {
        const double cx = size / 2.0, cy = size * frame + size / 2.0, r = sc(13.0);
        DrawBallShadow(canvas, cx, cy, r, 0.45, sc);
        DrawBall(canvas, cx, cy, r, kViolet.body);
        if (frame >= 1 && frame <= 9) {
            Ink figure = RenderText(std::string(1, static_cast<char>('0' + frame - 1)), sc.Px(19));
            DrawCentredInk(canvas, figure, cx, cy, kViolet, sc);
        } else if (frame == 10) {
            // A bar as wide as a figure reads better as "no neighbour" than a hyphen.
            Ink wide;
            wide.width = sc.Px(11);
            wide.height = sc.Px(3);
            wide.coverage.assign(static_cast<size_t>(wide.width) * wide.height, 255);
            DrawCentredInk(canvas, wide, cx, cy, kViolet, sc);
        }
    }
    return canvas;
}

// ---- board frame --------------------------------------------------------------

struct FrameBars {
    Canvas top, bottom, left, right;
};

FrameBars DrawBoardFrame(const Scaling& sc) {
    // The bars meet round the board: one frame, cut into four.
    const int t = sc.size.bar, w = sc.size.FrameBarLength(), side = sc.size.FrameSideLength();
    const int h = side + 2 * t;
    Canvas frame = DrawFrame(w, h, t);
    return FrameBars{frame.Crop(0, 0, w, t), frame.Crop(0, h - t, w, t), frame.Crop(0, t, t, side),
                     frame.Crop(w - t, t, t, side)};
}

// ---- clocks -----------------------------------------------------------------

Canvas DrawClockFace(const std::string& caption, const Scaling& sc) {
    const int w = sc.size.clockWidth, h = sc.size.clockHeight;
    Canvas canvas = DrawFrame(w, h, sc(2));
    // Panel, then the recessed display where the program writes the time
    // (the clock text's rows, centred across the face).
    const int inset = sc.Px(2);
    PaintArea(canvas, inset, inset, w - inset, h - inset, [=](double, double py) {
        return Paint{Mix(Rgb(30, 38, 104), Rgb(14, 18, 62), (py - inset) / (h - 2 * inset)), 1.0};
    });
    // The display: a straight recess, shadowed above and to the left, lit
    // below and to the right.
    const int left = sc.Px(4), right = w - 1 - left, top = sc.size.clockTextTop,
              bottom = sc.size.clockTextBottom, line = sc.size.line;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            const bool nearTop = y < top + line, nearLeft = x < left + line;
            const bool nearBottom = y > bottom - line, nearRight = x > right - line;
            Colour c = Mix(Rgb(0, 0, 8), Rgb(6, 8, 30), static_cast<double>(y - top) / (bottom - top));
            if (nearTop || nearLeft) c = Rgb(2, 2, 14);
            if (nearBottom || nearRight) c = Rgb(74, 88, 156);
            if ((nearTop && nearRight) || (nearBottom && nearLeft)) c = Rgb(36, 44, 90);
            canvas.Set(x, y, c);
        }
    }
    Ink text = RenderText(caption, sc.Px(8));
    int x = static_cast<int>(std::lround(w / 2.0 - text.width / 2.0));
    DrawInk(canvas, text, x, sc.Px(9) - text.height, Rgb(214, 222, 246));
    return canvas;
}

// ---- small decorations ---------------------------------------------------------

Canvas DrawSpacer(const Scaling& sc) {
    const int size = sc.size.spacer;
    Canvas canvas(size, size, kNavy);
    const double c = size / 2.0, setting = sc(9.5), jewelBed = sc(7.3);
    // A steel setting with a small blue jewel.
    PaintArea(canvas, 0, 0, size, size, [=](double px, double py) {
        double d = std::hypot(px - c, py - c);
        if (d > setting) return Paint{};
        double u = (px - c) / setting, v = (py - c) / setting;
        double z = std::sqrt(std::max(0.0, 1 - u * u - v * v));
        double diffuse = std::max(0.0, Dot(Vec3{u, v, z}, kLight));
        return Paint{Clamp(Scale(kSteel, 0.35 + 0.75 * diffuse)), 1.0};
    });
    PaintArea(canvas, 0, 0, size, size, [=](double px, double py) {
        double d = std::hypot(px - c, py - c);
        return Paint{Rgb(10, 14, 50), (d <= jewelBed) ? 0.85 : 0.0};
    });
    DrawBall(canvas, c, c, sc(6.6), kBlue.body);
    return canvas;
}

uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Value noise on a lattice of `cells` x `cells` that wraps at the tile's edge.
double TileNoise(double x, double y, int cells, uint32_t seed) {
    const double size = static_cast<double>(TextureTileSize) / cells;
    double fx = x / size, fy = y / size;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    double tx = fx - ix, ty = fy - iy;
    auto at = [&](int i, int j) {
        i = ((i % cells) + cells) % cells;
        j = ((j % cells) + cells) % cells;
        return Hash(seed ^ Hash(static_cast<uint32_t>(i) * 7919U + static_cast<uint32_t>(j) * 104729U)) /
                   4294967295.0 * 2 - 1;
    };
    double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

Canvas DrawBackground(const Scaling& sc) {
    // The noise is defined over the 1x tile; a scaled tile samples it at its
    // pixels' centres, and wraps as the 1x tile does because every scaled tile
    // is a whole number of pixels.
    const int size = sc.size.texture;
    const double k = static_cast<double>(size) / TextureTileSize;
    Canvas canvas(size, size, kNavy);
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) {
            const double x = (column + 0.5) / k - 0.5, y = (row + 0.5) / k - 0.5;
            double cloud = 0.55 * TileNoise(x, y, 4, 11) + 0.30 * TileNoise(x, y, 8, 23) +
                           0.15 * TileNoise(x, y, 16, 37);
            double grain = TileNoise(x, y, 64, 51);
            double v = 4.5 * cloud + 1.2 * grain;
            canvas.Set(column, row, Rgb(std::max(0.0, 0.4 * v), std::max(0.0, 1.0 + 1.2 * v), kNavy.b + v));
        }
    }
    return canvas;
}

// ---- emblem ------------------------------------------------------------------

// The emblem: a golden ball with a bold T, the key of every puzzle.
const BallLook kGold{Rgb(246, 190, 40), Rgb(12, 22, 84), Rgb(255, 240, 170), 0.5};

const Scaling kOneX(100);

void DrawEmblemBall(Canvas& canvas, double cx, double cy, double r, int letterSize) {
    DrawBallShadow(canvas, cx, cy, r, 0.5, kOneX);
    DrawBall(canvas, cx, cy, r, kGold.body);
    Ink t = RenderText("T", letterSize);
    DrawCentredInk(canvas, t, cx, cy, kGold, kOneX);
}

Canvas DrawLogo() {
    Canvas canvas = DrawFrame(32, 32, 3);
    PaintArea(canvas, 3, 3, 29, 29, [](double px, double py) {
        double d = std::hypot(px - 13, py - 12) / 22;
        return Paint{Mix(Rgb(40, 84, 200), Rgb(8, 20, 110), Clamp01(d)), 1.0};
    });
    DrawEmblemBall(canvas, 16, 16, 10.5, 15);
    return canvas;
}

}  // namespace

// A bitmap's name macro and the name it stands for.
#define NAMED(macro) #macro, RESOURCE_NAME(macro)

std::vector<Picture> DrawBoardPictures(int percent) {
    const Scaling sc(percent);
    FrameBars bars = DrawBoardFrame(sc);
    std::vector<Picture> pictures;
    pictures.push_back({NAMED(BITMAP_LETTER_BAR), DrawLetterBar(sc), false});
    pictures.push_back({NAMED(BITMAP_LETTER_BAR_LEFT), DrawLetterBarCap(true, sc), false});
    pictures.push_back({NAMED(BITMAP_LETTER_BAR_RIGHT), DrawLetterBarCap(false, sc), false});
    pictures.push_back({NAMED(BITMAP_LETTERS), DrawLetters(sc), false});
    pictures.push_back({NAMED(BITMAP_CURSOR_HORIZONTAL), DrawCursorStrip(true, sc), false});
    pictures.push_back({NAMED(BITMAP_CURSOR_VERTICAL), DrawCursorStrip(false, sc), false});
    pictures.push_back({NAMED(BITMAP_POINTER), DrawPointer(sc), false});
    pictures.push_back({NAMED(BITMAP_TOP_BAR), bars.top, false});
    pictures.push_back({NAMED(BITMAP_BOTTOM_BAR), bars.bottom, false});
    pictures.push_back({NAMED(BITMAP_LEFT_BAR), bars.left, false});
    pictures.push_back({NAMED(BITMAP_RIGHT_BAR), bars.right, false});
    pictures.push_back({NAMED(BITMAP_CLOCK_GAME), DrawClockFace("GAME TIME", sc), false});
    pictures.push_back({NAMED(BITMAP_CLOCK_WORD), DrawClockFace("WORD TIME", sc), false});
    pictures.push_back({NAMED(BITMAP_SPACER), DrawSpacer(sc), false});
    pictures.push_back({NAMED(BITMAP_BACKGROUND), DrawBackground(sc), false});
    return pictures;
}

std::vector<Picture> DrawPictures() {
    std::vector<Picture> pictures = DrawBoardPictures(100);
    pictures.push_back({NAMED(BITMAP_LOGO), DrawLogo(), true});
    return pictures;
}

std::vector<Canvas> DrawIconImages() {
    std::vector<Canvas> images;
    for (int size : {16, 32, 48}) {
        Canvas canvas(size, size, kNavy, 0.0);
        const double s = size;
        if (size >= 32) {
            // A rounded navy tile with a steel rim behind the ball.
            PaintArea(canvas, 0, 0, size, size, [=](double px, double py) {
                double d = RoundRectDistance(px, py, s / 2, s / 2, s / 2 - 0.5, s / 2 - 0.5, s * 0.2);
                if (d > 0) return Paint{};
                double rim = s / 16;
                if (d > -rim) return Paint{MetalAt(-d / rim * 3.5, 3.5, 7, 7, 7), 1.0};
                double g = std::hypot(px - s * 0.4, py - s * 0.35) / s;
                return Paint{Mix(Rgb(40, 84, 200), Rgb(8, 20, 110), Clamp01(g * 1.6)), 1.0};
            });
            DrawEmblemBall(canvas, s / 2, s / 2, s * 0.33, size == 48 ? 22 : 15);
        } else {
            DrawBall(canvas, 8, 8, 7.6, kGold.body);
            DrawCentredInk(canvas, RenderText("T", 11), 8, 8, kGold, kOneX);
        }
        images.push_back(canvas);
    }
    return images;
}
