// Checking a guess: the dictionary, the marks, the key word, finishing, and Solve.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/checking.h"
#include "core/entry.h"
#include "core/game_flow.h"
#include "core/game_state.h"
#include "core/solved_summary.h"
#include "tests/support/core_test.h"
#include "tests/support/recording_shell.h"

namespace {

// The start of the title set for a refused guess: the game's name, 38 spaces, then "Sorry, ".
// Tests append the rest of the sentence or compare by this prefix.
const std::string Complaint = "SetTitle(Tarnwick" + std::string(38, ' ') + "Sorry, ";

// One scoring example, holding the solution, the guess and the expected mark of each column.
struct ScoreCase {
    const char* solution;
    const char* guess;
    const char* marks;
};

// In the marks, G is a letter in place and R a letter that sits at some other place still unused.
// Y is a letter with no such place left, and '.' is a blank square. In STEEL against LEVEE, the
// in-place E is taken first, so the first E gets the free E (R) and the last E gets none (Y).
TEST(ScoreRow, MarksRightPlaceThenLeftmostFreeWrongPlace) {
    const ScoreCase cases[] = {
        {"STEEL", "LEVEE", "RRYGY"},
        {"DUNE", "DUNE", "GGGG"},
        {"DUNE", "NUDE", "RGRG"},
        {"DUNE", "@@@@", "...."},
        {"DUNE", "D@@E", "G..G"},
        {"TOWEL", "EEEEE", "YYYGY"},  // one E: it is used up in place
        {"ABBEY", "BBBBB", "YGGYY"},
        {"ABBEY", "YBXXB", "RGYYR"},
        {"CAT", "XYZ", "YYY"},
    };
    // Each case starts from a zeroed record whose marks are all 7, a value scoring never writes.
    // So row 0 keeping 7 proves only row 1 was scored.
    for (const ScoreCase& c : cases) {
        GameState = GameStateRecord{};
        std::memset(GameState.squareMark, 7, sizeof GameState.squareMark);
        std::strcpy(GameState.solution[1], c.solution);
        std::memcpy(GameState.playerGrid[1], c.guess, std::strlen(c.guess));
        // The word length sets how many columns are scored. The columns from there to RowWidth
        // started at 7 and must be reset to MarkNone.
        GameState.wordLength[1] = static_cast<int32_t>(std::strlen(c.solution));
        ScoreRow(1);
        EXPECT_EQ(Marks(1), c.marks) << c.solution << " against " << c.guess;
        for (int32_t column = GameState.wordLength[1]; column < RowWidth; ++column) {
            EXPECT_EQ(GameState.squareMark[1][column], MarkNone) << c.guess;
        }
        EXPECT_EQ(GameState.squareMark[0][0], 7) << "another row was touched";
    }
}

// Every test starts with the dictionary check on, a word list that also holds near misses such as
// DUNK, FIRE and VOWEL, and the three-row deal.
class CheckingTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        UseWords({"DUNE", "DUNK", "FARE", "FIRE", "NUDE", "TOWEL", "VOWEL"});
        Settings.dictionaryCheck = 1;
        Deal(3, 4, 5);  // DUNE, FARE, TOWEL; key letters D, E, W
    }

    // Accepts a guess for the selected row with the check off.
    static void Guess(const std::string& word) {
        // The check is saved and put back, so a test can place any word, even a non-word such as
        // FIRX, without meeting the complaint path.
        const int32_t check = Settings.dictionaryCheck;
        Settings.dictionaryCheck = 0;
        Key(KEY_HOME);
        Type(word);
        Enter();
        Settings.dictionaryCheck = check;
    }

    // Moves one row per arrow key. If the row can never be reached, the loop does not end, so
    // callers pass only rows of the dealt puzzle.
    static void SelectRow(int32_t row) {
        while (GameState.selectedRow < row) Key(KEY_DOWN);
        while (GameState.selectedRow > row) Key(KEY_UP);
    }
};

