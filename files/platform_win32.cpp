// The platform seam on Windows: the real Win32 calls, always the wide-character
// ones, with the program's UTF-8 paths converted at this edge.

#include "files/platform.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "files/platform_win32.h"

const char PlatformPathSeparator = '\\';

bool WideFromUtf8(const char* text, std::wstring* wide) {
    wide->clear();
    if (text == nullptr || *text == '\0') {
        return true;
    }
    const int length = static_cast<int>(std::strlen(text));
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, length, nullptr, 0);
    if (units <= 0) {
        return false;
    }
    wide->resize(static_cast<size_t>(units));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, length, &(*wide)[0], units) ==
           units;
}

bool Utf8FromWide(const wchar_t* text, size_t length, std::string* utf8) {
    utf8->clear();
    if (length == 0) {
        return true;
    }
    const int units = static_cast<int>(length);
    const int bytes =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return false;
    }
    utf8->resize(static_cast<size_t>(bytes));
    return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, &(*utf8)[0], bytes,
                               nullptr, nullptr) == bytes;
}

std::wstring WideForDisplay(const char* text) {
    std::wstring wide;
    if (WideFromUtf8(text, &wide)) {
        return wide;
    }
    const int length = static_cast<int>(std::strlen(text));
    const int units = MultiByteToWideChar(CP_ACP, 0, text, length, nullptr, 0);
    if (units > 0) {
        wide.resize(static_cast<size_t>(units));
        MultiByteToWideChar(CP_ACP, 0, text, length, &wide[0], units);
    }
    return wide;
}

namespace {

// One argument of a wide call: null stays null (the profile calls give null a
// meaning of its own).
struct WideArgument {
    std::wstring text;
    bool null = false;
    bool valid = true;

    explicit WideArgument(const char* utf8) : null(utf8 == nullptr) {
        valid = WideFromUtf8(utf8, &text);
    }
    const wchar_t* get() const { return null ? nullptr : text.c_str(); }
};

// Another program may have a file open for a moment: a virus scanner or an indexer
// just after the game wrote it, a backup, an editor. Windows then refuses to replace,
// open or cut the file; a reader that opened it the C runtime's way (without
// FILE_SHARE_DELETE) is enough to stop a replace. A write tries again after a
// growing pause, for about a second in all, before it is given up.
constexpr ULONGLONG HeldFileWaitMs = 1000;
constexpr DWORD FirstPauseMs = 5;
constexpr DWORD LongestPauseMs = 200;

// Whether the refusal may pass once the other program lets go. Access is denied for
// good to a folder or a read-only file in the file's place: no use waiting for that.
bool MayBeHeldByAnother(DWORD error, const std::wstring& path) {
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
        return true;
    }
    if (error != ERROR_ACCESS_DENIED) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES ||
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) == 0;
}

// attempt() returns whether it succeeded and leaves the system's error when not.
template <typename Attempt>
bool RetryWhileHeld(const std::wstring& path, Attempt attempt) {
    const ULONGLONG giveUpAt = GetTickCount64() + HeldFileWaitMs;
    DWORD pause = FirstPauseMs;
    while (!attempt()) {
        const DWORD error = GetLastError();
        const ULONGLONG now = GetTickCount64();
        if (now >= giveUpAt || !MayBeHeldByAnother(error, path)) {
            SetLastError(error);
            return false;
        }
        Sleep(static_cast<DWORD>(std::min<ULONGLONG>(pause, giveUpAt - now)));
        pause = std::min(pause * 2, LongestPauseMs);
    }
    return true;
}

bool WritesTo(const char* mode) {
    return std::strpbrk(mode, "wa+") != nullptr;
}

}  // namespace

uint32_t PlatformGetCurrentDirectory(char* buffer, uint32_t size) {
    std::wstring wide;
    // The directory can change between asking its size and fetching it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const DWORD needed = GetCurrentDirectoryW(0, nullptr);  // terminator included
        if (needed == 0) {
            return 0;
        }
        wide.assign(needed, L'\0');
        const DWORD length = GetCurrentDirectoryW(needed, &wide[0]);
        if (length == 0) {
            return 0;
        }
        if (length < needed) {
            wide.resize(length);
            break;
        }
        wide.clear();
    }
    std::string utf8;
    if (wide.empty() || !Utf8FromWide(wide.data(), wide.size(), &utf8)) {
        return 0;
    }
    // The caller's limit is in bytes of UTF-8: what the buffers of the data paths hold.
    if (buffer == nullptr || utf8.size() + 1 > size) {
        return static_cast<uint32_t>(utf8.size() + 1);
    }
    std::memcpy(buffer, utf8.c_str(), utf8.size() + 1);
    return static_cast<uint32_t>(utf8.size());
}

int32_t PlatformGetProfileInt(const char* section, const char* key, int32_t defaultValue,
                              const char* file) {
    const WideArgument wideSection(section), wideKey(key), wideFile(file);
    if (!wideSection.valid || !wideKey.valid || !wideFile.valid) {
        return defaultValue;
    }
    return static_cast<int32_t>(
        GetPrivateProfileIntW(wideSection.get(), wideKey.get(), defaultValue, wideFile.get()));
}

