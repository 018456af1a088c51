// The picture's drawing interface in GDI. Bitmaps are copied with BitBlt from one
// memory DC, fills are solid brushes, the clock text is DrawText in the clock font.
#include "shell/gdi_canvas.h"

#include <wincodec.h>

#include <string>

#include "picture/canvas.h"
#include "picture/picture.h"
#include "picture/scaled_layout.h"
#include "resources/layout.h"
#include "shell/shell_resources.h"

using Layout::ArtSizes;
using Layout::ScaledLength;

namespace {

// The window's DC for the current stretch, and whether this file took it (GetDC)
// or was lent it (BeginPaint).
HDC windowDC = nullptr;
bool windowDCTaken = false;
int stretchDepth = 0;

// Selecting a loaded bitmap into a device context costs Wine a query of the
// display (a quarter of a millisecond or more), and the picture is copied from a
// few bitmaps in long runs: one memory DC keeps the last source selected, so
// that a run selects its bitmap once. ReleaseBitmapSource gives the bitmap back.
HDC sourceDC = nullptr;
HGDIOBJ sourceDCDefault = nullptr;
HBITMAP sourceSelected = nullptr;

HDC SourceDCWith(HDC target, HBITMAP source) {
    if (sourceDC == nullptr) {
        sourceDC = CreateCompatibleDC(target);
        if (sourceDC == nullptr) {
            return nullptr;
        }
    }
    if (source != sourceSelected) {
        HGDIOBJ previous = SelectObject(sourceDC, source);
        if (previous == nullptr) {
            return nullptr;
        }
        if (sourceDCDefault == nullptr) {
            sourceDCDefault = previous;
        }
        sourceSelected = source;
    }
    return sourceDC;
}

HDC TargetOf(Surface surface) {
    return surface == Surface::BackBuffer ? ShellResources.backBufferDC : windowDC;
}

// The picture's scale, and the art drawn for it (none at 100 percent, where the 1x
// bitmaps are drawn as they are).
ScaledLayout scale;
HBITMAP scaledArt[BitmapCount] = {};

// The 1x bitmaps' resource names, in the order of Bitmap.
#define TARNWICK_BITMAP_NAME(name, resource) RESOURCE_NAME(resource),
const char* const bitmapNames[BitmapCount] = {TARNWICK_BITMAPS(TARNWICK_BITMAP_NAME)};
#undef TARNWICK_BITMAP_NAME

// The loaded bitmap of each Bitmap, in its order.
HBITMAP OneXHandleOf(Bitmap bitmap) {
    using R = ShellResourcesRecord;
    static HBITMAP R::*const handles[BitmapCount] = {
        &R::letters,          &R::letterBar,      &R::letterBarL, &R::letterBarR,
        &R::cursorHorizontal, &R::cursorVertical, &R::pointer,    &R::topBar,
        &R::bottomBar,        &R::leftBar,        &R::rightBar,   &R::clockGame,
        &R::clockWord,        &R::spacer,         &R::backgroundTile,
    };
    const int index = static_cast<int>(bitmap);
    return index >= 0 && index < BitmapCount ? ShellResources.*handles[index] : nullptr;
}

HBITMAP HandleOf(Bitmap bitmap) {
    const int index = static_cast<int>(bitmap);
    if (scale.Art().percent != 100 && index >= 0 && index < BitmapCount) {
        return scaledArt[index];
    }
    return OneXHandleOf(bitmap);
}

template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p != nullptr) p->Release();
    }
};

