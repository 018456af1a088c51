// Puzzle of the day, Another puzzle and New puzzle side by side, as the menu gives
// them: what each deals, the number kept between runs, the answer list missing, and
// what a solved generated puzzle leaves in the log and the statistics.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>

#include "core/checking.h"
#include "core/commands.h"
#include "core/game_flow.h"
#include "core/puzzle_commands.h"
#include "core/puzzle_days.h"
#include "core/puzzle_generator.h"
#include "core/puzzle_table.h"
#include "core/share_link.h"
#include "core/solved_summary.h"
#include "core/start_panel.h"
#include "core/startup.h"
#include "core/statistics.h"
#include "files/answer_list.h"
#include "files/calendar.h"
#include "files/data_paths.h"
#include "files/dictionary.h"
#include "files/platform.h"
#include "files/settings_file.h"
#include "resources/resource_ids.h"
#include "tests/support/core_test.h"
#include "tests/support/data_folder_test.h"
#include "tests/support/recording_messages.h"
#include "tests/support/recording_shell.h"
#include "tests/support/shipped_data.h"

namespace {

namespace fs = std::filesystem;

bool SamePuzzle(const DealtPuzzle& a, const DealtPuzzle& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string Words(const DealtPuzzle& puzzle) {
    std::string words = puzzle.keyWord;
    for (int32_t row = 0; row < puzzle.size; ++row) words += std::string(" ") + puzzle.words[row];
    return words;
}

class PuzzleCommandsTest : public DataFolderTest {
protected:
    // The program ends and starts again: the settings file and the answer list are read anew.
    void Restart() {
        ShutDownPuzzlesAndStatistics();
        ResetGame();
        StartUpPuzzlesAndStatistics();
    }
    // Settings for the options and nothing on the board yet.
    static void Choose(int32_t size, int32_t shortest, int32_t longest) {
        Settings.puzzleSize = size;
        Settings.shortestWord = shortest;
        Settings.longestWord = longest;
    }
};

TEST_F(PuzzleCommandsTest, TheDaysPuzzleIsTheSameAllDayAndNamedByItsDate) {
    ASSERT_TRUE(AnswersLoaded());
    Choose(5, 5, 6);
    DealPuzzleOfTheDay();
    const DealtPuzzle first = GameState.puzzle;
    Type("dune");
    Enter();
    DealPuzzleOfTheDay();
    EXPECT_TRUE(SamePuzzle(GameState.puzzle, first)) << Words(GameState.puzzle) << " / " << Words(first);
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Day);
    EXPECT_EQ(GameState.inProgress, 1);
    EXPECT_EQ(GameState.guessCount, 0);
    char name[64];
    std::snprintf(name, sizeof name, "Puzzle of the day %04d-%02d-%02d",
                  static_cast<int>(GameState.puzzle.identity.year),
                  static_cast<int>(GameState.puzzle.identity.month),
                  static_cast<int>(GameState.puzzle.identity.day));
    EXPECT_EQ(PuzzleOnBoardText(), name);
    // The generator's puzzle for that date (the date could turn between the two deals,
    // so it is the one the puzzle names).
    AnswerList list;
    ASSERT_TRUE(LoadAnswerList(ShippedPath(AnswerListFileName).c_str(), &list));
    DealtPuzzle expected{};
    const PuzzleIdentity& day = GameState.puzzle.identity;
    ASSERT_TRUE(DayPuzzle(ArrangeAnswers(list), 5, 5, 6, day.year, day.month, day.day, &expected));
    EXPECT_TRUE(SamePuzzle(GameState.puzzle, expected));
}

TEST_F(PuzzleCommandsTest, AnotherPuzzleGoesOnFromTheLastNumberOfItsOptionsAcrossRuns) {
    EXPECT_EQ(PuzzleOnBoardText(), "");
    Choose(4, 4, 5);
    DealAnotherPuzzle();
    const DealtPuzzle first = GameState.puzzle;
    DealAnotherPuzzle();
    const DealtPuzzle second = GameState.puzzle;
    EXPECT_EQ(first.identity.number, 1);
    EXPECT_EQ(second.identity.number, 2);
    EXPECT_NE(Words(first), Words(second));
    EXPECT_EQ(PuzzleOnBoardText(), "Puzzle 2");
    EXPECT_EQ(ReadLastNumber(4, 4, 5), 2);

    // Each choice of options has a sequence of its own.
    Choose(3, 3, 4);
    DealAnotherPuzzle();
    EXPECT_EQ(GameState.puzzle.identity.number, 1);

    // The options themselves are saved as before, beside the numbers.
    SaveSettings(SettingsRecord{1, 1, 1, 4, 4, 5});
    Restart();
    Settings = ReadSettings();
    EXPECT_EQ(Settings.puzzleSize, 4);
    DealAnotherPuzzle();
    EXPECT_EQ(GameState.puzzle.identity.number, 3);
    DealtPuzzle third{};
    AnswerList list;
    ASSERT_TRUE(LoadAnswerList(ShippedPath(AnswerListFileName).c_str(), &list));
    ASSERT_TRUE(NumberedPuzzle(ArrangeAnswers(list), 4, 4, 5, 3, &third));
    EXPECT_TRUE(SamePuzzle(GameState.puzzle, third));
    EXPECT_EQ(ReadLastNumber(3, 3, 4), 1);
    EXPECT_TRUE(RecordedMessages.boxes.empty());
}

TEST_F(PuzzleCommandsTest, AnotherPuzzleGoesOnWhenTheSettingsFileCannotBeWritten) {
    Put(DataPaths.settingsFile, folder / "gone" / "Tarnwick.ini");
    Choose(4, 4, 5);
    for (int32_t number = 1; number <= 3; ++number) {
        DealAnotherPuzzle();
        EXPECT_EQ(GameState.puzzle.identity.number, number);
    }
    EXPECT_EQ(ReadLastNumber(4, 4, 5), 0);
}

TEST_F(PuzzleCommandsTest, NewPuzzleStillDealsTheTablesPuzzle) {
    Choose(5, 5, 6);
    DealAnotherPuzzle();
    DealPuzzleOfTheDay();
    NewPuzzle();
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Table);
    EXPECT_STREQ(GameState.keyWord, FindPuzzle(5, 5, 6)->keyWord);
    EXPECT_EQ(PuzzleOnBoardText(), "Table puzzle");
}