// The space in "pa t" becomes a blank square, shown as '@' in the entry.
TEST_F(CheckingTest, RefusedGuessComplainsInTitleAndChangesNothingElse) {
    Type("pa t");
    // The snapshot is taken before Enter so that ChangedFields can name every field the refusal
    // touched.
    const GameStateRecord before = GameState;
    ClearShellCalls();
    Enter();
    // The complaint shows the blank as a space. The cursor is erased at column 3 and drawn back at
    // column 0.
    EXPECT_EQ(ShellCallsText(), Lines({"PlayCue(NotInDictionary)",
                                       Complaint + "PA T is not in my dictionary.)",
                                       "EraseCursor@3", "DrawCursor@0"}));
    EXPECT_EQ(std::string(GameState.entry, 4), "PA@T");
    EXPECT_EQ(GameState.cursorColumn, 0);
    // The entry gains its terminator; the board and its marks stay as they were.
    EXPECT_EQ(ChangedFields(before), "entry, cursorColumn");

    // Refused again: the cue plays again.
    Enter();
    // The count of 2 includes the cue of the first refusal.
    EXPECT_EQ(CountCalls("PlayCue(NotInDictionary)"), 2);
}

TEST_F(CheckingTest, RefusedGuessIsSilentWithSoundOff) {
    Settings.soundOn = 0;
    Type("dunx");
    Enter();
    EXPECT_EQ(CountCallsStarting("PlayCue"), 0);
    // With sound off, no cue of any kind plays, but the title complaint still appears once.
    EXPECT_EQ(CountCallsStarting(Complaint), 1) << ShellCallsText();
}

TEST_F(CheckingTest, AcceptedGuessRestoresTitleStoresMarksAndRedraws) {
    Type("nudx");
    Enter();  // refused first
    Key(KEY_HOME);
    Type("nude");
    ClearShellCalls();
    Enter();
    // The earlier refusal left a complaint in the title, so the accepted guess first puts the
    // plain title back. Then the cursor returns to column 0 and the board and row 0's clues are
    // redrawn.
    EXPECT_EQ(ShellCallsText(), Lines({"SetTitle(Tarnwick)", "EraseCursor@3", "DrawCursor@0",
                                       "DrawBoard", "DrawRowClues@0"}));
    EXPECT_EQ(std::string(GameState.playerGrid[0], 4), "NUDE");
    EXPECT_EQ(Marks(0), "RGRG");
    EXPECT_EQ(std::string(GameState.entry, 4), "NUDE");  // the entry keeps the guess
    // The puzzle keeps running because only row 0 is solved.
    EXPECT_EQ(GameState.running, 1);
}

TEST_F(CheckingTest, WithCheckOffAnythingIsTakenAndTheTitleLeftAlone) {
    Settings.dictionaryCheck = 0;
    Type("d xe");
    ClearShellCalls();
    Enter();
    // With the check off, no SetTitle call is made at all, not even the plain title.
    EXPECT_EQ(FindCallStarting("SetTitle"), -1) << ShellCallsText();
    EXPECT_EQ(std::string(GameState.playerGrid[0], 4), "D@XE");
    // The blank scores '.', and X, which is not in DUNE, scores Y.
    EXPECT_EQ(Marks(0), "G.YG");
}

TEST_F(CheckingTest, WrongWordMakesASolvedRowUnsolvedAgain) {
    Type("dune");
    Enter();
    EXPECT_EQ(Marks(0), "GGGG");
    Key(KEY_HOME);
    Type("dunk");
    Enter();
    // DUNK scores its K as Y, so the row is no longer all G.
    EXPECT_EQ(Marks(0), "GGGY");
}

