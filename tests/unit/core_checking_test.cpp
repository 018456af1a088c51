// Checking a guess: the dictionary, the marks, the key word, finishing, and Solve.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/checking.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "files/dictionary.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"

namespace {

using Calls = std::vector<std::string>;

const std::string Complaint = "SetTitle(Tarnwick" + std::string(38, ' ') + "Sorry, ";

struct ScoreCase {
    const char* solution;
    const char* guess;
    std::vector<int> marks;
};

TEST(ScoreRow, MarksRightPlaceThenLeftmostFreeWrongPlace) {
    const ScoreCase cases[] = {
        {"STEEL", "LEVEE", {3, 3, 0, 2, 0}},
        {"DUNE", "DUNE", {2, 2, 2, 2}},
        {"DUNE", "NUDE", {3, 2, 3, 2}},
        {"DUNE", "@@@@", {0, 0, 0, 0}},
        {"DUNE", "D@@E", {2, 0, 0, 2}},
        {"TOWEL", "EEEEE", {0, 0, 0, 2, 0}},  // one E: it is used up in place
        {"ABBEY", "BBBBB", {0, 2, 2, 0, 0}},
        {"ABBEY", "YBXXB", {3, 2, 0, 0, 3}},
        {"CAT", "XYZ", {0, 0, 0}},
    };
    for (const ScoreCase& c : cases) {
        GameState = GameStateRecord{};
        std::memset(GameState.squareMark, 7, sizeof GameState.squareMark);
        std::strcpy(GameState.solution[1], c.solution);
        std::memcpy(GameState.playerGrid[1], c.guess, std::strlen(c.guess));
        GameState.wordLength[1] = static_cast<int32_t>(std::strlen(c.solution));
        ScoreRow(1);
        std::vector<int> marks;
        for (int32_t column = 0; column < RowWidth; ++column) {
            if (column < GameState.wordLength[1]) {
                marks.push_back(GameState.squareMark[1][column]);
            } else {
                EXPECT_EQ(GameState.squareMark[1][column], MarkNone) << c.guess;
            }
        }
        EXPECT_EQ(marks, c.marks) << c.solution << " against " << c.guess;
        EXPECT_EQ(GameState.squareMark[0][0], 7) << "another row was touched";
    }
}

// A small dictionary in memory, in the layout the loader gives.
class CheckingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        savedDictionary = Dictionary;
        const std::vector<std::string> words = {"DUNE", "DUNK", "FARE", "FIRE", "NUDE",
                                                "TOWEL", "VOWEL"};
        Dictionary = DictionaryRecord{};
        Dictionary.wordSlots = static_cast<char(*)[WordSlotSize]>(
            std::calloc(words.size(), WordSlotSize));
        int32_t slot = 0;
        for (int32_t length = ShortestDictionaryWord; length <= LongestDictionaryWord; ++length) {
            Dictionary.firstWord[length] = slot;
            for (const std::string& word : words) {
                if (static_cast<int32_t>(word.size()) == length) {
                    std::memcpy(Dictionary.wordSlots[slot++], word.c_str(), word.size());
                }
            }
            Dictionary.wordCount[length] = slot - Dictionary.firstWord[length];
        }
        Dictionary.firstWord[LongestDictionaryWord + 1] = slot;
        Dictionary.totalWords = slot;
        Settings.dictionaryCheck = 1;
        Deal(3, 4, 5);  // DUNE, FARE, TOWEL; key letters D, E, W
    }
    void TearDown() override {
        std::free(Dictionary.wordSlots);
        Dictionary = savedDictionary;
        CoreTest::TearDown();
    }

    // Accepts a guess for the selected row with the check off.
    static void Guess(const std::string& word) {
        const int32_t check = Settings.dictionaryCheck;
        Settings.dictionaryCheck = 0;
        Key(VkHome);
        Type(word);
        Enter();
        Settings.dictionaryCheck = check;
    }

    static void SelectRow(int32_t row) {
        while (GameState.selectedRow < row) Key(VkDown);
        while (GameState.selectedRow > row) Key(VkUp);
    }

    DictionaryRecord savedDictionary{};
};

