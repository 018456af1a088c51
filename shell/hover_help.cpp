// Hover help: rectangles tested in order, the first that holds the pointer names
// the status text. Only the entry line's rectangle moves, with entryLength.
#include "shell/hover_help.h"

#include <commctrl.h>

#include "core/game_state.h"
#include "core/shell_ops.h"
#include "shell/shell_resources.h"

RECT entryHelpArea{188, 19, 474, 67};

namespace {

constexpr char DuplicateLettersText[] =
    "Number of duplicate letters in the selected word. (i.e.) STEEL has 2 duplicate letters.";

struct HoverArea {
    const RECT* area;
    const char* text;
};

RECT boardArea;
RECT gameClockArea;
RECT wordClockArea;
RECT aboveClueArea;
RECT belowClueArea;
RECT leftMarkersArea;
RECT rightMarkersArea;

const HoverArea hoverAreas[] = {
    {&boardArea, "Puzzle board."},
    {&entryHelpArea, "Use the keyboard to enter your guess here."},
    {&gameClockArea, "Game Clock."},
    {&wordClockArea, "Word Clock"},
    {&aboveClueArea,
     "Number of common letters between the currently selected word and the word above it."},
    {&belowClueArea,
     "Number of common letters between the currently selected word and the word below it."},
    {&leftMarkersArea, DuplicateLettersText},
    {&rightMarkersArea, DuplicateLettersText},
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

}  // namespace

void SetHoverAreas() {
    SetRect(&boardArea, 69, 123, 593, 409);
    SetRect(&gameClockArea, 50, 28, 113, 75);
    SetRect(&wordClockArea, 546, 28, 609, 75);
    SetRect(&aboveClueArea, 315, 86, 347, 118);
    SetRect(&belowClueArea, 315, 414, 347, 446);
    SetRect(&leftMarkersArea, 20, 130, 52, 402);
    SetRect(&rightMarkersArea, 610, 130, 642, 402);
}

const char* HoverHelpText(POINT clientPoint) {
    for (const HoverArea& hover : hoverAreas) {
        if (PtInRect(hover.area, clientPoint)) {
            return hover.text;
        }
    }
    return WelcomeText;
}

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
    const int32_t length = GameState.entryLength;
    SetRect(&entryHelpArea, 324 - 17 * length, 19, 338 + 17 * length, 67);
}

void RefreshHoverHelp() {
    if (ShellResources.mainWindow != nullptr) {
        SendMessageA(ShellResources.mainWindow, WM_MOUSEMOVE, 0, 0);
    }
}
