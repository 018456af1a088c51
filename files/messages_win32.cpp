// The file layer's message boxes on Windows. Listed by the exe itself; the unit
// tests link a recording double in its place.

#include "files/platform.h"

#include <windows.h>

namespace {
HWND mainWindow = nullptr;
}

void PlatformSetMainWindow(void* window) {
    mainWindow = static_cast<HWND>(window);
}

int32_t PlatformMessageBox(const char* text, const char* caption, uint32_t flags, void* owner) {
    HWND parent = owner != nullptr ? static_cast<HWND>(owner) : mainWindow;
    return MessageBoxA(parent, text, caption, flags);
}

void PlatformDestroyMainWindow() {
    if (mainWindow != nullptr) {
        DestroyWindow(mainWindow);
    }
}
