// Handles that live from start-up to the end of the program.
#pragma once

#include <windows.h>

#include "resources/resource_ids.h"

struct ShellResourcesRecord {
    HINSTANCE instance;
    HWND mainWindow;
    HWND statusBar;
    WNDPROC statusBarPreviousProc;
    HMENU puzzleMenu;
    HACCEL accelerators;
    HBRUSH backgroundBrush;
    HDC backBufferDC;
    HBITMAP backBuffer;
    HGDIOBJ backBufferDefault;  // what backBufferDC held before backBuffer, put back on release
    HFONT clockFont;

    HBITMAP letterBar;
    HBITMAP letterBarL;
    HBITMAP letterBarR;
    HBITMAP letters;
    HBITMAP cursorHorizontal;  // "CRSRHZ"
    HBITMAP cursorVertical;    // "CRSRVT"
    HBITMAP pointer;
    HBITMAP topBar;
    HBITMAP bottomBar;
    HBITMAP leftBar;
    HBITMAP rightBar;
    HBITMAP clockGame;
    HBITMAP clockWord;
    HBITMAP spacer;
    HBITMAP backgroundTile;  // "BackG"

    HGLOBAL sounds[SOUND_COUNT];  // from IDS_SOUND_FIRST on
};

extern ShellResourcesRecord ShellResources;