// The word of a solved row entered again is no guess, in the count (which the
// statistics record keeps) and the row's share squares; another word there is one, and so is finding it again.
TEST_F(CheckingTest, TheSameWordAgainOnASolvedRowIsNoGuess) {
    Type("dune");
    Enter();
    for (int again = 0; again < 2; ++again) {
        Key(KEY_HOME);
        Type("dune");
        Enter();
    }
    // Three entries of DUNE count as one guess, both in total and for the row.
    EXPECT_EQ(GameState.guessCount, 1);
    EXPECT_EQ(GameState.rowGuesses[0], 1);
    EXPECT_EQ(Marks(0), "GGGG");
    Key(KEY_DOWN);
    Type("fare");
    Enter();
    Key(KEY_DOWN);
    Type("towel");
    Enter();
    ASSERT_TRUE(PuzzleSolvedByPlayer());
    EXPECT_EQ(GameState.guessCount, 3);
    // The share text after its first line has one green square per row and the count of 3, one
    // guess per row.
    const std::string green = "\U0001F7E9";
    const std::string share = ShareText();
    EXPECT_EQ(share.substr(share.find('\n') + 1),
              "Solved in 0:00 with 3 guesses\n" + green + "\n" + green + "\n" + green +
                  "\nhttp://tarnwick.example/?words=3&letters=4-5");

    // After a new deal, DUNK unsolves the row, so DUNE entered again counts as a guess, which
    // gives 3.
    Deal(3, 4, 5);
    Type("dune");
    Enter();
    Key(KEY_HOME);
    Type("dunk");
    Enter();
    Key(KEY_HOME);
    Type("dune");
    Enter();
    EXPECT_EQ(GameState.guessCount, 3);
    EXPECT_EQ(GameState.rowGuesses[0], 3);
}

// The key letters D, E and W sit in one square of each row. FIRE supplies E in row 1 without
// solving that row, and the cue sounds when all three key squares turn G.
TEST_F(CheckingTest, KeyWordCueSoundsEachTimeTheColumnBecomesRight) {
    Guess("DUNE");
    SelectRow(1);
    Guess("FIRE");  // key letter E
    SelectRow(2);
    Guess("VOWEL");  // key letter W: D, E, W
    EXPECT_EQ(KeyColumnMarks(), "GGG");
    EXPECT_EQ(GameState.keyWordFound, 1);
    EXPECT_EQ(CountCalls("PlayCue(KeyWordComplete)"), 1);

    Guess("VOWEL");  // still right: no second cue, same marks
    EXPECT_EQ(CountCalls("PlayCue(KeyWordComplete)"), 1);
    // VOWEL against TOWEL gives V as Y, with the other letters in place.
    EXPECT_EQ(Marks(2), "YGGGG");

    SelectRow(1);
    // FIRX loses the E in the key square, so the middle key mark becomes Y and the key word counts
    // as not found.
    Guess("FIRX");  // the key letter goes
    EXPECT_EQ(KeyColumnMarks(), "GYG");
    EXPECT_EQ(GameState.keyWordFound, 0);
    Guess("FIRE");  // and comes back
    EXPECT_EQ(GameState.keyWordFound, 1);
    // Finding the key letter again sounds the cue a second time. The puzzle still runs because
    // rows 1 and 2 are unsolved.
    EXPECT_EQ(CountCalls("PlayCue(KeyWordComplete)"), 2);
    EXPECT_EQ(GameState.running, 1);
}

TEST_F(CheckingTest, LastRowSolvedFinishesWithOnlyThePuzzleSolvedCue) {
    Guess("DUNE");
    SelectRow(1);
    Guess("FARE");
    SelectRow(2);
    Key(KEY_HOME);
    Type("towel");
    ClearShellCalls();
    // The key column completes on this same Enter, yet only the PuzzleSolved cue plays. The clock
    // stops before it, the Pause and Solve items are grayed, Copy result is enabled, and
    // ShowPuzzleSolved comes last.
    Enter();
    EXPECT_EQ(ShellCallsText(),
              Lines({"SetTitle(Tarnwick)", "StopClockTimer", "PlayCue(PuzzleSolved)",
                     "SetCommandEnabled(PauseResume, off)", "SetCommandEnabled(SolvePuzzle, off)",
                     "EraseCursor@4", "DrawBoard", "DrawRowClues@2",
                     "SetCommandEnabled(CopyResult, on)", "ShowPuzzleSolved"}));
    EXPECT_EQ(GameState.cursorColumn, 0);
    EXPECT_EQ(GameState.keyWordFound, 1);
    EXPECT_EQ(GameState.running, 0);
    EXPECT_EQ(GameState.inProgress, 0);
    EXPECT_EQ(GameState.canPause, 0);
    const std::string log = ReadLog();
    // The log line holds the key word DEW, then each row's guess in lower case, ended by CR LF.
    EXPECT_NE(log.find(" DEW dune fare towel\r\n"), std::string::npos) << log;
}

