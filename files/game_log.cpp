// The game log: newest game first, at most 250 lines. Each write replaces the file
// whole through a temporary file, so a failed write never leaves half a log.

#include "files/game_log.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/game_state.h"
#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/platform.h"
#include "files/product.h"

namespace {

const char* const AccessMessage = "Sorry! I couldn't access the log file.";
const char* const CannotCreateMessage = "Error! Cannot access game log file.";

bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Copies the word's letters up to its first non-letter, at most limit of them.
void AppendWord(std::string* line, const char* word, size_t limit, bool upper) {
    for (size_t i = 0; i < limit && IsLetter(word[i]); ++i) {
        char c = word[i];
        if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        line->push_back(c);
    }
    line->push_back(' ');
}

// Writes text to a temporary file beside the log and moves it over the log.
bool ReplaceLog(const char* text, size_t size) {
    const std::string temporary = TemporaryPathFor(DataPaths.gameLogFile);
    FILE* out = PlatformOpenFile(temporary.c_str(), "wb");
    if (out == nullptr) {
        return false;
    }
    bool ok = std::fwrite(text, 1, size, out) == size;
    if (std::fflush(out) != 0) ok = false;
    if (std::fclose(out) != 0) ok = false;
    if (ok && PlatformReplaceFile(temporary.c_str(), DataPaths.gameLogFile)) {
        return true;
    }
    PlatformRemoveFile(temporary.c_str());
    return false;
}

}  // namespace

std::string ComposeGameLogLine(const LocalDate& date) {
    char field[64];
    std::snprintf(field, sizeof field, "%02d/%02d/%02d ", static_cast<int>(date.month),
                  static_cast<int>(date.day), static_cast<int>(date.year % 100));
    std::string line = field;

    const int32_t seconds = GameState.gameSeconds;
    const int32_t minutes = seconds % 3600 / 60;
    const int32_t rest = seconds % 60;
    std::snprintf(field, sizeof field, "%d:%d%d:%d%d ", static_cast<int>(seconds / 3600),
                  static_cast<int>(minutes / 10), static_cast<int>(minutes % 10),
                  static_cast<int>(rest / 10), static_cast<int>(rest % 10));
    line += field;

    AppendWord(&line, GameState.keyWord, sizeof GameState.keyWord, true);
    for (int32_t row = 0; row < RowsInPlay(); ++row) {
        AppendWord(&line, GameState.solution[row], RowWidth, false);
    }
    line.back() = '\r';
    line.push_back('\n');
    return line;
}

bool AppendGameLog() {
    const std::string line = ComposeGameLogLine(PlatformLocalDate());

    FILE* in = OpenDataFileForReading(DataPaths.gameLogFile);
    if (in == nullptr) {
        // Only a log that is not there may be made afresh; one that is there but
        // cannot be read holds the player's history and stays as it is.
        if (DataFileMissing(DataPaths.gameLogFile)) {
            ClearGameLog();
            in = OpenDataFileForReading(DataPaths.gameLogFile);
        }
        if (in == nullptr) {
            ReportFileProblem(AccessMessage);
            return false;
        }
    }
    const int64_t size = FileSize(in);
    if (size < 0 || static_cast<uint64_t>(size) >= SIZE_MAX - line.size()) {
        std::fclose(in);
        ReportFileProblem(AccessMessage);
        return false;
    }
    // The new line goes in front of the old text in one block.
    const size_t oldSize = static_cast<size_t>(size);
    char* text = static_cast<char*>(std::malloc(line.size() + oldSize + 1));
    if (text == nullptr) {
        std::fclose(in);
        ReportFileProblem("Sorry, Not enough memory to load log file.");
        return false;
    }
    std::memcpy(text, line.data(), line.size());
    char* old = text + line.size();
    const size_t got = std::fread(old, 1, oldSize, in);
    const bool readFailed = std::ferror(in) != 0;
    std::fclose(in);
    if (readFailed) {
        std::free(text);
        ReportFileProblem(AccessMessage);
        return false;
    }

    // With more than 249 old games, keep the newest 249.
    size_t kept = got;
    size_t cut = got;
    int32_t lineFeeds = 0;
    for (size_t i = 0; i < got; ++i) {
        if (old[i] != '\n') continue;
        ++lineFeeds;
        if (lineFeeds == GameLogMaxLines - 1) {
            cut = i + 1;
        } else if (lineFeeds == GameLogMaxLines) {
            kept = cut;
            break;
        }
    }

    const bool written = ReplaceLog(text, line.size() + kept);
    std::free(text);
    if (!written) {
        ReportFileProblem(AccessMessage);
    }
    return written;
}

bool ClearGameLog() {
    // Opening a pipe for writing would wait for a reader; only a file is emptied.
    const PathKind kind = PlatformPathKind(DataPaths.gameLogFile);
    FILE* file = kind == PathKind::Directory || kind == PathKind::Other
                     ? nullptr
                     : PlatformOpenFile(DataPaths.gameLogFile, "wb");
    if (file == nullptr) {
        ReportFileProblem(CannotCreateMessage);
        return false;
    }
    std::fclose(file);
    return true;
}

bool EnsureGameLog() {
    FILE* file = OpenDataFileForReading(DataPaths.gameLogFile);
    if (file != nullptr) {
        std::fclose(file);
        return true;
    }
    if (!DataFileMissing(DataPaths.gameLogFile)) {
        ReportFileProblem(AccessMessage);
        return false;
    }
    // Started from a folder without the game's data: the dictionary load reports
    // that, once, and ends the program.
    if (!DataFolderExists()) {
        return false;
    }
    return ClearGameLog();
}
