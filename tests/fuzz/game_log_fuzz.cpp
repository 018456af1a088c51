// The game log append. The input's first four bytes set the puzzle just solved
// (the size setting, taken as a signed byte so that odd values come too, and the
// game time in seconds) and what stands at the log's path (mostly a file; sometimes
// nothing, sometimes a directory); the rest is the old log (LongInput: one past the
// limit is damaged, told once and left as it is). After the append the
// log is the new line followed by the old text, cut after its 249th line feed when
// it held more; a missing log is created holding the line; a directory is reported
// and left alone. No temporary file stays behind.

#include <cstdint>
#include <string>

#include "files/data_paths.h"
#include "files/file_io.h"
#include "files/game_log.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

constexpr size_t HeaderSize = 4;

// The rows of the puzzles: one holds a non-letter, where the log's copy of a word stops.
const char* const Rows[] = {"ore", "SPIN", "Map", "TOWEL", "lathe", "GARDEN", "AB1CD", "ZYMURGYS"};
constexpr int32_t MostRows = static_cast<int32_t>(sizeof Rows / sizeof Rows[0]);

// The size, taken as a signed byte, gives the rows: none for 0 or less, at most all.
SolvedPuzzle Solved(int32_t size, int32_t seconds) {
    SolvedPuzzle puzzle{seconds, "rSmtlgaz", {}};
    for (int32_t row = 0; row < size && row < MostRows; ++row) {
        puzzle.words.push_back(Rows[row]);
    }
    return puzzle;
}

size_t LineFeeds(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += c == '\n';
    return count;
}

// The old text as it stays: all of it, or up to its 249th line feed when it holds more.
std::string Kept(const std::string& old) {
    size_t lineFeeds = 0;
    for (size_t i = 0; i < old.size(); ++i) {
        if (old[i] == '\n' && ++lineFeeds == GameLogMaxLines - 1) {
            return LineFeeds(old) > GameLogMaxLines - 1 ? old.substr(0, i + 1) : old;
        }
    }
    return old;
}

// One line, CR LF at its end and nowhere else; the key word in capitals and the row
// words in small letters.
void CheckLine(const std::string& line, size_t words) {
    FUZZ_CHECK(line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0);
    FUZZ_CHECK(line.find_first_of("\r\n") == line.size() - 2);
    size_t fields = 1;
    for (char c : line) fields += c == ' ';
    FUZZ_CHECK(fields == 3 + words);
    const size_t keyStart = line.find(' ', line.find(' ') + 1) + 1;
    const size_t keyEnd = line.find_first_of(" \r", keyStart);
    for (size_t i = keyStart; i < line.size() - 2; ++i) {
        const char c = line[i];
        FUZZ_CHECK(c == ' ' || (i < keyEnd ? c >= 'A' && c <= 'Z' : c >= 'a' && c <= 'z'));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < HeaderSize) return 0;
    FuzzInput input;
    const SolvedPuzzle puzzle = Solved(static_cast<int8_t>(data[0]), data[1] | data[2] << 8);
    const int32_t place = data[3] % 8;  // 0..5 a file, 6 nothing, 7 a directory
    const std::string old = LongInput(data + HeaderSize, size - HeaderSize);
    const char* log = DataPaths.gameLogFile;
    const std::string temporary = TemporaryPathFor(log);

    if (place == 7) {
        PutDirectory(log);
        FUZZ_CHECK(!AppendGameLog(puzzle));
        FUZZ_CHECK(RecordedMessages.boxes.size() == 1);
        const std::string& text = RecordedMessages.boxes[0].text;
        FUZZ_CHECK(text == "Sorry! I couldn't access the log file." ||
                   text == "Error! Cannot access game log file.");
        FUZZ_CHECK(IsDirectory(log));
        FUZZ_CHECK(!PathExists(temporary.c_str()));
        return 0;
    }

    if (place == 6) {
        RemovePath(log);
    } else {
        WriteWholeFile(log, old);
        // Making sure that the log exists never changes one that does.
        FUZZ_CHECK(EnsureGameLog());
        std::string kept;
        FUZZ_CHECK(ReadWholeFile(log, &kept) && kept == old);
        // A log past the limit is damaged: told once, then left as it is.
        if (old.size() > static_cast<size_t>(GameLogFileLimit)) {
            FUZZ_CHECK(RecordedMessages.boxes.size() == 1);
            FUZZ_CHECK(!AppendGameLog(puzzle));
            FUZZ_CHECK(RecordedMessages.boxes.size() == 1);
            FUZZ_CHECK(ReadWholeFile(log, &kept) && kept == old);
            FUZZ_CHECK(!PathExists(temporary.c_str()));
            return 0;
        }
    }

    // The date is today's: taken on both sides of the append, in case midnight passes.
    const std::string lineBefore = ComposeGameLogLine(puzzle, PlatformLocalDate());
    const bool appended = AppendGameLog(puzzle);
    const std::string lineAfter = ComposeGameLogLine(puzzle, PlatformLocalDate());
    FUZZ_CHECK(appended);
    FUZZ_CHECK(RecordedMessages.boxes.empty());
    CheckLine(lineBefore, puzzle.words.size());
    if (puzzle.gameSeconds < 10 * 3600) {
        FUZZ_CHECK(lineBefore.size() <= 99);
    }

    const std::string expectedOld = place == 6 ? std::string() : Kept(old);
    std::string now;
    FUZZ_CHECK(ReadWholeFile(log, &now));
    FUZZ_CHECK(now == lineBefore + expectedOld || now == lineAfter + expectedOld);
    FUZZ_CHECK(LineFeeds(now) <= GameLogMaxLines);
    FUZZ_CHECK(!PathExists(temporary.c_str()));
    return 0;
}
