// The built-in puzzle table: its rules for every entry, and how the settings pick one.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/game_state.h"
#include "core/puzzle_table.h"
#include "tests/support/core_test.h"

namespace {

// Shortest and longest word length of a puzzle, both inclusive.
struct Range {
    int32_t shortest;
    int32_t longest;
};
// The seven ranges the options dialog offers.
constexpr Range OfferedRanges[] = {{3, 4}, {4, 5}, {5, 6}, {3, 5}, {4, 6}, {5, 7}, {6, 8}};

std::string Describe(const Puzzle& puzzle) {
    return "size " + std::to_string(puzzle.size) + ", " + std::to_string(puzzle.shortestWord) +
           " to " + std::to_string(puzzle.longestWord) + " letters";
}

// Every rule is checked on every entry. The size is 3 to 6 and the key word has that many letters.
// The unused rows of the six are null. Each word is upper-case A to Z and lies within the range.
// At least one word has the shortest length and one the longest, so the stated range is exactly
// the range the words use. Each row's key letter is the matching letter of the key word.
TEST(PuzzleTable, EveryEntryKeepsTheRulesOfThePuzzle) {
    for (const Puzzle& puzzle : PuzzleTable) {
        SCOPED_TRACE(Describe(puzzle));
        ASSERT_GE(puzzle.size, 3);
        ASSERT_LE(puzzle.size, 6);
        ASSERT_NE(puzzle.keyWord, nullptr);
        EXPECT_EQ(std::strlen(puzzle.keyWord), static_cast<size_t>(puzzle.size));

        bool hasShortest = false;
        bool hasLongest = false;
        // Six is the number of rows every entry holds, whatever its size.
        for (int32_t row = 0; row < 6; ++row) {
            const PuzzleRow& entry = puzzle.rows[row];
            if (row >= puzzle.size) {
                EXPECT_EQ(entry.word, nullptr) << "row " << row << " beyond the size";
                continue;
            }
            ASSERT_NE(entry.word, nullptr) << "row " << row;
            const std::string word = entry.word;
            SCOPED_TRACE(word);
            const int32_t length = static_cast<int32_t>(word.size());
            EXPECT_GE(length, puzzle.shortestWord);
            EXPECT_LE(length, puzzle.longestWord);
            hasShortest = hasShortest || length == puzzle.shortestWord;
            hasLongest = hasLongest || length == puzzle.longestWord;
            for (char c : word) {
                EXPECT_TRUE(c >= 'A' && c <= 'Z') << "character " << static_cast<int>(c);
            }
            ASSERT_GE(entry.keyPosition, 0);
            ASSERT_LT(entry.keyPosition, length);
            // At most 7 letters may stand before the key letter and at most 7 after it. For
            // example, an 8-letter word with its key letter first has exactly 7 after it.
            EXPECT_LE(entry.keyPosition, 7);
            EXPECT_LE(length - 1 - entry.keyPosition, 7) << "letters after the key letter";
            EXPECT_EQ(word[entry.keyPosition], puzzle.keyWord[row]) << "key letter of row " << row;
        }
        EXPECT_TRUE(hasShortest) << "no word of the shortest length";
        EXPECT_TRUE(hasLongest) << "no word of the longest length";
    }
}

// There are 4 sizes times 7 ranges, so 28 pairs. Each pair must match exactly one entry and be
// found by FindPuzzle, and PuzzleCount must also be 28.
TEST(PuzzleTable, HoldsExactlyOnePuzzlePerSizeAndOfferedRange) {
    int32_t offered = 0;
    for (int32_t size = 3; size <= 6; ++size) {
        for (const Range& range : OfferedRanges) {
            int32_t matches = 0;
            for (const Puzzle& puzzle : PuzzleTable) {
                matches += puzzle.size == size && puzzle.shortestWord == range.shortest &&
                                   puzzle.longestWord == range.longest
                               ? 1
                               : 0;
            }
            EXPECT_EQ(matches, 1) << "size " << size << ", " << range.shortest << " to "
                                  << range.longest;
            const Puzzle* found = FindPuzzle(size, range.shortest, range.longest);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->size, size);
            EXPECT_EQ(found->shortestWord, range.shortest);
            EXPECT_EQ(found->longestWord, range.longest);
            ++offered;
        }
    }
    EXPECT_EQ(offered, PuzzleCount);
}

