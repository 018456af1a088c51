// The statistics file: its line format, writing it whole and capped, and a damaged
// file told once and kept.

#include <string>
#include <vector>

#include "files/data_paths.h"
#include "files/statistics_file.h"
#include "tests/support/files_test.h"

namespace {

const char* const StatsName = "data/twstats.txt";

// Builds a record whose end date is in December 2026 and whose size and word lengths are fixed at
// 5, 5 and 6, so the formatted lines in these tests differ only in the fields passed in.
GameRecord Game(int32_t day, PlayedPuzzle puzzle, GameResult result, int32_t seconds,
                int32_t guesses) {
    // Value-initialised, so a field that this puzzle kind does not use stays zero: puzzleDate is
    // set only for Day and number only for Number.
    GameRecord game{};
    game.ended = {2026, 12, day};
    game.size = 5;
    game.shortestWord = 5;
    game.longestWord = 6;
    game.puzzle = puzzle;
    if (puzzle == PlayedPuzzle::Day) game.puzzleDate = {2026, 12, day};
    if (puzzle == PlayedPuzzle::Number) game.number = 17;
    game.result = result;
    game.seconds = seconds;
    game.guesses = guesses;
    return game;
}

// Each case is checked both ways. FormatGameRecord must give exactly the line, and ParseGameRecord
// of that line must give back the same game. The fields are the end date, size, shortest, longest,
// the puzzle (day:date, number:N or table), the result, seconds and guesses, with one space
// between each.
TEST(StatisticsLines, WriteAndReadBackEveryKindOfGame) {
    struct Case {
        GameRecord game;
        const char* line;
    };
    // Together the three cases cover each PlayedPuzzle and each GameResult once, and day 1 shows
    // that the day is zero-padded to 01.
    const Case cases[] = {
        {Game(13, PlayedPuzzle::Day, GameResult::Solved, 221, 9),
         "2026-12-13 5 5 6 day:2026-12-13 solved 221 9"},
        {Game(1, PlayedPuzzle::Number, GameResult::Revealed, 40, 2),
         "2026-12-01 5 5 6 number:17 revealed 40 2"},
        {Game(31, PlayedPuzzle::Table, GameResult::Left, 0, 0),
         "2026-12-31 5 5 6 table left 0 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatGameRecord(c.game), c.line);
        GameRecord read{};
        // ASSERT stops the case before SameGame compares a record that a failed parse left
        // untouched, and the streamed line names the failing case.
        ASSERT_TRUE(ParseGameRecord(c.line, &read)) << c.line;
        EXPECT_TRUE(SameGame(read, c.game)) << c.line;
    }
}

// The parser must reject any line that is not exactly in the written form. The cases include a
// wrong field count, stray spaces, impossible dates, out-of-range sizes and word lengths, unknown
// words, a negative number, a leading zero, and counts past the int32 maximum of 2147483647.
TEST(StatisticsLines, RefuseAnythingButAWholeLine) {
    const char* const bad[] = {
        "",
        "2026-12-13 5 5 6 table solved 221",           // a field short
        "2026-12-13 5 5 6 table solved 221 9 1",       // one too many
        "2026-12-13 5 5 6 table solved 221 9 ",        // a trailing space
        "2026-12-13  5 5 6 table solved 221 9",        // two spaces
        "2026-02-30 5 5 6 table solved 221 9",         // no such day
        "2026-12-13 5 5 6 day:2026-13-01 solved 2 9",  // no such month
        "2026-12-13 9 5 6 table solved 221 9",         // size beyond 8
        "2026-12-13 5 2 6 table solved 221 9",         // shortest below 3
        "2026-12-13 5 5 6 table won 221 9",            // no such result
        "2026-12-13 5 5 6 tables solved 221 9",
        "2026-12-13 5 5 6 number:-1 solved 221 9",
        "2026-12-13 5 5 6 number:017 solved 221 9",   // a leading zero
        "2026-12-13 5 5 6 table solved 2147483648 9",  // beyond 32 bits
        "2026-12-13 5 5 6 table solved 99999999999 9",
        "26-12-13 5 5 6 table solved 221 9",
    };
    for (const char* line : bad) {
        // A fresh record for each line, so one case cannot affect the next.
        GameRecord read{};
        EXPECT_FALSE(ParseGameRecord(line, &read)) << line;
    }
}

class StatisticsFileTest : public FilesTest {};

// A missing file is not an error: the start-up read gives no games, shows no box and creates
// nothing. Each RecordGame then writes the header line and every game so far with CRLF line ends,
// oldest first, and leaves no data/twstats.tmp behind.
TEST_F(StatisticsFileTest, NoFileMeansNoGamesAndEachGameRewritesTheFileWhole) {
    std::vector<GameRecord> games = ReadStatisticsAtStartUp();
    EXPECT_TRUE(games.empty());
    EXPECT_TRUE(RecordedMessages.boxes.empty());
    EXPECT_FALSE(Exists(StatsName));

    ASSERT_TRUE(RecordGame(Game(13, PlayedPuzzle::Day, GameResult::Solved, 221, 9), &games));
    ASSERT_TRUE(RecordGame(Game(14, PlayedPuzzle::Table, GameResult::Left, 3, 0), &games));
    EXPECT_EQ(ReadBytes(StatsName),
              "Tarnwick statistics 1\r\n"
              "2026-12-13 5 5 6 day:2026-12-13 solved 221 9\r\n"
              "2026-12-14 5 5 6 table left 3 0\r\n");
    EXPECT_FALSE(Exists("data/twstats.tmp"));

    // The next run reads them back, a file with bare line feeds too.
    const std::vector<GameRecord> again = ReadStatisticsAtStartUp();
    // The second read must see both games; games[1] is the Table game recorded last.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_TRUE(SameGame(again[1], games[1]));
    // The reader also accepts a file whose lines end in a bare LF.
    WriteBytes(StatsName, "Tarnwick statistics 1\n2026-12-14 5 5 6 table left 3 0\n");
    EXPECT_EQ(ReadStatisticsAtStartUp().size(), 1u);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(StatisticsFileTest, KeepsTheNewestThousandGames) {
    std::vector<GameRecord> games = ReadStatisticsAtStartUp();
    // The in-memory list is filled to exactly StatisticsCap without writing anything. Each game's
    // seconds equal its index i, so the front element afterwards shows which game was dropped.
    for (int32_t i = 0; i < static_cast<int32_t>(StatisticsCap); ++i) {
        games.push_back(Game(1 + i % 28, PlayedPuzzle::Number, GameResult::Solved, i, 5));
    }
    ASSERT_TRUE(RecordGame(Game(30, PlayedPuzzle::Table, GameResult::Revealed, 7, 1), &games));
    ASSERT_EQ(games.size(), StatisticsCap);
    // After the extra game is added, the game with i = 0 has gone, so the front element is the one
    // with i = 1.
    EXPECT_EQ(games.front().seconds, 1);  // the oldest, 0 seconds, went
    const std::vector<GameRecord> read = ReadStatisticsAtStartUp();
    ASSERT_EQ(read.size(), StatisticsCap);
    EXPECT_TRUE(SameGame(read.back(), Game(30, PlayedPuzzle::Table, GameResult::Revealed, 7, 1)));
    EXPECT_TRUE(RecordedMessages.boxes.empty());

    // A file holding more than the cap was not written by us: damaged.
    std::string tooMany = "Tarnwick statistics 1\n";
    // The loop uses <=, which writes StatisticsCap + 1 lines, one more than RecordGame ever keeps.
    // The reader must treat that file as damaged and show one box.
    for (size_t i = 0; i <= StatisticsCap; ++i) tooMany += "2026-12-14 5 5 6 table left 3 0\n";
    WriteBytes(StatsName, tooMany);
    EXPECT_TRUE(ReadStatisticsAtStartUp().empty());
    EXPECT_EQ(RecordedMessages.boxes.size(), 1u);
}

// The expected message names the full path from DataPaths, not the relative test path. An empty
// file counts as damaged here, unlike a missing one.
TEST_F(StatisticsFileTest, ADamagedFileIsToldOnceAndNeverOverwrittenInTheRun) {
    const std::string path = DataPaths.statisticsFile;
    const std::string told = "Sorry! The statistics file is damaged:\n" + path +
                             "\n\nTarnwick will keep this run's statistics apart and will "
                             "leave the file as it is.";
    const char* const damaged[] = {
        "Tarnwick statistics 1\r\n2026-12-14 5 5 6 table left 3\r\n",
        "Tarnwick statistics 2\r\n",
        "Tarnwick statistics 1\r\n2026-12-14 5 5 6 table left 3 0",  // the last line unended
        "",
        "\x89PNG\r\n",
    };
    for (const char* bytes : damaged) {
        // Messages are reset for each case, so the count of one applies to that case alone.
        ResetRecordedMessages();
        WriteBytes(StatsName, bytes);
        std::vector<GameRecord> games = ReadStatisticsAtStartUp();
        EXPECT_TRUE(games.empty());
        ASSERT_EQ(RecordedMessages.boxes.size(), 1u) << bytes;
        EXPECT_EQ(RecordedMessages.boxes[0].text, told);

        // The run's games are kept in memory; the file stays as it was, and no more is said.
        EXPECT_FALSE(RecordGame(Game(13, PlayedPuzzle::Day, GameResult::Solved, 221, 9), &games));
        EXPECT_FALSE(RecordGame(Game(14, PlayedPuzzle::Table, GameResult::Left, 3, 0), &games));
        EXPECT_EQ(games.size(), 2u);
        EXPECT_EQ(ReadBytes(StatsName), bytes);
        EXPECT_EQ(RecordedMessages.boxes.size(), 1u);
    }
}

TEST_F(StatisticsFileTest, AnUnreadableFileIsToldOnceAndKept) {
    WriteBytes(StatsName, "Tarnwick statistics 1\r\n");
    UnreadableFile unreadable(StatsName);
    // Skipped, with the helper's own reason, where it cannot make the file unreadable.
    if (!unreadable.active()) {
        GTEST_SKIP() << unreadable.reason();
    }
    std::vector<GameRecord> games = ReadStatisticsAtStartUp();
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    // rfind from position 0 checks only that the text starts with this prefix; the path after it
    // is not compared.
    EXPECT_EQ(RecordedMessages.boxes[0].text.rfind("Sorry! The statistics file cannot be read:\n", 0),
              0u);
    EXPECT_FALSE(RecordGame(Game(13, PlayedPuzzle::Day, GameResult::Solved, 221, 9), &games));
    EXPECT_EQ(RecordedMessages.boxes.size(), 1u);
}

TEST_F(StatisticsFileTest, AFailedWriteIsToldAndLeavesTheFileAsItWas) {
    std::vector<GameRecord> games = ReadStatisticsAtStartUp();
    ASSERT_TRUE(RecordGame(Game(13, PlayedPuzzle::Day, GameResult::Solved, 221, 9), &games));
    const std::string before = ReadBytes(StatsName);
    // A directory where the temporary file would go: the rewrite cannot be made.
    std::filesystem::create_directory("data/twstats.tmp");
    std::filesystem::create_directory("data/twstats.tmp/inside");
    EXPECT_FALSE(RecordGame(Game(14, PlayedPuzzle::Table, GameResult::Left, 3, 0), &games));
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text, "Sorry! I couldn't save the statistics file.");
    // The file must still hold exactly what the first game's successful write left.
    EXPECT_EQ(ReadBytes(StatsName), before);
}

}  // namespace
