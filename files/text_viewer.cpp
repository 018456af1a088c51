// Loading the game log or the quick-play instructions for their viewers.

#include "files/text_viewer.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/game_log.h"
#include "files/platform.h"
#include "files/product.h"

int32_t logGameCount = 0;

namespace {


}  // namespace

bool LoadViewerText(TextViewer viewer, std::string* text) {
    const bool isLog = viewer == TextViewer::GameLog;
    const char* path = isLog ? DataPaths.gameLogFile : DataPaths.quickPlayFile;
    const char* accessMessage =
        isLog ? "Sorry! I couldn't access the log file."
              : "Sorry! I couldn't access the \"Quck Play Instructions\" file.";
    const char* memoryMessage =
        isLog ? "Sorry, Not enough memory to load log file."
              : "Sorry, Not enough memory to load the \"Quck Play Instructions\" file.";
    text->clear();
    if (isLog) {
        logGameCount = 0;
    }

    // Binary: the edit box wants the file's own CR LF line ends.
    FILE* file = PlatformOpenFile(path, "rb");
    if (file == nullptr) {
        ReportFileProblem(accessMessage);
        return false;
    }
    const int64_t size = FileSize(file);
    if (size < 0 || static_cast<uint64_t>(size) >= SIZE_MAX) {
        std::fclose(file);
        ReportFileProblem(accessMessage);
        return false;
    }
    if (size == 0) {
        std::fclose(file);
        return true;
    }
    char* bytes = static_cast<char*>(std::malloc(static_cast<size_t>(size) + 1));
    if (bytes == nullptr) {
        std::fclose(file);
        ReportFileProblem(memoryMessage);
        return false;
    }
    const size_t got = std::fread(bytes, 1, static_cast<size_t>(size), file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        std::free(bytes);
        ReportFileProblem(accessMessage);
        return false;
    }
    bytes[got] = '\0';

    size_t start = 0;
    if (isLog) {
        int32_t lineFeeds = 0;
        for (size_t i = 0; i < got; ++i) {
            if (bytes[i] == '\n') ++lineFeeds;
        }
        if (lineFeeds > GameLogMaxLines) {
            // Show the last 250 lines: skip past the first (L - 250) line feeds.
            int32_t skip = lineFeeds - GameLogMaxLines;
            while (skip > 0) {
                if (bytes[start++] == '\n') --skip;
            }
            logGameCount = GameLogMaxLines;
        } else {
            logGameCount = lineFeeds;
        }
    }
    text->assign(bytes + start, got - start);
    std::free(bytes);
    return true;
}

std::string GameLogCaption() {
    if (logGameCount < 2) {
        return "Tarnwick Game Log";
    }
    return "Tarnwick Game Log  (last " + std::to_string(logGameCount) + " games)";
}
