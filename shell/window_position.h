// The main window's top-left corner, kept in the settings file between runs.
#pragma once

#include <windows.h>

// Moves the window to the saved corner at its fixed size. A saved corner that lies
// on no monitor leaves the window where the system placed it.
void RestoreWindowPosition(HWND window);
// The settings file keeps the window's restored rectangle (not the minimised or
// maximised one), written with the options by the core (WindowPositionText).
