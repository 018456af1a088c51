/*
 * Implements the colour helpers and floating-point canvas declared in raster.h, and turns canvases
 * into file bytes: BMP at 24 or 8 bits, ICO with 32-bit images, and PNG. Each format is built in
 * memory with little- or big-endian byte helpers and handed to WriteBytes. The canvas keeps
 * straight-alpha doubles, and the encoders go through Pixel8, which rounds and clamps each channel
 * with Channel, so out-of-range paint is clipped only at output. WriteBmp8 first picks a palette
 * by median cut and then maps each pixel to its nearest entry.
 */
#include "raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

#include <zlib.h>

Colour Rgb(double r, double g, double b) { return Colour{r, g, b}; }

// Interpolates each channel linearly without clamping t, so t outside 0..1 extrapolates: mixing 0
// and 100 at t = 1.5 gives 150.
Colour Mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Like Add, scaling does not clamp; values past 255 or below 0 survive on the canvas until Channel
// clips them at output.
Colour Scale(Colour c, double k) { return Colour{c.r * k, c.g * k, c.b * k}; }

Colour Add(Colour a, Colour b) { return Colour{a.r + b.r, a.g + b.g, a.b + b.b}; }

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// Hermite ease 3t² − 2t³ of v's position between e0 and e1: with e0 = 0, e1 = 2 and v = 0.5, t =
// 0.25 and the result is 0.0625 × 2.5 = 0.15625.
double SmoothStep(double e0, double e1, double v) {
    double t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// Limits are tested before rounding so lround only sees 0..255; 127.5 rounds to 128 because lround
// takes halves away from zero.
uint8_t Channel(double v) {
    if (v <= 0) return 0;
    if (v >= 255) return 255;
    return static_cast<uint8_t>(std::lround(v));
}

// Allocates four doubles per pixel and writes the fill into each through Set; with the default
// alpha the canvas starts fully opaque.
Canvas::Canvas(int w, int h, Colour fill, double alpha)
    : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) Set(x, y, fill, alpha);
}

// No bounds check here or in AlphaAt and Set, so callers must keep x and y inside the canvas;
// Blend and Place do their own checks.
Colour Canvas::At(int x, int y) const {
    const double* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return Colour{p[0], p[1], p[2]};
}

double Canvas::AlphaAt(int x, int y) const {
    return rgba[(static_cast<size_t>(y) * width + x) * 4 + 3];
}

// Overwrites all four components, alpha included, with no compositing.
void Canvas::Set(int x, int y, Colour c, double alpha) {
    double* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = alpha;
}

// Straight-alpha source-over: outA = a + d(1 − a), and each channel is the alpha-weighted sum
// divided by outA so the stored colour stays un-premultiplied. Red at 0.5 over opaque blue gives
// outA 1 and colour (127.5, 0, 127.5); over a fully transparent pixel outA is 0.5 and the colour
// stays pure red, since the old colour has zero weight. Points off the canvas and alpha ≤ 0 are
// ignored; alpha above 1 is clamped.
void Canvas::Blend(int x, int y, Colour c, double alpha) {
    if (x < 0 || y < 0 || x >= width || y >= height || alpha <= 0) return;
    alpha = Clamp01(alpha);
    double* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    double outA = alpha + p[3] * (1 - alpha);
    if (outA <= 0) return;
    p[0] = (c.r * alpha + p[0] * p[3] * (1 - alpha)) / outA;
    p[1] = (c.g * alpha + p[1] * p[3] * (1 - alpha)) / outA;
    p[2] = (c.b * alpha + p[2] * p[3] * (1 - alpha)) / outA;
    p[3] = outA;
}

// Copies colour and alpha with Set, so transparent source pixels replace what lies below instead
// of compositing; pixels falling outside this canvas are skipped.
void Canvas::Place(const Canvas& src, int x, int y) {
    for (int j = 0; j < src.height; ++j)
        for (int i = 0; i < src.width; ++i)
            if (x + i >= 0 && y + j >= 0 && x + i < width && y + j < height)
                Set(x + i, y + j, src.At(i, j), src.AlphaAt(i, j));
}

// The region must lie inside this canvas, since At and AlphaAt are unchecked.
Canvas Canvas::Crop(int x, int y, int w, int h) const {
    Canvas out(w, h, Colour{});
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) out.Set(i, j, At(x + i, y + j), AlphaAt(x + i, y + j));
    return out;
}

// Least significant byte first, the order BMP, ICO and RIFF headers use; bits above 16 are
// dropped.
void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

// Appends exactly four characters with no terminator, so the tag must have at least four.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// A short write and a failing fclose both count as failure; fclose runs even after a short write,
// so an opened handle is released. Errors are reported on stderr.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        std::fprintf(stderr, "make_art: cannot write %s\n", path.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) std::fprintf(stderr, "make_art: writing %s failed\n", path.c_str());
    return ok;
}

