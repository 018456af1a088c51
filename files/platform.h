// The seam between the file layer and the operating system. platform_win32.cpp
// uses the real Win32 calls; platform_posix.cpp gives native builds the same rules.
// Message boxes live apart (messages_*.cpp) so tests can record them instead.
#pragma once

#include <cstdint>
#include <cstdio>

// '\\' on Windows, '/' elsewhere: the data file names are built with it.
extern const char PlatformPathSeparator;

// Copies the working directory into buffer (size bytes) and returns its length;
// returns 0 on failure and a value of size or more when it does not fit (nothing copied).
uint32_t PlatformGetCurrentDirectory(char* buffer, uint32_t size);

// Profile files: a missing key gives the default; leading digits give the number,
// a value that does not begin with a digit reads as 0.
int32_t PlatformGetProfileInt(const char* section, const char* key, int32_t defaultValue,
                              const char* file);
// Copies at most size - 1 characters and a terminator; returns the length copied.
uint32_t PlatformGetProfileString(const char* section, const char* key,
                                  const char* defaultValue, char* buffer, uint32_t size,
                                  const char* file);
bool PlatformWriteProfileString(const char* section, const char* key, const char* value,
                                const char* file);

struct LocalDate {
    int32_t year;   // e.g. 2026
    int32_t month;  // 1..12
    int32_t day;    // 1..31
};
LocalDate PlatformLocalDate();
// The time now, in seconds since 1 January 1970 UTC, and the local date at such a
// time (by the computer's time zone and its summer-time rules), past 2038 everywhere.
int64_t PlatformSecondsNow();
LocalDate PlatformLocalDateAt(int64_t seconds);

// The writes below (replace, cut, and an open for writing) wait a little for a file
// that another program holds open: on Windows a scanner or indexer may hold it for a
// moment just after the game wrote it. After about a second they fail as before.

// Moves from over to, replacing to if it exists. Both on the same volume.
bool PlatformReplaceFile(const char* from, const char* to);
// Cuts the file back to size bytes (undoing an append that did not complete).
bool PlatformTruncateFile(const char* path, uint64_t size);
bool PlatformDirectoryExists(const char* path);

// Paths are UTF-8 throughout the program; these open, remove and inspect files by
// such a path (on Windows through the wide-character calls, so any folder name works).
// A mode that writes ("w", "a" or "+") waits for a held file as the writes above do.
FILE* PlatformOpenFile(const char* path, const char* mode);
bool PlatformRemoveFile(const char* path);

// What a path names. Only a regular file is a data file: a directory, a device or a
// pipe in its place is treated like a file that cannot be read.
enum class PathKind : int32_t { Missing, RegularFile, Directory, Other, Unknown };
PathKind PlatformPathKind(const char* path);

// --- messages_*.cpp ---

// Flags and answers with the Win32 values, so the Windows side passes them through.
constexpr uint32_t MsgOk = 0x0;
constexpr uint32_t MsgOkCancel = 0x1;
constexpr uint32_t MsgYesNo = 0x4;
constexpr uint32_t MsgIconStop = 0x10;
constexpr uint32_t MsgIconExclamation = 0x30;
constexpr int32_t AnswerOk = 1;
constexpr int32_t AnswerCancel = 2;
constexpr int32_t AnswerYes = 6;
constexpr int32_t AnswerNo = 7;

// The answer for a message box that no one can answer: No, Cancel or OK.
constexpr int32_t CautiousAnswer(uint32_t flags) {
    return (flags & 0xFu) == MsgYesNo      ? AnswerNo
           : (flags & 0xFu) == MsgOkCancel ? AnswerCancel
                                           : AnswerOk;
}

// The window that owns the file layer's message boxes (the main window).
void PlatformSetMainWindow(void* window);
// owner nullptr means the main window. Returns the answer.
int32_t PlatformMessageBox(const char* text, const char* caption, uint32_t flags,
                           void* owner = nullptr);
// Ends the program the way a fatal error does: destroys the main window.
void PlatformDestroyMainWindow();
// A data file now holds what was written to it (replaced whole, appended to or
// emptied). The browser keeps its files in storage that must be told; elsewhere
// the write itself is enough.
void PlatformDataFileWritten(const char* path);
