// Dealing a puzzle: solution rows, lengths, the three clues of each row, a clean board.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/puzzle_setup.h"
#include "tests/support/core_test.h"

namespace {

using SetUpPuzzleTest = CoreTest;

// One row's expected clues. "above" and "below" count letters shared with the neighbouring rows,
// and "duplicate" is the row's repeat-letter clue. In these examples, 10 in the first row's above
// and the last row's below is the value the next test checks as NoNeighbourClue.
struct ClueRow {
    const char* word;
    int32_t above;
    int32_t below;
    int32_t duplicate;
};

struct ClueExample {
    int32_t size;
    int32_t shortest;
    int32_t longest;
    std::vector<ClueRow> rows;
};

// Each neighbour clue is one more than the letters two rows share, each letter counted as often as
// the scarcer word holds it. DUNE and FARE share E, giving 2, while AMATEUR and MEDALIST share M,
// A, T and E, giving 5.
TEST_F(SetUpPuzzleTest, WorkedExamplesGiveTheirClues) {
    const ClueExample examples[] = {
        {3, 4, 5, {{"DUNE", 10, 2, 1}, {"FARE", 2, 2, 1}, {"TOWEL", 2, 10, 1}}},
        // AMATEUR has two A and MEDALIST one: A counts once.
        {4,
         6,
         8,
         {{"AMATEUR", 10, 5, 3}, {"MEDALIST", 5, 2, 1}, {"PROTON", 2, 3, 3}, {"DOLLAR", 3, 10, 3}}},
        {6,
         6,
         8,
         {{"WALNUT", 10, 2, 1},
          {"SHOCKING", 2, 1, 1},
          {"BARLEY", 1, 2, 1},
          {"COMMUNE", 2, 3, 3},
          {"IMPURITY", 3, 5, 3},
          {"PURELY", 5, 10, 1}}},
    };
    for (const ClueExample& example : examples) {
        SCOPED_TRACE("size " + std::to_string(example.size));
        Settings.puzzleSize = example.size;
        Settings.shortestWord = example.shortest;
        Settings.longestWord = example.longest;
        SetUpPuzzle();
        ASSERT_EQ(GameState.rowCount, example.size);
        for (size_t row = 0; row < example.rows.size(); ++row) {
            const ClueRow& expected = example.rows[row];
            SCOPED_TRACE(expected.word);
            EXPECT_STREQ(GameState.solution[row], expected.word);
            EXPECT_EQ(GameState.wordLength[row], static_cast<int32_t>(std::strlen(expected.word)));
            EXPECT_EQ(GameState.aboveClue[row], expected.above);
            EXPECT_EQ(GameState.belowClue[row], expected.below);
            EXPECT_EQ(GameState.duplicateClue[row], expected.duplicate);
        }
    }
}

// All 28 table puzzles are dealt. Each must place the no-neighbour value at the top and bottom and
// give the same number as one row's below clue and the next row's above clue. Its words must stay
// in range and its key letters must spell the key word.
TEST_F(SetUpPuzzleTest, EveryPuzzleHasDashesAtTopAndBottomAndMatchingNeighbourClues) {
    for (int32_t size = 3; size <= 6; ++size) {
        const int32_t ranges[][2] = {{3, 4}, {4, 5}, {5, 6}, {3, 5}, {4, 6}, {5, 7}, {6, 8}};
        for (const auto& range : ranges) {
            const int32_t shortest = range[0];
            const int32_t longest = range[1];
            SCOPED_TRACE(std::to_string(size) + " " + std::to_string(shortest) + "-" +
                         std::to_string(longest));
            Settings.puzzleSize = size;
            Settings.shortestWord = shortest;
            Settings.longestWord = longest;
            SetUpPuzzle();
            EXPECT_EQ(GameState.aboveClue[0], NoNeighbourClue);
            EXPECT_EQ(GameState.belowClue[size - 1], NoNeighbourClue);
            for (int32_t row = 0; row + 1 < size; ++row) {
                EXPECT_EQ(GameState.belowClue[row], GameState.aboveClue[row + 1]);
            }
            for (int32_t row = 0; row < size; ++row) {
                EXPECT_EQ(GameState.solution[row][GameState.keyPosition[row]],
                          GameState.keyWord[row]);
                EXPECT_GE(GameState.wordLength[row], shortest);
                EXPECT_LE(GameState.wordLength[row], longest);
                // No word of the table repeats a letter more than twice.
                EXPECT_TRUE(GameState.duplicateClue[row] == 1 || GameState.duplicateClue[row] == 3);
            }
        }
    }
}

// The board and marks are dirtied first, so the expectations prove that SetUpPuzzle and ClearMarks
// reset them. The expected TOWEL shows that the fixture's settings deal the size-3, 4-to-5-letter
// puzzle.
TEST_F(SetUpPuzzleTest, LeavesACleanBoardAndBlankEntry) {
    std::memset(GameState.playerGrid, 'Q', sizeof GameState.playerGrid);
    std::memset(GameState.squareMark, MarkWrongPlace, sizeof GameState.squareMark);
    GameState.keyWordFound = 1;
    SetUpPuzzle();
    ClearMarks();

    EXPECT_EQ(GameState.running, 1);
    EXPECT_EQ(GameState.keyWordFound, 0);
    // The loop includes MaxRows, so the mark rows and solution rows run one past the last puzzle
    // row.
    for (int32_t row = 0; row <= MaxRows; ++row) {
        EXPECT_EQ(Marks(row, RowWidth), std::string(RowWidth, '.')) << "row " << row;
    }
    EXPECT_EQ(std::string(GameState.entry, RowWidth), std::string(RowWidth, EmptySquare));
    // After each word's NUL the solution row is blank squares; the ninth row is all blank.
    EXPECT_EQ(std::string(GameState.solution[2], RowWidth), std::string("TOWEL\0@@@@", 10));
    EXPECT_EQ(std::string(GameState.solution[MaxRows], RowWidth), std::string(10, '@'));
}

TEST_F(SetUpPuzzleTest, SmallerPuzzleAfterLargerEmptiesTheUnusedRows) {
    // The last three values give a 6-row puzzle of 6 to 8 letters, as keyPosition[5] being used
    // next shows.
    Settings = SettingsRecord{1, 0, 1, 6, 6, 8};
    SetUpPuzzle();
    const int32_t oldAboveClue3 = GameState.aboveClue[3];
    const int32_t oldKeyPosition5 = GameState.keyPosition[5];

    Settings.puzzleSize = 3;
    Settings.shortestWord = 4;
    Settings.longestWord = 5;
    SetUpPuzzle();
    EXPECT_EQ(GameState.rowCount, 3);
    for (int32_t row = 3; row < MaxRows; ++row) {
        EXPECT_EQ(GameState.solution[row][0], '\0') << row;
        EXPECT_EQ(GameState.wordLength[row], 0) << row;
    }
    EXPECT_EQ(GameState.belowClue[2], NoNeighbourClue);
    // Rows beyond the puzzle keep what the larger one left; nothing reads them.
    EXPECT_EQ(GameState.aboveClue[3], oldAboveClue3);
    EXPECT_EQ(GameState.keyPosition[5], oldKeyPosition5);
}

// When the range is missing, every row is emptied and each above clue becomes 1. That is the
// common-letter count of zero plus one, as between two empty words. The key word stays as the
// previous deal left it.
TEST_F(SetUpPuzzleTest, SettingsWithoutPuzzleLeaveEveryRowEmpty) {
    Settings = SettingsRecord{1, 0, 1, 4, 4, 5};
    SetUpPuzzle();
    ASSERT_STREQ(GameState.keyWord, "NEWT");

    // A range the table does not have: the size is taken, the rows are empty.
    Settings.puzzleSize = 3;
    Settings.shortestWord = 6;
    Settings.longestWord = 7;
    SetUpPuzzle();
    EXPECT_EQ(GameState.rowCount, 3);
    EXPECT_STREQ(GameState.keyWord, "NEWT");
    for (int32_t row = 0; row < MaxRows; ++row) {
        EXPECT_EQ(GameState.wordLength[row], 0);
        EXPECT_EQ(GameState.solution[row][0], '\0');
    }
    EXPECT_EQ(GameState.duplicateClue[0], NoClue);
    EXPECT_EQ(GameState.aboveClue[1], 1);
    EXPECT_EQ(GameState.aboveClue[2], 1);
    EXPECT_EQ(GameState.belowClue[2], NoNeighbourClue);

    // A size the table does not have: the row count stays, the loops run over 8 rows.
    Settings.puzzleSize = 8;
    SetUpPuzzle();
    EXPECT_EQ(GameState.rowCount, 3);
    for (int32_t row = 0; row < MaxRows; ++row) {
        EXPECT_EQ(GameState.duplicateClue[row], NoClue);
        EXPECT_EQ(GameState.aboveClue[row], row == 0 ? NoNeighbourClue : 1);
    }
    EXPECT_EQ(GameState.belowClue[MaxRows - 1], NoNeighbourClue);
}

// Dealing twice with the same settings must leave every field as it was, so a deal depends on
// nothing but the settings.
TEST_F(SetUpPuzzleTest, SameSettingsDealTheSamePuzzle) {
    SetUpPuzzle();
    const GameStateRecord first = GameState;
    SetUpPuzzle();
    EXPECT_EQ(ChangedFields(first), "");
}

struct DuplicateCase {
    const char* word;
    int32_t clue;
};

// The clue depends on the length and on the sum of squared letter counts. CAT gives 1 + 1 + 1 = 3,
// equal to its length, so 1. STEEL gives 7 against length 5, an excess of 2, so 3. An excess of 6
// gives 4, and an excess of 12 gives 5, but only in 7 or 8 letters. Any other excess or length
// gives 0.
TEST(DuplicateClue, FollowsTheLengthAndSquareSumTable) {
    const DuplicateCase cases[] = {
        {"CAT", 1},        {"ABCDEFGH", 1},  // all different
        {"STEEL", 3},      {"ADD", 3},       // one letter twice
        {"EERIE", 4},      {"AAA", 4},       // one letter three times
        {"AABBCC", 4},                       // three letters twice: same sum as above
        {"LEVEL", 0},                        // two letters twice
        {"AAABB", 0},                        // three times and twice
        {"AAAA", 0},       {"AAAABC", 0},    // four times, too short for a clue
        {"AAAABCD", 5},    {"BAAAACDE", 5},  // four times in 7 or 8 letters
        {"AAABBBC", 5},                      // two letters three times, same sum
        {"AAAABBCD", 0},                     // four times and twice
        {"AB", 0},         {"ABCDEFGHI", 0}, {"", 0},  // lengths outside 3 to 8
    };
    for (const DuplicateCase& c : cases) {
        GameState = GameStateRecord{};
        // The row is laid out as a dealt row is, with blank squares after the word's NUL. The 99
        // shows that the clue, including 0, is always written.
        std::memset(GameState.solution[4], EmptySquare, RowWidth);
        std::memcpy(GameState.solution[4], c.word, std::strlen(c.word) + 1);
        GameState.wordLength[4] = static_cast<int32_t>(std::strlen(c.word));
        GameState.duplicateClue[4] = 99;
        ComputeDuplicateClue(4);
        EXPECT_EQ(GameState.duplicateClue[4], c.clue) << c.word;
    }
}

// The clue is one more than the letters the two words share, each counted up to the smaller of its
// two counts. In LEVEE and EEL, L counts 1 and E counts min(3, 2) = 2, so 3 + 1 = 4.
TEST(CommonClue, CountsSharedLettersWithRepetitionAndCopiesBelowClues) {
    struct Case {
        const char* upper;
        const char* lower;
        int32_t clue;
    };
    const Case cases[] = {
        {"AMATEUR", "MEDALIST", 5},  // A counts once
        {"PROTON", "DOLLAR", 3},     // O counts once
        {"LEVEE", "EEL", 4},         // E twice in both, L once
        {"ABC", "XYZ", 1},
        {"ABC", "CBA", 4},
    };
    for (const Case& c : cases) {
        GameState = GameStateRecord{};
        std::strcpy(GameState.solution[2], c.upper);
        std::strcpy(GameState.solution[3], c.lower);
        GameState.wordLength[2] = static_cast<int32_t>(std::strlen(c.upper));
        GameState.wordLength[3] = static_cast<int32_t>(std::strlen(c.lower));
        for (int32_t row = 0; row < MaxRows; ++row) {
            // Every above clue gets a distinct value, so the check after the call proves that
            // every row's below clue is copied again from the row beneath, not only row 2's.
            GameState.aboveClue[row] = 20 + row;
        }
        ComputeCommonClue(3);
        EXPECT_EQ(GameState.aboveClue[3], c.clue) << c.upper << " " << c.lower;
        for (int32_t row = 0; row < MaxRows - 1; ++row) {
            EXPECT_EQ(GameState.belowClue[row], GameState.aboveClue[row + 1]);
        }
    }
}

}  // namespace
