// The browser's game in progress: a page that goes and comes back finds the same
// board, guesses, marks, selection and clocks, and the game still counts once; what
// cannot or should not come back stays away.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/checking.h"
#include "core/commands.h"
#include "core/game_flow.h"
#include "core/game_resume.h"
#include "core/puzzle_commands.h"
#include "core/startup.h"
#include "core/entry.h"
#include "core/texts.h"
#include "files/calendar.h"
#include "files/platform.h"
#include "core/statistics.h"
#include "files/answer_list.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "tests/support/core_test.h"
#include "tests/support/data_folder_test.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/shipped_data.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class GameResumeTest : public DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        Settings.dictionaryCheck = 0;  // any letters make a guess
    }
    // The page is hidden (the puzzle recorded as left and the game kept), then the
    // browser discards it and loads it again: a fresh game record, the files read anew.
    void LeaveAndReload() {
        RecordPuzzleLeftAtExit();
        ASSERT_TRUE(SaveGameInProgress());
        StopStatistics();
        FreeAnswers();
        const SettingsRecord kept = Settings;
        ResetGame();
        Settings = kept;
        StartUpPuzzlesAndStatistics();
        ClearShellCalls();
    }
    static void Guess(const std::string& letters) {
        Type(letters);
        Enter();
    }
    // Each row's word typed in, top to bottom.
    static void SolveEveryRow() {
        for (int32_t row = 0; row < RowsInPlay(); ++row) {
            GameState.selectedRow = row;
            LoadEntryFromRow();
            Guess(GameState.solution[row]);
        }
    }
    // A row's word with its first two letters swapped: two wrong-place marks at least.
    static std::string Swapped(int32_t row) {
        std::string word = GameState.solution[row];
        std::swap(word[0], word[1]);
        return word;
    }
};

TEST_F(GameResumeTest, AGameComesBackAsItWasAndCountsOnce) {
    Settings.puzzleSize = 4;
    Settings.shortestWord = 4;
    Settings.longestWord = 5;
    DealtPuzzle day{};
    ASSERT_TRUE(MakeNamedPuzzle(PuzzleIdentity{PuzzleKind::Day, 2026, 12, 13, 0}, 4, 4, 5, &day));
    ASSERT_TRUE(NewDealtPuzzle(day));
    Guess("QQQQQ");
    Guess(Swapped(0));
    Key(KEY_DOWN);
    Guess(GameState.solution[1]);
    for (int i = 0; i < 30; ++i) ClockTick(ClockTimerId);
    Key(KEY_DOWN);
    Key(KEY_DOWN);
    Guess(GameState.solution[3]);
    Key(KEY_UP);
    for (int i = 0; i < 7; ++i) ClockTick(ClockTimerId);
    const GameStateRecord before = GameState;
    ASSERT_EQ(GameState.selectedRow, 2);
    ASSERT_NE(Marks(0).find('R'), std::string::npos);

    LeaveAndReload();
    ASSERT_EQ(GameState.hasStarted, 0);
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::Restored);
    // The entry line's squares past the selected word are never shown, and may hold
    // what was typed into a longer row.
    ASSERT_EQ(std::string(GameState.entry, static_cast<size_t>(GameState.entryLength)),
              std::string(before.entry, static_cast<size_t>(before.entryLength)));
    GameStateRecord expected = before;
    std::memcpy(expected.entry, GameState.entry, sizeof expected.entry);
    EXPECT_EQ(ChangedFields(expected), "");
    EXPECT_EQ(GameState.gameSeconds, 37);
    EXPECT_EQ(GameState.guessCount, 4);
    EXPECT_EQ(CountCalls("StartClockTimer"), 1);
    EXPECT_EQ(CountCallsStarting("PlayCue"), 0);
    EXPECT_TRUE(RecordedMessages.boxes.empty());

    // Played on to the end: one game in the statistics, solved, with every second.
    ClockTick(ClockTimerId);
    Guess(GameState.solution[2]);
    Key(KEY_UP);
    Key(KEY_UP);
    Guess(GameState.solution[0]);
    ASSERT_TRUE(PuzzleSolvedByPlayer());
    ASSERT_EQ(StatisticsGames.size(), 1u);
    EXPECT_EQ(StatisticsGames[0].result, GameResult::Solved);
    EXPECT_EQ(StatisticsGames[0].puzzle, PlayedPuzzle::Day);
    EXPECT_EQ(StatisticsGames[0].seconds, 38);
    EXPECT_EQ(StatisticsGames[0].guesses, 6);

    // Once ended, the kept game brings nothing back.
    LeaveAndReload();
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::Finished);
    EXPECT_EQ(GameState.hasStarted, 0);
    EXPECT_EQ(StatisticsGames.size(), 1u);
}

