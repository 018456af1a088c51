/*
 * Records each call of the picture's canvas interface into the global CanvasCalls list instead of
 * drawing it, so tests can afterwards inspect every blit, fill, back-buffer copy and clock text. A
 * counter of open window stretches is raised by CanvasBeginWindow and lowered by CanvasEndWindow,
 * and each record samples it to mark whether the call fell inside such a stretch. ClearCanvasCalls
 * resets both the list and the counter, so a test calls it before the action it checks. SystemRgb
 * answers fixed recorded colours for the platform shades, and CanvasCallText turns a record into
 * one line for failure messages.
 */
#include "tests/support/recording_canvas.h"

std::vector<CanvasCall> CanvasCalls;

namespace {

// Depth of nested begin/end pairs. It is not clamped, so more ends than begins take it below zero,
// and later calls then record inStretch as false.
int stretches = 0;

void Record(CanvasCall call) {
    // Overwrites the inStretch the caller passed (every caller here passes false), so the flag
    // always reflects the counter at the moment of the call.
    call.inStretch = stretches > 0;
    CanvasCalls.push_back(std::move(call));
}

const char* SurfaceName(Surface surface) {
    return surface == Surface::Window ? "Window" : "BackBuffer";
}

}  // namespace

void ClearCanvasCalls() {
    CanvasCalls.clear();
    stretches = 0;
}

int OpenStretches() { return stretches; }

std::string CanvasCallText(const CanvasCall& call) {
    // Both strings are built for every kind, even where a kind prints only one. For example, x
    // 314, y 130, width 34 and height 34 give "314,130" and "34x34".
    const std::string at = std::to_string(call.x) + "," + std::to_string(call.y);
    const std::string size = std::to_string(call.width) + "x" + std::to_string(call.height);
    switch (call.kind) {
    case CanvasCall::Blit:
        // The bitmap is printed as its enumerator's integer value, not as its name, after the
        // source corner, the size and the destination.
        return std::string("Blit(") + SurfaceName(call.surface) + ", bitmap " +
               std::to_string(static_cast<int>(call.bitmap)) + " " +
               std::to_string(call.sourceX) + "," + std::to_string(call.sourceY) + " " + size +
               " -> " + at + ")";
    case CanvasCall::Fill:
        return std::string("Fill(") + SurfaceName(call.surface) + ", " + at + " " + size + ", " +
               std::to_string(call.rgb) + ")";
    case CanvasCall::CopyBackBuffer:
        return "CopyBackBuffer(" + at + " " + size + ")";
    case CanvasCall::ClockText:
        return "ClockText(" + at + " " + size + ", " + call.text + ")";
    }
    // Reached only when kind holds a value outside the four enumerators.
    return "?";
}

uint32_t SystemRgb(SystemShade shade) {
    switch (shade) {
    case SystemShade::Face:
        return RecordedFaceRgb;
    case SystemShade::Shadow:
        return RecordedShadowRgb;
    case SystemShade::Highlight:
        return RecordedHighlightRgb;
    case SystemShade::Light:
        return RecordedLightRgb;
    }
    // Reached only when shade holds a value outside the four enumerators; it then answers 0.
    return 0;
}

// Nesting is counted: after two begins and one end, one stretch is still open and calls still
// record inStretch as true.
void CanvasBeginWindow() { ++stretches; }
void CanvasEndWindow() { --stretches; }

void CanvasBlit(Surface surface, Bitmap bitmap, int sourceX, int sourceY, int width,
                int height, int x, int y) {
    // The braces follow CanvasCall's field order, where sourceX and sourceY come before x and y,
    // then width and height. The parameters instead give the size before the destination.
    Record({CanvasCall::Blit, surface, bitmap, sourceX, sourceY, x, y, width, height, 0, "", false});
}

void CanvasFill(Surface surface, int x, int y, int width, int height, uint32_t rgb) {
    // Fill draws no bitmap; Letters only fills the field, and CanvasCallText does not print it for
    // this kind.
    Record({CanvasCall::Fill, surface, Bitmap::Letters, 0, 0, x, y, width, height, rgb, "", false});
}

void CanvasCopyBackBuffer(int x, int y, int width, int height) {
    // Source and destination are the same rectangle, so sourceX and sourceY repeat x and y, and
    // the surface is always recorded as Window.
    Record({CanvasCall::CopyBackBuffer, Surface::Window, Bitmap::Letters, x, y, x, y, width,
            height, 0, "", false});
}

void CanvasClockText(int left, int top, int right, int bottom, const char* text) {
    // Turns edges into a size: left 10 and right 60 give width 50. The text is copied into the
    // record's std::string.
    Record({CanvasCall::ClockText, Surface::Window, Bitmap::Letters, 0, 0, left, top,
            right - left, bottom - top, 0, text, false});
}
