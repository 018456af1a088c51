// The status bar's help for whatever the mouse pointer is over.
#pragma once

#include <windows.h>

// The entry line's hover area; it follows entryLength (UpdateEntryHelpArea, first
// while the main window is created).
extern RECT entryHelpArea;

// WM_MOUSEMOVE: sets the status text for where the pointer is now.
void ShowHoverHelp();