TEST_F(GameResumeTest, APausedGameComesBackPausedAndGoesOnWhenResumed) {
    NewPuzzle();
    Guess(Swapped(0));
    for (int i = 0; i < 5; ++i) ClockTick(ClockTimerId);
    TogglePause();
    LeaveAndReload();
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::Restored);
    EXPECT_EQ(GameState.paused, 1);
    EXPECT_EQ(GameState.running, 0);
    EXPECT_GT(FindCall("StopClockTimer"), FindCall("StartClockTimer"));
    EXPECT_NE(FindCallStarting("SetTitle(Tarnwick "), -1);
    TogglePause();
    ClockTick(ClockTimerId);
    EXPECT_EQ(GameState.gameSeconds, 6);
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Table);
}

TEST_F(GameResumeTest, AnEarlierDaysPuzzleComesBackAsThatDaysPuzzle) {
    DealtPuzzle earlier{};
    ASSERT_TRUE(MakeNamedPuzzle(PuzzleIdentity{PuzzleKind::Day, 2026, 12, 1, 0}, 3, 4, 5, &earlier));
    ASSERT_TRUE(NewDealtPuzzle(earlier));
    Guess(GameState.solution[0]);
    LeaveAndReload();
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::Restored);
    EXPECT_EQ(std::memcmp(&GameState.puzzle, &earlier, sizeof earlier), 0);
    EXPECT_EQ(PuzzleOnBoardText(), "Puzzle of the day 2026-12-01");
    EXPECT_EQ(CountCalls("ShowPuzzleName(Puzzle of the day 2026-12-01)"), 1) << ShellCallsText();
    EXPECT_EQ(Marks(0), std::string(static_cast<size_t>(GameState.wordLength[0]), 'G'));
}

// After each of the page's calls that take input: the file is written when the game
// changed in more than its clocks, with the clocks as they stand then.
TEST_F(GameResumeTest, TheGameIsKeptWhenItChangesAndNotForItsClocksAlone) {
    const auto fileText = [] {
        std::FILE* file = std::fopen(DataPaths.gameInProgressFile, "rb");
        if (file == nullptr) return std::string("(none)");
        std::string text;
        char buffer[512];
        size_t got;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
        std::fclose(file);
        return text;
    };
    const struct {
        const char* what;
        void (*step)();
        const char* written;  // a line the new file holds; nullptr: nothing written
    } steps[] = {
        {"nothing dealt", [] {}, nullptr},
        {"the table's puzzle", [] { NewPuzzle(); }, "state playing\r\n"},
        {"a clock tick", [] { ClockTick(ClockTimerId); }, nullptr},
        {"letters typed, not entered", [] { Type("du"); }, nullptr},
        {"a guess after 2 seconds", [] { ClockTick(ClockTimerId); Type("ne"); Enter(); },
         "row DUNE 0 DUNE 1 2\r\n"},
        {"a row down", [] { Key(KEY_DOWN); }, "selected 1\r\n"},
        {"a wrong guess there", [] { Type("fore"); Enter(); }, "row FARE 3 FORE 1 0\r\n"},
        {"pause", [] { TogglePause(); }, "state paused\r\n"},
        {"resume", [] { TogglePause(); }, "state playing\r\n"},
        {"solve", [] { SolvePuzzle(); }, "state ended\r\n"},
        {"a tick once ended", [] { ClockTick(ClockTimerId); }, nullptr},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        fs::remove(DataPaths.gameInProgressFile);
        step.step();
        KeepGameInProgress();
        const std::string text = fileText();
        if (step.written == nullptr) {
            EXPECT_EQ(text, "(none)");
        } else {
            EXPECT_NE(text.find(step.written), std::string::npos) << text;
        }
    }
}

