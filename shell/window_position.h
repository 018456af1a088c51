// The main window's top-left corner, kept in the settings file between runs.
#pragma once

#include <windows.h>

// Moves the window to the saved corner at its fixed size. A saved corner that lies
// on no monitor leaves the window where the system placed it.
void RestoreWindowPosition(HWND window);
// Saves the options and the window's restored rectangle (not the minimised or
// maximised one) in one replace of the settings file, with at most one message.
void SaveSettingsAndWindowPosition(HWND window);