TEST_F(CheckingTest, RefusedGuessComplainsInTitleAndChangesNothingElse) {
    Type("pa t");
    const GameStateRecord before = GameState;
    ClearShellCalls();
    Enter();
    EXPECT_EQ(ShellCalls, (Calls{"PlayCue(706)", Complaint + "PA T is not in my dictionary.)",
                                 "EraseCursor@3", "DrawCursor@0"}));
    EXPECT_EQ(std::string(GameState.entry, 4), "PA@T");
    EXPECT_EQ(GameState.cursorColumn, 0);
    EXPECT_EQ(std::memcmp(GameState.playerGrid, before.playerGrid, sizeof before.playerGrid), 0);
    EXPECT_EQ(std::memcmp(GameState.squareMark, before.squareMark, sizeof before.squareMark), 0);

    // Refused again: the cue plays again.
    Enter();
    EXPECT_EQ(CountCalls("PlayCue(706)"), 2);
}

TEST_F(CheckingTest, RefusedGuessIsSilentWithSoundOff) {
    Settings.soundOn = 0;
    Type("dunx");
    Enter();
    EXPECT_EQ(CountCallsStarting("PlayCue"), 0);
    EXPECT_EQ(CountCallsStarting(Complaint), 1) << ShellCallsText();
}

TEST_F(CheckingTest, AcceptedGuessRestoresTitleStoresMarksAndRedraws) {
    Type("nudx");
    Enter();  // refused first
    Key(VkHome);
    Type("nude");
    ClearShellCalls();
    Enter();
    EXPECT_EQ(ShellCalls, (Calls{"SetTitle(Tarnwick)", "EraseCursor@3", "DrawCursor@0",
                                 "DrawBoard", "DrawRowClues@0"}));
    EXPECT_EQ(std::string(GameState.playerGrid[0], 4), "NUDE");
    EXPECT_EQ(std::vector<int>(GameState.squareMark[0], GameState.squareMark[0] + 4),
              (std::vector<int>{3, 2, 3, 2}));
    EXPECT_EQ(std::string(GameState.entry, 4), "NUDE");  // the entry keeps the guess
    EXPECT_EQ(GameState.running, 1);
}

TEST_F(CheckingTest, WithCheckOffAnythingIsTakenAndTheTitleLeftAlone) {
    Settings.dictionaryCheck = 0;
    Type("d xe");
    ClearShellCalls();
    Enter();
    EXPECT_EQ(FindCallStarting("SetTitle"), -1) << ShellCallsText();
    EXPECT_EQ(std::string(GameState.playerGrid[0], 4), "D@XE");
    EXPECT_EQ(std::vector<int>(GameState.squareMark[0], GameState.squareMark[0] + 4),
              (std::vector<int>{2, 0, 0, 2}));
}

TEST_F(CheckingTest, WrongWordMakesASolvedRowUnsolvedAgain) {
    Type("dune");
    Enter();
    EXPECT_EQ(GameState.squareMark[0][1], MarkRightPlace);
    Key(VkHome);
    Type("dunk");
    Enter();
    EXPECT_EQ(GameState.squareMark[0][3], MarkNone);
}

TEST_F(CheckingTest, KeyWordCueSoundsEachTimeTheColumnBecomesRight) {
    Guess("DUNE");
    SelectRow(1);
    Guess("FIRE");  // key letter E
    SelectRow(2);
    Guess("VOWEL");  // key letter W: D, E, W
    EXPECT_EQ(GameState.keyWordFound, 1);
    EXPECT_EQ(CountCalls("PlayCue(703)"), 1);

    Guess("VOWEL");  // still right: no second cue, same marks
    EXPECT_EQ(CountCalls("PlayCue(703)"), 1);
    EXPECT_EQ(std::vector<int>(GameState.squareMark[2], GameState.squareMark[2] + 5),
              (std::vector<int>{0, 2, 2, 2, 2}));

    SelectRow(1);
    Guess("FIRX");  // the key letter goes
    EXPECT_EQ(GameState.keyWordFound, 0);
    Guess("FIRE");  // and comes back
    EXPECT_EQ(GameState.keyWordFound, 1);
    EXPECT_EQ(CountCalls("PlayCue(703)"), 2);
    EXPECT_EQ(GameState.running, 1);
}

