// Statistics in the core: the figures of a scripted series of games against a hand
// count, and the record of every way a puzzle ends.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/checking.h"
#include "core/game_flow.h"
#include "core/puzzle_commands.h"
#include "core/puzzle_generator.h"
#include "core/statistics.h"
#include "files/answer_list.h"
#include "files/calendar.h"
#include "files/data_paths.h"
#include "files/platform.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"
#include "tests/support/shipped_data.h"

namespace {

GameRecord Played(const char* line) {
    GameRecord game{};
    EXPECT_TRUE(ParseGameRecord(line, &game)) << line;
    return game;
}

// Twelve games of December 2026, as a player might have played them.
const char* const Series[] = {
    "2026-12-01 6 6 8 day:2026-12-01 solved 500 3",
    "2026-12-02 6 6 8 day:2026-12-02 solved 700 3",
    "2026-12-03 6 6 8 day:2026-12-03 solved 600 7",
    "2026-12-05 4 4 5 day:2026-12-05 solved 90 5",
    "2026-12-09 5 5 6 day:2026-12-09 solved 300 8",
    "2026-12-10 3 4 5 day:2026-12-10 solved 100 4",
    "2026-12-10 5 5 6 number:3 revealed 50 2",
    "2026-12-11 5 5 6 table left 10 0",
    "2026-12-11 5 5 6 day:2026-12-11 revealed 80 3",
    "2026-12-12 5 5 6 day:2026-12-12 solved 200 6",
    "2026-12-13 5 5 6 day:2026-12-13 solved 400 20",
    "2026-12-13 5 5 6 number:4 solved 250 6",
};

TEST(StatisticsFigures, MatchAHandCountOfAScriptedSeries) {
    std::vector<GameRecord> games;
    for (const char* line : Series) games.push_back(Played(line));

    // By hand: 12 played, 9 solved; the day's puzzle solved on 1, 2, 3, 5, 9, 10, 12
    // and 13 December: longest run 3 (1 to 3), current run 2 (12 and 13).
    struct Case {
        LocalDate today;
        int32_t size, shortest, longest;
        int32_t current, best, median;
    };
    const Case cases[] = {
        {{2026, 12, 13}, 5, 5, 6, 2, 200, 250},  // 200 250 300 400: the lower middle
        {{2026, 12, 14}, 3, 4, 5, 2, 100, 100},  // today not solved yet: the run holds
        {{2026, 12, 15}, 6, 6, 8, 0, 500, 600},  // a day missed: the run is over
        {{2026, 12, 10}, 4, 3, 4, 2, -1, -1},    // nothing solved with these options
    };
    for (const Case& c : cases) {
        const StatisticsFigures f =
            ComputeStatistics(games, c.today, c.size, c.shortest, c.longest);
        SCOPED_TRACE(std::to_string(c.today.day) + " December, " + std::to_string(c.size));
        EXPECT_EQ(f.played, 12);
        EXPECT_EQ(f.solved, 9);
        EXPECT_EQ(f.longestStreak, 3);
        EXPECT_EQ(f.currentStreak, c.current);
        EXPECT_EQ(f.bestSeconds, c.best);
        EXPECT_EQ(f.medianSeconds, c.median);
    }
    const StatisticsFigures f = ComputeStatistics(games, {2026, 12, 13}, 5, 5, 6);
    // Guesses per word: 3, 3 and 7 for 6 words, 6 and 6 for 5 are about one a word;
    // 5 for 4 words, 8 for 5 and 4 for 3 are about one and a half; 20 for 5 is 4.
    int32_t expectedBars[GuessBars] = {};
    expectedBars[0] = 5;
    expectedBars[1] = 3;
    expectedBars[6] = 1;
    for (int32_t bar = 0; bar < GuessBars; ++bar) {
        EXPECT_EQ(f.guessBars[bar], expectedBars[bar]) << GuessBarLabel(bar) << " guesses a word";
    }

    const StatisticsFigures none = ComputeStatistics({}, {2026, 12, 13}, 5, 5, 6);
    EXPECT_EQ(none.played, 0);
    EXPECT_EQ(none.currentStreak, 0);
    EXPECT_EQ(none.longestStreak, 0);
    EXPECT_EQ(none.bestSeconds, -1);

    // Streaks run across the ends of months and years.
    std::vector<GameRecord> turn;
    for (const char* line : {"2026-12-31 3 3 4 day:2026-12-31 solved 9 3",
                             "2027-01-01 3 3 4 day:2027-01-01 solved 9 3",
                             "2027-02-28 3 3 4 day:2027-02-28 solved 9 3",
                             "2027-03-01 3 3 4 day:2027-03-01 solved 9 3",
                             "2027-03-02 3 3 4 day:2027-03-02 solved 9 3"}) {
        turn.push_back(Played(line));
    }
    const StatisticsFigures across = ComputeStatistics(turn, {2027, 3, 2}, 3, 3, 4);
    EXPECT_EQ(across.longestStreak, 3);
    EXPECT_EQ(across.currentStreak, 3);
}

// A puzzle of the day is one attempt for each choice of options, also in files
// written before that was so, where a day dealt again after its end was recorded
// again (given up and then typed in, or solved twice).
TEST(StatisticsFigures, CountAPuzzleOfTheDayOnceByItsFirstEnding) {
    std::vector<GameRecord> games;
    for (const char* line : {
             "2026-12-10 5 5 6 day:2026-12-10 left 30 2",     // taken up again and solved
             "2026-12-10 5 5 6 day:2026-12-10 solved 300 9",
             "2026-12-11 5 5 6 day:2026-12-11 revealed 80 3",  // given up, then typed in
             "2026-12-11 5 5 6 day:2026-12-11 solved 0 5",
             "2026-12-12 5 5 6 day:2026-12-12 solved 200 12",  // solved, then again faster
             "2026-12-12 5 5 6 day:2026-12-12 solved 20 5",
             "2026-12-12 5 5 6 day:2026-12-12 left 4 0",
             "2026-12-12 3 4 5 day:2026-12-12 solved 100 6",   // other options: a game of its own
             "2026-12-13 5 5 6 day:2026-12-13 left 10 1",      // left twice, never ended
             "2026-12-13 5 5 6 day:2026-12-13 left 15 2",
             "2026-12-13 5 5 6 table solved 500 7",            // the table's puzzle: every game
             "2026-12-13 5 5 6 table solved 400 6",
         }) {
        games.push_back(Played(line));
    }
    // By hand: days 10, 11, 12 (twice, two choices of options) and 13, and the two
    // table games; solved on 10 and 12 and both table games; with 5 words of 5 to 6
    // letters solved in 300, 200, 500 and 400 seconds.
    const StatisticsFigures f = ComputeStatistics(games, {2026, 12, 13}, 5, 5, 6);
    EXPECT_EQ(f.played, 7);
    EXPECT_EQ(f.solved, 5);
    EXPECT_EQ(f.currentStreak, 1);  // the 12th; the 11th was given up first
    EXPECT_EQ(f.longestStreak, 1);
    EXPECT_EQ(f.bestSeconds, 200);
    EXPECT_EQ(f.medianSeconds, 300);
    int32_t expectedBars[GuessBars] = {};
    expectedBars[0] = 1;  // 6 for 5 words
    expectedBars[1] = 1;  // 7 for 5 words
    expectedBars[2] = 2;  // 9 for 5 words, 6 for 3
    expectedBars[3] = 1;  // 12 for 5 words
    for (int32_t bar = 0; bar < GuessBars; ++bar) {
        EXPECT_EQ(f.guessBars[bar], expectedBars[bar]) << GuessBarLabel(bar) << " guesses a word";
    }

    // The ending that makes a day finished is the same one.
    struct Case {
        LocalDate day;
        int32_t size, shortest, longest;
        const char* ending;  // nullptr: not finished
    } cases[] = {
        {{2026, 12, 10}, 5, 5, 6, "2026-12-10 5 5 6 day:2026-12-10 solved 300 9"},
        {{2026, 12, 11}, 5, 5, 6, "2026-12-11 5 5 6 day:2026-12-11 revealed 80 3"},
        {{2026, 12, 12}, 5, 5, 6, "2026-12-12 5 5 6 day:2026-12-12 solved 200 12"},
        {{2026, 12, 12}, 3, 4, 5, "2026-12-12 3 4 5 day:2026-12-12 solved 100 6"},
        {{2026, 12, 12}, 3, 4, 4, nullptr},  // options never played that day
        {{2026, 12, 13}, 5, 5, 6, nullptr},  // only left
        {{2026, 12, 14}, 5, 5, 6, nullptr},  // not played
    };
    for (const Case& c : cases) {
        GameRecord ending{};
        const bool found = FindDayEnding(games, c.day, c.size, c.shortest, c.longest, &ending);
        SCOPED_TRACE(DateText(c.day) + " " + std::to_string(c.size) + " " +
                     std::to_string(c.shortest) + " " + std::to_string(c.longest));
        ASSERT_EQ(found, c.ending != nullptr);
        if (found) {
            EXPECT_EQ(FormatGameRecord(ending), c.ending);
        }
    }
}

// The chart counts guesses per word, so that a typical solve of any size lands inside
// it: a player who finds a row in about four guesses, or two honest 5-word solves of
// 16 and 18 guesses.
TEST(GuessChart, ABarForTheGuessesPerWordOfEverySize) {
    const struct {
        int32_t size, guesses;
        const char* bar;
    } cases[] = {
        {3, 3, "1"},   {3, 4, "1.5"}, {3, 5, "1.5"},  {3, 9, "3"},    {3, 13, "4.5"},
        {3, 23, "7.5"}, {3, 24, "8+"},
        {4, 4, "1"},   {4, 5, "1.5"}, {4, 17, "4.5"}, {4, 30, "7.5"}, {4, 31, "8+"},  // quarters up
        {5, 5, "1"},   {5, 16, "3"},  {5, 18, "3.5"}, {5, 21, "4"},   {5, 38, "7.5"},
        {5, 40, "8+"}, {5, 400, "8+"},
        {6, 6, "1"},   {6, 7, "1"},   {6, 25, "4"},   {6, 27, "4.5"}, {6, 46, "7.5"},
        {6, 47, "8+"},
        {5, 0, "1"},   {3, INT32_MAX, "8+"},  // only a hand-edited file holds these
    };
    for (const auto& c : cases) {
        const int32_t bar = GuessBarOf(c.guesses, c.size);
        ASSERT_GE(bar, 0);
        ASSERT_LT(bar, GuessBars);
        EXPECT_EQ(GuessBarLabel(bar), c.bar) << c.guesses << " guesses for " << c.size << " words";
    }
}

class RecordingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Beside the test's own log, so that tests run side by side keep apart.
        statsPath = logPath + ".stats";
        std::filesystem::remove(statsPath);
        std::snprintf(DataPaths.statisticsFile, sizeof DataPaths.statisticsFile, "%s",
                      statsPath.c_str());
    }
    void TearDown() override {
        StopStatistics();
        std::filesystem::remove(statsPath);
        CoreTest::TearDown();
    }
    // The file's game lines, without their dates.
    std::vector<std::string> RecordedLines() const {
        std::ifstream in(statsPath, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        std::getline(in, line);  // the first line names the file
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line.size() > 11 ? line.substr(11) : line);
        }
        return lines;
    }
    std::string statsPath;
};

