// Windows libraries that start-up does not need are loaded on first use, and only
// from the system folder: no copy of one placed beside the program is loaded instead.
#pragma once

#include <windows.h>

// The function, or null when the library or the function is not there. The library
// stays loaded for the life of the process.
FARPROC SystemLibraryProc(const char* library, const char* name);

template <typename Function>
Function SystemLibraryFunction(const char* library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(SystemLibraryProc(library, name)));
}