// These pairs are missing from the table: an unoffered range 6 to 7, sizes 7, 8 and 2, and a
// reversed range 6 to 5.
TEST(PuzzleTable, FindsNothingOutsideTheTable) {
    EXPECT_EQ(FindPuzzle(3, 6, 7), nullptr);
    EXPECT_EQ(FindPuzzle(7, 3, 4), nullptr);
    EXPECT_EQ(FindPuzzle(8, 6, 8), nullptr);
    EXPECT_EQ(FindPuzzle(2, 3, 4), nullptr);
    EXPECT_EQ(FindPuzzle(5, 6, 5), nullptr);
}

using LookupPuzzleTest = CoreTest;

// LookupPuzzle copies the row count, key word and key positions into GameState and returns the
// table entry, whose words are read directly. For example, D is at position 0 of DUNE, E at 3 of
// FARE and W at 2 of TOWEL, which spells DEW.
TEST_F(LookupPuzzleTest, StoresRowCountKeyWordPositionsAndWords) {
    Settings.puzzleSize = 3;
    Settings.shortestWord = 4;
    Settings.longestWord = 5;
    const Puzzle* puzzle = LookupPuzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(GameState.rowCount, 3);
    EXPECT_STREQ(GameState.keyWord, "DEW");
    EXPECT_STREQ(puzzle->rows[0].word, "DUNE");
    EXPECT_STREQ(puzzle->rows[1].word, "FARE");
    EXPECT_STREQ(puzzle->rows[2].word, "TOWEL");
    EXPECT_EQ(GameState.keyPosition[0], 0);
    EXPECT_EQ(GameState.keyPosition[1], 3);
    EXPECT_EQ(GameState.keyPosition[2], 2);

    Settings.puzzleSize = 6;
    Settings.shortestWord = 6;
    Settings.longestWord = 8;
    puzzle = LookupPuzzle();
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(GameState.rowCount, 6);
    std::string keyColumn;
    for (int32_t row = 0; row < 6; ++row) {
        // This reads each word at the position stored in GameState, so it checks the copied
        // positions against the table's words, not against the key word alone.
        keyColumn += puzzle->rows[row].word[GameState.keyPosition[row]];
    }
    EXPECT_EQ(keyColumn, "THEORY");
    EXPECT_STREQ(GameState.keyWord, "THEORY");
}

TEST_F(LookupPuzzleTest, RangeWithoutPuzzleTakesOnlyTheRowCount) {
    // Filling every byte with 0x5A makes any write visible to ChangedFields.
    std::memset(&GameState, 0x5A, sizeof GameState);
    const GameStateRecord before = GameState;

    Settings.puzzleSize = 3;
    Settings.shortestWord = 6;
    Settings.longestWord = 7;
    EXPECT_EQ(LookupPuzzle(), nullptr);
    // The size is stored before the range lookup fails, so only rowCount differs.
    EXPECT_EQ(ChangedFields(before), "rowCount");
    EXPECT_EQ(GameState.rowCount, 3);
}

TEST_F(LookupPuzzleTest, SizesBeyondTheTableWriteNothingAtAll) {
    // Sizes beyond the table are refused before anything is stored, unlike a missing range, which
    // still sets rowCount.
    for (int32_t size : {7, 8}) {
        std::memset(&GameState, 0x5A, sizeof GameState);
        const GameStateRecord before = GameState;
        Settings.puzzleSize = size;
        Settings.shortestWord = 5;
        Settings.longestWord = 6;
        EXPECT_EQ(LookupPuzzle(), nullptr) << size;
        EXPECT_EQ(ChangedFields(before), "") << size;
    }
}

}  // namespace
