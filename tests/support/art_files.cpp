/*
 * Reads art files into byte vectors and decodes BMP and PNG images into a Bitmap of Rgb pixels,
 * top row first. On Windows PNG goes through the platform's imaging component; elsewhere this file
 * walks the PNG chunks and reverses the row filters itself, inflating with zlib, or with Node's
 * zlib under Emscripten. Each decoder returns false with a reason in why, and may leave bmp partly
 * filled. TilePixels and DistinctColours read a rectangle through Bitmap::At as packed 0xRRGGBB
 * values; Luma and HueOf classify single colours.
 */
#include "tests/support/art_files.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <windows.h>
#include <wincodec.h>
#elif defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <zlib.h>
#endif

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // An unreadable file gives empty Bytes, which both decoders reject as too short.
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Brightness from 0 to 255 with the BT.601 luma weights.
double Luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

Hue HueOf(Rgb c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    // Dark colours (brightest channel under 90) and greyish ones (spread under half the brightest)
    // have no hue. For (200, 50, 40) the spread is 160, at least 100, and h = 60 * 10 / 160 =
    // 3.75, which is RedHue.
    if (hi < 90 || hi - lo < 0.5 * hi) return None;
    double h;
    if (hi == c.r) h = 60.0 * (c.g - c.b) / (hi - lo);
    else if (hi == c.g) h = 120 + 60.0 * (c.b - c.r) / (hi - lo);
    else h = 240 + 60.0 * (c.r - c.g) / (hi - lo);
    // h is negative only when red is brightest and blue exceeds green, so it wraps into 300 to
    // 360.
    if (h < 0) h += 360;
    if (h < 20 || h >= 340) return RedHue;
    if (h >= 38 && h < 75) return Yellow;
    if (h >= 85 && h < 170) return Green;
    if (h >= 195 && h < 265) return Blue;
    // Hues in the gaps between the bands count as no hue.
    return None;
}

bool DecodeBmp(const Bytes& b, Bitmap& bmp, std::string& why) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return why = "not a BMP", false;
    const uint32_t offset = U32(b, 10);
    if (U32(b, 14) != 40) return why = "info header is not BITMAPINFOHEADER", false;
    bmp.width = static_cast<int>(U32(b, 18));
    const int height = static_cast<int32_t>(U32(b, 22));
    bmp.bits = static_cast<int>(U16(b, 28));
    // A negative height marks a top-down file, which is rejected; only bottom-up, uncompressed 24-
    // or 8-bit files with a 40-byte info header decode.
    if (height <= 0) return why = "not bottom-up", false;
    if (U32(b, 30) != 0) return why = "compressed", false;
    if (bmp.bits != 24 && bmp.bits != 8) return why = "unexpected depth", false;
    bmp.height = height;
    // Rows are padded to four bytes: width 5 at 24 bits is 15 bytes, padded to 16.
    const size_t row = ((static_cast<size_t>(bmp.width) * bmp.bits / 8) + 3) & ~size_t{3};
    if (offset + row * bmp.height > b.size()) return why = "pixel data cut short", false;
    bmp.pixels.clear();
    for (int y = 0; y < bmp.height; ++y) {
        // Bottom-up storage: output row y is read from file row height - 1 - y.
        const size_t start = offset + row * (bmp.height - 1 - y);
        for (int x = 0; x < bmp.width; ++x) {
            if (bmp.bits == 24) {
                const size_t p = start + 3 * x;
                // Pixels are stored blue, green, red and are reordered here.
                bmp.pixels.push_back(Rgb{b[p + 2], b[p + 1], b[p]});
            } else {
                // The palette starts at byte 54, after the 14-byte file header and the 40-byte
                // info header, with four bytes per entry.
                const size_t p = 54 + 4 * b[start + x];
                bmp.pixels.push_back(Rgb{b[p + 2], b[p + 1], b[p]});
            }
        }
    }
    return true;
}

#ifdef _WIN32

