// The game log: the line of a solved puzzle, and the file kept at 250 lines.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "files/data_paths.h"
#include "files/game_log.h"
#include "tests/support/files_test.h"

namespace {

const char* const LogName = "data/twgamelog.txt";
// Shown when the log cannot be read or replaced.
const char* const AccessMessage = "Sorry! I couldn't access the log file.";
// Shown when the log cannot be created or emptied.
const char* const CannotCreateMessage = "Error! Cannot access game log file.";

SolvedPuzzle Solved(const char* keyWord, std::vector<std::string> words, int32_t seconds) {
    return SolvedPuzzle{seconds, keyWord, std::move(words)};
}

// Solved in 3 minutes 41 seconds.
const SolvedPuzzle Dew = Solved("DEW", {"DUNE", "FARE", "TOWEL"}, 221);

// Each line is numbered from `from`, and 10 + i % 50 keeps the seconds at two digits: i = 0 gives
// "01/02/03 0:00:10 OLD0 old\r\n", i = 49 gives 0:00:59, and i = 50 returns to 0:00:10.
std::string Lines(int from, int count) {
    std::string text;
    for (int i = from; i < from + count; ++i) {
        text += "01/02/03 0:00:" + std::to_string(10 + i % 50) + " OLD" + std::to_string(i) +
                " old\r\n";
    }
    return text;
}

// Only line feeds count, so a last part line without one is not counted.
size_t CountLines(const std::string& text) {
    size_t count = 0;
    for (char c : text) count += c == '\n';
    return count;
}

// The line AppendGameLog puts first, with its date field (which is today's) cut off.
std::string AfterDate(const std::string& text) {
    // "MM/DD/YY " is 9 bytes; with the line feed at n, n - 8 bytes from index 9 reach it
    // inclusive. In "12/05/26 0:03:41 DEW dune fare towel\r\n" the feed is at 37, giving 29 bytes,
    // "0:03:41 DEW dune fare towel\r\n".
    return text.substr(9, text.find('\n') - 8);
}

using GameLogTest = FilesTest;

TEST_F(GameLogTest, LineHoldsDateTimeKeyWordAndRowWords) {
    struct Case {
        int32_t seconds;
        LocalDate date;
        std::string line;
    };
    // Seconds become H:MM:SS with unpadded hours, so 3723 is 1:02:03 and 43200 is 12:00:00; the
    // year keeps two digits, so 2099 gives 99. The key word goes upper case and the row words
    // lower.
    const Case cases[] = {
        {221, {2026, 12, 5}, "12/05/26 0:03:41 RIM ore spin map\r\n"},
        {3723, {2004, 3, 7}, "03/07/04 1:02:03 RIM ore spin map\r\n"},
        {59, {2010, 10, 31}, "10/31/10 0:00:59 RIM ore spin map\r\n"},
        {43200, {2000, 1, 1}, "01/01/00 12:00:00 RIM ore spin map\r\n"},
        {0, {2099, 9, 9}, "09/09/99 0:00:00 RIM ore spin map\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeGameLogLine(Solved("RIM", {"ORE", "SPIN", "MAP"}, c.seconds), c.date),
                  c.line);
    }
}

TEST_F(GameLogTest, LineOfTheLargestPuzzleCopiesEveryRowInFull) {
    const SolvedPuzzle puzzle = Solved("ABCDEFGH",
                                       {"ABSOLUTE", "BRACKETS", "CHAPTERS", "DOORBELL",
                                        "ELEPHANT", "FLAMINGO", "GRATEFUL", "HOSPITAL"},
                                       35999);
    const std::string line = ComposeGameLogLine(puzzle, LocalDate{2026, 1, 2});
    EXPECT_EQ(line,
              "01/02/26 9:59:59 ABCDEFGH absolute brackets chapters doorbell elephant "
              "flamingo grateful hospital\r\n");
    // The longest line is exactly 99 bytes: 9 for the date, 8 for "9:59:59 ", 9 for the key and
    // its space, 7 × 9 for the words with spaces, 8 for the last word and 2 for CRLF.
    EXPECT_LE(line.size(), 99u);
}

TEST_F(GameLogTest, WordsStopAtTheirFirstNonLetterAndTakeTheirFieldsCase) {
    // "SP1N" stops at its digit and gives "sp", the 6-byte MAP string stops at its NUL, and "rIm"
    // gives "RIM".
    const SolvedPuzzle puzzle = Solved("rIm", {"Ore", "SP1N", std::string("MAP\0@@", 6)}, 221);
    EXPECT_EQ(ComposeGameLogLine(puzzle, LocalDate{2026, 12, 5}),
              "12/05/26 0:03:41 RIM ore sp map\r\n");
}

TEST_F(GameLogTest, FirstSolvedPuzzleCreatesTheLog) {
    ASSERT_TRUE(AppendGameLog(Dew));
    const std::string log = ReadBytes(LogName);
    EXPECT_EQ(CountLines(log), 1u);
    EXPECT_EQ(AfterDate(log), "0:03:41 DEW dune fare towel\r\n");
    // The size equals the date plus the first line, so nothing follows that line.
    EXPECT_EQ(log.size(), 9 + AfterDate(log).size());
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(GameLogTest, NewLineGoesFirstAndTheLogKeepsAtMost250) {
    struct Case {
        int oldLines;
        int keptLines;
    };
    // The new line goes first and the oldest are cut from the end: 250 old lines keep 249, so the
    // log holds 250.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{249, 249}, Case{250, 249},
                         Case{400, 249}}) {
        SCOPED_TRACE(c.oldLines);
        WriteBytes(LogName, Lines(0, c.oldLines));
        ASSERT_TRUE(AppendGameLog(Dew));
        const std::string log = ReadBytes(LogName);
        EXPECT_EQ(AfterDate(log), "0:03:41 DEW dune fare towel\r\n");
        EXPECT_EQ(log.substr(log.find('\n') + 1), Lines(0, c.keptLines));
        EXPECT_EQ(CountLines(log), static_cast<size_t>(c.keptLines + 1));
    }
    EXPECT_FALSE(Exists("data/twgamelog.tmp"));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(GameLogTest, UnfinishedLastLineCountsOnlyWhenItIsPastTheLimit) {
    // 249 whole lines and a part line: only 249 line feeds, nothing is cut.
    WriteBytes(LogName, Lines(0, 249) + "partial");
    // 249 line feeds and the new line's make 250, within the limit, so the part line stays, still
    // without a line feed.
    ASSERT_TRUE(AppendGameLog(Dew));
    const std::string log = ReadBytes(LogName);
    EXPECT_EQ(log.substr(log.find('\n') + 1), Lines(0, 249) + "partial");
}

TEST_F(GameLogTest, FailedWriteLeavesTheOldLogAsItWas) {
    const std::string old = Lines(0, 3);
    WriteBytes(LogName, old);
    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directories("data/twgamelog.tmp/keep");
    // With a folder at the temporary path the append fails before the log is touched, and one box
    // is shown with caption and exclamation flags.
    EXPECT_FALSE(AppendGameLog(Dew));
    EXPECT_EQ(ReadBytes(LogName), old);
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text, "Sorry! I couldn't access the log file.");
    EXPECT_EQ(RecordedMessages.boxes[0].caption, "Tarnwick");
    EXPECT_EQ(RecordedMessages.boxes[0].flags, MsgOk | MsgIconExclamation);
}

