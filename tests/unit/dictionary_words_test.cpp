// The dictionary files that ship in data/: their packed format, that every word
// of the built-in puzzles can be entered with the dictionary check on, and that
// abbreviations are not taken for words.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "core/puzzle_table.h"

namespace {

// Builds the path of one shipped file under the source tree's data folder, so length 3 gives
// ".../data/dic3.dat".
std::string DictionaryPath(int length) {
    return std::string(TARNWICK_SOURCE_DIR) + "/data/dic" + std::to_string(length) + ".dat";
}

// Reading in binary keeps line ends as stored. Only a failed open or a stream error (badbit)
// returns false; reaching the end of the file sets eof and fail but not bad, so a whole read
// counts as success.
bool ReadFile(const std::string& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

TEST(DictionaryFiles, EachFileHoldsWholeLowerCaseWordsOfItsLength) {
    for (int length = 3; length <= 8; ++length) {
        SCOPED_TRACE(DictionaryPath(length));
        std::string bytes;
        ASSERT_TRUE(ReadFile(DictionaryPath(length), bytes));
        EXPECT_GT(bytes.size(), 0u);
        // A length-5 file of 12 bytes would leave 2 bytes of a part-word and fail here, since
        // words are packed back to back with no separator.
        EXPECT_EQ(bytes.size() % static_cast<size_t>(length), 0u);
        const auto bad = std::find_if(bytes.begin(), bytes.end(),
                                      [](char c) { return c < 'a' || c > 'z'; });
        // The message is streamed only when the expectation fails, so *bad is read only when bad
        // points at a real byte. The cast through unsigned char prints bytes above 127 as 128 to
        // 255 rather than as negatives.
        EXPECT_EQ(bad, bytes.end()) << "byte " << static_cast<int>(static_cast<unsigned char>(*bad))
                                    << " at offset " << (bad - bytes.begin());
    }
}

// The words of the six shipped files, by length.
bool LoadShippedWords(std::set<std::string> (&known)[9]) {
    // The array is indexed by word length, so slots 0 to 2 stay empty and 9 entries allow index 8.
    for (int length = 3; length <= 8; ++length) {
        std::string bytes;
        if (!ReadFile(DictionaryPath(length), bytes)) {
            ADD_FAILURE() << "cannot read " << DictionaryPath(length);
            return false;
        }
        // The test `at + length <= size` steps one word at a time and skips a trailing part-word.
        // For example, 7 bytes at length 3 give two words and drop the last byte.
        for (size_t at = 0; at + length <= bytes.size(); at += length) {
            known[length].insert(bytes.substr(at, length));
        }
    }
    return true;
}

// Each row word of every built-in puzzle must appear in the file of its own length. Otherwise it
// could not be entered while the dictionary check is on.
TEST(DictionaryFiles, EveryPuzzleWordIsInTheFileOfItsLength) {
    std::set<std::string> known[9];
    ASSERT_TRUE(LoadShippedWords(known));

    for (const Puzzle& puzzle : PuzzleTable) {
        for (int32_t row = 0; row < puzzle.size; ++row) {
            std::string word = puzzle.rows[row].word;
            SCOPED_TRACE("size " + std::to_string(puzzle.size) + ", " +
                         std::to_string(puzzle.shortestWord) + " to " +
                         std::to_string(puzzle.longestWord) + " letters, row " +
                         std::to_string(row) + " " + word);
            // Both bounds are asserted before known[word.size()] is indexed, since the array holds
            // only indices 0 to 8.
            ASSERT_GE(word.size(), 3u);
            ASSERT_LE(word.size(), 8u);
            for (char& c : word) {
                // Shifts each upper-case letter to the files' lower case, for example 'C' to 'c',
                // so the word can be looked up in the loaded sets.
                c = static_cast<char>(c - 'A' + 'a');
            }
            EXPECT_EQ(known[word.size()].count(word), 1u);
        }
    }
}

TEST(DictionaryFiles, CommonWordsAreInAndAbbreviationsOut) {
    std::set<std::string> known[9];
    ASSERT_TRUE(LoadShippedWords(known));

    struct Case {
        const char* word;
        bool known;
    };
    const Case cases[] = {
        // everyday words of every length
        {"cat", true}, {"run", true}, {"the", true}, {"zoo", true},
        {"jump", true}, {"fish", true}, {"quiz", true},
        {"house", true}, {"water", true}, {"apple", true}, {"email", true},
        {"garden", true}, {"friend", true}, {"yellow", true}, {"rhythm", true},
        {"kitchen", true}, {"journey", true}, {"monster", true},
        {"computer", true}, {"elephant", true}, {"strength", true},
        // abbreviations that the word list used to hold
        {"abbr", false}, {"astr", false}, {"corr", false}, {"foll", false},
        {"comm", false}, {"navig", false}, {"etc", false}, {"approx", false},
        {"dept", false}, {"govt", false}, {"misc", false}, {"psychol", false},
        // Roman numerals and hacker jargon
        {"xiv", false}, {"xxiii", false}, {"foobar", false}, {"grep", false},
        // abbreviations that the word list files among its ordinary words
        {"kcal", false}, {"csc", false}, {"tanh", false}, {"hhd", false},
    };
    for (const Case& c : cases) {
        const std::string word = c.word;
        ASSERT_GE(word.size(), 3u) << word;
        ASSERT_LE(word.size(), 8u) << word;
        // The presence test is compared with the expected flag, so a case fails both when a common
        // word is missing and when an abbreviation is present.
        EXPECT_EQ(known[word.size()].count(word) == 1, c.known) << word;
    }
}

}  // namespace
