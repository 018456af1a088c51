// The statistics file: reading, checking and writing it whole.

#include "files/statistics_file.h"

#include <cstdio>
#include <cstring>

#include "files/ascii.h"
#include "files/calendar.h"
#include "files/data_paths.h"
#include "files/field_reader.h"
#include "files/file_io.h"
#include "files/product.h"

namespace {

// The file's first line is this text with StatisticsVersion appended; ParseStatistics accepts only
// that exact line, so a file of another version reads as damaged.
constexpr char FirstLine[] = "Tarnwick statistics ";

// The damaged or unreadable file found at start-up, never replaced in this run.
char keptStatisticsFile[DataPathSize] = "";

// Indexed by GameResult's value, so the order must stay Solved, Revealed, Left; ParseGameRecord
// tries the names in this same order.
const char* const ResultNames[] = {"solved", "revealed", "left"};


}  // namespace

// Compares the lines the file would hold rather than each field, so two records that format to the
// same line count as one game.
bool SameGame(const GameRecord& a, const GameRecord& b) {
    return FormatGameRecord(a) == FormatGameRecord(b);
}

// Writes the fields in the order ParseGameRecord reads them back: end date, size, shortest and
// longest word, puzzle field, result name, seconds, guesses.
std::string FormatGameRecord(const GameRecord& game) {
    const std::string which = PuzzleField(game.puzzle, game.puzzleDate, game.number);
    return DateText(game.ended) + " " + std::to_string(game.size) + " " +
           std::to_string(game.shortestWord) + " " + std::to_string(game.longestWord) + " " +
           which + " " + ResultNames[static_cast<int32_t>(game.result)] + " " +
           std::to_string(game.seconds) + " " + std::to_string(game.guesses);
}

bool ParseGameRecord(const std::string& line, GameRecord* game) {
    // Reads into a local record and copies it out only after the whole line passes, so on false
    // *game is untouched.
    GameRecord read{};
    FieldReader r{line};
    if (!r.Date(&read.ended) || !r.Literal(" ") || !r.Number(&read.size) || !r.Literal(" ") ||
        !r.Number(&read.shortestWord) || !r.Literal(" ") || !r.Number(&read.longestWord) ||
        !r.Literal(" ")) {
        return false;
    }
    // Options outside 3..8 reject the line before the puzzle field is read: a line whose size
    // field is 9 fails here.
    if (read.size < 3 || read.size > 8 || read.shortestWord < 3 || read.shortestWord > 8 ||
        read.longestWord < 3 || read.longestWord > 8) {
        return false;
    }
    if (!r.Puzzle(&read.puzzle, &read.puzzleDate, &read.number) || !r.Literal(" ")) {
        return false;
    }
    bool named = false;
    // Takes the first result name the reader accepts; a word such as "lost" matches none and
    // leaves named false.
    for (int32_t result = 0; result < 3 && !named; ++result) {
        if (r.Literal(ResultNames[result])) {
            read.result = static_cast<GameResult>(result);
            named = true;
        }
    }
    // End() rejects anything after the guesses, such as a trailing space.
    if (!named || !r.Literal(" ") || !r.Number(&read.seconds) || !r.Literal(" ") ||
        !r.Number(&read.guesses) || !r.End()) {
        return false;
    }
    *game = read;
    return true;
}

std::string FormatStatistics(const std::vector<GameRecord>& games) {
    std::string text = FirstLine + std::to_string(StatisticsVersion) + "\r\n";
    // Keeps the newest StatisticsCap: with 1003 games, first is 3 and games 3 to 1002 are written.
    const size_t first = games.size() > StatisticsCap ? games.size() - StatisticsCap : 0;
    for (size_t i = first; i < games.size(); ++i) {
        text += FormatGameRecord(games[i]) + "\r\n";
    }
    return text;
}

