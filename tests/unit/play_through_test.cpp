// Every built-in puzzle played to the end as a player would, with the shipped
// dictionary files and the real game log, in a fresh working directory.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/puzzle_table.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/game_log.h"
#include "files/platform.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"

namespace {

namespace fs = std::filesystem;

// The parameter indexes PuzzleTable. Each run gets its own temporary directory, named from the
// index and a steady_clock count, so repeated or parallel runs do not share files.
class PlayThroughTest : public CoreTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ResetRecordedMessages();
        // Kept so TearDown can restore it before deleting the temporary directory.
        previousDirectory = fs::current_path();
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        workingDirectory = fs::temp_directory_path() /
                           ("tarnwick_play_" + std::to_string(GetParam()) + "_" +
                            std::to_string(stamp));
        fs::create_directories(workingDirectory / "data");
        // Copies dic3.dat to dic8.dat from the source tree, the shipped word lists the game loads.
        for (int length = 3; length <= 8; ++length) {
            const std::string name = "dic" + std::to_string(length) + ".dat";
            fs::copy_file(std::string(TARNWICK_SOURCE_DIR) + "/data/" + name,
                          workingDirectory / "data" / name);
        }
        fs::current_path(workingDirectory);
    }

    void TearDown() override {
        FreeDictionary();
        // The working directory is left before the removal, which takes an error_code so a failed
        // delete cannot throw during teardown.
        fs::current_path(previousDirectory);
        std::error_code ignored;
        fs::remove_all(workingDirectory, ignored);
        ResetRecordedMessages();
        CoreTest::TearDown();
    }

    std::string ReadGameLog() const {
        // Read in binary so the CRLF line end survives for comparison.
        std::ifstream in(workingDirectory / "data" / "twgamelog.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    fs::path previousDirectory;
    fs::path workingDirectory;
};

std::string LowerCase(const char* word) {
    std::string lower;
    for (const char* c = word; *c != '\0'; ++c) {
        // Casting to unsigned char keeps std::tolower defined for bytes above 127.
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return lower;
}

// Builds the expected log line: the date as MM/DD/YY, the game time, the key word, each row's word
// in lower case, then CRLF. For example, month 3, day 7 and year 2004 give "03/07/04".
std::string LogLine(const LocalDate& date, const Puzzle& puzzle, const char* gameTime) {
    char dateText[16];
    std::snprintf(dateText, sizeof dateText, "%02d/%02d/%02d", static_cast<int>(date.month),
                  static_cast<int>(date.day), static_cast<int>(date.year % 100));
    std::string line = std::string(dateText) + " " + gameTime + " " + puzzle.keyWord;
    for (int32_t row = 0; row < puzzle.size; ++row) {
        line += ' ' + LowerCase(puzzle.rows[row].word);
    }
    return line + "\r\n";
}

TEST_P(PlayThroughTest, SolvingEveryRowFinishesAndLogsOneLine) {
    const Puzzle& puzzle = PuzzleTable[GetParam()];
    SCOPED_TRACE(std::string("key word ") + puzzle.keyWord);

    BuildDataPaths();
    ASSERT_TRUE(LoadDictionary());
    ASSERT_TRUE(EnsureGameLog());
    Settings.puzzleSize = puzzle.size;
    Settings.shortestWord = puzzle.shortestWord;
    Settings.longestWord = puzzle.longestWord;
    Settings.dictionaryCheck = 1;
    Settings.soundOn = 1;

    const LocalDate started = PlatformLocalDate();
    NewPuzzle();
    ASSERT_EQ(GameState.running, 1);
    // The 61 ticks before typing are what make the logged time 0:01:01.
    for (int32_t tick = 0; tick < 61; ++tick) {
        ClockTick(ClockTimerId);
    }
    // Each row must be the selected one in turn. Typing its word in lower case and pressing Enter
    // marks every letter G, and KEY_DOWN moves on to the next row.
    for (int32_t row = 0; row < puzzle.size; ++row) {
        ASSERT_EQ(GameState.selectedRow, row);
        Type(LowerCase(puzzle.rows[row].word));
        Enter();
        EXPECT_EQ(Marks(row), std::string(std::strlen(puzzle.rows[row].word), 'G'));
        Key(KEY_DOWN);
    }

    EXPECT_EQ(GameState.running, 0);
    EXPECT_EQ(GameState.inProgress, 0);
    EXPECT_EQ(GameState.canPause, 0);
    EXPECT_EQ(GameState.keyWordFound, 1);
    EXPECT_EQ(KeyColumnMarks(), std::string(static_cast<size_t>(puzzle.size), 'G'));
    EXPECT_EQ(CountCalls("PlayCue(PuzzleSolved)"), 1);
    EXPECT_EQ(CountCalls("PlayCue(NotInDictionary)"), 0) << ShellCallsText();
    EXPECT_EQ(CountCalls("StopClockTimer"), 1);
    // The front box is streamed only when the expectation fails, that is when boxes is not empty.
    EXPECT_TRUE(RecordedMessages.boxes.empty())
        << RecordedMessages.boxes.front().text;

    // A midnight during the game may give either date.
    const LocalDate finished = PlatformLocalDate();
    const std::string log = ReadGameLog();
    // The whole log must be exactly one line, stamped with either the start date or the finish
    // date.
    EXPECT_TRUE(log == LogLine(started, puzzle, "0:01:01") ||
                log == LogLine(finished, puzzle, "0:01:01"))
        << "log holds:  " << log << "expected:   " << LogLine(finished, puzzle, "0:01:01");
}

// One instance for each puzzle index from 0 up to, but not including, PuzzleCount.
INSTANTIATE_TEST_SUITE_P(EveryPuzzle, PlayThroughTest, ::testing::Range(0, PuzzleCount));

}  // namespace