#ifndef _WIN32
TEST_F(GameLogTest, WriteThatFailsPartWayLeavesTheOldLogAndNoTemporaryFile) {
    const std::string old = Lines(0, 3);
    WriteBytes(LogName, old);
    // Every write to the temporary file fails once it is flushed: the disk is full.
    std::filesystem::create_symlink("/dev/full", "data/twgamelog.tmp");
    // Writing to /dev/full fails for lack of space; the append must give up and remove the link at
    // the temporary path.
    EXPECT_FALSE(AppendGameLog(Dew));
    EXPECT_EQ(ReadBytes(LogName), old);
    EXPECT_FALSE(std::filesystem::is_symlink("data/twgamelog.tmp"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Sorry! I couldn't access the log file."});
}
#endif

TEST_F(GameLogTest, LogThatCannotBeCreatedIsReportedTwiceAndNothingIsWritten) {
    std::filesystem::remove_all("data");
    // The two messages come in order: creation fails, then the append reports no access; the
    // folder is not made again.
    EXPECT_FALSE(AppendGameLog(Dew));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error! Cannot access game log file.",
                                                        "Sorry! I couldn't access the log file."}));
    EXPECT_FALSE(Exists("data"));
}

TEST_F(GameLogTest, EnsureCreatesAnEmptyLogAndKeepsAnExistingOne) {
    ASSERT_TRUE(EnsureGameLog());
    ASSERT_TRUE(Exists(LogName));
    // Ensure makes an empty file; a second call keeps the existing lines.
    EXPECT_EQ(ReadBytes(LogName), "");

    WriteBytes(LogName, Lines(0, 2));
    ASSERT_TRUE(EnsureGameLog());
    EXPECT_EQ(ReadBytes(LogName), Lines(0, 2));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(GameLogTest, ClearEmptiesTheLog) {
    WriteBytes(LogName, Lines(0, 5));
    ASSERT_TRUE(ClearGameLog());
    EXPECT_EQ(ReadBytes(LogName), "");

    std::filesystem::remove_all("data");
    // Without the folder the clear fails with the create message alone.
    EXPECT_FALSE(ClearGameLog());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{CannotCreateMessage});
}

