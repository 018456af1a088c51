// The menu commands of the main window.
#pragma once

#include <windows.h>

// WM_COMMAND: the core carries out the command in the low word of wParam; an id
// that is none of the game's goes to DefWindowProcA.
LRESULT HandleCommand(HWND window, WPARAM wParam, LPARAM lParam);

// The status bar laid out again for its new width or scale, its second part saying
// what it said.
void RelayOutStatusBar();
