// The game log: newest game first, at most 250 lines. Each write replaces the file
// whole through a temporary file, so a failed write never leaves half a log.

#include "files/game_log.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "files/ascii.h"
#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/platform.h"

namespace {

// The log found too large, never rewritten in this run.
char keptGameLog[DataPathSize] = "";

bool IsKept() {
    return keptGameLog[0] != '\0' && std::strcmp(keptGameLog, DataPaths.gameLogFile) == 0;
}

// Tells of a log too large, once, and keeps it from then on.
void KeepDamagedLog() {
    if (IsKept()) {
        return;
    }
    std::snprintf(keptGameLog, sizeof keptGameLog, "%s", DataPaths.gameLogFile);
    const std::string text = std::string(GameLogDamagedMessage) + "\n" +
                             DataPaths.gameLogFile +
                             "\n\nThis run's games will not be logged, and the file will be "
                             "left as it is.";
    ReportFileProblem(text.c_str());
}

// Copies the word's letters up to its first non-letter.
void AppendWord(std::string* line, const std::string& word, bool capitals) {
    for (size_t i = 0; i < word.size() && IsAsciiLetter(word[i]); ++i) {
        line->push_back(capitals ? AsciiCapital(word[i]) : AsciiSmall(word[i]));
    }
    line->push_back(' ');
}

}  // namespace

std::string ComposeGameLogLine(const SolvedPuzzle& puzzle, const LocalDate& date) {
    char field[64];
    std::snprintf(field, sizeof field, "%02d/%02d/%02d ", static_cast<int>(date.month),
                  static_cast<int>(date.day), static_cast<int>(date.year % 100));
    std::string line = field;

    const int32_t seconds = puzzle.gameSeconds;
    const int32_t minutes = seconds % 3600 / 60;
    const int32_t rest = seconds % 60;
    std::snprintf(field, sizeof field, "%d:%d%d:%d%d ", static_cast<int>(seconds / 3600),
                  static_cast<int>(minutes / 10), static_cast<int>(minutes % 10),
                  static_cast<int>(rest / 10), static_cast<int>(rest % 10));
    line += field;

    AppendWord(&line, puzzle.keyWord, true);
    for (const std::string& word : puzzle.words) {
        AppendWord(&line, word, false);
    }
    line.back() = '\r';
    line.push_back('\n');
    return line;
}

bool AppendGameLog(const SolvedPuzzle& puzzle) {
    const std::string line = ComposeGameLogLine(puzzle, PlatformLocalDate());
    // The damaged log stays as it is while it is there; told once already.
    if (IsKept() && DataFileSize(DataPaths.gameLogFile) > GameLogFileLimit) {
        return false;
    }
    keptGameLog[0] = '\0';

    OpenFile in = OpenDataFileForReading(DataPaths.gameLogFile);
    if (in == nullptr) {
        // Only a log that is not there may be made afresh; one that is there but
        // cannot be read holds the player's history and stays as it is.
        if (DataFileMissing(DataPaths.gameLogFile)) {
            ClearGameLog();
            in = OpenDataFileForReading(DataPaths.gameLogFile);
        }
        if (in == nullptr) {
            ReportFileProblem(GameLogAccessMessage);
            return false;
        }
    }
    FileBytes old;
    const ReadResult read = ReadToEnd(in.get(), 0, &old, GameLogFileLimit);
    in.reset();
    if (read == ReadResult::TooLarge) {
        KeepDamagedLog();
        return false;
    }
    if (read != ReadResult::Read) {
        ReportFileProblem(read == ReadResult::NoMemory ? GameLogMemoryMessage
                                                       : GameLogAccessMessage);
        return false;
    }

    // With more than 249 old games, keep the newest 249.
    size_t kept = old.size;
    size_t cut = old.size;
    int32_t lineFeeds = 0;
    for (size_t i = 0; i < old.size; ++i) {
        if (old.data.get()[i] != '\n') continue;
        ++lineFeeds;
        if (lineFeeds == GameLogMaxLines - 1) {
            cut = i + 1;
        } else if (lineFeeds == GameLogMaxLines) {
            kept = cut;
            break;
        }
    }

    if (!WriteFileWhole(DataPaths.gameLogFile, {line, std::string_view(old.data.get(), kept)})) {
        ReportFileProblem(GameLogAccessMessage);
        return false;
    }
    return true;
}

bool ClearGameLog() {
    // Opening a pipe for writing would wait for a reader; only a file is emptied.
    const PathKind kind = PlatformPathKind(DataPaths.gameLogFile);
    OpenFile file(kind == PathKind::Directory || kind == PathKind::Other
                      ? nullptr
                      : PlatformOpenFile(DataPaths.gameLogFile, "wb"));
    if (file == nullptr) {
        ReportFileProblem(GameLogCreateMessage);
        return false;
    }
    file.reset();
    keptGameLog[0] = '\0';
    PlatformDataFileWritten(DataPaths.gameLogFile);
    return true;
}

bool EnsureGameLog() {
    keptGameLog[0] = '\0';
    if (OpenDataFileForReading(DataPaths.gameLogFile) != nullptr) {
        if (DataFileSize(DataPaths.gameLogFile) > GameLogFileLimit) {
            KeepDamagedLog();
        }
        return true;
    }
    if (!DataFileMissing(DataPaths.gameLogFile)) {
        ReportFileProblem(GameLogAccessMessage);
        return false;
    }
    // Started from a folder without the game's data: the dictionary load reports
    // that, once, and ends the program.
    if (!DataFolderExists()) {
        return false;
    }
    return ClearGameLog();
}