namespace {

// Appends the 40-byte BITMAPINFOHEADER; a positive height means rows are stored bottom-up. The
// last field is the important-colour count, left zero.
void PutInfoHeader(std::vector<uint8_t>& out, int w, int h, int bits, uint32_t imageBytes,
                   uint32_t coloursUsed) {
    PutU32(out, 40);
    PutU32(out, static_cast<uint32_t>(w));
    PutU32(out, static_cast<uint32_t>(h));
    PutU16(out, 1);
    PutU16(out, static_cast<uint32_t>(bits));
    PutU32(out, 0);  // BI_RGB
    PutU32(out, imageBytes);
    PutU32(out, 2835);  // 72 dpi
    PutU32(out, 2835);
    PutU32(out, coloursUsed);
    PutU32(out, 0);
}

// Appends the 14-byte BMP file header: signature, total size, the two reserved words as one zero,
// and the pixel offset; with the info header this makes the 54 bytes the writers add.
void PutFileHeader(std::vector<uint8_t>& out, uint32_t fileSize, uint32_t pixelOffset) {
    out.push_back('B');
    out.push_back('M');
    PutU32(out, fileSize);
    PutU32(out, 0);
    PutU32(out, pixelOffset);
}

using Rgb8 = std::array<uint8_t, 3>;

// Rounds a pixel to 8-bit RGB and ignores alpha, so transparent areas encode as whatever colour
// they hold.
Rgb8 Pixel8(const Canvas& c, int x, int y) {
    Colour v = c.At(x, y);
    return Rgb8{Channel(v.r), Channel(v.g), Channel(v.b)};
}

// Median cut over the picture's colours: split the box with the widest channel
// range at its median until there are `count` boxes; each box's mean is an entry.
std::vector<Rgb8> ChoosePalette(const std::vector<Rgb8>& pixels, size_t count) {
    // Duplicates are removed only to count distinct colours: when there are no more than count,
    // they become the palette exactly, in sorted order, with no quantisation.
    std::vector<Rgb8> unique(pixels);
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    if (unique.size() <= count) return unique;

    // Splitting works on all pixels, repeats included, so frequent colours pull medians and means
    // towards the colours that cover the most area.
    std::vector<std::vector<Rgb8>> boxes{pixels};
    // Returns the largest max − min over the three channels and sets channel to it; only a
    // strictly larger range replaces best, so on ties red beats green and green beats blue.
    auto widest = [](const std::vector<Rgb8>& box, int& channel) {
        int best = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const Rgb8& p : box) {
                lo = std::min<int>(lo, p[c]);
                hi = std::max<int>(hi, p[c]);
            }
            if (hi - lo > best) {
                best = hi - lo;
                channel = c;
            }
        }
        return best;
    };
    while (boxes.size() < count) {
        // pick starts past the end as a not-found marker; only a box with a positive range can be
        // chosen, so single-colour boxes are never split.
        size_t pick = boxes.size();
        int pickChannel = 0, pickRange = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            int channel = 0;
            int range = widest(boxes[i], channel);
            if (range > pickRange) {
                pickRange = range;
                pick = i;
                pickChannel = channel;
            }
        }
        // Stops early when no box has more than one colour, leaving fewer than count entries.
        if (pick == boxes.size()) break;
        std::vector<Rgb8> box = boxes[pick];
        // stable_sort fixes the order of pixels with equal keys, so box contents do not depend on
        // an unstable sort's choices.
        std::stable_sort(box.begin(), box.end(), [pickChannel](const Rgb8& a, const Rgb8& b) {
            return a[pickChannel] < b[pickChannel];
        });
        size_t mid = box.size() / 2;
        // Never split between equal values, so both halves keep distinct colours.
        while (mid > 0 && box[mid - 1][pickChannel] == box[mid][pickChannel]) --mid;
        // When every value below the median equals it, search upward instead; the chosen box has
        // range > 0, so a boundary exists. Values 5, 5, 5, 9 give mid 2, walked down to 0, then up
        // to 3, splitting {5, 5, 5} from {9}.
        if (mid == 0) {
            mid = box.size() / 2;
            while (mid < box.size() && box[mid - 1][pickChannel] == box[mid][pickChannel]) ++mid;
        }
        // The lower half replaces the box and the upper half is appended, so each pass adds
        // exactly one box.
        boxes[pick] = std::vector<Rgb8>(box.begin(), box.begin() + mid);
        boxes.push_back(std::vector<Rgb8>(box.begin() + mid, box.end()));
    }
    std::vector<Rgb8> palette;
    for (const auto& box : boxes) {
        long sum[3] = {0, 0, 0};
        for (const Rgb8& p : box)
            for (int c = 0; c < 3; ++c) sum[c] += p[c];
        long n = static_cast<long>(box.size());
        // Each entry is the box mean rounded to nearest by adding n / 2 before the integer
        // division; a split leaves at least one pixel on each side, so n is never zero.
        palette.push_back(Rgb8{static_cast<uint8_t>((sum[0] + n / 2) / n),
                               static_cast<uint8_t>((sum[1] + n / 2) / n),
                               static_cast<uint8_t>((sum[2] + n / 2) / n)});
    }
    return palette;
}

}  // namespace

