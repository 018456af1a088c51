/*
 * Implements the file toolkit over stdio. Seeks and positions are 64-bit through each platform's
 * own calls, and a file is measured by seeking to its end and back. A file is read from an offset
 * to its end into one malloc'd block. A written file's success includes its flush and close.
 * WriteFileWhole joins WriteNewFile to ReplaceWhole, so the parts land in a temporary file that
 * only then moves over the target.
 */
#include "files/file_io.h"

#include <utility>

#include "files/data_paths.h"
#include "files/product.h"

namespace {

// _fseeki64 on Windows and fseeko elsewhere take a 64-bit offset, where plain fseek takes a long,
// which is 32 bits on Windows.
int SeekTo(FILE* file, int64_t offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, offset, whence);
#else
    return fseeko(file, static_cast<off_t>(offset), whence);
#endif
}

int64_t Position(FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return static_cast<int64_t>(ftello(file));
#endif
}

}  // namespace

// A write error may only appear when buffered bytes are flushed or the file is closed, so both
// results count. release hands the FILE to fclose so that the deleter does not close it a second
// time.
bool CloseWritten(OpenFile file) {
    bool ok = std::fflush(file.get()) == 0;
    if (std::fclose(file.release()) != 0) ok = false;
    return ok;
}

// Measures first and reads second. Example: a 100-byte file read from offset 40 with a limit of 50
// has 60 bytes to read, which is TooLarge, and nothing is allocated.
ReadResult ReadToEnd(FILE* file, int64_t offset, FileBytes* bytes, int64_t limit) {
    bytes->data.reset();
    bytes->size = 0;
    const int64_t size = FileSize(file);
    if (size < 0 || offset < 0 || offset > size) {
        return ReadResult::ReadFailed;
    }
    if (size - offset > limit) {
        return ReadResult::TooLarge;
    }
    if (!SeekFromStart(file, offset)) {
        return ReadResult::ReadFailed;
    }
    const uint64_t wanted = static_cast<uint64_t>(size - offset);
    // One byte more than wanted is allocated for the closing zero, so wanted must stay below
    // SIZE_MAX for that sum to fit in size_t.
    if (wanted >= SIZE_MAX) {
        return ReadResult::NoMemory;
    }
    char* block = static_cast<char*>(std::malloc(static_cast<size_t>(wanted) + 1));
    if (block == nullptr) {
        return ReadResult::NoMemory;
    }
    bytes->data.reset(block);
    // A file that grew since it was measured gives no more than was measured.
    bytes->size = std::fread(block, 1, static_cast<size_t>(wanted), file);
    block[bytes->size] = '\0';
    if (std::ferror(file) != 0) {
        bytes->data.reset();
        bytes->size = 0;
        return ReadResult::ReadFailed;
    }
    return ReadResult::Read;
}

// Afterwards the position is back at the start, so a caller that measures and then reads from
// elsewhere, as ReadToEnd does, must seek again to its offset.
int64_t FileSize(FILE* file) {
    if (SeekTo(file, 0, SEEK_END) != 0) {
        return -1;
    }
    const int64_t size = Position(file);
    if (size < 0 || SeekTo(file, 0, SEEK_SET) != 0) {
        return -1;
    }
    return size;
}

int64_t DataFileSize(const char* path) {
    const OpenFile file = OpenDataFileForReading(path);
    if (file == nullptr) {
        return -1;
    }
    std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return FileSize(file.get());
}

bool SeekFromStart(FILE* file, int64_t offset) {
    return SeekTo(file, offset, SEEK_SET) == 0;
}

OpenFile OpenDataFileForReading(const char* path) {
    const PathKind kind = PlatformPathKind(path);
    if (kind == PathKind::Directory || kind == PathKind::Other) {
        return nullptr;
    }
    return OpenFile(PlatformOpenFile(path, "rb"));
}

bool DataFileMissing(const char* path) {
    return PlatformPathKind(path) == PathKind::Missing;
}

bool DataFolderExists() {
    if (DataPaths.baseDirectory[0] == '\0') {
        return false;  // the paths were refused: there is no folder to speak of
    }
    const std::string folder = std::string(DataPaths.baseDirectory) + "data";
    return PlatformDirectoryExists(folder.c_str());
}

void ReportFileProblem(const char* text) {
    PlatformMessageBox(text, TARNWICK_NAME, MsgOk | MsgIconExclamation);
}

// The extension is cut only when its dot comes after the last slash or backslash, so a dot in a
// folder name is left alone: "data\twplaying.txt" gives "data\twplaying.tmp", and "my.dir\log"
// gives "my.dir\log.tmp".
std::string TemporaryPathFor(const char* path) {
    std::string temporary(path);
    const size_t dot = temporary.rfind('.');
    const size_t slash = temporary.find_last_of("/\\");
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        temporary.erase(dot);
    }
    return temporary + ".tmp";
}

// Empty parts are skipped, and the first short write stops the loop. The file is still closed
// through CloseWritten either way, and that result must be true as well.
bool WriteNewFile(const char* path, std::initializer_list<std::string_view> parts) {
    OpenFile out(PlatformOpenFile(path, "wb"));
    if (out == nullptr) {
        return false;
    }
    bool ok = true;
    for (const std::string_view part : parts) {
        if (!part.empty() && std::fwrite(part.data(), 1, part.size(), out.get()) != part.size()) {
            ok = false;
            break;
        }
    }
    return CloseWritten(std::move(out)) && ok;
}

// The parts are written to the temporary path that ReplaceWhole chooses, and reach path only by
// the final move.
bool WriteFileWhole(const char* path, std::initializer_list<std::string_view> parts) {
    return ReplaceWhole(path, [parts](const char* temporary) {
        return WriteNewFile(temporary, parts);
    });
}
