// Only the corner counts: the saved right and bottom edges are never used to size
// the window, which always keeps its fixed size.
#include "shell/window_position.h"

#include "files/settings_file.h"
#include "shell/main_window.h"

namespace {

WindowEdges EdgesOf(const RECT& rect) {
    return WindowEdges{rect.top, rect.right, rect.bottom, rect.left};
}

}  // namespace

void RestoreWindowPosition(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) {
        return;
    }
    char text[PositionTextSize] = "";
    ReadPositionText(text, sizeof text);

    WindowEdges edges = EdgesOf(placement.rcNormalPosition);
    ParsePosition(text, &edges);
    // The width is fixed whatever parsed: a text that stops after its first two or
    // three numbers must not stretch the window to the saved right edge.
    edges.right = edges.left + MainWindowWidth;
    edges.bottom = edges.top + MainWindowHeight();

    RECT restored{edges.left, edges.top, edges.right, edges.bottom};
    // A corner saved on a monitor that is gone would put the window out of sight.
    if (MonitorFromRect(&restored, MONITOR_DEFAULTTONULL) == nullptr) {
        return;
    }
    placement.rcNormalPosition = restored;
    SetWindowPlacement(window, &placement);
}

void SaveSettingsAndWindowPosition(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    if (!GetWindowPlacement(window, &placement)) {
        SaveSettings();  // the stored corner stays as it was
        return;
    }
    char text[PositionTextSize];
    FormatPosition(EdgesOf(placement.rcNormalPosition), text, sizeof text);
    SaveSettings(text);
}