namespace {

// Calls Release on the held interface when it goes out of scope, so each early return in DecodePng
// releases whatever it had obtained.
template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

}  // namespace

bool DecodePng(const Bytes& bytes, Bitmap& bmp, std::string& why) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    Released<IWICImagingFactory> factory;
    Released<IWICStream> stream;
    Released<IWICBitmapDecoder> decoder;
    Released<IWICBitmapFrameDecode> frame;
    Released<IWICBitmapSource> converted;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory.p))))
        return why = "no imaging factory", false;
    if (FAILED(factory.p->CreateStream(&stream.p)) ||
        FAILED(stream.p->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                              static_cast<DWORD>(bytes.size()))))
        return why = "no stream", false;
    if (FAILED(factory.p->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnDemand,
                                                  &decoder.p)) ||
        FAILED(decoder.p->GetFrame(0, &frame.p)))
        return why = "not decoded", false;
    // Whatever format the frame decodes to is converted to 24-bit BGR, so one copy loop serves
    // every input.
    if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat24bppBGR, frame.p, &converted.p)))
        return why = "not converted", false;
    UINT w = 0, h = 0;
    converted.p->GetSize(&w, &h);
    // Rows are padded to four bytes in the buffer passed to CopyPixels; the loop below skips the
    // padding through stride.
    const UINT stride = (w * 3 + 3) & ~3u;
    Bytes pixels(static_cast<size_t>(stride) * h);
    if (FAILED(converted.p->CopyPixels(nullptr, stride, static_cast<UINT>(pixels.size()), pixels.data())))
        return why = "pixels not copied", false;
    bmp.width = static_cast<int>(w);
    bmp.height = static_cast<int>(h);
    bmp.bits = 24;
    bmp.pixels.clear();
    for (UINT y = 0; y < h; ++y)
        for (UINT x = 0; x < w; ++x) {
            const uint8_t* p = &pixels[static_cast<size_t>(y) * stride + 3 * x];
            bmp.pixels.push_back(Rgb{p[2], p[1], p[0]});
        }
    return true;
}

#else

namespace {

uint32_t BigEndian32(const Bytes& b, size_t at) {
    // Reads the four bytes at at as a big-endian number, the order PNG uses for chunk lengths and
    // sizes.
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | b[at + 3];
}

int Paeth(int a, int b, int c) {
    // The PNG Paeth predictor: whichever of left, up and upper-left is nearest a + b - c, with
    // ties going to left, then up.
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

#ifdef __EMSCRIPTEN__
// The WebAssembly tests run under Node, whose own zlib inflates (the toolchain has
// no zlib of its own here). Answers the inflated size, or -1.
EM_JS(int, NodeInflate, (const uint8_t* source, int sourceSize, uint8_t* target, int targetSize), {
    try {
        const zlib = require('zlib');
        const raw = zlib.inflateSync(Buffer.from(HEAPU8.subarray(source, source + sourceSize)));
        // Output longer than the target is refused with -1, as is any exception from inflating.
        if (raw.length > targetSize) return -1;
        HEAPU8.set(raw, target);
        return raw.length;
    } catch (e) {
        return -1;
    }
});

bool Inflate(const Bytes& packed, Bytes& raw) {
    // Succeeds only when the inflated size equals raw's size exactly.
    return NodeInflate(packed.data(), static_cast<int>(packed.size()), raw.data(),
                       static_cast<int>(raw.size())) == static_cast<int>(raw.size());
}
#else
bool Inflate(const Bytes& packed, Bytes& raw) {
    // uncompress writes the actual output size back into rawSize, so equality with raw's size
    // confirms the data filled the image exactly.
    uLongf rawSize = static_cast<uLongf>(raw.size());
    return uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) ==
               Z_OK &&
           rawSize == raw.size();
}
#endif

}  // namespace

