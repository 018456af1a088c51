// The picture's drawing interface in GDI. Bitmaps are copied with BitBlt from one
// memory DC, fills are solid brushes, the clock text is DrawText in the clock font.
#include "shell/gdi_canvas.h"

#include "picture/canvas.h"
#include "picture/picture.h"
#include "resources/layout.h"
#include "shell/shell_resources.h"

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

// The loaded bitmap of each Bitmap, in its order.
HBITMAP HandleOf(Bitmap bitmap) {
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

uint32_t RgbOf(COLORREF colour) {
    return (uint32_t{GetRValue(colour)} << 16) | (uint32_t{GetGValue(colour)} << 8) |
           GetBValue(colour);
}

}  // namespace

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
    BitBlt(target, x, y, width, height, memory, sourceX, sourceY, SRCCOPY);
}

void CanvasFill(Surface surface, int x, int y, int width, int height, uint32_t rgb) {
    HDC target = TargetOf(surface);
    if (target == nullptr) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(ColourOf(rgb));
    const RECT rect{x, y, x + width, y + height};
    FillRect(target, &rect, brush);
    DeleteObject(brush);
}

void CanvasCopyBackBuffer(int x, int y, int width, int height) {
    if (windowDC != nullptr && ShellResources.backBufferDC != nullptr) {
        BitBlt(windowDC, x, y, width, height, ShellResources.backBufferDC, x, y, SRCCOPY);
    }
}

// DT_VCENTER acts only on a single line; without DT_SINGLELINE the text would sit
// at the top of its short rectangle and lose its lowest rows to the clipping.
void CanvasClockText(int left, int top, int right, int bottom, const char* text) {
    if (windowDC == nullptr) {
        return;
    }
    RECT rect{left, top, right, bottom};
    SelectObject(windowDC, ShellResources.clockFont);
    SetTextColor(windowDC, ColourOf(Layout::ClockTextRgb));
    SetBkMode(windowDC, TRANSPARENT);
    DrawTextA(windowDC, text, -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(windowDC, GetStockObject(SYSTEM_FONT));
}