// A PNG resource as a 32-bit top-down DIB section, or null.
HBITMAP DecodeArt(IWICImagingFactory* factory, const char* name) {
    HRSRC found = FindResourceA(ShellResources.instance, name, RESOURCE_NAME(SCALED_ART_TYPE));
    HGLOBAL loaded = found != nullptr ? LoadResource(ShellResources.instance, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (bytes == nullptr) {
        return nullptr;
    }
    Released<IWICStream> stream;
    Released<IWICBitmapDecoder> decoder;
    Released<IWICBitmapFrameDecode> frame;
    Released<IWICFormatConverter> converted;
    UINT width = 0, height = 0;
    if (FAILED(factory->CreateStream(&stream.p)) ||
        FAILED(stream.p->InitializeFromMemory(
            static_cast<BYTE*>(const_cast<void*>(bytes)),
            SizeofResource(ShellResources.instance, found))) ||
        FAILED(factory->CreateDecoderFromStream(stream.p, nullptr,
                                                WICDecodeMetadataCacheOnDemand, &decoder.p)) ||
        FAILED(decoder.p->GetFrame(0, &frame.p)) ||
        FAILED(factory->CreateFormatConverter(&converted.p)) ||
        FAILED(converted.p->Initialize(frame.p, GUID_WICPixelFormat32bppBGR,
                                       WICBitmapDitherTypeNone, nullptr, 0,
                                       WICBitmapPaletteTypeCustom)) ||
        FAILED(converted.p->GetSize(&width, &height))) {
        return nullptr;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap == nullptr) {
        return nullptr;
    }
    if (FAILED(converted.p->CopyPixels(nullptr, width * 4, width * height * 4,
                                       static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

void FreeScaledArt() {
    ReleaseBitmapSource();
    for (HBITMAP& art : scaledArt) {
        if (art != nullptr) {
            DeleteObject(art);
            art = nullptr;
        }
    }
}

// COM and the imaging codecs are loaded only for a scale above 100 percent, so that
// a start at 100 percent loads no library it did not load before.
struct ComLibrary {
    using Initialize = HRESULT(WINAPI*)(void*, DWORD);
    using Uninitialize = void(WINAPI*)();
    using CreateInstance = HRESULT(WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
    HMODULE module = LoadLibraryA("ole32.dll");
    Initialize initialize = Find<Initialize>("CoInitializeEx");
    Uninitialize uninitialize = Find<Uninitialize>("CoUninitialize");
    CreateInstance createInstance = Find<CreateInstance>("CoCreateInstance");
    template <typename Function>
    Function Find(const char* name) const {
        return module != nullptr
                   ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                   : nullptr;
    }
    ~ComLibrary() {
        if (module != nullptr) FreeLibrary(module);
    }
};

// {cacaf262-9370-4615-a13b-9f5539da4c0a}, the imaging factory's class.
constexpr CLSID ImagingFactoryClass{
    0xcacaf262, 0x9370, 0x4615, {0xa1, 0x3b, 0x9f, 0x55, 0x39, 0xda, 0x4c, 0x0a}};

// Every bitmap drawn at a scale; false (and none kept) when one is missing.
bool LoadScaledArt(int percent) {
    const ComLibrary com;
    if (com.initialize == nullptr || com.uninitialize == nullptr ||
        com.createInstance == nullptr) {
        return false;
    }
    const HRESULT initialized = com.initialize(nullptr, COINIT_APARTMENTTHREADED);
    bool complete = false;
    {
        Released<IWICImagingFactory> factory;
        if (SUCCEEDED(com.createInstance(ImagingFactoryClass, nullptr, CLSCTX_INPROC_SERVER,
                                         __uuidof(IWICImagingFactory),
                                         reinterpret_cast<void**>(&factory.p)))) {
            complete = true;
            for (int i = 0; i < BitmapCount; ++i) {
                const std::string name = std::string(bitmapNames[i]) + "_" + std::to_string(percent);
                scaledArt[i] = DecodeArt(factory.p, name.c_str());
                complete = complete && scaledArt[i] != nullptr;
            }
        }
    }
    if (SUCCEEDED(initialized)) {
        com.uninitialize();
    }
    if (!complete) {
        FreeScaledArt();
    }
    return complete;
}

uint32_t RgbOf(COLORREF colour) {
    return (uint32_t{GetRValue(colour)} << 16) | (uint32_t{GetGValue(colour)} << 8) |
           GetBValue(colour);
}

}  // namespace

const ScaledLayout& PictureScale() { return scale; }

bool UsePictureScale(int percent) {
    const ScaledLayout wanted(percent);
    const int art = wanted.Art().percent;
    // Another scale drawn from the same art keeps the bitmaps decoded for it.
    if (art == scale.Art().percent) {
        scale = wanted;
        return true;
    }
    FreeScaledArt();
    if (art != 100 && !LoadScaledArt(art)) {
        scale = ScaledLayout(100);
        return false;
    }
    scale = wanted;
    return true;
}

void ReleaseScaledArt() {
    FreeScaledArt();
    scale = ScaledLayout(100);
}

void ReleaseBitmapSource() {
    if (sourceDC == nullptr) {
        return;
    }
    if (sourceDCDefault != nullptr) {
        SelectObject(sourceDC, sourceDCDefault);
    }
    DeleteDC(sourceDC);
    sourceDC = nullptr;
    sourceDCDefault = nullptr;
    sourceSelected = nullptr;
}

void PaintMainWindow(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    if (dc == nullptr) {
        return;
    }
    windowDC = dc;
    windowDCTaken = false;
    PaintPicture();
    windowDC = nullptr;
    EndPaint(window, &paint);
}

// --- The drawing interface --------------------------------------------------------

uint32_t SystemRgb(SystemShade shade) {
    switch (shade) {
    case SystemShade::Face:
        return RgbOf(GetSysColor(COLOR_BTNFACE));
    case SystemShade::Shadow:
        return RgbOf(GetSysColor(COLOR_BTNSHADOW));
    case SystemShade::Highlight:
        return RgbOf(GetSysColor(COLOR_BTNHIGHLIGHT));
    case SystemShade::Light:
        return RgbOf(GetSysColor(COLOR_3DLIGHT));
    }
    return 0;
}

void CanvasBeginWindow() {
    if (stretchDepth++ == 0 && windowDC == nullptr && ShellResources.mainWindow != nullptr) {
        windowDC = GetDC(ShellResources.mainWindow);
        windowDCTaken = windowDC != nullptr;
    }
}

void CanvasEndWindow() {
    if (stretchDepth > 0 && --stretchDepth == 0 && windowDCTaken) {
        ReleaseDC(ShellResources.mainWindow, windowDC);
        windowDC = nullptr;
        windowDCTaken = false;
    }
}

void CanvasBlit(Surface surface, Bitmap bitmap, int sourceX, int sourceY, int width,
                int height, int x, int y) {
    HDC target = TargetOf(surface);
    HBITMAP source = HandleOf(bitmap);
    if (target == nullptr || source == nullptr) {
        return;
    }
    HDC memory = SourceDCWith(target, source);
    if (memory == nullptr) {
        return;
    }
    if (scale.Art().percent == 100 && scale.Percent() == 100) {
        BitBlt(target, x, y, width, height, memory, sourceX, sourceY, SRCCOPY);
        return;
    }
    const BitmapTile tile = TileOf(bitmap, scale.Art());
    if (bitmap == Bitmap::BackG) {
        // The texture is laid tile by tile from the corner, at its own size. At a
        // scale between two sets of art the tiles the picture lays fall short of the
        // buffer's edge: the last of each row and column repeats up to it.
        const int column = x / tile.width;
        const int row = y / tile.height;
        using Layout::TextureTiles;
        const bool lastColumn =
            column == TextureTiles - 1 || (column + 1) * tile.width >= BackBufferWidth;
        const bool lastRow = row == TextureTiles - 1 || (row + 1) * tile.height >= BackBufferHeight;
        const int right = lastColumn ? scale.X(BackBufferWidth) : (column + 1) * tile.scaledWidth;
        const int bottom = lastRow ? scale.Y(BackBufferHeight) : (row + 1) * tile.scaledHeight;
        for (int top = row * tile.scaledHeight; top < bottom; top += tile.scaledHeight) {
            for (int left = column * tile.scaledWidth; left < right; left += tile.scaledWidth) {
                BitBlt(target, left, top, tile.scaledWidth, tile.scaledHeight, memory, 0, 0, SRCCOPY);
            }
        }
        return;
    }
    BitBlt(target, scale.X(x), scale.Y(y), width / tile.width * tile.scaledWidth,
           height / tile.height * tile.scaledHeight, memory, sourceX / tile.width * tile.scaledWidth,
           sourceY / tile.height * tile.scaledHeight, SRCCOPY);
}

void CanvasFill(Surface surface, int x, int y, int width, int height, uint32_t rgb) {
    HDC target = TargetOf(surface);
    if (target == nullptr) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(ColourOf(rgb));
    const RECT rect{scale.X(x), scale.Y(y), scale.X(x + width), scale.Y(y + height)};
    FillRect(target, &rect, brush);
    DeleteObject(brush);
}

void CanvasCopyBackBuffer(int x, int y, int width, int height) {
    if (windowDC != nullptr && ShellResources.backBufferDC != nullptr) {
        const int left = scale.X(x), top = scale.Y(y);
        BitBlt(windowDC, left, top, scale.X(x + width) - left, scale.Y(y + height) - top,
               ShellResources.backBufferDC, left, top, SRCCOPY);
    }
}

// DT_VCENTER acts only on a single line; without DT_SINGLELINE the text would sit
// at the top of its short rectangle and lose its lowest rows to the clipping.
void CanvasClockText(int left, int top, int right, int bottom, const char* text) {
    if (windowDC == nullptr) {
        return;
    }
    // The text's place follows its clock face's, whose art holds the text's rows
    // (the 1x rectangle's bottom is the art's clockTextBottom at 1x).
    (void)bottom;
    const ArtSizes& art = scale.Art();
    const int faceX = scale.X(left - Layout::ClockTextInsetX);
    const int faceY = scale.Y(top - (Layout::ClockTextTop - Layout::ClockFaceY));
    const int scaledLeft = faceX + ScaledLength(Layout::ClockTextInsetX, art.percent);
    RECT rect{scaledLeft, faceY + art.clockTextTop,
              scaledLeft + ScaledLength(right - left, art.percent),
              faceY + art.clockTextBottom};
    SelectObject(windowDC, ShellResources.clockFont);
    SetTextColor(windowDC, ColourOf(Layout::ClockTextRgb));
    SetBkMode(windowDC, TRANSPARENT);
    DrawTextA(windowDC, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(windowDC, GetStockObject(SYSTEM_FONT));
}