bool DecodePng(const Bytes& b, Bitmap& bmp, std::string& why) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (b.size() < 8 || !std::equal(signature, signature + 8, b.begin())) return why = "not a PNG", false;
    Bytes packed;
    bool header = false;
    // Each chunk is a 4-byte length, a 4-byte type, the data and 4 trailing bytes, so a chunk
    // needs 12 bytes besides its data; the loop steps past all of them.
    for (size_t at = 8; at + 12 <= b.size();) {
        const uint32_t length = BigEndian32(b, at);
        // Written as a subtraction from the remaining size, so a huge length cannot wrap when
        // added.
        if (length > b.size() - at - 12) return why = "chunk cut short", false;
        const std::string type(b.begin() + at + 4, b.begin() + at + 8);
        const size_t data = at + 8;
        if (type == "IHDR") {
            if (length != 13) return why = "bad header", false;
            bmp.width = static_cast<int>(BigEndian32(b, data));
            bmp.height = static_cast<int>(BigEndian32(b, data + 4));
            // Checks bit depth 8, colour type 2 (truecolour RGB) and interlace method 0.
            if (b[data + 8] != 8 || b[data + 9] != 2 || b[data + 12] != 0)
                return why = "not 8-bit RGB without interlace", false;
            header = true;
        } else if (type == "IDAT") {
            // The IDAT chunks are joined in order into one compressed stream.
            packed.insert(packed.end(), b.begin() + data, b.begin() + data + length);
        }
        at = data + length + 4;
    }
    if (!header || bmp.width <= 0 || bmp.height <= 0) return why = "no header", false;
    const size_t stride = static_cast<size_t>(bmp.width) * 3;
    // Each row is preceded by one filter byte, so the inflated size is (stride + 1) * height.
    Bytes raw((stride + 1) * bmp.height);
    if (!Inflate(packed, raw))
        return why = "image data does not inflate to the image's size", false;
    Bytes rows(stride * bmp.height);
    for (int y = 0; y < bmp.height; ++y) {
        const uint8_t filter = raw[y * (stride + 1)];
        const uint8_t* in = &raw[y * (stride + 1) + 1];
        uint8_t* row = &rows[y * stride];
        for (size_t i = 0; i < stride; ++i) {
            // a is the same channel one pixel to the left, up the byte above in the already
            // decoded row, and c the byte up-left; each is 0 past the top or left edge.
            const int a = i >= 3 ? row[i - 3] : 0, up = y > 0 ? row[i - stride] : 0,
                      c = (i >= 3 && y > 0) ? row[i - stride - 3] : 0;
            int predicted;
            switch (filter) {
                case 0: predicted = 0; break;
                case 1: predicted = a; break;
                case 2: predicted = up; break;
                // The average filter rounds down.
                case 3: predicted = (a + up) / 2; break;
                case 4: predicted = Paeth(a, up, c); break;
                default: return why = "unknown row filter", false;
            }
            // The sum wraps modulo 256, which is what reverses the filter.
            row[i] = static_cast<uint8_t>(in[i] + predicted);
        }
    }
    bmp.bits = 24;
    bmp.pixels.resize(rows.size() / 3);
    for (size_t i = 0; i < bmp.pixels.size(); ++i) bmp.pixels[i] = Rgb{rows[3 * i], rows[3 * i + 1], rows[3 * i + 2]};
    return true;
}

#endif

std::vector<int> TilePixels(const Bitmap& bmp, int x0, int y0, int w, int h) {
    std::vector<int> out;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const Rgb c = bmp.At(x, y);
            // Pixels are packed as 0xRRGGBB, row by row.
            out.push_back((c.r << 16) | (c.g << 8) | c.b);
        }
    return out;
}

int DistinctColours(const Bitmap& bmp, int x0, int y0, int w, int h) {
    std::vector<int> pixels = TilePixels(bmp, x0, y0, w, h);
    std::sort(pixels.begin(), pixels.end());
    // Sorting brings equal values together, so unique leaves one of each; the distance to its end
    // is the count.
    return static_cast<int>(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
}