TEST_F(PuzzleCommandsTest, APausedGameDealsNothingAndKeepsItsNumber) {
    Choose(5, 5, 6);
    DealAnotherPuzzle();
    ClockTick(ClockTimerId);
    TogglePause();
    const DealtPuzzle before = GameState.puzzle;
    DealAnotherPuzzle();
    DealPuzzleOfTheDay();
    EXPECT_TRUE(SamePuzzle(GameState.puzzle, before));
    EXPECT_EQ(ReadLastNumber(5, 5, 6), 1);
    EXPECT_EQ(GameState.gameSeconds, 1);
}

TEST_F(PuzzleCommandsTest, OptionsWithoutAPuzzleAreToldAsNewPuzzleTellsThem) {
    Choose(3, 6, 7);
    ClearShellCalls();
    DealAnotherPuzzle();
    DealPuzzleOfTheDay();
    EXPECT_EQ(ShellCallsText(), Lines({"ShowNotice(" + NoPuzzleNotice(3, 6, 7) + ")",
                                       "ShowNotice(" + NoPuzzleNotice(3, 6, 7) + ")"}));
    EXPECT_EQ(ReadLastNumber(3, 6, 7), 0);
    EXPECT_EQ(GameState.hasStarted, 0);
}

TEST_F(PuzzleCommandsTest, WithoutTheAnswerListBothCommandsDealTheTablesPuzzle) {
    for (const char* contents : {static_cast<const char*>(nullptr), "Tarnwick answers 2\n1 0 0 0 0 0\nab"}) {
        ShutDownPuzzlesAndStatistics();
        ResetRecordedMessages();
        const fs::path broken = folder / "answers.dat";
        fs::remove(broken);
        if (contents != nullptr) std::ofstream(broken, std::ios::binary) << contents;
        Put(DataPaths.answerListFile, broken);
        StartUpPuzzlesAndStatistics();
        SCOPED_TRACE(contents == nullptr ? "missing" : "damaged");
        EXPECT_FALSE(AnswersLoaded());
        ASSERT_EQ(RecordedMessages.boxes.size(), 1u) << "told once, at start-up";
        EXPECT_NE(RecordedMessages.boxes[0].text.find("answers.dat"), std::string::npos)
            << RecordedMessages.boxes[0].text;

        Choose(3, 4, 5);
        DealPuzzleOfTheDay();
        EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Table);
        DealAnotherPuzzle();
        EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Table);
        EXPECT_STREQ(GameState.keyWord, FindPuzzle(3, 4, 5)->keyWord);
        EXPECT_EQ(ReadLastNumber(3, 4, 5), 0);
        EXPECT_EQ(RecordedMessages.boxes.size(), 1u);
    }
}