// Rows are padded to a multiple of four bytes (width 5 needs 15 bytes, rounded to 16) and written
// bottom row first, each pixel as blue, green, red; alpha is not stored.
bool WriteBmp24(const std::string& path, const Canvas& canvas) {
    const uint32_t rowBytes = (static_cast<uint32_t>(canvas.width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(canvas.height);
    std::vector<uint8_t> out;
    PutFileHeader(out, 54 + imageBytes, 54);
    PutInfoHeader(out, canvas.width, canvas.height, 24, imageBytes, 0);
    for (int y = canvas.height - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < canvas.width; ++x) {
            Rgb8 p = Pixel8(canvas, x, y);
            out.push_back(p[2]);
            out.push_back(p[1]);
            out.push_back(p[0]);
        }
        while (out.size() - start < rowBytes) out.push_back(0);
    }
    return WriteBytes(path, out);
}

bool WriteBmp8(const std::string& path, const Canvas& canvas) {
    std::vector<Rgb8> pixels;
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) pixels.push_back(Pixel8(canvas, x, y));
    std::vector<Rgb8> palette = ChoosePalette(pixels, 256);

    const uint32_t rowBytes = (static_cast<uint32_t>(canvas.width) + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(canvas.height);
    // The palette is written with 256 entries, unused ones as black, so the pixel offset is fixed
    // at 54 + 1024 bytes.
    const uint32_t offset = 54 + 256 * 4;
    std::vector<uint8_t> out;
    PutFileHeader(out, offset + imageBytes, offset);
    PutInfoHeader(out, canvas.width, canvas.height, 8, imageBytes, 256);
    for (size_t i = 0; i < 256; ++i) {
        Rgb8 p = i < palette.size() ? palette[i] : Rgb8{0, 0, 0};
        out.push_back(p[2]);
        out.push_back(p[1]);
        out.push_back(p[0]);
        out.push_back(0);
    }
    // Caches the chosen index per distinct colour, so the linear palette search runs once per
    // colour rather than once per pixel.
    std::map<Rgb8, uint8_t> nearest;
    for (int y = canvas.height - 1; y >= 0; --y) {
        size_t start = out.size();
        for (int x = 0; x < canvas.width; ++x) {
            Rgb8 p = Pixel8(canvas, x, y);
            auto found = nearest.find(p);
            if (found == nearest.end()) {
                long bestDistance = -1;
                uint8_t best = 0;
                for (size_t i = 0; i < palette.size(); ++i) {
                    long d = 0;
                    for (int c = 0; c < 3; ++c) {
                        long e = static_cast<long>(p[c]) - palette[i][c];
                        d += e * e;
                    }
                    // Squared RGB distance; only a strictly smaller distance replaces best, so
                    // ties go to the lower index, and a colour already in the palette maps to
                    // itself at distance 0.
                    if (bestDistance < 0 || d < bestDistance) {
                        bestDistance = d;
                        best = static_cast<uint8_t>(i);
                    }
                }
                found = nearest.emplace(p, best).first;
            }
            out.push_back(found->second);
        }
        while (out.size() - start < rowBytes) out.push_back(0);
    }
    return WriteBytes(path, out);
}

// Each image is a headerless bitmap: an info header whose height is doubled to cover the colour
// rows plus the 1-bit mask, bottom-up BGRA pixels that need no padding, then AND-mask rows padded
// to 32 bits (a 48-pixel width takes 8 bytes per row).
bool WriteIco(const std::string& path, const std::vector<Canvas>& images) {
    std::vector<std::vector<uint8_t>> bodies;
    for (const Canvas& c : images) {
        std::vector<uint8_t> body;
        const uint32_t maskRow = ((static_cast<uint32_t>(c.width) + 31) / 32) * 4;
        const uint32_t xorBytes = static_cast<uint32_t>(c.width * c.height * 4);
        const uint32_t andBytes = maskRow * static_cast<uint32_t>(c.height);
        PutInfoHeader(body, c.width, c.height * 2, 32, xorBytes + andBytes, 0);
        for (int y = c.height - 1; y >= 0; --y) {
            for (int x = 0; x < c.width; ++x) {
                Rgb8 p = Pixel8(c, x, y);
                body.push_back(p[2]);
                body.push_back(p[1]);
                body.push_back(p[0]);
                body.push_back(Channel(c.AlphaAt(x, y) * 255));
            }
        }
        // The AND mask marks fully transparent pixels for viewers that ignore alpha.
        for (int y = c.height - 1; y >= 0; --y) {
            std::vector<uint8_t> row(maskRow, 0);
            for (int x = 0; x < c.width; ++x)
                if (Channel(c.AlphaAt(x, y) * 255) == 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
            body.insert(body.end(), row.begin(), row.end());
        }
        bodies.push_back(body);
    }
    std::vector<uint8_t> out;
    // Icon directory: reserved zero, type 1 for icon, and the image count; image data starts after
    // the 16-byte entries, at 6 + 16 × count.
    PutU16(out, 0);
    PutU16(out, 1);
    PutU16(out, static_cast<uint32_t>(images.size()));
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // Width and height get one byte each, where 0 means 256; larger sizes also write 0.
        out.push_back(static_cast<uint8_t>(images[i].width >= 256 ? 0 : images[i].width));
        out.push_back(static_cast<uint8_t>(images[i].height >= 256 ? 0 : images[i].height));
        out.push_back(0);
        out.push_back(0);
        // After zero colour-count and reserved bytes come one plane, 32 bits, the body's size and
        // its offset, which advances by each body so bodies sit back to back in image order.
        PutU16(out, 1);
        PutU16(out, 32);
        PutU32(out, static_cast<uint32_t>(bodies[i].size()));
        PutU32(out, offset);
        offset += static_cast<uint32_t>(bodies[i].size());
    }
    for (const auto& body : bodies) out.insert(out.end(), body.begin(), body.end());
    return WriteBytes(path, out);
}

namespace {

void PutU32BigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The CRC-32 covers the type and data but not the length, which is why start is taken after the
// length is written.
void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    PutU32BigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    PutTag(out, type);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32BigEndian(out, static_cast<uint32_t>(crc));
}

// Predicts from left (a), above (b) and upper-left (c) by taking whichever is nearest to a + b −
// c, ties preferring a then b. With a = 10, b = 20, c = 15, p = 15 and the distances 5, 5, 0 pick
// c.
int Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

}  // namespace

