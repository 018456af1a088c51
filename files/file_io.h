// The small toolkit of the file operations: files and memory that let themselves go,
// reading a file in one piece, and replacing a file whole or not at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "files/platform.h"

// An open file that closes itself when it goes out of scope.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<FILE, FileCloser>;

// Flushes and closes a file that was written; false when not all of it got there.
bool CloseWritten(OpenFile file);

// Bytes in memory from malloc, freed when they go out of scope. malloc, so that a
// lack of memory is an answer to report rather than an exception.
struct MemoryFreer {
    void operator()(char* bytes) const { std::free(bytes); }
};
struct FileBytes {
    std::unique_ptr<char, MemoryFreer> data;  // size bytes, then a zero
    size_t size = 0;
};

enum class ReadResult { Read, ReadFailed, NoMemory, TooLarge };

// Reads the file from offset to its end in one piece; 64-bit sizes throughout, so a
// huge file is measured, not misread. More than limit bytes to read is TooLarge,
// found from the size alone: every data file has a limit far above anything the game
// writes, so a larger one is damaged and costs neither the time nor the memory of
// reading it. Anything but Read leaves bytes empty.
ReadResult ReadToEnd(FILE* file, int64_t offset, FileBytes* bytes, int64_t limit);

// The size of the regular file at path, or -1 when there is none that can be opened.
int64_t DataFileSize(const char* path);

// The size of an open file in bytes, or -1 when it cannot be had. The position is
// back at the start afterwards.
int64_t FileSize(FILE* file);

// Moves to offset bytes from the start (64-bit); false when the stream cannot.
bool SeekFromStart(FILE* file, int64_t offset);

// Opens a data file for reading, in binary mode. Only a regular file is a data
// file: a directory, a pipe or a device in its place is refused like a file that
// cannot be read, so it can neither hang the program nor be read as a huge file.
OpenFile OpenDataFileForReading(const char* path);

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

// Where a rewrite of path is written before it replaces path: the same name with
// the extension .tmp, in the same directory (so the final move stays on one volume).
std::string TemporaryPathFor(const char* path);

// Replaces the file at path whole or not at all: make(temporary) writes the new
// contents to the temporary file, which then moves over path. When either fails
// the temporary file goes and path is as it was.
template <typename Make>
bool ReplaceWhole(const char* path, Make make) {
    const std::string temporary = TemporaryPathFor(path);
    if (make(temporary.c_str()) && PlatformReplaceFile(temporary.c_str(), path)) {
        PlatformDataFileWritten(path);
        return true;
    }
    PlatformRemoveFile(temporary.c_str());
    return false;
}

// Writes the parts, in order, to the file at path, emptied first or made afresh.
bool WriteNewFile(const char* path, std::initializer_list<std::string_view> parts);

// The parts, in order, become the whole of the file at path (through ReplaceWhole).
bool WriteFileWhole(const char* path, std::initializer_list<std::string_view> parts);
