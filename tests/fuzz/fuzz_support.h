// What every fuzz target shares: a scratch data folder on tmpfs, the file layer put
// back to a fresh start around each input, and a check that stops the run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/recording_messages.h"

// A broken invariant ends the run at once, so libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition) \
    ((condition) ? static_cast<void>(0) : FuzzCheckFailed(#condition, __FILE__, __LINE__))
[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);

// One input's run. Points DataPaths at a data folder made once per process under
// /dev/shm (or under $TARNWICK_FUZZ_SCRATCH when set), and puts the file layer back
// as a fresh start finds it: no messages, no dictionary, no added words. It does so again when the input ends, so
// that nothing an input allocated outlives it (libFuzzer's leak check stays quiet).
struct FuzzInput {
    FuzzInput();
    ~FuzzInput();
    FuzzInput(const FuzzInput&) = delete;
    FuzzInput& operator=(const FuzzInput&) = delete;
};

// The folder that holds the scratch data folder (as data/), once an input has begun.
const std::string& FuzzScratchFolder();

// Whole files, by full path.
void WriteWholeFile(const char* path, const std::string& bytes);
// False when there is no regular file to read.
bool ReadWholeFile(const char* path, std::string* bytes);
// Leaves nothing at path, or a directory there.
void RemovePath(const char* path);
void PutDirectory(const char* path);
bool PathExists(const char* path);
bool IsDirectory(const char* path);

// The input cut at separator into at most maxParts parts (the last part keeps the
// rest, separators and all). An empty input is one empty part.
std::vector<std::string> SplitInput(const uint8_t* data, size_t size, char separator,
                                    size_t maxParts);

// The input as a file's bytes, which may be long: an input that begins with the
// marker byte 0xFF, then a count n (two bytes, low first) and a fill byte, stands for
// the rest of the input followed by n KiB of the fill byte (at most 6 MiB, past every
// reader's limit). Any other input is the bytes as they are.
std::string LongInput(const uint8_t* data, size_t size);

// A text file's lines as the program writes them: CR LF ends, where LF ends read alike.
std::string WithCrLf(const std::string& text);

// What the file layer's load does to a byte: a to z become capitals, nothing else changes.
char LoadedByte(char c);

// The texts of the message boxes shown since the input began.
std::vector<std::string> ShownMessages();
