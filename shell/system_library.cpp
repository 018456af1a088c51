/*
 * Loads a named system library by its full path and returns one of its functions.
 */
#include "shell/system_library.h"

#include <string>

FARPROC SystemLibraryProc(const char* library, const char* name) {
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    // Zero means the call failed; MAX_PATH or more means the folder name did not fit.
    if (length == 0 || length >= MAX_PATH) {
        return nullptr;
    }
    const std::string path = std::string(folder, length) + "\\" + library;
    const HMODULE module = LoadLibraryA(path.c_str());
    return module != nullptr ? GetProcAddress(module, name) : nullptr;
}
