// The status bar's help for whatever the mouse pointer is over.
#pragma once

#include <windows.h>

#include "files/product.h"

// The entry line's hover area; it follows entryLength (UpdateEntryHelpArea, first
// while the main window is created).
extern RECT entryHelpArea;

constexpr char WelcomeText[] = "Welcome to " TARNWICK_NAME;

// WM_MOUSEMOVE: sets the status text for where the pointer is now.
void ShowHoverHelp();
