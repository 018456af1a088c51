/*
 * Gives each fuzz target one scratch data folder per process and a file layer put back to a fresh
 * start around every input. The first FuzzInput makes the folder, builds DataPaths inside it and
 * registers its removal at exit. Each FuzzInput then clears recorded messages, the dictionary and
 * the added words when it is made and again when it ends. The file helpers abort on a failed
 * write, so a broken setup is never mistaken for a finding.
 */
#include "tests/fuzz/fuzz_support.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/dictionary.h"
#include "files/dictionary_append.h"
#include "files/text_viewer.h"

namespace {

// Empty until the first FuzzInput makes the folder; being non-empty is also the sign that the
// folder exists.
std::string scratchFolder;

void RemoveScratchFolder() {
    if (scratchFolder.empty()) return;
    const std::string data = scratchFolder + "/data";
    // Only what the targets put there: files, and directories standing in for files.
    for (int32_t length = 3; length <= 8; ++length) {
        RemovePath(DataPaths.dictionaryFile[length]);
    }
    const char* const files[] = {DataPaths.settingsFile, DataPaths.gameLogFile,
                                 DataPaths.quickPlayFile, DataPaths.answerListFile,
                                 DataPaths.statisticsFile, DataPaths.gameInProgressFile};
    for (const char* file : files) {
        RemovePath(file);
        RemovePath(TemporaryPathFor(file).c_str());
    }
    // The shipped files' target: a release's files beside the data folder, and its record.
    const std::string shipped = scratchFolder + "/shipped";
    for (int32_t length = 3; length <= 8; ++length) {
        RemovePath((shipped + "/dic" + std::to_string(length) + ".dat").c_str());
    }
    RemovePath((shipped + "/qpi.txt").c_str());
    // rmdir removes only empty directories, so each folder's files go first.
    rmdir(shipped.c_str());
    RemovePath((data + "/shipped.json").c_str());
    RemovePath((data + "/shipped.tmp").c_str());
    rmdir(data.c_str());
    rmdir(scratchFolder.c_str());
}

// Made once: the paths are built by the game's own code, from the scratch folder
// as working directory, which is given back at once (libFuzzer writes its findings
// relative to it).
void MakeScratchFolder() {
    const char* parent = std::getenv("TARNWICK_FUZZ_SCRATCH");
    if (parent == nullptr || parent[0] == '\0') {
        // /dev/shm, when it is writable, keeps the many small file writes in memory.
        parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    }
    std::string pattern = std::string(parent) + "/tarnwick-fuzz-XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr ||
        mkdir((pattern + "/data").c_str(), 0700) != 0) {
        std::fprintf(stderr, "fuzz: cannot make a scratch folder in %s\n", parent);
        std::abort();
    }
    // A working directory longer than this buffer makes getcwd fail, and the run aborts.
    char previous[4096];
    if (getcwd(previous, sizeof previous) == nullptr || chdir(pattern.c_str()) != 0) {
        std::abort();
    }
    BuildDataPaths();
    // The paths must be absolute, or they would point elsewhere once the old working directory is
    // back.
    if (chdir(previous) != 0 || DataPaths.settingsFile[0] != '/') {
        std::abort();
    }
    scratchFolder = pattern;
    std::atexit(RemoveScratchFolder);
}

void ResetFileLayer() {
    ResetRecordedMessages();
    FreeDictionary();
    addedWordCount = 0;
    // addedWords is zeroed whole, so no word added by one input is still there for the next.
    std::memset(addedWords, 0, sizeof addedWords);
    logGameCount = 0;
}

}  // namespace

void FuzzCheckFailed(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "\nfuzz: check failed at %s:%d: %s\n", file, line, condition);
    RemoveScratchFolder();  // the input alone reproduces it
    std::abort();
}

const std::string& FuzzScratchFolder() {
    return scratchFolder;
}

FuzzInput::FuzzInput() {
    // Only the first input of the process makes the folder.
    if (scratchFolder.empty()) {
        MakeScratchFolder();
    }
    ResetFileLayer();
}

FuzzInput::~FuzzInput() {
    ResetFileLayer();
}

void WriteWholeFile(const char* path, const std::string& bytes) {
    // Removing first lets a file take the place of a directory made by PutDirectory.
    RemovePath(path);
    FILE* out = std::fopen(path, "wb");
    if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", path);
        std::abort();
    }
}

bool ReadWholeFile(const char* path, std::string* bytes) {
    bytes->clear();
    struct stat status;
    // fopen can open a directory for reading, so the type is checked before it.
    if (stat(path, &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    FILE* in = std::fopen(path, "rb");
    if (in == nullptr) {
        return false;
    }
    char block[4096];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0) {
        bytes->append(block, got);
    }
    // fread returns zero on an error as well as at the end of the file, and ferror tells the two
    // apart.
    const bool ok = std::ferror(in) == 0;
    std::fclose(in);
    return ok;
}

std::string LongInput(const uint8_t* data, size_t size) {
    if (size < 4 || data[0] != 0xFF) {
        return std::string(reinterpret_cast<const char*>(data), size);
    }
    // The count is taken modulo 6145, so it never exceeds 6144 KiB: the bytes FF 00 18 'a' give
    // 0x1800 = 6144 KiB of 'a', and FF FF FF 'a' give 65535 % 6145 = 4085 KiB.
    const size_t kib = (static_cast<size_t>(data[1]) | static_cast<size_t>(data[2]) << 8) % (6 * 1024 + 1);
    std::string bytes(reinterpret_cast<const char*>(data) + 4, size - 4);
    bytes.append(kib * 1024, static_cast<char>(data[3]));
    return bytes;
}

void RemovePath(const char* path) {
    // unlink fails on a directory, so rmdir is tried next. Both fail quietly when nothing is
    // there.
    if (unlink(path) != 0) {
        rmdir(path);
    }
}

void PutDirectory(const char* path) {
    RemovePath(path);
    if (mkdir(path, 0700) != 0) {
        std::fprintf(stderr, "fuzz: cannot make the directory %s\n", path);
        std::abort();
    }
}

bool PathExists(const char* path) {
    struct stat status;
    // lstat looks at a symbolic link itself rather than its target.
    return lstat(path, &status) == 0;
}

bool IsDirectory(const char* path) {
    struct stat status;
    return lstat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

std::vector<std::string> SplitInput(const uint8_t* data, size_t size, char separator,
                                    size_t maxParts) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        // For example, "a|b|c" with maxParts 2 gives "a" and "b|c".
        if (c == separator && parts.size() < maxParts) {
            parts.emplace_back();
        } else {
            parts.back().push_back(c);
        }
    }
    return parts;
}

char LoadedByte(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::vector<std::string> ShownMessages() {
    std::vector<std::string> texts;
    for (const RecordedMessageBox& box : RecordedMessages.boxes) {
        texts.push_back(box.text);
    }
    return texts;
}

std::string WithCrLf(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // An LF that already follows a CR is left alone, so "a\r\nb\nc" becomes "a\r\nb\r\nc".
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}