// Another tab brought the day back too and ended it there: this tab's file, still
// playing, must not give the day a second attempt.
TEST_F(GameResumeTest, ADayEndedInAnotherTabDoesNotComeBack) {
    DealPuzzleOfTheDay();
    ASSERT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Day);
    Guess(Swapped(0));
    LeaveAndReload();
    ASSERT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::Restored);
    SolvePuzzle();  // the other tab, whose ending is in the statistics, not in this file
    const SettingsRecord kept = Settings;
    ResetGame();
    Settings = kept;
    StopStatistics();
    StartStatistics();
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::Finished);
    EXPECT_EQ(GameState.hasStarted, 0);
    ASSERT_EQ(StatisticsGames.size(), 1u);
    EXPECT_EQ(StatisticsGames[0].result, GameResult::Revealed);
}

// A browser tab takes the game back from another tab that played on: its own board is
// stale, and what the files hold takes its place, whatever that was.
TEST_F(GameResumeTest, ATabTakingTheGameBackShowsWhatTheOtherTabLeft) {
    struct Case {
        const char* what;
        void (*deal)();
        void (*otherTab)();  // played on the kept game, after this tab stood aside
        ResumeResult result;
    };
    const Case cases[] = {
        {"played on", DealPuzzleOfTheDay, [] { Key(KEY_DOWN); Guess(Swapped(1)); },
         ResumeResult::Restored},
        {"gave the day up", DealPuzzleOfTheDay, [] { SolvePuzzle(); }, ResumeResult::Finished},
        {"solved the day", DealPuzzleOfTheDay, SolveEveryRow, ResumeResult::Finished},
        {"solved it", NewPuzzle, SolveEveryRow, ResumeResult::Finished},
        {"dealt another and left it", DealPuzzleOfTheDay,
         [] { RunCommand(CmdAnotherPuzzle); Guess(Swapped(0)); }, ResumeResult::Restored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(DataPaths.statisticsFile);
        fs::remove(DataPaths.gameInProgressFile);
        StartStatistics();
        c.deal();
        Guess(Swapped(0));
        KeepGameInProgress();
        const GameStateRecord stale = GameState;
        c.otherTab();
        KeepGameInProgress();
        const GameStateRecord left = GameState;
        const size_t records = StatisticsGames.size();

        GameState = stale;
        StartStatistics();
        ClearShellCalls();
        EXPECT_EQ(ShowGameFromFiles(), c.result);
        EXPECT_EQ(StatisticsGames.size(), records);
        if (left.inProgress) {
            GameStateRecord expected = left;
            std::memcpy(expected.entry, GameState.entry, sizeof expected.entry);
            EXPECT_EQ(ChangedFields(expected), "");
        } else if (left.puzzle.identity.kind == PuzzleKind::Day) {
            // The day as it ended, and nothing more to play or record in it.
            EXPECT_EQ(GameState.inProgress, 0);
            for (int32_t row = 0; row < RowsInPlay(); ++row) {
                EXPECT_EQ(std::string(GameState.playerGrid[row], LettersInRow(row)),
                          std::string(left.playerGrid[row], LettersInRow(row)))
                    << row;
            }
            EXPECT_EQ(PuzzleOnBoardText(), Texts::DayPuzzleName + std::string(" ") +
                      DateText(PlatformLocalDate()));
            EXPECT_FALSE(CommandEnabled(CmdSolvePuzzle));
            // A solved day shows its result again; one given up claims nothing.
            const bool solved = left.keyWordFound != 0;
            EXPECT_EQ(CommandEnabled(CmdCopyResult), solved);
            EXPECT_EQ(CountCalls("ShowPuzzleSolved"), solved ? 1 : 0);
            const std::string kept = ReadText(DataPaths.gameInProgressFile);
            Guess(Swapped(0));
            KeepGameInProgress();
            EXPECT_EQ(ReadText(DataPaths.gameInProgressFile), kept);
        } else {
            // Nothing in progress: the welcome board.
            EXPECT_EQ(GameState.hasStarted, 0);
            EXPECT_EQ(PuzzleOnBoardText(), "");
            EXPECT_FALSE(CommandEnabled(CmdPauseResume));
            EXPECT_EQ(CountCalls("ShowPuzzleName()"), 1);
        }
        EXPECT_EQ(StatisticsGames.size(), records);
        ResetGame();
        Settings.dictionaryCheck = 0;
    }
}

// The Windows program starts a left puzzle again: what it shares with the page (the
// commands, the keys, the end of the program) keeps no game; only the page's own
// calls do.
TEST_F(GameResumeTest, TheCommandsKeysAndTheEndOfTheProgramKeepNoGame) {
    RunCommand(CmdNewPuzzle);
    Guess(Swapped(0));
    Key(KEY_DOWN);
    RunCommand(CmdPauseResume);
    RunCommand(CmdPauseResume);
    RunCommand(CmdPuzzleOfTheDay);
    Guess(Swapped(0));
    SuspendGame();
    ShutDownPuzzlesAndStatistics();
    EXPECT_FALSE(fs::exists(DataPaths.gameInProgressFile));
    StartUpPuzzlesAndStatistics();
}

TEST_F(GameResumeTest, WhatIsNotBroughtBack) {
    // Kept with 3 words of 4 to 5 letters, then the options changed to 4 words of 3 to 4.
    NewPuzzle();
    Guess(Swapped(0));
    LeaveAndReload();
    Settings.puzzleSize = 4;
    Settings.shortestWord = 3;
    Settings.longestWord = 4;
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::OtherOptions);
    EXPECT_EQ(GameState.hasStarted, 0);
    EXPECT_TRUE(ShellCalls.empty());

    // A puzzle already in play is not replaced.
    Settings.puzzleSize = 3;
    Settings.shortestWord = 4;
    Settings.longestWord = 5;
    DealAnotherPuzzle();
    const GameStateRecord playing = GameState;
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::PuzzleOnBoard);
    EXPECT_EQ(ChangedFields(playing), "");

    // A damaged file: told once, nothing restored, and the next save replaces it.
    ResetGame();
    Settings.dictionaryCheck = 0;
    ResetRecordedMessages();
    {
        std::FILE* file = std::fopen(DataPaths.gameInProgressFile, "wb");
        ASSERT_NE(file, nullptr);
        std::fputs("Tarnwick game in progress 1\r\npuzzle table 3 4 5\r\n", file);
        std::fclose(file);
    }
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::Damaged);
    EXPECT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(GameState.hasStarted, 0);
    NewPuzzle();
    EXPECT_TRUE(SaveGameInProgress());
    ResetGame();
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::Restored);

    // No file, or nothing dealt yet: nothing kept and nothing written.
    ResetGame();
    fs::remove(DataPaths.gameInProgressFile);
    EXPECT_FALSE(SaveGameInProgress());
    EXPECT_FALSE(fs::exists(DataPaths.gameInProgressFile));
    EXPECT_EQ(ResumeGameInProgressAtStartUp(), ResumeResult::NothingKept);
    EXPECT_EQ(RecordedMessages.boxes.size(), 1u);
}

}  // namespace