// Packs the canvas into 8-bit RGB rows, then tries all five PNG filters on each row and keeps the
// one whose bytes, read as signed magnitudes (250 counts as 6), sum smallest; ties keep the
// earlier filter. Filter bytes are prepended to rows and the whole stream is compressed once.
// Alpha is dropped.
std::vector<uint8_t> EncodePng(const Canvas& canvas) {
    const size_t stride = static_cast<size_t>(canvas.width) * 3;
    std::vector<uint8_t> rows(stride * canvas.height);
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            const Rgb8 p = Pixel8(canvas, x, y);
            std::copy(p.begin(), p.end(), rows.begin() + static_cast<long>(y * stride + 3 * x));
        }
    std::vector<uint8_t> raw;
    std::vector<uint8_t> candidate(stride), best(stride);
    const std::vector<uint8_t> none(stride, 0);
    for (int y = 0; y < canvas.height; ++y) {
        const uint8_t* row = &rows[y * stride];
        // The first row predicts from a row of zeros, as PNG treats the row above the image.
        const uint8_t* above = y > 0 ? &rows[(y - 1) * stride] : none.data();
        long bestScore = -1;
        int bestFilter = 0;
        for (int filter = 0; filter < 5; ++filter) {
            long score = 0;
            for (size_t i = 0; i < stride; ++i) {
                // The left neighbour is three bytes back, one whole RGB pixel; bytes before the
                // first pixel count as 0.
                const int a = i >= 3 ? row[i - 3] : 0, b = above[i], c = i >= 3 ? above[i - 3] : 0;
                const int predicted = filter == 1 ? a
                                      : filter == 2 ? b
                                      : filter == 3 ? (a + b) / 2
                                      : filter == 4 ? Paeth(a, b, c)
                                                    : 0;
                // Subtraction wraps modulo 256 through the cast, which a decoder undoes by adding
                // the prediction back.
                candidate[i] = static_cast<uint8_t>(row[i] - predicted);
                score += candidate[i] < 128 ? candidate[i] : 256 - candidate[i];
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = filter;
                best = candidate;
            }
        }
        raw.push_back(static_cast<uint8_t>(bestFilter));
        raw.insert(raw.end(), best.begin(), best.end());
    }
    // compressBound gives the worst-case size; compress2 then replaces packedSize with the real
    // length, used to trim the buffer.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutU32BigEndian(header, static_cast<uint32_t>(canvas.width));
    PutU32BigEndian(header, static_cast<uint32_t>(canvas.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter method, no interlace
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", {});
    return out;
}
