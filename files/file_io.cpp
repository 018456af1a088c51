#include "files/file_io.h"

#include <string>

#include "files/data_paths.h"
#include "files/platform.h"
#include "files/product.h"

namespace {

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

bool SeekFromStart(FILE* file, int64_t offset) {
    return SeekTo(file, offset, SEEK_SET) == 0;
}

FILE* OpenDataFileForReading(const char* path) {
    const PathKind kind = PlatformPathKind(path);
    if (kind == PathKind::Directory || kind == PathKind::Other) {
        return nullptr;
    }
    return PlatformOpenFile(path, "rb");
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