uint32_t PlatformGetProfileString(const char* section, const char* key,
                                  const char* defaultValue, char* buffer, uint32_t size,
                                  const char* file) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    buffer[0] = '\0';
    const WideArgument wideSection(section), wideKey(key), wideDefault(defaultValue),
        wideFile(file);
    if (!wideSection.valid || !wideKey.valid || !wideDefault.valid || !wideFile.valid) {
        return 0;
    }
    // No more than size - 1 UTF-16 units can fit size - 1 bytes of UTF-8.
    std::wstring wide(size, L'\0');
    const DWORD length = GetPrivateProfileStringW(wideSection.get(), wideKey.get(),
                                                  wideDefault.get(), &wide[0], size, wideFile.get());
    std::string utf8;
    if (!Utf8FromWide(wide.data(), length, &utf8)) {
        return 0;
    }
    // Cut to the buffer, never inside a character.
    size_t fits = utf8.size() < size - 1 ? utf8.size() : size - 1;
    while (fits > 0 && fits < utf8.size() && (static_cast<unsigned char>(utf8[fits]) & 0xC0) == 0x80) {
        --fits;
    }
    std::memcpy(buffer, utf8.data(), fits);
    buffer[fits] = '\0';
    return static_cast<uint32_t>(fits);
}

bool PlatformWriteProfileString(const char* section, const char* key, const char* value,
                                const char* file) {
    const WideArgument wideSection(section), wideKey(key), wideValue(value), wideFile(file);
    if (!wideSection.valid || !wideKey.valid || !wideValue.valid || !wideFile.valid) {
        return false;
    }
    if (!WritePrivateProfileStringW(wideSection.get(), wideKey.get(), wideValue.get(),
                                    wideFile.get())) {
        return false;
    }
    // Flush the system's profile cache, so the file on disk is complete before
    // anyone moves it.
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, wideFile.get());
    return true;
}

LocalDate PlatformLocalDate() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return LocalDate{now.wYear, now.wMonth, now.wDay};
}

namespace {
// FILETIME counts 100 ns steps from 1601; 11644473600 seconds lie between 1601 and 1970.
constexpr int64_t FileTimeEpochSeconds = 11644473600;
constexpr int64_t FileTimeStepsPerSecond = 10000000;
}  // namespace

int64_t PlatformSecondsNow() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const uint64_t steps = (static_cast<uint64_t>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return static_cast<int64_t>(steps / FileTimeStepsPerSecond) - FileTimeEpochSeconds;
}

LocalDate PlatformLocalDateAt(int64_t seconds) {
    const uint64_t steps =
        static_cast<uint64_t>(seconds + FileTimeEpochSeconds) * FileTimeStepsPerSecond;
    FILETIME at;
    at.dwLowDateTime = static_cast<DWORD>(steps & 0xFFFFFFFFu);
    at.dwHighDateTime = static_cast<DWORD>(steps >> 32);
    SYSTEMTIME utc, local;
    // The time zone in force, with the summer-time rules of that date's year.
    if (!FileTimeToSystemTime(&at, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
        return LocalDate{0, 0, 0};
    }
    return LocalDate{local.wYear, local.wMonth, local.wDay};
}

bool PlatformReplaceFile(const char* from, const char* to) {
    std::wstring wideFrom, wideTo;
    if (!WideFromUtf8(from, &wideFrom) || !WideFromUtf8(to, &wideTo)) {
        return false;
    }
    // Either file may be held: the old one by a reader, the new one by a scanner
    // looking at what was just written. A folder or a read-only file in the old one's
    // place is refused for good.
    return RetryWhileHeld(wideTo, [&] {
        return MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
}

bool PlatformTruncateFile(const char* path, uint64_t size) {
    std::wstring widePath;
    if (!WideFromUtf8(path, &widePath)) {
        return false;
    }
    HANDLE file = INVALID_HANDLE_VALUE;
    const bool opened = RetryWhileHeld(widePath, [&] {
        file = CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        return file != INVALID_HANDLE_VALUE;
    });
    if (!opened) {
        return false;
    }
    LARGE_INTEGER end;
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool ok = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    CloseHandle(file);
    return ok;
}

bool PlatformDirectoryExists(const char* path) {
    std::wstring widePath;
    if (!WideFromUtf8(path, &widePath)) {
        return false;
    }
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

FILE* PlatformOpenFile(const char* path, const char* mode) {
    std::wstring widePath, wideMode;
    if (!WideFromUtf8(path, &widePath) || !WideFromUtf8(mode, &wideMode)) {
        return nullptr;
    }
    FILE* file = nullptr;
    const auto open = [&] {
        file = _wfopen(widePath.c_str(), wideMode.c_str());
        return file != nullptr;
    };
    if (WritesTo(mode)) {
        RetryWhileHeld(widePath, open);
    } else {
        open();
    }
    return file;
}

bool PlatformRemoveFile(const char* path) {
    std::wstring widePath;
    if (!WideFromUtf8(path, &widePath)) {
        return false;
    }
    return _wremove(widePath.c_str()) == 0;
}

PathKind PlatformPathKind(const char* path) {
    std::wstring widePath;
    if (!WideFromUtf8(path, &widePath)) {
        return PathKind::Unknown;
    }
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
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