TEST_F(RecordingTest, EveryWayAPuzzleEndsIsRecordedOnce) {
    // Off until start-up starts it: the actions of a game write nothing.
    Deal(3, 4, 5);
    NewPuzzle();
    EXPECT_FALSE(std::filesystem::exists(statsPath));

    StartStatistics();
    const LocalDate today = PlatformLocalDate();
    ClearShellCalls();
    Type("dune");
    Enter();
    Type("fame");  // a wrong guess counts too
    Enter();
    for (int32_t tick = 0; tick < 7; ++tick) ClockTick(ClockTimerId);
    const std::vector<std::string> callsBefore = ShellCalls;
    NewPuzzle();  // left for another puzzle
    SolveByTyping();  // solved row by row: 3 guesses
    NewPuzzle();  // a solved puzzle is not recorded again
    SolvePuzzle();  // given up

    AnswerList answers;
    ASSERT_TRUE(LoadAnswerList(ShippedPath(AnswerListFileName).c_str(), &answers));
    const GeneratorWords words = ArrangeAnswers(answers);
    DealtPuzzle numbered;
    DealtPuzzle daily;
    ASSERT_TRUE(NumberedPuzzle(words, 3, 4, 5, 12, &numbered));
    ASSERT_TRUE(DayPuzzle(words, 3, 4, 5, 2026, 12, 13, &daily));
    ASSERT_TRUE(NewDealtPuzzle(numbered));
    ASSERT_TRUE(NewDealtPuzzle(daily));  // number 12 left
    SolveByTyping();
    const SettingsRecord opened = Settings;
    ApplyOptions(SettingsRecord{1, 0, 1, 4, 3, 4}, opened);  // nothing in progress: no record
    ClockTick(ClockTimerId);
    ApplyOptions(SettingsRecord{1, 0, 1, 5, 5, 6}, opened);  // the 4-word table puzzle left
    RecordPuzzleLeftAtExit();                                   // the 5-word one, at exit
    RecordPuzzleLeftAtExit();                                   // nothing more in progress

    EXPECT_EQ(RecordedLines(), (std::vector<std::string>{
                                   "3 4 5 table left 7 2",
                                   "3 4 5 table solved 0 3",
                                   "3 4 5 table revealed 0 0",
                                   "3 4 5 number:12 left 0 0",
                                   "3 4 5 day:2026-12-13 solved 0 3",
                                   "4 3 4 table left 1 0",
                                   "5 5 6 table left 0 0",
                               }));
    ASSERT_EQ(StatisticsGames.size(), 7u);
    const LocalDate ended = StatisticsGames[0].ended;
    const LocalDate after = PlatformLocalDate();
    EXPECT_TRUE((ended.year == today.year && ended.month == today.month && ended.day == today.day) ||
                (ended.year == after.year && ended.month == after.month && ended.day == after.day));

    // A new run reads them back.
    StopStatistics();
    StartStatistics();
    EXPECT_EQ(StatisticsGames.size(), 7u);
}