TEST_F(CheckingTest, SolveRevealsKeepsRightPlaceMarksAndLogsNothing) {
    Guess("NUDE");
    ASSERT_EQ(Marks(0), "RGRG");
    SelectRow(1);
    Key(KEY_RIGHT);
    Key(KEY_RIGHT);
    // The cursor has been moved to column 2 of row 1, and Solve must keep it there.
    const GameStateRecord before = GameState;
    ClearShellCalls();
    SolvePuzzle();
    EXPECT_EQ(ShellCallsText(),
              Lines({"PlayCue(SolveRequested)", "StopClockTimer", "DrawBoardLetters",
                     "DrawEntryLetters", "SetCommandEnabled(PauseResume, off)",
                     "SetCommandEnabled(SolvePuzzle, off)"}));
    EXPECT_STREQ(GameState.playerGrid[0], "DUNE");
    EXPECT_STREQ(GameState.playerGrid[1], "FARE");
    EXPECT_STREQ(GameState.playerGrid[2], "TOWEL");
    // Solve turns the R marks of NUDE into Y and keeps its G marks.
    EXPECT_EQ(Marks(0), "YGYG");  // the wrong-place marks go
    // The entry shows the selected row's solution.
    EXPECT_EQ(std::string(GameState.entry, 4), "FARE");
    EXPECT_EQ(GameState.cursorColumn, 2);
    EXPECT_EQ(GameState.running, 0);
    EXPECT_EQ(GameState.inProgress, 0);
    EXPECT_EQ(GameState.canPause, 0);
    // A revealed puzzle neither finds the key word nor moves the clock, and the log stays empty.
    EXPECT_EQ(GameState.keyWordFound, before.keyWordFound);
    EXPECT_EQ(GameState.gameSeconds, before.gameSeconds);
    EXPECT_EQ(ReadLog(), "");
}

TEST_F(CheckingTest, SolveIsRefusedUnlessRunning) {
    // Three refusals follow: while paused, after the puzzle has been revealed, and on a zeroed
    // record with no puzzle. Each one changes nothing and makes no call.
    TogglePause();
    ClearShellCalls();
    const GameStateRecord paused = GameState;
    SolvePuzzle();
    EXPECT_EQ(ChangedFields(paused), "");
    EXPECT_EQ(ShellCallsText(), "");
    TogglePause();

    SolvePuzzle();
    const GameStateRecord over = GameState;
    ClearShellCalls();
    SolvePuzzle();
    EXPECT_EQ(ChangedFields(over), "");
    EXPECT_EQ(ShellCallsText(), "");

    GameState = GameStateRecord{};  // no puzzle yet
    SolvePuzzle();
    EXPECT_EQ(ShellCallsText(), "");
}

TEST_F(CheckingTest, EnterOnARowWithoutSquaresChangesNothing) {
    // With no squares in row 0, Enter must not complain, score or redraw.
    GameState.wordLength[0] = 0;
    GameState.entryLength = 0;
    const GameStateRecord before = GameState;
    ClearShellCalls();
    Enter();
    EXPECT_EQ(ChangedFields(before), "");
    EXPECT_EQ(ShellCallsText(), "");
}

}  // namespace