// The shipped list with the last two letters of every 6-letter word swapped, put in
// order again: a well-formed list of non-words, damaged for the dictionary.
TEST_F(PuzzleCommandsTest, AnAnswerListOfNonWordsIsDamagedAndDealsTheTablesPuzzles) {
    AnswerList shipped;
    ASSERT_TRUE(LoadAnswerList(ShippedPath(AnswerListFileName).c_str(), &shipped));
    AnswerCounts counts{};
    std::string words;
    for (int32_t length = 3; length <= 8; ++length) {
        std::set<std::string> sorted;
        for (int32_t i = 0; i < shipped.Count(length); ++i) {
            std::string word = shipped.Word(length, i);
            for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
            if (length == 6) std::swap(word[4], word[5]);
            sorted.insert(word);
        }
        counts[static_cast<size_t>(length - 3)] = static_cast<int32_t>(sorted.size());
        for (const std::string& word : sorted) words += word;
    }
    const fs::path swapped = folder / "answers.dat";
    std::ofstream(swapped, std::ios::binary) << AnswerListHeader(counts) << words;
    AnswerList wellFormed;
    ASSERT_TRUE(LoadAnswerList(swapped.string().c_str(), &wellFormed));

    ShutDownPuzzlesAndStatistics();
    ResetRecordedMessages();
    Put(DataPaths.answerListFile, swapped);
    StartUpPuzzlesAndStatistics();
    EXPECT_FALSE(AnswersLoaded());
    ASSERT_EQ(RecordedMessages.boxes.size(), 1u);
    EXPECT_EQ(RecordedMessages.boxes[0].text,
              "Sorry! The answer list " + swapped.string() +
                  " holds words that are not in the dictionary.\n\nPlease download a new copy "
                  "of Tarnwick from: http://tarnwick.example/");
    Choose(5, 5, 6);
    DealAnotherPuzzle();
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Table);
    EXPECT_STREQ(GameState.keyWord, FindPuzzle(5, 5, 6)->keyWord);
    DealPuzzleOfTheDay();
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Table);
    EXPECT_EQ(RecordedMessages.boxes.size(), 1u);
}

// A few answers that the player's dictionary lacks are left out quietly: the puzzle
// they would have made is never dealt.
TEST_F(PuzzleCommandsTest, AnswersTheDictionaryLacksAreNeverDealt) {
    AnswerList shipped;
    ASSERT_TRUE(LoadAnswerList(ShippedPath(AnswerListFileName).c_str(), &shipped));
    DealtPuzzle first{};
    ASSERT_TRUE(NumberedPuzzle(ArrangeAnswers(shipped), 5, 5, 6, 1, &first));
    std::set<std::string> lacking = {first.keyWord};
    for (int32_t row = 0; row < first.size; ++row) lacking.insert(first.words[row]);

    // The shipped dictionary without those words.
    for (int32_t length = 3; length <= 8; ++length) {
        std::ifstream in(ShippedPath("dic" + std::to_string(length) + ".dat"), std::ios::binary);
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string kept;
        for (size_t at = 0; at + static_cast<size_t>(length) <= all.size(); at += length) {
            std::string word = all.substr(at, static_cast<size_t>(length));
            std::string capitals = word;
            for (char& c : capitals) c = static_cast<char>(c - 'a' + 'A');
            if (lacking.count(capitals) == 0) kept += word;
        }
        const fs::path file = folder / ("dic" + std::to_string(length) + ".dat");
        std::ofstream(file, std::ios::binary) << kept;
        Put(DataPaths.dictionaryFile[length], file);
    }
    ShutDownPuzzlesAndStatistics();
    ASSERT_TRUE(LoadDictionary());
    for (const std::string& word : lacking) ASSERT_FALSE(IsInDictionary(word.c_str())) << word;
    ResetRecordedMessages();
    StartUpPuzzlesAndStatistics();
    ASSERT_TRUE(AnswersLoaded());
    EXPECT_TRUE(RecordedMessages.boxes.empty());

    Choose(5, 5, 6);
    for (int32_t number = 1; number <= 20; ++number) {
        DealAnotherPuzzle();
        ASSERT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Number);
        ASSERT_EQ(GameState.puzzle.identity.number, number);
        EXPECT_TRUE(IsInDictionary(GameState.keyWord)) << GameState.keyWord;
        for (int32_t row = 0; row < GameState.puzzle.size; ++row) {
            EXPECT_TRUE(IsInDictionary(GameState.solution[row])) << GameState.solution[row];
        }
    }
}

TEST_F(PuzzleCommandsTest, ASolvedNumberedPuzzleIsLoggedAndRecordedLikeAnyOther) {
    Choose(3, 4, 5);
    DealAnotherPuzzle();
    ClockTick(ClockTimerId);
    const DealtPuzzle dealt = GameState.puzzle;
    SolveByTyping();
    EXPECT_EQ(GameState.inProgress, 0);

    // The log's format: "MM/DD/YY H:MM:SS KEY row row row", the rows in lower case.
    std::string expectedTail = std::string(" 0:00:01 ") + dealt.keyWord;
    for (int32_t row = 0; row < 3; ++row) {
        std::string word = dealt.words[row];
        for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
        expectedTail += " " + word;
    }
    const std::string log = ReadLog();
    ASSERT_EQ(log.size(), 8 + expectedTail.size() + 2) << log;
    EXPECT_EQ(log.substr(8), expectedTail + "\r\n");
    EXPECT_EQ(log[2], '/');
    EXPECT_EQ(log[5], '/');

    DealPuzzleOfTheDay();
    SolvePuzzle();
    DealAnotherPuzzle();
    ShutDownPuzzlesAndStatistics();  // the end of the program: number 2 left
    StartStatistics();
    ASSERT_EQ(StatisticsGames.size(), 3u);
    EXPECT_EQ(StatisticsGames[0].puzzle, PlayedPuzzle::Number);
    EXPECT_EQ(StatisticsGames[0].number, 1);
    EXPECT_EQ(StatisticsGames[0].result, GameResult::Solved);
    EXPECT_EQ(StatisticsGames[0].guesses, 3);
    EXPECT_EQ(StatisticsGames[0].seconds, 1);
    EXPECT_EQ(StatisticsGames[1].puzzle, PlayedPuzzle::Day);
    EXPECT_EQ(StatisticsGames[1].result, GameResult::Revealed);
    EXPECT_EQ(StatisticsGames[2].number, 2);
    EXPECT_EQ(StatisticsGames[2].result, GameResult::Left);

    const StatisticsFigures figures = CurrentStatistics();
    EXPECT_EQ(figures.played, 3);
    EXPECT_EQ(figures.solved, 1);
    EXPECT_EQ(figures.bestSeconds, 1);
    EXPECT_EQ(figures.guessBars[0], 1);  // 3 guesses for 3 words
    EXPECT_EQ(TallestGuessBar(figures), 1);
    EXPECT_EQ(StatisticsTimesFor(), "Times for 3 words of 4 to 5 letters");
}

