// A stand-in for a front end's drawing interface (picture/canvas.h): every drawing
// is kept as a record, so that a test can check where the picture put what.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "picture/canvas.h"

struct CanvasCall {
    enum Kind { Blit, Fill, CopyBackBuffer, ClockText } kind;
    Surface surface;
    Bitmap bitmap;  // Blit only
    int sourceX, sourceY;
    int x, y, width, height;  // ClockText: the rectangle
    uint32_t rgb;             // Fill only
    std::string text;         // ClockText only
    bool inStretch;           // drawn between CanvasBeginWindow and CanvasEndWindow
};

extern std::vector<CanvasCall> CanvasCalls;
void ClearCanvasCalls();
// Stretches begun and not yet ended.
int OpenStretches();

// The double's answers for the platform's shades.
constexpr uint32_t RecordedFaceRgb = 0xC0C0C1;
constexpr uint32_t RecordedShadowRgb = 0x808082;
constexpr uint32_t RecordedHighlightRgb = 0xFFFFF3;
constexpr uint32_t RecordedLightRgb = 0xDFDFD4;

// A call as one readable line, for failure messages:
// "Blit(Window, Letters 34,68 34x34 -> 314,130)".
std::string CanvasCallText(const CanvasCall& call);