// Without the data folder the program cannot run, and the dictionary load says so;
// making sure of the log must not complain first.
TEST_F(GameLogTest, EnsureWithoutTheDataFolderIsSilentAndCreatesNothing) {
    std::filesystem::remove_all("data");
    // It gives false yet stays silent, with no message and no folder made.
    EXPECT_FALSE(EnsureGameLog());
    EXPECT_FALSE(Exists("data"));
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

// A log that is there but cannot be read holds the player's history: at start-up
// and when a puzzle is solved it is reported and left exactly as it was, never
// emptied and made afresh.
TEST_F(GameLogTest, LogThatExistsButCannotBeReadIsReportedAndKept) {
    // One report comes from Ensure and one from the append, for each way the log is unreadable.
    const std::vector<std::string> twoReports{AccessMessage, AccessMessage};

    // A folder in the log's place cannot be read on any build, nor by root.
    std::filesystem::create_directories("data/twgamelog.txt/keep");
    EXPECT_FALSE(EnsureGameLog());
    EXPECT_FALSE(AppendGameLog(Dew));
    EXPECT_TRUE(std::filesystem::is_directory("data/twgamelog.txt/keep"));
    EXPECT_FALSE(Exists("data/twgamelog.tmp"));
    EXPECT_EQ(MessageTexts(), twoReports);

    std::filesystem::remove_all(LogName);
    ResetRecordedMessages();
    const std::string old = Lines(0, 3);
    WriteBytes(LogName, old);
    {
        // The file is unreadable only inside this block, so ReadBytes below can check it; where
        // none can be made the rest of the test is skipped.
        UnreadableFile unreadable(LogName);
        if (!unreadable.active()) {
            GTEST_SKIP() << "an unreadable file cannot be made here: " << unreadable.reason();
        }
        EXPECT_FALSE(EnsureGameLog());
        EXPECT_FALSE(AppendGameLog(Dew));
    }
    EXPECT_EQ(ReadBytes(LogName), old);
    EXPECT_FALSE(Exists("data/twgamelog.tmp"));
    EXPECT_EQ(MessageTexts(), twoReports);
}

}  // namespace
