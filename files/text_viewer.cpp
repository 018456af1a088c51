// Loading the game log or the quick-play instructions for their viewers.

#include "files/text_viewer.h"

#include <cstdint>
#include <cstdio>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/game_log.h"
#include "files/platform.h"
#include "files/product.h"

int32_t logGameCount = 0;

namespace {

constexpr size_t ScanBlockSize = 64 * 1024;

// Where the log's last 250 lines begin: right after the 251st line feed from the
// end, or 0 when there are fewer. Reads backwards from the end and stops there, so
// nothing before what is shown is read, and the count never passes 251.
// gameCount receives the line feeds in what is shown; false on a read error.
bool FindLastLines(FILE* file, int64_t size, int64_t* start, int32_t* gameCount) {
    static char block[ScanBlockSize];
    int32_t lineFeeds = 0;
    int64_t end = size;
    *start = 0;
    while (end > 0) {
        const int64_t begin = end > static_cast<int64_t>(ScanBlockSize)
                                  ? end - static_cast<int64_t>(ScanBlockSize)
                                  : 0;
        const size_t want = static_cast<size_t>(end - begin);
        if (!SeekFromStart(file, begin) || std::fread(block, 1, want, file) != want) {
            return false;
        }
        for (size_t i = want; i > 0; --i) {
            if (block[i - 1] != '\n') continue;
            if (++lineFeeds > GameLogMaxLines) {
                *start = begin + static_cast<int64_t>(i);
                *gameCount = GameLogMaxLines;
                return true;
            }
        }
        end = begin;
    }
    *gameCount = lineFeeds;
    return true;
}

}  // namespace

bool LoadViewerText(TextViewer viewer, std::string* text) {
    const bool isLog = viewer == TextViewer::GameLog;
    const char* path = isLog ? DataPaths.gameLogFile : DataPaths.quickPlayFile;
    const char* accessMessage =
        isLog ? GameLogAccessMessage
              : "Sorry! I couldn't access the \"Quck Play Instructions\" file.";
    const char* memoryMessage =
        isLog ? GameLogMemoryMessage
              : "Sorry, Not enough memory to load the \"Quck Play Instructions\" file.";
    text->clear();
    if (isLog) {
        logGameCount = 0;
    }

    // Binary: the edit box wants the file's own CR LF line ends.
    const OpenFile file = OpenDataFileForReading(path);
    if (file == nullptr) {
        ReportFileProblem(accessMessage);
        return false;
    }
    int64_t size = FileSize(file.get());
    int64_t start = 0;
    int32_t gameCount = 0;
    bool cut = false;
    if (size >= 0 && isLog && FindLastLines(file.get(), size, &start, &gameCount)) {
        cut = size - start > LogShownBytesMax;
        if (cut) {
            start = size - LogShownBytesMax;
        }
    } else if (isLog) {
        size = -1;
    }
    if (size < 0) {
        ReportFileProblem(accessMessage);
        return false;
    }
    if (size == start) {
        return true;
    }
    FileBytes shown;
    // The log's part is LogShownBytesMax at most already.
    const ReadResult read = ReadToEnd(file.get(), start, &shown, isLog ? LogShownBytesMax : QuickPlayFileLimit);
    if (read != ReadResult::Read) {
        ReportFileProblem(read == ReadResult::ReadFailed ? accessMessage : memoryMessage);
        return false;
    }
    text->assign(shown.data.get(), shown.size);
    if (cut) {
        const size_t lineStart = text->find('\n');
        if (lineStart != std::string::npos && lineStart + 1 < text->size()) {
            text->erase(0, lineStart + 1);
        }
        gameCount = 0;
        for (const char c : *text) {
            if (c == '\n') ++gameCount;
        }
    }
    if (isLog) {
        logGameCount = gameCount;
    }
    return true;
}

std::string GameLogCaption() {
    if (logGameCount < 2) {
        return TARNWICK_NAME " Game Log";
    }
    return TARNWICK_NAME " Game Log  (last " + std::to_string(logGameCount) + " games)";
}
