// Hover help: the picture's hover table, read where the mouse pointer is over the
// picture.
#include "shell/hover_help.h"

#include <windows.h>

#include <commctrl.h>

#include "core/shell_ops.h"
#include "picture/picture.h"
#include "shell/gdi_canvas.h"
#include "shell/shell_resources.h"

namespace {

// The main window's client area less the status bar: where the pointer is over
// the picture. Elsewhere the last text stays.
bool OverPicture(POINT point) {
    RECT client;
    if (!GetClientRect(ShellResources.mainWindow, &client) || !PtInRect(&client, point)) {
        return false;
    }
    if (ShellResources.statusBar != nullptr && IsWindowVisible(ShellResources.statusBar)) {
        RECT bar;
        GetWindowRect(ShellResources.statusBar, &bar);
        MapWindowPoints(nullptr, ShellResources.mainWindow, reinterpret_cast<POINT*>(&bar), 2);
        if (PtInRect(&bar, point)) {
            return false;
        }
    }
    return true;
}

}  // namespace

void ShowHoverHelp() {
    HWND window = ShellResources.mainWindow;
    POINT point;
    if (window == nullptr || !GetCursorPos(&point)) {
        return;
    }
    MapWindowPoints(nullptr, window, &point, 1);
    if (!OverPicture(point)) {
        return;
    }
    // The hover table is in the picture's 1x layout.
    const ScaledLayout& scale = PictureScale();
    SendMessageA(ShellResources.statusBar, SB_SETTEXTA, 0,
                 reinterpret_cast<LPARAM>(
                     HoverHelpText(scale.LayoutX(point.x), scale.LayoutY(point.y))));
}

void RefreshHoverHelp() {
    if (ShellResources.mainWindow != nullptr) {
        SendMessageA(ShellResources.mainWindow, WM_MOUSEMOVE, 0, 0);
    }
}
