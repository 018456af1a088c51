// Hover help: rectangles tested in order, the first that holds the pointer names
// the status text. They are the layout's; only the entry line's moves, with
// entryLength.
#include "shell/hover_help.h"

#include <commctrl.h>

#include "core/game_state.h"
#include "core/shell_ops.h"
#include "core/texts.h"
#include "resources/layout.h"
#include "shell/shell_resources.h"

RECT entryHelpArea{};

namespace {

constexpr RECT RectOf(Layout::Bounds bounds) {
    return RECT{bounds.left, bounds.top, bounds.right, bounds.bottom};
}

struct HoverArea {
    const RECT* area;
    const char* text;
};

const RECT boardArea = RectOf(Layout::BoardHoverArea);
const RECT gameClockArea = RectOf(Layout::GameClockHoverArea);
const RECT wordClockArea = RectOf(Layout::WordClockHoverArea);
const RECT aboveClueArea = RectOf(Layout::AboveClueHoverArea);
const RECT belowClueArea = RectOf(Layout::BelowClueHoverArea);
const RECT leftMarkersArea = RectOf(Layout::LeftMarkersHoverArea);
const RECT rightMarkersArea = RectOf(Layout::RightMarkersHoverArea);

const HoverArea hoverAreas[] = {
    {&boardArea, Texts::HoverBoard},
    {&entryHelpArea, Texts::HoverEntryLine},
    {&gameClockArea, Texts::HoverGameClock},
    {&wordClockArea, Texts::HoverWordClock},
    {&aboveClueArea, Texts::HoverAboveClue},
    {&belowClueArea, Texts::HoverBelowClue},
    {&leftMarkersArea, Texts::HoverDuplicateLetters},
    {&rightMarkersArea, Texts::HoverDuplicateLetters},
};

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

// The help text for a point in client coordinates.
const char* HoverHelpText(POINT clientPoint) {
    for (const HoverArea& hover : hoverAreas) {
        if (PtInRect(hover.area, clientPoint)) {
            return hover.text;
        }
    }
    return Texts::Welcome;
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
    SendMessageA(ShellResources.statusBar, SB_SETTEXTA, 0,
                 reinterpret_cast<LPARAM>(HoverHelpText(point)));
}

void UpdateEntryHelpArea() {
    entryHelpArea = RectOf(Layout::EntryHoverArea(GameState.entryLength));
}

void RefreshHoverHelp() {
    if (ShellResources.mainWindow != nullptr) {
        SendMessageA(ShellResources.mainWindow, WM_MOUSEMOVE, 0, 0);
    }
}
