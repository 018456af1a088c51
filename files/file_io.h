// Small pieces shared by the file operations.
#pragma once

#include <cstdint>
#include <cstdio>

// The size of an open file in bytes, or -1 when it cannot be had. The position is
// back at the start afterwards. 64-bit, so a huge file is measured, not misread.
int64_t FileSize(FILE* file);

// Moves to offset bytes from the start (64-bit); false when the stream cannot.
bool SeekFromStart(FILE* file, int64_t offset);

// Opens a data file for reading, in binary mode. Only a regular file is a data
// file: a directory, a pipe or a device in its place is refused like a file that
// cannot be read, so it can neither hang the program nor be read as a huge file.
FILE* OpenDataFileForReading(const char* path);

// True only when nothing at all stands at path, so a fresh file may be made there.
// A file that exists but cannot be read, or a path whose state cannot be had, is
// not missing: the player's file may be behind it and must be left alone.
bool DataFileMissing(const char* path);

// True when the data folder itself exists. Without it the program cannot run, and
// the dictionary load says so; nothing else creates files or complains before it.
bool DataFolderExists();

// A notice to the player about a file: a message box titled "Tarnwick" with the
// exclamation icon and an OK button, owned by the main window.
void ReportFileProblem(const char* text);