TEST_F(CheckingTest, LastRowSolvedFinishesWithOnlyThePuzzleSolvedCue) {
    Guess("DUNE");
    SelectRow(1);
    Guess("FARE");
    SelectRow(2);
    Key(VkHome);
    Type("towel");
    ClearShellCalls();
    Enter();
    EXPECT_EQ(ShellCalls,
              (Calls{"SetTitle(Tarnwick)", "StopClockTimer", "PlayCue(701)",
                     "SetCommandEnabled(201,0)", "SetCommandEnabled(202,0)", "EraseCursor@4",
                     "DrawBoard", "DrawRowClues@2"}));
    EXPECT_EQ(GameState.cursorColumn, 0);
    EXPECT_EQ(GameState.keyWordFound, 1);
    EXPECT_EQ(GameState.running, 0);
    EXPECT_EQ(GameState.inProgress, 0);
    EXPECT_EQ(GameState.canPause, 0);
    const std::string log = ReadLog();
    EXPECT_NE(log.find(" DEW dune fare towel\r\n"), std::string::npos) << log;
}

TEST_F(CheckingTest, SolveRevealsKeepsRightPlaceMarksAndLogsNothing) {
    Guess("NUDE");  // marks 3, 2, 3, 2
    SelectRow(1);
    Key(VkRight);
    Key(VkRight);
    const GameStateRecord before = GameState;
    ClearShellCalls();
    SolvePuzzle();
    EXPECT_EQ(ShellCalls, (Calls{"PlayCue(702)", "StopClockTimer", "DrawBoardLetters",
                                 "DrawEntryLetters", "SetCommandEnabled(201,0)",
                                 "SetCommandEnabled(202,0)"}));
    EXPECT_STREQ(GameState.playerGrid[0], "DUNE");
    EXPECT_STREQ(GameState.playerGrid[1], "FARE");
    EXPECT_STREQ(GameState.playerGrid[2], "TOWEL");
    EXPECT_EQ(std::vector<int>(GameState.squareMark[0], GameState.squareMark[0] + 4),
              (std::vector<int>{0, 2, 0, 2}));
    EXPECT_EQ(std::string(GameState.entry, 4), "FARE");
    EXPECT_EQ(GameState.cursorColumn, 2);
    EXPECT_EQ(GameState.running, 0);
    EXPECT_EQ(GameState.inProgress, 0);
    EXPECT_EQ(GameState.canPause, 0);
    EXPECT_EQ(GameState.keyWordFound, before.keyWordFound);
    EXPECT_EQ(GameState.gameSeconds, before.gameSeconds);
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(CheckingTest, SolveIsRefusedUnlessRunning) {
    TogglePause();
    ClearShellCalls();
    const GameStateRecord paused = GameState;
    SolvePuzzle();
    EXPECT_EQ(std::memcmp(&paused, &GameState, sizeof GameState), 0);
    TogglePause();

    SolvePuzzle();
    const GameStateRecord over = GameState;
    ClearShellCalls();
    SolvePuzzle();
    EXPECT_EQ(std::memcmp(&over, &GameState, sizeof GameState), 0);
    EXPECT_TRUE(ShellCalls.empty()) << ShellCallsText();

    GameState = GameStateRecord{};  // no puzzle yet
    SolvePuzzle();
    EXPECT_TRUE(ShellCalls.empty()) << ShellCallsText();
}

TEST_F(CheckingTest, EnterOnARowWithoutSquaresChangesNothing) {
    GameState.wordLength[0] = 0;
    GameState.entryLength = 0;
    const GameStateRecord before = GameState;
    ClearShellCalls();
    Enter();
    EXPECT_EQ(std::memcmp(&before, &GameState, sizeof GameState), 0);
    EXPECT_TRUE(ShellCalls.empty()) << ShellCallsText();
}

}  // namespace