bool ParseStatistics(const char* bytes, size_t size, std::vector<GameRecord>* games) {
    // Line by line, and no further than the cap allows: a damaged file is known as
    // such after at most StatisticsCap + 2 lines, whatever follows them.
    std::vector<GameRecord> read;
    const std::string firstLine = FirstLine + std::to_string(StatisticsVersion);
    bool first = true;
    size_t start = 0;
    while (start < size) {
        const char* end = static_cast<const char*>(std::memchr(bytes + start, '\n', size - start));
        if (end == nullptr) {
            return false;  // every line ends, the last one too
        }
        size_t length = static_cast<size_t>(end - (bytes + start));
        // One CR before the LF is dropped, so a line ending in CR LF and one ending in a bare LF
        // give the same text.
        if (length > 0 && bytes[start + length - 1] == '\r') --length;
        // Checked before the line is copied, so a very long line is rejected without being built.
        if (length > LongestStatisticsLine) {
            return false;
        }
        const std::string line(bytes + start, length);
        start = static_cast<size_t>(end - bytes) + 1;
        if (first) {
            if (line != firstLine) return false;
            first = false;
            continue;
        }
        GameRecord game;
        // The cap is tested before parsing, so a 1001st game line fails even when it is well
        // formed.
        if (read.size() == StatisticsCap || !ParseGameRecord(line, &game)) {
            return false;
        }
        read.push_back(game);
    }
    if (first) {
        return false;  // not even the first line
    }
    *games = std::move(read);
    return true;
}

std::vector<GameRecord> ReadStatisticsAtStartUp() {
    const char* file = DataPaths.statisticsFile;
    // Cleared first so that a path kept by an earlier call does not go on blocking RecordGame.
    keptStatisticsFile[0] = '\0';
    std::vector<GameRecord> games;
    // An empty path or a missing file gives no games and keeps nothing, so RecordGame will write a
    // new file.
    if (file[0] == '\0' || DataFileMissing(file)) {
        return games;
    }
    const OpenFile in = OpenDataFileForReading(file);
    FileBytes bytes;
    const ReadResult result =
        in != nullptr ? ReadToEnd(in.get(), 0, &bytes, StatisticsFileLimit) : ReadResult::ReadFailed;
    // Too large is damaged: nothing the game writes comes near the limit.
    const bool readable = result == ReadResult::Read || result == ReadResult::TooLarge;
    // Only a full read that parses returns here; TooLarge, a parse failure or a failed read all
    // fall through and keep the file.
    if (result == ReadResult::Read && ParseStatistics(bytes.data.get(), bytes.size, &games)) {
        return games;
    }
    // Remembering the path makes RecordGame skip writing for the rest of the run.
    std::snprintf(keptStatisticsFile, sizeof keptStatisticsFile, "%s", file);
    const std::string text =
        std::string("Sorry! The statistics file ") +
        (readable ? "is damaged" : "cannot be read") + ":\n" + file +
        "\n\n" TARNWICK_NAME " will keep this run's statistics apart and will leave the "
        "file as it is.";
    ReportFileProblem(text.c_str());
    return games;
}

bool RecordGame(const GameRecord& game, std::vector<GameRecord>* games) {
    // The game goes into memory first, so the list is updated even when the write below is skipped
    // or fails.
    games->push_back(game);
    if (games->size() > StatisticsCap) {
        // Drops the oldest past the cap: with 1000 stored and one added, size is 1001 and the
        // first record is erased.
        games->erase(games->begin(), games->begin() + (games->size() - StatisticsCap));
    }
    const char* file = DataPaths.statisticsFile;
    if (file[0] == '\0' || std::strcmp(file, keptStatisticsFile) == 0) {
        return false;  // no data folder yet, or the player has been told at start-up
    }
    const std::string text = FormatStatistics(*games);
    // The file is replaced whole or not at all, so a failed write leaves the previous file in
    // place.
    if (!WriteFileWhole(file, {text})) {
        ReportFileProblem("Sorry! I couldn't save the statistics file.");
        return false;
    }
    return true;
}
