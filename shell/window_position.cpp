// Only the corner counts: the saved right and bottom edges are never used to size
// the window, which always keeps its fixed size.
//
// The file keeps 100-percent units whatever the display's scale, so that its width
// check means the same everywhere: edges are divided by the window's scale when
// saved and multiplied by it when restored (exact at 100 percent).
#include "shell/window_position.h"

#include "core/game_state.h"
#include "core/shell_ops.h"
#include "files/settings_file.h"
#include "shell/main_window.h"
#include "shell/shell_resources.h"

namespace {

constexpr int UnitDpi = 96;

// Window pixels at a scale to the file's units, and back.
WindowEdges EdgesOf(const RECT& rect, int dpi) {
    return WindowEdges{MulDiv(rect.top, UnitDpi, dpi), MulDiv(rect.right, UnitDpi, dpi),
                       MulDiv(rect.bottom, UnitDpi, dpi), MulDiv(rect.left, UnitDpi, dpi)};
}

int PixelsOf(int units, int dpi) { return MulDiv(units, dpi, UnitDpi); }

}  // namespace

void RestoreWindowPosition(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) {
        return;
    }
    char text[PositionTextSize] = "";
    ReadPositionText(text, sizeof text);

    const int dpi = static_cast<int>(WindowDpi(window));
    WindowEdges edges = EdgesOf(placement.rcNormalPosition, dpi);
    ParsePosition(text, &edges);
    // The width is fixed whatever parsed: a text that stops after its first two or
    // three numbers must not stretch the window to the saved right edge.
    const SIZE size = MainWindowSize(window);
    const int left = PixelsOf(edges.left, dpi);
    const int top = PixelsOf(edges.top, dpi);
    RECT restored{left, top, left + size.cx, top + size.cy};
    // A corner saved on a monitor that is gone would put the window out of sight.
    if (MonitorFromRect(&restored, MONITOR_DEFAULTTONULL) == nullptr) {
        return;
    }
    placement.rcNormalPosition = restored;
    SetWindowPlacement(window, &placement);
}

std::string WindowPositionText() {
    const HWND window = ShellResources.mainWindow;
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (window == nullptr || !GetWindowPlacement(window, &placement)) {
        return "";  // the stored corner stays as it was
    }
    char text[PositionTextSize];
    FormatPosition(EdgesOf(placement.rcNormalPosition, static_cast<int>(WindowDpi(window))),
                   text, sizeof text);
    return text;
}
