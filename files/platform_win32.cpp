// The platform seam on Windows: the real Win32 calls.

#include "files/platform.h"

#include <windows.h>

#include <cstdio>

const char PlatformPathSeparator = '\\';

uint32_t PlatformGetCurrentDirectory(char* buffer, uint32_t size) {
    return GetCurrentDirectoryA(size, buffer);
}

int32_t PlatformGetProfileInt(const char* section, const char* key, int32_t defaultValue,
                              const char* file) {
    return static_cast<int32_t>(GetPrivateProfileIntA(section, key, defaultValue, file));
}

uint32_t PlatformGetProfileString(const char* section, const char* key,
                                  const char* defaultValue, char* buffer, uint32_t size,
                                  const char* file) {
    return GetPrivateProfileStringA(section, key, defaultValue, buffer, size, file);
}

bool PlatformWriteProfileString(const char* section, const char* key, const char* value,
                                const char* file) {
    if (!WritePrivateProfileStringA(section, key, value, file)) {
        return false;
    }
    // Flush the system's profile cache, so the file on disk is complete before
    // anyone moves it.
    WritePrivateProfileStringA(nullptr, nullptr, nullptr, file);
    return true;
}

LocalDate PlatformLocalDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return LocalDate{now.wYear, now.wMonth, now.wDay};
}

bool PlatformReplaceFile(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool PlatformTruncateFile(const char* path, uint64_t size) {
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool ok = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    return ok;
}

bool PlatformDirectoryExists(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FILE* PlatformOpenFile(const char* path, const char* mode) {
    return std::fopen(path, mode);
}

bool PlatformRemoveFile(const char* path) {
    return std::remove(path) == 0;
}

PathKind PlatformPathKind(const char* path) {
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                   ? PathKind::Missing
                   : PathKind::Unknown;
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return PathKind::Directory;
    if (attributes & FILE_ATTRIBUTE_DEVICE) return PathKind::Other;
    return PathKind::RegularFile;
}