// A browser page that is hidden records its puzzle as left; when it comes back and
// play goes on, the next ending takes that record's place instead of adding one.
TEST_F(RecordingTest, APuzzleLeftAndTakenUpAgainCountsOnce) {
    StartStatistics();
    Deal(3, 4, 5);
    Type("dune");
    Enter();
    RecordPuzzleLeftAtExit();  // hidden
    ClockTick(ClockTimerId);
    RecordPuzzleLeftAtExit();  // hidden again, a second later
    EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"3 4 5 table left 1 1"}));

    SolveByTyping();  // back, and solved: DUNE again on its solved row is no guess
    NewPuzzle();      // a new one, hidden, then left for another
    RecordPuzzleLeftAtExit();
    NewPuzzle();
    EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"3 4 5 table solved 1 3",
                                                         "3 4 5 table left 0 0"}));

    // Hidden, then the game taken back after another tab recorded a game: the files
    // are read again, the board brought back from them finds its record as left, and
    // the solve still takes that record's place.
    Type("dune");
    Enter();
    RecordPuzzleLeftAtExit();
    {
        std::ofstream other(statsPath, std::ios::binary | std::ios::app);
        other << "2026-12-13 6 6 8 number:3 solved 99 7\r\n";
    }
    StartStatistics();
    ASSERT_TRUE(ResumeLeftRecord());
    SolveByTyping();
    EXPECT_EQ(RecordedLines(), (std::vector<std::string>{"3 4 5 table solved 1 3",
                                                         "3 4 5 table left 0 0",
                                                         "6 6 8 number:3 solved 99 7",
                                                         "3 4 5 table solved 0 3"}));
}

TEST_F(RecordingTest, RecordingAddsNoShellCall) {
    const auto callsOfLeaving = [this] {
        ResetGame();
        Deal(3, 4, 5);
        Type("dune");
        Enter();
        ClearShellCalls();
        NewPuzzle();
        return ShellCallsText();
    };
    const std::string withoutStatistics = callsOfLeaving();
    StartStatistics();
    EXPECT_EQ(callsOfLeaving(), withoutStatistics);
    EXPECT_EQ(StatisticsGames.size(), 1u);
}

}  // namespace
