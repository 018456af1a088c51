// The file layer's message boxes on Windows. Listed by the exe itself; the unit
// tests link a recording double in its place.

#include "files/platform.h"

#include <windows.h>

#include "files/platform_win32.h"

namespace {
HWND mainWindow = nullptr;
}

void PlatformSetMainWindow(void* window) {
    mainWindow = static_cast<HWND>(window);
}

int32_t PlatformMessageBox(const char* text, const char* caption, uint32_t flags, void* owner) {
    HWND parent = owner != nullptr ? static_cast<HWND>(owner) : mainWindow;
    // Texts may name a path, which is UTF-8 like every path of the program.
    return MessageBoxW(parent, WideForDisplay(text).c_str(), WideForDisplay(caption).c_str(),
                       flags);
}

// The file is on disk already.
void PlatformDataFileWritten(const char*) {}

void PlatformDestroyMainWindow() {
    if (mainWindow != nullptr) {
        DestroyWindow(mainWindow);
    }
}