// What the browser's solved panel shows and shares: the puzzle, the time, a line of
// squares a row for the guesses it took, the streak, and no word of the answer.
TEST_F(PuzzleCommandsTest, ASolvedPuzzlesSummaryAndShareText) {
    Choose(3, 4, 5);
    Settings.dictionaryCheck = 0;
    NewPuzzle();
    const auto guess = [](const std::string& word) {
        Type(word);
        Enter();
    };
    const auto miss = [] { return std::string(static_cast<size_t>(LettersInRow(GameState.selectedRow)), 'Z'); };
    guess(GameState.solution[0]);
    Key(KEY_DOWN);
    guess(miss());
    guess(miss());
    guess(GameState.solution[1]);
    Key(KEY_DOWN);
    for (int i = 0; i < 11; ++i) guess(miss());
    for (int i = 0; i < 135; ++i) ClockTick(ClockTimerId);
    guess(GameState.solution[2]);
    ASSERT_TRUE(PuzzleSolvedByPlayer());

    const std::string white = "\u2B1C";
    const std::string green = "\U0001F7E9";
    std::string nine;
    for (int i = 0; i < 9; ++i) nine += white;
    const SolvedSummary summary = SummariseSolvedPuzzle();
    EXPECT_EQ(summary.share, "Tarnwick: Table puzzle, 3 words of 4 to 5 letters\n"
                             "Solved in 2:15 with 16 guesses\n" +
                                 green + "\n" + white + white + green + "\n" + nine + green + " 12\n" +
                                 "http://tarnwick.example/?words=3&letters=4-5");
    EXPECT_EQ(summary.link, "http://tarnwick.example/?words=3&letters=4-5");
    EXPECT_EQ(summary.puzzle, "Table puzzle");
    EXPECT_EQ(summary.title, "Table puzzle");
    EXPECT_FALSE(summary.day);
    EXPECT_EQ(summary.keyWord, std::string(GameState.keyWord));
    EXPECT_EQ(summary.keyWord.size(), 3u);
    EXPECT_EQ(summary.result, "Table puzzle: solved in 2:15 with 16 guesses");
    EXPECT_EQ(summary.time, "2:15");
    EXPECT_EQ(summary.guesses, 16);
    EXPECT_EQ(summary.streak, 0);
    for (int32_t row = 0; row < 3; ++row) {
        std::string word = GameState.solution[row];
        EXPECT_EQ(summary.share.find(word), std::string::npos) << word;
        for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
        EXPECT_EQ(summary.share.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(summary.share.find(GameState.keyWord), std::string::npos);

    // The other puzzles by their names in the heading (a day with its number too) and
    // their links last.
    const struct {
        PuzzleIdentity identity;
        const char* heading;
        const char* link;
    } others[] = {
        {{PuzzleKind::Day, 2026, 12, 13, 0},
         "Tarnwick: Puzzle of the day #1 (2026-12-13), 3 words of 4 to 5 letters",
         "http://tarnwick.example/?day=2026-12-13&words=3&letters=4-5"},
        {{PuzzleKind::Day, 2027, 1, 1, 0},
         "Tarnwick: Puzzle of the day #20 (2027-01-01), 3 words of 4 to 5 letters",
         "http://tarnwick.example/?day=2027-01-01&words=3&letters=4-5"},
        {{PuzzleKind::Number, 0, 0, 0, 17}, "Tarnwick: Puzzle 17, 3 words of 4 to 5 letters",
         "http://tarnwick.example/?number=17&words=3&letters=4-5"},
    };
    for (const auto& other : others) {
        GameState.puzzle.identity = other.identity;
        const std::string share = ShareText();
        EXPECT_EQ(share.substr(0, share.find('\n')), other.heading);
        EXPECT_EQ(share.substr(share.rfind('\n') + 1), other.link);
        EXPECT_EQ(SummariseSolvedPuzzle().link, other.link);
        // The panel and the status bar name it as the heading does.
        const SolvedSummary named = SummariseSolvedPuzzle();
        EXPECT_EQ("Tarnwick: " + named.title + ", 3 words of 4 to 5 letters", other.heading);
        EXPECT_EQ(named.day, other.identity.kind == PuzzleKind::Day);
        EXPECT_EQ(named.result, named.title + ": solved in 2:15 with 16 guesses");
    }
}

// A link's puzzle is the one the commands deal: the day's for its date, number n, the
// table's; a day or a number without the answer list is none.
TEST_F(PuzzleCommandsTest, ALinksPuzzleIsTheOneTheCommandsDeal) {
    Choose(5, 5, 6);
    DealPuzzleOfTheDay();
    const DealtPuzzle today = GameState.puzzle;
    DealtPuzzle made{};
    ASSERT_TRUE(MakeNamedPuzzle(today.identity, 5, 5, 6, &made));
    EXPECT_TRUE(SamePuzzle(made, today)) << Words(made) << " / " << Words(today);
    DealAnotherPuzzle();
    const DealtPuzzle first = GameState.puzzle;
    ASSERT_TRUE(MakeNamedPuzzle(PuzzleIdentity{PuzzleKind::Number, 0, 0, 0, 1}, 5, 5, 6, &made));
    EXPECT_TRUE(SamePuzzle(made, first)) << Words(made) << " / " << Words(first);
    NewPuzzle();
    ASSERT_TRUE(MakeNamedPuzzle(PuzzleIdentity{PuzzleKind::Table, 0, 0, 0, 0}, 5, 5, 6, &made));
    EXPECT_TRUE(SamePuzzle(made, GameState.puzzle));

    EXPECT_FALSE(MakeNamedPuzzle(PuzzleIdentity{PuzzleKind::Table, 0, 0, 0, 0}, 7, 3, 4, &made));
    EXPECT_FALSE(MakeNamedPuzzle(PuzzleIdentity{PuzzleKind::Number, 0, 0, 0, 0}, 5, 5, 6, &made));
    FreeAnswers();
    EXPECT_FALSE(MakeNamedPuzzle(today.identity, 5, 5, 6, &made));
    EXPECT_FALSE(MakeNamedPuzzle(PuzzleIdentity{PuzzleKind::Number, 0, 0, 0, 1}, 5, 5, 6, &made));
    EXPECT_TRUE(MakeNamedPuzzle(PuzzleIdentity{PuzzleKind::Table, 0, 0, 0, 0}, 5, 5, 6, &made));
}

// Opening a link: for the player's options it deals at once; for others it asks
// first, and once answered the link's options are the player's, kept in the file.
TEST_F(PuzzleCommandsTest, ALinkDealsItsPuzzleAndAsksFirstForOtherOptions) {
    const LocalDate today = PlatformLocalDate();
    const struct {
        const char* what;
        PuzzleIdentity identity;
        int32_t size, shortest, longest;
        bool asks;
    } cases[] = {
        {"today, the player's options", {PuzzleKind::Day, today.year, today.month, today.day, 0}, 5, 5, 6, false},
        {"a number, the player's options", {PuzzleKind::Number, 0, 0, 0, 17}, 5, 5, 6, false},
        {"a number, other options", {PuzzleKind::Number, 0, 0, 0, 4}, 3, 4, 5, true},
        {"the table, other options", {PuzzleKind::Table, 0, 0, 0, 0}, 4, 3, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Choose(5, 5, 6);
        SaveSettings(Settings);
        const LinkedPuzzle linked{c.identity, c.size, c.shortest, c.longest};
        const std::string question = LinkedPuzzleQuestion(linked);
        if (c.asks) {
            EXPECT_NE(question.find(PuzzleOptionsText(c.size, c.shortest, c.longest)), std::string::npos) << question;
            EXPECT_NE(question.find(PuzzleOptionsText(5, 5, 6)), std::string::npos) << question;
        } else {
            EXPECT_EQ(question, "");
        }
        DealtPuzzle expected{};
        ASSERT_TRUE(MakeNamedPuzzle(c.identity, c.size, c.shortest, c.longest, &expected));
        ASSERT_TRUE(OpenLinkedPuzzle(linked));
        EXPECT_TRUE(SamePuzzle(GameState.puzzle, expected)) << Words(GameState.puzzle) << " / " << Words(expected);
        EXPECT_EQ(GameState.inProgress, 1);
        const SettingsRecord kept = ReadSettingsAtStartUp();
        EXPECT_EQ(std::make_tuple(kept.puzzleSize, kept.shortestWord, kept.longestWord),
                  std::make_tuple(c.size, c.shortest, c.longest));
    }
    // A link's number is not the player's own sequence.
    Choose(5, 5, 6);
    DealAnotherPuzzle();
    EXPECT_EQ(GameState.puzzle.identity.number, 1);
}

// The same puzzle already in play (brought back after a reload) goes on as it is; a
// paused game is resumed before the deal; a day that has ended is only shown again.
TEST_F(PuzzleCommandsTest, ALinkKeepsItsPuzzleInPlayAndShowsAnEndedDayAsItEnded) {
    Choose(3, 4, 5);
    DealAnotherPuzzle();
    Type(GameState.solution[0]);
    Enter();
    const GameStateRecord playing = GameState;
    const LinkedPuzzle numberOne{PuzzleIdentity{PuzzleKind::Number, 0, 0, 0, 1}, 3, 4, 5};
    ASSERT_TRUE(OpenLinkedPuzzle(numberOne));
    EXPECT_EQ(ChangedFields(playing), "");

    TogglePause();
    ASSERT_EQ(GameState.paused, 1);
    const LocalDate today = PlatformLocalDate();
    const LinkedPuzzle day{PuzzleIdentity{PuzzleKind::Day, today.year, today.month, today.day, 0}, 3, 4, 5};
    ASSERT_TRUE(OpenLinkedPuzzle(day));
    EXPECT_EQ(GameState.paused, 0);
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Day);
    ASSERT_EQ(StatisticsGames.size(), 1u);  // number 1, left for the day
    EXPECT_EQ(StatisticsGames[0].result, GameResult::Left);

    SolvePuzzle();
    ASSERT_EQ(StatisticsGames.size(), 2u);
    DealAnotherPuzzle();
    ASSERT_TRUE(OpenLinkedPuzzle(day));
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Day);
    EXPECT_EQ(GameState.inProgress, 0);
    EXPECT_STREQ(GameState.playerGrid[0], GameState.solution[0]);
    EXPECT_EQ(StatisticsGames.size(), 3u);  // number 2 left; nothing for the day

    // Without the answer list a day's link makes nothing, and changes nothing.
    Choose(5, 5, 6);
    FreeAnswers();
    const GameStateRecord before = GameState;
    EXPECT_FALSE(OpenLinkedPuzzle(LinkedPuzzle{day.identity, 3, 4, 5}));
    EXPECT_EQ(ChangedFields(before), "");
    EXPECT_EQ(Settings.puzzleSize, 5);
}

TEST_F(PuzzleCommandsTest, TheDaysPuzzleSolvedCountsInTheSummarysStreak) {
    Choose(3, 4, 5);
    DealPuzzleOfTheDay();
    EXPECT_FALSE(PuzzleSolvedByPlayer());
    SolveByTyping();
    ASSERT_TRUE(PuzzleSolvedByPlayer());
    EXPECT_EQ(SummariseSolvedPuzzle().streak, 1);
    EXPECT_EQ(SummariseSolvedPuzzle().guesses, 3);
    // Given up: no solved moment.
    DealAnotherPuzzle();
    SolvePuzzle();
    EXPECT_FALSE(PuzzleSolvedByPlayer());
}

// One attempt a day: a day's puzzle given up with Solve is shown again as it ended,
// in this run and after a restart, and neither F6 nor typing the revealed words
// records, logs or solves anything.
TEST_F(PuzzleCommandsTest, ARevealedDayIsShownAsItEndedAndRecordsNothing) {
    Choose(3, 4, 5);
    DealPuzzleOfTheDay();
    const DealtPuzzle day = GameState.puzzle;
    Type(GameState.solution[0]);
    Enter();
    for (int32_t tick = 0; tick < 42; ++tick) ClockTick(ClockTimerId);
    SolvePuzzle();
    const std::string statsFile = (folder / "twstats.txt").string();
    const auto fileText = [&statsFile] {
        std::ifstream in(statsFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string recorded = fileText();
    ASSERT_NE(recorded.find(" revealed 42 1\r\n"), std::string::npos) << recorded;
    const std::string log = ReadLog();

    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
        if (restarted) Restart();
        DealAnotherPuzzle();  // something else on the board first, left below
        ClearShellCalls();
        DealPuzzleOfTheDay();
        EXPECT_TRUE(SamePuzzle(GameState.puzzle, day));
        EXPECT_EQ(GameState.running, 0);
        EXPECT_EQ(GameState.inProgress, 0);
        EXPECT_EQ(GameState.canPause, 0);
        for (int32_t row = 0; row < 3; ++row) {
            EXPECT_STREQ(GameState.playerGrid[row], GameState.solution[row]) << row;
            EXPECT_EQ(Marks(row), std::string(std::strlen(GameState.solution[row]), 'Y')) << row;
        }
        EXPECT_EQ(GameState.keyWordFound, 0);
        EXPECT_EQ(GameState.gameSeconds, 42);
        EXPECT_EQ(GameState.guessCount, 1);
        EXPECT_EQ(std::string(GameState.entry, std::strlen(GameState.solution[0])), GameState.solution[0]);
        EXPECT_GE(FindCall("SetCommandEnabled(PauseResume, off)"), 0) << ShellCallsText();
        EXPECT_GE(FindCall("SetCommandEnabled(SolvePuzzle, off)"), 0) << ShellCallsText();
        EXPECT_GE(FindCall("DrawGameClock"), 0) << ShellCallsText();
        EXPECT_EQ(FindCall("StartClockTimer"), -1) << ShellCallsText();
        EXPECT_EQ(FindCall("DrawCursor"), -1) << ShellCallsText();
        // Given up: no solved moment and no result to copy.
        EXPECT_EQ(CountCalls("ShowPuzzleSolved"), 0) << ShellCallsText();
        EXPECT_GE(FindCall("SetCommandEnabled(CopyResult, off)"), 0) << ShellCallsText();
        EXPECT_FALSE(CommandEnabled(CMD_COPY_RESULT));

        // The revealed words typed in (the rows can still be browsed), Solve and
        // Pause change nothing of the game; F6 again shows the same.
        const GameStateRecord shown = GameState;
        SolveByTyping();
        SolvePuzzle();
        TogglePause();
        EXPECT_EQ(std::memcmp(GameState.squareMark, shown.squareMark, sizeof shown.squareMark), 0);
        EXPECT_EQ(GameState.running, 0);
        EXPECT_EQ(GameState.paused, 0);
        EXPECT_EQ(GameState.guessCount, 1);
        EXPECT_FALSE(PuzzleSolvedByPlayer());
        DealPuzzleOfTheDay();
        EXPECT_EQ(ChangedFields(shown), "");
    }
    EXPECT_EQ(ReadLog(), log);
    ShutDownPuzzlesAndStatistics();
    StartStatistics();
    ASSERT_EQ(StatisticsGames.size(), 3u);  // the day, and numbers 1 and 2 left for it
    EXPECT_EQ(FormatGameRecord(StatisticsGames[0]).substr(11), "3 4 5 day:" + DateText(PlatformLocalDate()) + " revealed 42 1");
    EXPECT_EQ(StatisticsGames[1].result, GameResult::Left);
    EXPECT_EQ(StatisticsGames[2].result, GameResult::Left);
    const StatisticsFigures figures = CurrentStatistics();
    EXPECT_EQ(figures.played, 3);
    EXPECT_EQ(figures.solved, 0);
    EXPECT_EQ(figures.currentStreak, 0);
}

TEST_F(PuzzleCommandsTest, ASolvedDayIsShownSolvedAndCountsOnce) {
    Choose(3, 4, 5);
    DealPuzzleOfTheDay();
    for (int32_t tick = 0; tick < 7; ++tick) ClockTick(ClockTimerId);
    SolveByTyping();
    const std::string log = ReadLog();
    ASSERT_EQ(StatisticsGames.size(), 1u);

    ClearShellCalls();
    DealPuzzleOfTheDay();
    EXPECT_EQ(GameState.puzzle.identity.kind, PuzzleKind::Day);
    for (int32_t row = 0; row < 3; ++row) {
        EXPECT_EQ(Marks(row), std::string(std::strlen(GameState.solution[row]), 'G')) << row;
    }
    // Its result shows again, last, and can be copied.
    ASSERT_FALSE(ShellCalls.empty());
    EXPECT_EQ(ShellCalls.back(), "ShowPuzzleSolved") << ShellCallsText();
    EXPECT_GE(FindCall("SetCommandEnabled(CopyResult, on)"), 0) << ShellCallsText();
    EXPECT_TRUE(CommandEnabled(CMD_COPY_RESULT));
    const SolvedSummary summary = SummariseSolvedPuzzle();
    EXPECT_TRUE(summary.day);
    EXPECT_EQ(summary.title, "Puzzle of the day #" +
                                 std::to_string(PuzzleDayNumber(PlatformLocalDate())) + " (" +
                                 DateText(PlatformLocalDate()) + ")");
    EXPECT_EQ(summary.time, "0:07");
    EXPECT_EQ(summary.guesses, 3);
    EXPECT_EQ(summary.streak, 1);
    EXPECT_EQ(KeyColumnMarks(), "GGG");
    EXPECT_EQ(GameState.keyWordFound, 1);
    EXPECT_EQ(GameState.gameSeconds, 7);
    EXPECT_EQ(GameState.guessCount, 3);
    EXPECT_TRUE(PuzzleSolvedByPlayer());
    EXPECT_EQ(ReadLog(), log);
    EXPECT_EQ(StatisticsGames.size(), 1u);
    // Its share text has the result and the link but no squares, which the record
    // cannot give.
    const std::string share = ShareText();
    EXPECT_EQ(share.substr(share.find('\n') + 1),
              "Solved in 0:07 with 3 guesses\n" + ShareLinkOnBoard())
        << share;

    const StatisticsFigures figures = CurrentStatistics();
    EXPECT_EQ(figures.played, 1);
    EXPECT_EQ(figures.solved, 1);
    EXPECT_EQ(figures.currentStreak, 1);
    EXPECT_EQ(figures.bestSeconds, 7);
}

// A day left unfinished may be played on: it starts again, and counts once when it
// ends. Other options the same day are an attempt of their own.
TEST_F(PuzzleCommandsTest, ADayLeftUnfinishedStartsAgainAndCountsOnceWhenItEnds) {
    Choose(3, 4, 5);
    DealPuzzleOfTheDay();
    Type(GameState.solution[0]);
    Enter();
    DealAnotherPuzzle();  // left for another puzzle
    DealPuzzleOfTheDay();
    EXPECT_EQ(GameState.running, 1);
    EXPECT_EQ(GameState.guessCount, 0);
    Restart();  // left when the program closed
    DealPuzzleOfTheDay();
    ASSERT_EQ(GameState.running, 1);
    SolveByTyping();
    ASSERT_TRUE(PuzzleSolvedByPlayer());
    EXPECT_EQ(StatisticsGames.size(), 4u);  // day left, number 1 left, day left, day solved
    StatisticsFigures figures = CurrentStatistics();
    EXPECT_EQ(figures.played, 2);
    EXPECT_EQ(figures.solved, 1);
    EXPECT_EQ(figures.currentStreak, 1);

    Choose(4, 3, 4);
    DealPuzzleOfTheDay();
    EXPECT_EQ(GameState.running, 1);
    EXPECT_EQ(GameState.puzzle.size, 4);
    SolvePuzzle();
    figures = CurrentStatistics();
    EXPECT_EQ(figures.played, 3);
    EXPECT_EQ(figures.solved, 1);
    EXPECT_EQ(figures.currentStreak, 1);  // a day solved with any options
}

TEST(StatisticsTexts, TimesAndTheChartsScale) {
    const struct {
        int32_t seconds;
        const char* text;
    } times[] = {{-1, "-"}, {0, "0:00"}, {65, "1:05"}, {3599, "59:59"}, {3600, "1:00:00"}, {3725, "1:02:05"}};
    for (const auto& t : times) EXPECT_EQ(StatisticsTime(t.seconds), t.text) << t.seconds;
    StatisticsFigures none{};
    EXPECT_EQ(TallestGuessBar(none), 1);
    none.guessBars[GuessBars - 1] = 7;
    none.guessBars[3] = 5;
    EXPECT_EQ(TallestGuessBar(none), 7);
    none.guessBars[0] = 9;
    EXPECT_EQ(TallestGuessBar(none), 9);
    std::string labels;
    for (int32_t bar = 0; bar < GuessBars; ++bar) labels += GuessBarLabel(bar) + " ";
    EXPECT_EQ(labels, "1 1.5 2 2.5 3 3.5 4 4.5 5 5.5 6 6.5 7 7.5 8+ ");
}


// The start panel on the welcome board: today's puzzle to play for each choice of
// options until its day has ended (solved or given up; one left unfinished may be
// played on), then how it ended and the time to the next; never over a puzzle.
TEST_F(PuzzleCommandsTest, TheStartPanelTellsWhetherTodaysPuzzleHasEndedForTheOptions) {
    const int64_t now = PlatformSecondsNow();
    StartPanelFacts facts = CurrentStartPanel(now);
    EXPECT_TRUE(facts.show);
    EXPECT_FALSE(facts.dayDone);
    EXPECT_EQ(facts.outcome, "");
    EXPECT_EQ(facts.puzzle, std::string("Puzzle of the day ") + DateText(PlatformLocalDateAt(now)));
    EXPECT_EQ(facts.secondsToNext, SecondsUntilNextPuzzle(now));
    EXPECT_EQ(facts.countdown, CountdownText(facts.secondsToNext));

    const struct {
        int32_t size, shortest, longest;
        const char* ending;  // "solved", "revealed", or "left" for another puzzle dealt
    } days[] = {{3, 4, 5, "solved"}, {4, 3, 4, "revealed"}, {5, 5, 6, "left"}};
    int32_t solvedGuesses = 0;
    for (const auto& day : days) {
        SCOPED_TRACE(day.ending);
        Choose(day.size, day.shortest, day.longest);
        DealPuzzleOfTheDay();
        EXPECT_FALSE(CurrentStartPanel(now).show) << "a puzzle is on the board";
        Type(GameState.solution[0]);
        Enter();
        for (int32_t tick = 0; tick < 75; ++tick) ClockTick(ClockTimerId);
        if (std::string(day.ending) == "solved") {
            SolveByTyping();
            solvedGuesses = GameState.guessCount;
        }
        if (std::string(day.ending) == "revealed") SolvePuzzle();
        if (std::string(day.ending) == "left") DealAnotherPuzzle();
    }
    Restart();
    const struct {
        int32_t size, shortest, longest;
        bool done;
        const char* result;
        std::string outcome;
    } expected[] = {
        {3, 4, 5, true, "solved", "Solved in 1:15 with " + std::to_string(solvedGuesses) + " guesses"},
        {4, 3, 4, true, "revealed", "Solve showed its words after 1:15; guesses: 1."},
        {5, 5, 6, false, "", ""},
        {3, 3, 4, false, "", ""},  // options never played today
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(PuzzleOptionsText(e.size, e.shortest, e.longest));
        Choose(e.size, e.shortest, e.longest);
        facts = CurrentStartPanel(now);
        EXPECT_TRUE(facts.show);
        EXPECT_EQ(facts.dayDone, e.done);
        if (e.done) {
            EXPECT_EQ(facts.result == GameResult::Solved ? "solved" : "revealed", std::string(e.result));
        }
        EXPECT_EQ(facts.outcome, e.outcome);
    }
    // The ended day shown again is on the board: no panel over it.
    Choose(3, 4, 5);
    DealPuzzleOfTheDay();
    EXPECT_FALSE(CurrentStartPanel(now).show);
}

}  // namespace
